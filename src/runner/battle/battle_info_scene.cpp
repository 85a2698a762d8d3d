/*
 * Lists a battle offer's fields by name and reads the accepted offer back from its file.
 */
#include "runner/battle/battle_info_scene.h"

#include "foundation/saves/serializer.h"

void BattleInfoScene::Describe(engine::Fields<BattleInfoScene>& fields) {
    fields.Add("NameScene", &BattleInfoScene::NameScene)
        .Add("BattleName", &BattleInfoScene::BattleName)
        .Add("CoastBattle", &BattleInfoScene::CoastBattle)
        .Add("HealthEnemy", &BattleInfoScene::HealthEnemy)
        .Add("DamageEnemy", &BattleInfoScene::DamageEnemy)
        .Add("SkinEnemy", &BattleInfoScene::SkinEnemy)
        .Add("NameEnemy", &BattleInfoScene::NameEnemy);
}

std::optional<BattleInfoScene> BattleInfoScene::Saved() {
    return Serializer::Load<BattleInfoScene>(FILE_NAME);
}

BattleInfoScene BattleInfoScene::Load() {
    // The fallback has 0 for cost, health and damage; a caller that must tell it from a real offer
    // uses Saved.
    return Saved().value_or(BattleInfoScene{});
}
