#pragma once

#include "engine/ui/text.h"
#include "foundation/saves/serializer.h"
#include "gym/location/building_component.h"
#include "gym/staff/player_meta_controller.h"
#include "gym/tutorial_steps.h"
#include "support/bot/gym_visitor.h"
#include "support/gym_saves.h"
#include "support/play_test.h"

/// A test in the real gym, entered from the start screen.
class GymTest : public PlayTest {
protected:
    static constexpr int LEVELS_FOR_GYM = 6;
    static constexpr int LEVELS_FOR_ALL_ZONES = 15;

    /// Enters as a player who is past the tutorial and owns the first `built` things of the location, the free one
    /// among them. Three are a zone with one machine.
    void EnterWith(size_t built, int levelsComplete = LEVELS_FOR_ALL_ZONES) {
        SaveGymWith(built);
        OpenLevelAfter(levelsComplete);
        ASSERT_TRUE(gym.Enter());
    }

    /// Quits, starts again and comes back to the gym.
    void RelaunchAndEnter() {
        Launch();
        app::StartGame();
        ASSERT_TRUE(gym.Enter());
    }

    /// The object at this path in the gym's scene, if it is active.
    static engine::Ref<engine::Object> Shown(std::string_view path) {
        const auto found = bot::GymVisitor::Avatar()->GetScene()->Root().Find(path);
        return found && found->IsActiveInHierarchy() ? found : nullptr;
    }

    /// Empty for a text that is hidden.
    static std::string TextAt(std::string_view path) {
        return Shown(path) ? Shown(path)->Get<engine::Text>()->GetText() : "";
    }

    bot::GymVisitor gym{bot};
};
