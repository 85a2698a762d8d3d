/*
 * Shows and hides the gauges of a run as global game events arrive. The handlers are subscribed
 * before the first frame, when the size meter also gets its range and its player from the
 * GameManager, so all of these must exist by then.
 */
#include "screens/hud/game_play_logic.h"

#include "foundation/events/game_events.h"
#include "foundation/settings/player_settings.h"
#include "foundation/startup/game_manager.h"
#include "player/contact/player_handler.h"
#include "screens/hud/ass_grow_ui.h"
#include "screens/hud/balance_arrows.h"

using namespace engine;

void GamePlayLogic::Describe(Fields<GamePlayLogic>& fields) {
    fields.Add("_beamLogic", &GamePlayLogic::_beamLogic)
        .Add("_trolleyPanel", &GamePlayLogic::_trolleyPanel)
        .Add("_assGrowUI", &GamePlayLogic::_assGrowUI)
        .Add("_tapGrowUI", &GamePlayLogic::_tapGrowUI)
        .Add("_burgerPurple", &GamePlayLogic::_burgerPurple);
}

void GamePlayLogic::BeforeFirstFrame() {
    GameEvents::OnBeamStart.Add(this, &GamePlayLogic::BeamStart);
    GameEvents::OnBeamStop.Add(this, &GamePlayLogic::BeamStop);
    GameEvents::OnFinishTapStart.Add(this, &GamePlayLogic::TapStart);
    GameEvents::OnFinishTapStop.Add(this, &GamePlayLogic::TapStop);
    GameEvents::OnNotification.Add(this, &GamePlayLogic::NotificationStart);
    GameEvents::OnFinishGame.Add(this, &GamePlayLogic::FinishGame);

    const auto game = ShimraManager::GameManager::Instance();
    _assGrowUI->Setup(game->PlayerSettings()->MinXp(), game->PlayerSettings()->MaxXP(), game->PlayerHandler());
}

void GamePlayLogic::BeamStart(Ref<PlayerHandler> player) {
    // The gauge is switched on before it gets the player, so BeamLogic::Enabled works with the
    // player kept from the last beam, and finds none on the first.
    _beamLogic->Owner().SetActive(true);
    _beamLogic->StartArrow(std::move(player));
}

void GamePlayLogic::BeamStop() {
    _beamLogic->Owner().SetActive(false);
}

void GamePlayLogic::TapStart() {
    // Hiding the meter makes it drop its subscription to the player, so it would need a new Setup
    // to follow her again.
    _assGrowUI->Owner().SetActive(false);
    _tapGrowUI->SetActive(true);
}

void GamePlayLogic::FinishGame() {
    // Covers a finish with no tap phase before it; after one, the meter is already hidden.
    _assGrowUI->Owner().SetActive(false);
}
