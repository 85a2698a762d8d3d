/*
 * Keeps a saved set of the tutorial steps already reported, so that a repeated step is not sent
 * again. The set is loaded on first use and then held in memory; each new step is added there and
 * the whole set is written back.
 */
#include "sdk/analytics/events_meta_tutorial.h"

#include <set>

#include "engine/engine.h"
#include "foundation/saves/serializer.h"
#include "sdk/analytics/events_analytics.h"

namespace EventsMetaTutorial {
namespace {

constexpr const char* SAVE_FILE = "MetaTutorialCompleteSteps";

struct StepsCompleteData {
    static void Describe(engine::Fields<StepsCompleteData>& fields) { fields.Add("Steps", &StepsCompleteData::Steps); }

    std::set<std::string> Steps;
};

engine::PerRun<std::optional<StepsCompleteData>> cachedSavesData;

StepsCompleteData LoadSaveFile() {
    // When nothing can be loaded the set starts empty, and every step counts as unreported.
    return Serializer::Load<StepsCompleteData>(SAVE_FILE).value_or(StepsCompleteData{});
}

StepsCompleteData& SavesData() {
    std::optional<StepsCompleteData>& cached = *cachedSavesData;
    // An empty optional means "not loaded yet", which differs from a loaded set without steps.
    if (!cached) cached = LoadSaveFile();
    return *cached;
}

void SaveStepAsComplete(const std::string& step) {
    SavesData().Steps.insert(step);
    Serializer::Save(SAVE_FILE, SavesData());
}

}  // namespace

bool AlreadyReported(const std::string& step) {
    return SavesData().Steps.contains(step);
}

void ReportStepComplete(const std::string& step) {
    const auto analytics = EventsAnalytics::Instance();
    if (!analytics || AlreadyReported(step)) return;
    analytics->AnalyticsEventMetaTutorialStep(step);
    SaveStepAsComplete(step);
}

}  // namespace EventsMetaTutorial
