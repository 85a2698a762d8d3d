/*
 * Shows the two sides of a battle, with their hit points, base damage, names and portraits.
 * Callers push the numbers in, and the first hit points given for a side become the full bar that
 * later values are measured against. The gauge also reads the opponent's full value, to turn
 * percentages into hit points. Names and portraits are set before the first frame, and the
 * player's portrait follows the selected skin from then on.
 */
#include "runner/battle/fight_shimrea_panel.h"

#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "foundation/saves/saves.h"
#include "player/skins/skin_settings.h"
#include "runner/battle/aim_controller.h"
#include "runner/battle/battle_info_scene.h"
#include "runner/battle/fight_gate.h"

using namespace engine;

void FightShimreaPanel::Describe(Fields<FightShimreaPanel>& fields) {
    fields.Add("_skinsSettings", &FightShimreaPanel::_skinsSettings)
        .Add("_playerHp", &FightShimreaPanel::_playerHp)
        .Add("_enemyHp", &FightShimreaPanel::_enemyHp)
        .Add("_playerDamage", &FightShimreaPanel::_playerDamage)
        .Add("_enemyDamage", &FightShimreaPanel::_enemyDamage)
        .Add("_enemyName", &FightShimreaPanel::_enemyName)
        .Add("_slicedFaildeImagePlayer", &FightShimreaPanel::_slicedFaildeImagePlayer)
        .Add("_slicedFaildeImageEnemy", &FightShimreaPanel::_slicedFaildeImageEnemy)
        .Add("_fightGate", &FightShimreaPanel::_fightGate)
        .Add("_aimController", &FightShimreaPanel::_aimController)
        .Add("_portraitPlayer", &FightShimreaPanel::_portraitPlayer)
        .Add("_portraitEnemy", &FightShimreaPanel::_portraitEnemy)
        .Add("_namesEnemy", &FightShimreaPanel::_namesEnemy)
        .Add("isMiniGame", &FightShimreaPanel::isMiniGame);
}

void FightShimreaPanel::UpdatePlayerFightHp(int playerHp) {
    _playerBar.Show(playerHp, _slicedFaildeImagePlayer, *_playerHp);
}

void FightShimreaPanel::UpdateEnemyFightHp(int enemyHp) {
    _enemyBar.Show(enemyHp, _slicedFaildeImageEnemy, *_enemyHp);
}

void FightShimreaPanel::UpdatePlayerDamageFight(int damage) {
    ShowDamage(*_playerDamage, damage);
}

void FightShimreaPanel::UpdateEnemyDamageFight(int damage) {
    ShowDamage(*_enemyDamage, damage);
}

// The label waits hidden until a battle gives it a value: the boss battle gives none.
void FightShimreaPanel::ShowDamage(Text& label, int damage) {
    // The number is set before the label appears, so no placeholder text shows.
    label.SetNumber(damage);
    label.Owner().SetActive(true);
}

void FightShimreaPanel::Bar::Show(int hitPoints, const Ref<Image>& fill, Text& number) {
    // The starting hit points must therefore be shown before any damage is taken. If the first
    // call gives 100, a later 35 fills 0.35 of the bar; a first call with 35 would show a full
    // one.
    if (!full) full = hitPoints;
    const float share = InverseLerp(0, static_cast<float>(*full), static_cast<float>(hitPoints));
    // A second hit can land while the bar is still draining. Ending the old tween keeps the two
    // from pulling the same fill to different shares.
    draining.Kill();
    draining = TweenFillAmount(fill, share, DURATION_FILL_AMOUNT).WithEase(Ease::Linear);
    // The number changes at once, while the bar takes its time to catch up.
    number.SetNumber(hitPoints);
}

void FightShimreaPanel::BeforeFirstFrame() {
    Saves::SelectedStoreItem.OnChanged().Add(this, &FightShimreaPanel::SkinPlayer);
    // The subscription only reports later changes, so the current skin has to be shown by hand.
    SkinPlayer();
    if (isMiniGame) {
        const auto offer = BattleInfoScene::Load();
        ShowPortrait(offer.SkinEnemy, _portraitEnemy);
        _enemyName->SetText(offer.NameEnemy + ":");
    } else {
        ShowPortrait(Saves::EnemySkinSetup.Value(), _portraitEnemy);
        // The name is drawn apart from the skin, so the same boss portrait can appear under
        // different names.
        _enemyName->SetText(Random().Pick(_namesEnemy));
    }
}

void FightShimreaPanel::SkinPlayer() {
    // The default is stored as well as shown, so the lookup below gets a real id and other readers
    // of the selection find the same skin.
    if (Saves::SelectedStoreItem.Value().empty()) Saves::SelectedStoreItem.SetValue(DEFAULT_SKIN_ID);
    ShowPortrait(Saves::SelectedStoreItem.Value(), _portraitPlayer);
}

void FightShimreaPanel::ShowPortrait(const std::string& skinId, const Ref<Image>& portrait) const {
    _skinsSettings->GetSkinSettings(skinId)->LoadPortrait(PortraitPlacement::Battle,
                                                          [portrait](const Ref<Sprite>& sprite) {
                                                              // The callback holds its own reference to the image
                                                              // and doesn't use the panel. Either the image or the
                                                              // loaded sprite may be empty by the time it runs,
                                                              // and then the portrait is left as it was.
                                                              if (!portrait || !sprite) return;
                                                              portrait->SetSprite(sprite);
                                                              // Taking the sprite's own size keeps portraits of
                                                              // different proportions from being stretched.
                                                              portrait->GetRect().SetSize(Vec2(sprite->Size()));
                                                          });
}
