#pragma once

#include "engine/audio/sound_source.h"
#include "foundation/saves/saves.h"
#include "support/bot/bot.h"
#include "support/consent.h"
#include "support/game_test.h"

/// A test in the real game scene, with the bot at hand.
class PlayTest : public GameTest {
protected:
    /// Starts the game as a player who has given consent and completed so many levels, and waits until the girl stands
    /// on the next one.
    void OpenLevelAfter(int levelsComplete) {
        GiveConsent();
        Saves::LevelComplete.SetValue(levelsComplete);
        app::StartGame();
        ASSERT_TRUE(RunUntil([] { return bot::Bot::Girl() && bot::Bot::Shows(PanelId::StartPanel); }));
    }

    /// Opens a first level of 100 metres of plain road with these entries on it, each a line like "  - {template:
    /// ...}".
    void OpenRoadWith(const std::string& entries) {
        WriteAsset("levels/level_01.yaml",
                   "template: track/level\nwith: {finish: [0, 0, 100]}\nchildren:\n"
                   "  - {template: track/road, scale: [1, 1, 100]}\n" +
                       entries);
        OpenLevelAfter(0);
    }

    static PlayerHandler& Girl() { return *bot::Bot::Girl(); }
    static engine::Vec3 GirlPosition() { return Girl().Owner().Position(); }

    /// Whether a clip of sounds/ is playing.
    static bool IsHeard(std::string_view clip) {
        return std::ranges::any_of(engine::Scenes::FindAll<engine::SoundSource>(), [&](const auto& source) {
            return source->IsPlaying() && source->Clip()->AssetName() == clip;
        });
    }

    bot::Bot bot{*this};
};
