/*
 * Gives the two fighters their own screen updates, timing and starting poses. The player strikes
 * at once; the opponent's strike is put on a timer, and before her first frame she loads either
 * the saved offer's skin or the one her win count selects.
 */
#include "runner/battle/fighters.h"

#include "foundation/saves/saves.h"
#include "foundation/utils/function_timer.h"
#include "player/animation/animation_names.h"
#include "player/skins/character_skin_controller.h"
#include "player/skins/skin_settings.h"
#include "runner/battle/battle_info_scene.h"
#include "runner/battle/fight_shimrea_panel.h"

using namespace engine;

void ShimreaPlayer::Describe(Fields<ShimreaPlayer>& fields) {
    fields.Base<ShimreaHuman>().Add("_durationIdleStart", &ShimreaPlayer::_durationIdleStart);
}

void ShimreaPlayer::UpdateHp() {
    FightShimreaPanel::Instance()->UpdatePlayerFightHp(TruncateToInt(GetHP()));
}

void ShimreaPlayer::UpdateStockDamage(int stockDamage) {
    FightShimreaPanel::Instance()->UpdatePlayerDamageFight(stockDamage);
}

void ShimreaEnemy::Describe(Fields<ShimreaEnemy>& fields) {
    fields.Base<ShimreaHuman>()
        .Add("IsSelectedSkin", &ShimreaEnemy::IsSelectedSkin)
        .Add("_skinController", &ShimreaEnemy::_skinController)
        .Add("_skinsIds", &ShimreaEnemy::_skinsIds)
        .Add("_timeDurationFightEnemy", &ShimreaEnemy::_timeDurationFightEnemy)
        .Add("_durationPalmStart", &ShimreaEnemy::_durationPalmStart);
}

void ShimreaEnemy::LoadSkin(std::string id, bool immediate) {
    _skinController->SetSkin(std::move(id), immediate, immediate, 1);
}

void ShimreaEnemy::ShimreaFight() {
    // The timer belongs to the scene, so it can outlast her; WhileAlive drops the strike in that
    // case.
    Shimrea::Utils::FunctionTimer::Create(GetScene(), WhileAlive(*this, [this] { Strike(); }), _timeDurationFightEnemy);
}

void ShimreaEnemy::UpdateHp() {
    FightShimreaPanel::Instance()->UpdateEnemyFightHp(TruncateToInt(GetHP()));
}

void ShimreaEnemy::UpdateStockDamage(int stockDamage) {
    FightShimreaPanel::Instance()->UpdateEnemyDamageFight(stockDamage);
}

void ShimreaEnemy::BeforeFirstFrame() {
    if (IsSelectedSkin) return LoadSkin(BattleInfoScene::Load().SkinEnemy, true);
    const std::string id = NextBossSkin();
    Saves::EnemySkinSetup.SetValue(id);
    LoadSkin(id, false);
}

void ShimreaEnemy::TakePalmPose() {
    TriggerAfter(_durationPalmStart, EnumName(AnimationState::Shimra));
}

Blow ShimreaEnemy::ReportedBlow() const {
    Blow blow = NextBlow();
    // Only the reported copy changes: listeners get 1 if she has showy strikes and otherwise 0
    // without text, while her own blow keeps its praise level.
    blow.praise = IsNewPunch() ? 1 : 0;
    if (!IsNewPunch()) blow.praiseText.clear();
    return blow;
}

std::string ShimreaEnemy::NextBossSkin() const {
    if (_skinsIds.empty()) {
        // Without a skin she has no clips, so no blow of hers would land and the battle would never go on.
        Log::Warning("Number of skins is zero.");
        return DEFAULT_SKIN_ID;
    }
    // With three skins and a count of 4, 4 % 3 = 1 gives the second skin, so the list starts over
    // once it is used up. The empty list must be caught first, as it would mean dividing by zero.
    return _skinsIds[static_cast<std::size_t>(Saves::EnemySkinValue.Value()) % _skinsIds.size()];
}
