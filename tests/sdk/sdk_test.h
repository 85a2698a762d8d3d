#pragma once

#include <fstream>

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_mediation.h"
#include "platform/services.h"
#include "sdk/core/morvane.h"
#include "support/consent.h"
#include "support/game_test.h"

/// The SDK by itself, with the shipped settings and no scene.
class SdkTest : public GameTest {
protected:
    void BeginStartUp() {
        Spawn("components: [Morvane, FirebaseRemoteConfigHandler, GameAnalyticsRemoteConfigHandler]");
    }

    /// As a returning player, up to when the first ads have loaded.
    void StartSdk() {
        GiveConsent();
        BeginStartUp();
        ASSERT_TRUE(RunUntil(MorvaneSDK::Morvane::IsInitialized));
        Step(10);
    }

    /// The active object at "Name/Child/...", where the first name may be anywhere.
    static engine::Ref<engine::Object> Shown(const std::string& name, const std::string& path = "") {
        const auto root = engine::Scenes::FindNamed(name);
        const auto object = root && !path.empty() ? root->Find(path) : root;
        return object && object->IsActiveInHierarchy() ? object : nullptr;
    }

    /// Taps as soon as the target can be tapped.
    [[nodiscard]] bool TapWhenShown(const std::string& name, const std::string& path) {
        if (!RunUntil([&] { return static_cast<bool>(Shown(name, path)); })) return false;
        RunFor(0.5);
        return TapOn(Shown(name, path));
    }

    void SpendInBackground(double seconds) {
        App().SetPaused(true);
        clock.Advance(seconds);
        App().SetPaused(false);
    }

    void WriteData(const std::string& name, const std::string& content) {
        std::ofstream(options.dataDir / name) << content;
    }

    static platform::DesktopDevice& Device() { return platform::Get<platform::DesktopDevice>(); }
    static platform::DesktopMediation& Mediation() { return platform::Get<platform::DesktopMediation>(); }
};
