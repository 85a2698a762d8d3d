#pragma once

#include "sdk/analytics/events_analytics.h"
#include "sdk/sdk_test.h"
#include "support/journal_reader.h"

/// The SDK with the game's reporters, and the journal that the vendors' clients write.
class AnalyticsTest : public SdkTest {
protected:
    /// Starts them, and leaves the launch's own events in the journal.
    void StartAnalytics() {
        Spawn(R"(components:
          - EventsAnalytics
          - FirebaseRemoteFiltersHandler
          - FirebaseRemoteConfigReporter: {_abTestNameKey: ab_test_name, _abGroupKey: ab_group})");
        StartSdk();
    }

    void StartWithEmptyJournal() {
        StartAnalytics();
        journal.Take();
    }

    static EventsAnalytics& Events() { return *EventsAnalytics::Instance(); }

    JournalReader journal;
};
