#pragma once

#include "engine/audio/sound_source.h"
#include "engine/ui/text.h"
#include "foundation/events/game_events.h"
#include "foundation/ui/ui.h"
#include "platform/desktop/desktop_mediation.h"
#include "platform/services.h"
#include "screens/ads/advertising_adapter.h"
#include "support/play_test.h"

/// A test of the shipped screens, over a level.
class ScreensTest : public PlayTest {
protected:
    static constexpr double WHOLE_VIDEO = platform::DesktopMediation::REWARDED_LENGTH + 0.5;
    static constexpr double WHOLE_INTERSTITIAL = platform::DesktopMediation::INTERSTITIAL_LENGTH + 0.5;

    /// The object at this path below the screens' canvas.
    static engine::Ref<engine::Object> At(const std::string& path) { return UI::Instance()->Owner().Find(path); }
    static bool IsShown(const std::string& path) { return At(path) && At(path)->IsActiveInHierarchy(); }
    static std::string TextAt(const std::string& path) { return At(path)->GetInChildren<engine::Text>()->GetText(); }

    static int CountPlaying(std::string_view clip) {
        return static_cast<int>(std::ranges::count_if(
            engine::Scenes::FindAll<engine::SoundSource>(),
            [&](auto& source) { return source->IsPlaying() && source->Clip()->AssetName() == clip; }));
    }

    static AdvertisingAdapter& Adapter() { return *AdvertisingAdapter::Instance(); }
    static platform::DesktopMediation& Mediation() { return platform::Get<platform::DesktopMediation>(); }

    /// How many ads have been put up for this placement.
    static int CountShown(const std::string& placement) {
        return static_cast<int>(std::ranges::count_if(Mediation().Calls(), [&](const std::string& call) {
            return call.starts_with("Show(") && call.ends_with(" " + placement + ")");
        }));
    }

    /// Goes on counting how often the event is raised.
    template <class... Args>
    static std::shared_ptr<int> Count(engine::Event<Args...>& event) {
        auto count = std::make_shared<int>();
        event.Add([count] { ++*count; });
        return count;
    }
};
