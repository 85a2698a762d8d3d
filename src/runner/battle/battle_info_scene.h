#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/text/localization.h"
#include "foundation/startup/load_async_scene.h"

/// A battle that the gym offers. The one that the player accepts is saved, for its scene to read.
struct BattleInfoScene {
    static constexpr const char* FILE_NAME = "BATTLE_INFO";

    static constexpr const char* DEFAULT_SKIN = "Enemy_1";
    static constexpr const char* DEFAULT_NAME = "ENEMY";

    static void Describe(engine::Fields<BattleInfoScene>& fields);
    /// Empty when the file is missing or damaged.
    static std::optional<BattleInfoScene> Saved();
    /// The saved offer, or one against an opponent of the default look, whose strength the battle fills in.
    static BattleInfoScene Load();

    SceneName NameScene = SceneName::MiniGameFightPalm;
    engine::LocalizedString BattleName;
    int CoastBattle = 0;  ///< In energy.
    int HealthEnemy = 0;
    int DamageEnemy = 0;
    std::string SkinEnemy = DEFAULT_SKIN;
    std::string NameEnemy = DEFAULT_NAME;
};
