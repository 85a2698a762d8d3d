#pragma once

#include <string>

/// Reports each step of the gym's tutorial once in the life of an install.
namespace EventsMetaTutorial {

inline constexpr const char* GO_TO_GYM = "step0_go_to_gym";
inline constexpr const char* GYM_ENTER = "step1_gym_enter";
inline constexpr const char* UNLOCK_AREA = "step2_unlock_area";
inline constexpr const char* BUILD_EQUIPMENT = "step3_build_equipment";
inline constexpr const char* GYM_EXIT = "step4_gym_exit";
inline constexpr const char* GO_TO_TAKE_BOTTLE = "step5_go_to_take_bottle";
inline constexpr const char* TAKE_BOTTLE = "step6_take_bottle";
inline constexpr const char* BRING_TO_COOLER = "step7_bring_to_cooler";
inline constexpr const char* GO_TO_MINI_GAMES = "step8_go_to_mini_games";
inline constexpr const char* MINI_GAMES = "step9_mini_games";
inline constexpr const char* GO_TO_UPGRADE_STATS = "step10_go_to_upgrade_stats";
inline constexpr const char* UPGRADE_STATS = "step11_upgrade_stats";

/// Without a live `EventsAnalytics` the step stays unreported, for the next call.
void ReportStepComplete(const std::string& step);
bool AlreadyReported(const std::string& step);

}  // namespace EventsMetaTutorial
