/*
 * Copies remote settings into the game's saved preferences, through one component for each of two
 * sources. Each component subscribes when it is created and does its copying in SaveLocally, when
 * its source reports that values have arrived; until then the preferences keep what they held. On
 * the way each value passes a helper that checks its form and puts the default in place of a
 * missing or unsuitable one. The first source is read as switches, numbers and text, the second as
 * text alone.
 */
#include "sdk/remoteconfig/remote_config_handlers.h"

#include <regex>
#include <utility>

#include "engine/core/format.h"
#include "foundation/saves/saves.h"
#include "platform/analytics_clients.h"
#include "platform/services.h"
#include "sdk/remoteconfig/remote_config_service.h"

namespace Shimra {
namespace {

using MorvaneSDK::RemoteConfigService;

// An empty value counts as missing, so a key left blank gives the caller's default and not
// whatever the typed getters make of an empty text.
bool HasValue(const std::string& key) {
    return RemoteConfigService::HasKey(key) && !RemoteConfigService::GetString(key).empty();
}

bool RemoteBool(const std::string& key, bool fallback) {
    return HasValue(key) ? RemoteConfigService::GetBool(key) : fallback;
}

int RemoteInt(const std::string& key, int fallback) {
    if (!HasValue(key)) return fallback;
    const std::int64_t value = RemoteConfigService::GetLong(key);
    // The source delivers 64 bits. With a 32-bit int a plain cast would turn 3000000000 into
    // -1294967296; the check gives the default instead.
    if (std::in_range<int>(value)) return static_cast<int>(value);
    engine::Log::Warning("Remote value {} is out of range", key);
    return fallback;
}

/// Whether the text is a number as people write one, however large or small: digits, with a sign, a point and a
/// power of ten if need be. Names such as "nan" or "inf" are names.
bool IsNumber(const std::string& text) {
    // The whole text has to match: " -1.5e3 ", "3." and ".5" are numbers, while "period_3" and a
    // lone "." are not. The pattern is static because building a regex is costly.
    static const std::regex NUMBER(R"(\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*)");
    return std::regex_match(text, NUMBER);
}

/// Both sources hand a switch, a record or a number over as text too. Stored, it would count as "any other variant",
/// so that `false` or 0 for "generator" would turn the generator on.
std::string TextOr(const std::string& key, const std::string& value, const std::string& fallback) {
    // A missing value is normal and gives the default without a warning; only a value of the wrong
    // kind is logged below.
    if (value.empty()) return fallback;
    if (value != "true" && value != "false" && !value.starts_with('{') && !IsNumber(value)) return value;
    engine::Log::Warning("Remote value {} is not the name of a variant", key);
    return fallback;
}

std::string RemoteString(const std::string& key, const std::string& fallback) {
    // HasValue isn't needed here, since TextOr already turns an empty text into the default.
    return TextOr(key, RemoteConfigService::GetString(key), fallback);
}

std::string AnalyticsValue(const std::string& key) {
    return platform::Get<platform::IGameAnalytics>().GetRemoteConfigsValueAsString(key);
}

std::string Variant(const std::string& key, const std::string& fallback) {
    return TextOr(key, AnalyticsValue(key), fallback);
}

/// A whole number, kept as text. Anything else would be read as the default without a word.
std::string WholeNumber(const std::string& key, const std::string& fallback) {
    const std::string value = AnalyticsValue(key);
    if (value.empty()) return fallback;
    // The parse is only a test. What is returned is the text as it came, not a number written out
    // again.
    if (engine::ParseInt(value)) return value;
    engine::Log::Warning("Remote value {} is not a whole number", key);
    return fallback;
}

}  // namespace

void FirebaseRemoteConfigHandler::Created() {
    RemoteConfigService::OnInitialized.Add(this, &FirebaseRemoteConfigHandler::SaveLocally);
}

void FirebaseRemoteConfigHandler::SaveLocally() {
    // Defaults are stored like any other value, so a key that has lost its remote value also loses
    // what an earlier run saved for it. Changing a default here therefore reaches players who
    // already have a saved value.
    Saves::InstantStart.SetValue(RemoteBool("instant_start", true));
    Saves::OptionalMetaTutor.SetValue(RemoteBool("optional_meta_tutor", false));
    Saves::MetaExpensive.SetValue(RemoteBool("meta_expensive", false));
    Saves::ShorterLevels.SetValue(RemoteString("shorter_levels", "default_off"));
    Saves::BothAdUpgrades.SetValue(RemoteString("both_ad_upgrades", "default_off"));
    Saves::BossFightChangePeriod.SetValue(RemoteInt("boss_fight_change_period", 0));
    Saves::EasierLevels.SetValue(RemoteBool("easier_levels", false));
    Saves::EasierTrampoline.SetValue(RemoteBool("easier_trampoline", false));
    Saves::EasierPole.SetValue(RemoteBool("easier_pole", false));
    Saves::AfterLandingAnim.SetValue(RemoteString("animationAfterFlight", "girlWavesHerArms"));
    Saves::WinScreenAnim.SetValue(RemoteString("animationOnWinScreen", "girlTwirlsHerButt"));
    Saves::ShimraWinAnim.SetValue(RemoteString("animationEndOfBossFight", "girlBendsOverHard"));
}

void GameAnalyticsRemoteConfigHandler::Created() {
    // SaveLocally runs again for each update that is reported, and overwrites what the one before
    // it stored.
    platform::Get<platform::IGameAnalytics>().OnRemoteConfigsUpdated.Add(
        this, &GameAnalyticsRemoteConfigHandler::SaveLocally);
}

void GameAnalyticsRemoteConfigHandler::SaveLocally() {
    Saves::InterstitialAdsPlacementBeforeWin.SetValue(Variant("ad_placement", "int_before_win"));
    Saves::InterstitialAdsPlacementBossFreeWin.SetValue(Variant("bosswin_free", "boss_win_free"));
    Saves::InterstitialAdsPlacementLevel.SetValue(Variant("show_int_lvl", "int_after_lvl_3"));
    Saves::PeriodShowBoss.SetValue(Variant("boss_period", "period_3"));
    Saves::PeriodGift.SetValue(Variant("gift_period", "gift_period_d"));
    // Variant would turn down a value such as "5" because it is a bare number, so this key goes
    // through WholeNumber, which accepts just that.
    Saves::ValueRateUs.SetValue(WholeNumber("rate_us_lvl", "3"));
    Saves::ValueRateUsType.SetValue(Variant("nativeRateUs", "nativeRateUs_off"));
    Saves::ValueAutoGenerate.SetValue(Variant("generator", "generator_off"));
    Saves::ValueBossEnd.SetValue(Variant("boss_end", "end_old"));
    Saves::ValueBildAds.SetValue(Variant("build_ads", "no_money_ads"));
    Saves::ValueBeamFail.SetValue(Variant("beam_fail", "beam_can_fail"));
    Saves::ValueTutorOnIdle.SetValue(Variant("userInaction", "tutor_show"));
    Saves::ValueFinishUpgradeConfig.SetValue(Variant("boost_finish", "boost_off"));

    // A player who has reached the gym keeps it.
    bool isOldConfig = false;
    const int gymLevel = Saves::GetMetaLevel(isOldConfig);
    const int levelsComplete = Saves::LevelComplete.Value();
    // The remote value is taken only while the gym is still ahead. With the gym at level 5, a
    // player who has completed 4 levels gets the new setting; at 5 completed the test fails and
    // the stored one stays, so the gym can't move away again.
    if (levelsComplete < gymLevel) {
        Saves::ValueMetaLevel.SetValue(Variant("meta_enter", "level_d"));
    } else {
        engine::Log::Info("Ignore remote config: meta_enter = {}, levels complete = {}", gymLevel, levelsComplete);
    }
}

}  // namespace Shimra
