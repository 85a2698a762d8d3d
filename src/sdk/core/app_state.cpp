/*
 * Passes the system's foreground and background callbacks on as AppState events, and reads shared
 * preferences through the platform layer. Initialize must run before either event can fire. The
 * frame of the last move to the background is kept so that callers can recognise the first frame
 * after a return.
 */
#include "sdk/core/app_state.h"

#include <optional>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "platform/app_utility.h"
#include "platform/services.h"
#include "sdk/core/logger.h"

namespace MorvaneSDK {
namespace {

// Empty until the app first goes to the background in this run.
engine::PerRun<std::optional<std::int64_t>> backgroundFrame;

void OnAppForeground() {
    LogInfo("AppStateListenerAndroid: App state: Foreground");
    AppState::OnForeground();
}

void OnAppBackground() {
    LogInfo("AppStateListenerAndroid: App state: Background");
    *backgroundFrame = engine::Time::Frame();
    // Raised after the frame is stored, so that a listener that asks IsFirstFrameAfterForeground
    // gets an answer for this pause.
    AppState::OnBackground();
}

}  // namespace

void AppState::Initialize() {
    platform::Get<platform::IAppUtility>().SetCallback(
        {.onForeground = OnAppForeground, .onBackground = OnAppBackground});
}

// After a pause at frame 100 this holds for frames 100 and 101, and fails from 102. Without a
// pause it is false.
bool AppState::IsFirstFrameAfterForeground() {
    const std::optional<std::int64_t>& frame = *backgroundFrame;
    return frame && engine::Time::Frame() <= *frame + 1;
}

std::string AppUtility::GetCachedStringValue(const std::string& key) const {
    return platform::Get<platform::IAppUtility>().GetPreferenceString(key);
}

int AppUtility::GetCachedIntValue(const std::string& key) const {
    // A stored -1 can't be told from a missing key.
    return platform::Get<platform::IAppUtility>().GetPreferenceInt(key, ABSENT);
}

}  // namespace MorvaneSDK
