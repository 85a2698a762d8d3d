/*
 * Turns game events into praise texts at fixed positions. BeforeFirstFrame subscribes to whichever
 * of the two characters shares the object, and the handlers end in InstancePraise, which uses the
 * panel of its own if there is one and otherwise raises the global event.
 */
#include "player/animation/player_praise.h"

#include "foundation/events/game_events.h"
#include "foundation/settings/player_settings.h"
#include "foundation/settings/praise_settings.h"
#include "foundation/startup/game_manager.h"
#include "player/contact/player_handler.h"
#include "runner/battle/shimrea_human.h"
#include "screens/hud/praise_pop_up_panel.h"

using namespace engine;

void PlayerPraise::Describe(Fields<PlayerPraise>& fields) {
    fields.Add("_praiseSettings", &PlayerPraise::_praiseSettings)
        .Add("_positionBossFight", &PlayerPraise::_positionBossFight)
        .Add("_positionAssUpFinish", &PlayerPraise::_positionAssUpFinish)
        .Add("_positionEatBurger", &PlayerPraise::_positionEatBurger)
        .Add("_praisePopUpPanel", &PlayerPraise::_praisePopUpPanel);
}

void PlayerPraise::BeforeFirstFrame() {
    if (const auto girl = Get<PlayerHandler>()) {
        girl->OnHealthChange.Add(this, &PlayerPraise::CountFood);
        girl->OnPraisePlayer.Add(this, [this] { InstancePraise("", _positionAssUpFinish); });
    }
    if (const auto fighter = Get<ShimreaHuman>()) fighter->OnAttack.Add(this, &PlayerPraise::OnAttackSuccess);
}

void PlayerPraise::CountFood(int change) {
    // With a threshold of 3, three gains in a row praise and start over, while a loss or a zero
    // change after two gains drops the count to 0.
    _countBurger = change > 0 ? _countBurger + 1 : 0;
    if (_countBurger < ShimraManager::GameManager::Instance()->PlayerSettings()->PraiseBurger()) return;
    InstancePraise("", _positionEatBurger);
    _countBurger = 0;
}

void PlayerPraise::OnAttackSuccess(const Blow& blow) {
    if (blow.praise == 1) InstancePraise(blow.praiseText, _positionBossFight);
}

void PlayerPraise::InstancePraise(std::string popPraise, Vec3 position) {
    if (_praisePopUpPanel) return _praisePopUpPanel->PraisePlay(std::move(popPraise), position);
    // Checked before a word is taken, so that the list doesn't advance when nobody would show it.
    if (!GameEvents::OnPraisePlay.HasHandlers()) return;
    if (popPraise.empty()) popPraise = PopPraiseText();
    if (!popPraise.empty()) GameEvents::OnPraisePlay(popPraise, position);
}

std::string PlayerPraise::PopPraiseText() {
    if (_praiseSettings->PraiseText().empty()) return "";
    // The text is copied before the shift, which puts another word in front.
    std::string text = _praiseSettings->PraiseText().front().ToString();
    _praiseSettings->ShiftArrayElements();
    return text;
}
