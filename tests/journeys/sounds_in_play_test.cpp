/*
 * Plays through levels and gym errands while collecting the asset names of the clips found
 * playing, then checks that none of an expected list is missing. Listening hangs on the bot's
 * turns, so play driven by the bot is covered by itself, and a stretch without it needs ListenFor.
 * The collected names only grow during a test, so the order in which sounds come doesn't matter.
 */
#include <set>

#include "engine/audio/sound_source.h"
#include "gym/simulation/gym_records.h"
#include "support/gym_test.h"

using namespace engine;
using testing::IsEmpty;

namespace {

/// Every sound that has a moment in the game is heard then, from the shipped assets.
class SoundsInPlayJourney : public GymTest {
protected:
    void SetUp() override {
        GymTest::SetUp();
        // Sounds are sampled once a turn: one that starts and stops between two turns would go
        // unheard.
        bot.onTurn = [this] { Listen(); };
    }

    void Listen() {
        for (const auto& source : Scenes::FindAll<SoundSource>()) {
            if (source->IsPlaying() && source->Clip()) heard.insert(source->Clip()->AssetName());
        }
    }

    // Stands in for the bot's turns, listening after every step so that short sounds are caught
    // too.
    void ListenFor(double seconds) {
        for (double left = seconds; left > 0; left -= FRAME) {
            Step();
            Listen();
        }
    }

    /// What was to be heard and wasn't.
    std::set<std::string> Unheard(const std::set<std::string>& expected) const {
        std::set<std::string> missing;
        // Needs both sides sorted alike, which two sets are. Sounds heard but not expected are
        // ignored.
        std::ranges::set_difference(expected, heard, std::inserter(missing, missing.end()));
        return missing;
    }

    std::set<std::string> heard;
};

TEST_F(SoundsInPlayJourney, TheFirstLevelsSoundEveryMomentOfARun) {
    OpenLevelAfter(0);
    for (int level = 1; level <= 7; ++level) ASSERT_TRUE(bot.PlayLevel().won) << level;
    ASSERT_TRUE(bot.StartRun());
    ASSERT_TRUE(bot.PlayUntil([] { return GirlPosition().z > 5; }));
    // The seven runs before were all won, so this one is lost on purpose to bring the sound of
    // failing.
    Girl().HealthSystem().OnCriticalDamage();
    ASSERT_TRUE(bot.ReachStartScreen());

    EXPECT_THAT(
        Unheard(
            {"music_menu",      "music_runner",    "music_fight", "run_step",   "swoosh_to_jump",   "jump_to_the_feet",
             "trampoline",      "plus_size",       "minus_size",  "bricks",     "hitting_the_wall", "body_kick_1",
             "finish_blink",    "finish_hit_wall", "body_fall",   "fans",       "swoosh_to_battle", "wheel_of_power",
             "choice_of_power", "body_kick_2",     "body_kick_3", "happy_fans", "gate_reward",      "reward",
             "try_skin",        "click_button",    "fail"}),
        IsEmpty());
}

TEST_F(SoundsInPlayJourney, TheGymSoundsItsErrands) {
    EnterWith(3);
    ASSERT_TRUE(gym.FetchBottles() && gym.DeliverBottles());
    ASSERT_TRUE(bot.PlayUntil([this] { return gym.CollectBill(); }, 90));
    ASSERT_TRUE(gym.HireAssistant());
    // Given outright, so that the two builds don't depend on what the errands earned.
    Saves::DollarCurrency.SetValue(1000);
    Saves::HardCurrency.SetValue(10);
    ASSERT_TRUE(gym.Build("SpinBike") && gym.Build("WeightsZone"));

    ASSERT_TRUE(gym.LeaveByButton());
    // The stamp has to be saved before the clock moves: on her return it is then 1000 old.
    Serializer::Save(DATA_AUPAIR_SAVE, AuPairData{Time::Wall()});
    clock.ShiftWall(1000);
    ASSERT_TRUE(gym.Enter());
    ListenFor(3);

    EXPECT_THAT(Unheard({"entrance", "water_bottle_take", "water_bottle_drop", "cash_register", "helper", "meta_unlock",
                         "dollar_collect", "music_menu", "click_button"}),
                IsEmpty());
}

}  // namespace
