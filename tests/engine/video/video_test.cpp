/*
 * Checks video decoding on two levels: the decoder's raw pictures by frame number, and the player
 * that opens a clip and reports through callbacks.
 */
#include <set>

#include "engine/video/video_player.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using VideoTest = EngineTest;

TEST_F(VideoTest, PicturesMoveAndAreTheSameAfterGoingBack) {
    TheoraDecoder decoder(Assets::ReadFile("video/promo.ogv"));
    const auto picture = [&](int frame) {
        const auto pixels = decoder.Picture(frame);
        // The copy keeps this picture for comparison, whatever the decoder does with its own
        // pixels on later calls.
        return std::vector(pixels.begin(), pixels.end());
    };
    const auto early = picture(5);
    ASSERT_EQ(std::ssize(early), decoder.Width() * decoder.Height() * 4);
    // More than 100 different byte values rule out a blank or flat picture.
    EXPECT_GT(std::set(early.begin(), early.end()).size(), 100u);
    EXPECT_TRUE(picture(20) != early);
    // Theora frames build on earlier ones, so going back from 20 to 5 must not leave traces of the
    // later picture.
    EXPECT_TRUE(picture(5) == early);
}

TEST_F(VideoTest, APlayerAnswersLaterAndFinishesOnce) {
    const auto player = Spawn("components: [VideoPlayer]")->Get<VideoPlayer>();
    int endings = 0;
    // Play waits for onPrepared because Open returns before the clip is ready.
    player->onPrepared.Add([&] { player->Play(); });
    player->onFinished.Add([&] { ++endings; });
    player->Open(Assets::Load<VideoClip>("promo"));
    EXPECT_FALSE(player->IsPrepared());
    RunFor(12);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(player->Frame(), player->FrameCount() - 1);
}

TEST_F(VideoTest, ADamagedFileIsAnError) {
    const auto player = Spawn("components: [VideoPlayer]")->Get<VideoPlayer>();
    int errors = 0;
    player->onError.Add([&] { ++errors; });
    // Nothing at all, bytes that are no video, and a real file cut off after 200 bytes; one player
    // takes all three, so an error must not stop the next Open.
    for (const std::string& bytes :
         {std::string(), std::string("no video"), Assets::ReadFile("video/promo.ogv").substr(0, 200)}) {
        player->Open(Assets::Adopt(std::make_unique<VideoClip>(bytes)));
        Step();
    }
    EXPECT_EQ(errors, 3);
}

}  // namespace
