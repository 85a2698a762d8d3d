/*
 * Starts the run from a press or, when InstantStart is off, from the lift that follows it.
 * Enabling the component or the OnCloseMeta event opens a block, during which both pointer
 * handlers return early until Update ends it. Both routes meet in StartIfReady, which asks for a
 * loaded skin.
 */
#include "screens/menu/tap_to_play_start_game.h"

#include "foundation/events/game_events.h"
#include "foundation/saves/saves.h"
#include "foundation/startup/game_manager.h"
#include "player/contact/player_handler.h"
#include "player/skins/character_skin_controller.h"
#include "screens/menu/start_game_logic.h"

using namespace engine;

void TapToPlayStartGame::Describe(Fields<TapToPlayStartGame>& fields) {
    fields.Add("_startGameLogic", &TapToPlayStartGame::_startGameLogic)
        .Add("_durationTime", &TapToPlayStartGame::_durationTime);
}

void TapToPlayStartGame::BeforeFirstFrame() {
    GameEvents::OnCloseMeta.Add(this, &TapToPlayStartGame::BlockInput);
}

void TapToPlayStartGame::BlockInput() {
    // Forgets a press still held, so that its lift can't start the run once the block has ended.
    isClick = false;
    isBlock = true;
    _time = Time::Now();
}

void TapToPlayStartGame::Update() {
    if (isBlock && Time::Now() - _time > _durationTime) isBlock = false;
}

void TapToPlayStartGame::PointerDown(const PointerEvent& /*event*/) {
    if (isBlock) return;
    isClick = true;
    if (Saves::InstantStart.Value()) StartIfReady();
}

void TapToPlayStartGame::PointerUp(const PointerEvent& /*event*/) {
    if (isBlock) return;
    if (std::exchange(isClick, false) && !Saves::InstantStart.Value()) StartIfReady();
}

void TapToPlayStartGame::StartIfReady() {
    const auto player = ShimraManager::GameManager::Instance()->PlayerHandler();
    // A tap before the skin has loaded is dropped, not remembered.
    if (player && player->ToSkinController().IsSkinFullyLoaded()) _startGameLogic->OnTapToPlay();
}
