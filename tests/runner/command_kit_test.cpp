/*
 * Spawns an object whose sender, receiver and scaler share the interaction type Start, sends the
 * command and lets game time run. The first test then reads the object's scale, the other two the
 * scaler's activate flag. The waits add up from one step to the next, so moving a send or a check
 * changes what it proves.
 */
#include "runner/obstacles/commands/simple_transformers.h"
#include "support/game_test.h"

using namespace engine;

namespace {

class CommandKitTest : public GameTest {
protected:
    /// An object that stretches itself from 0 to 1 along x when its own sender tells it to.
    Ref<Object> SpawnScaler(std::string_view fields) {
        return Spawn(fmt::format(R"(
components:
  - GameCommandReceiver: {{}}
  - SendGameCommand: {{interactionType: Start}}
  - SimpleScaler: {{interactionType: Start, transform: ., accelCurve: [[0, 0], [1, 1]], {}}}
)",
                                 fields));
    }
};

TEST_F(CommandKitTest, LoopsFoldTheProgress) {
    // With duration 2, a run of 2.5 s is a progress of 1.25: Once stops at 1, both ping-pongs fold
    // back to 2 - 1.25 = 0.75, and Repeat keeps 0.25.
    const std::pair<const char*, float> atOneAndAQuarter[] = {
        {"Once", 1.0f}, {"PingPong", 0.75f}, {"PingPongBack", 0.75f}, {"Repeat", 0.25f}};
    for (const auto& [loop, expected] : atOneAndAQuarter) {
        const Ref<Object> object = SpawnScaler(fmt::format("duration: 2, loopType: {}", loop));
        object->Get<SendGameCommand>()->Send();
        RunFor(2.5);
        EXPECT_NEAR(object->LocalScale().x, expected, 0.03f) << loop;
    }
}

TEST_F(CommandKitTest, ASenderWorksAtLaunchAndThenCoolsDown) {
    const Ref<Object> object = SpawnScaler("loopType: Repeat");
    SendGameCommand& sender = *object->Get<SendGameCommand>();
    const bool& isRunning = object->Get<SimpleScaler>()->activate;
    sender.Send();
    EXPECT_TRUE(isRunning);

    sender.Exit();
    RunFor(0.5);
    // Ignored, coming 0.5 s after the first Send; the one at 1.1 s gets through.
    sender.Send();
    EXPECT_FALSE(isRunning);
    RunFor(0.6);
    sender.Send();
    EXPECT_TRUE(isRunning);
}

TEST_F(CommandKitTest, AHandlerWaitsOutItsDelay) {
    const Ref<Object> object = SpawnScaler("startDelay: 2");
    object->Get<SendGameCommand>()->Send();
    RunFor(1.9);
    EXPECT_FALSE(object->Get<SimpleScaler>()->activate);
    RunFor(0.2);
    EXPECT_TRUE(object->Get<SimpleScaler>()->activate);
}

}  // namespace
