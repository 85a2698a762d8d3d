#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/text/localization.h"
#include "foundation/startup/load_async_scene.h"

/// A battle that the gym offers. The one that the player accepts is saved, for its scene to read.
struct BattleInfoScene {
    static constexpr const char* FILE_NAME = "BATTLE_INFO";

    static void Describe(engine::Fields<BattleInfoScene>& fields);
    /// The saved offer, or a blank one.
    static BattleInfoScene Load();

    SceneName NameScene = SceneName::MiniGameFightPalm;
    engine::LocalizedString BattleName;
    int CoastBattle = 0;  ///< In energy.
    int HealthEnemy = 0;
    int DamageEnemy = 0;
    std::string SkinEnemy;
    std::string NameEnemy;
};
