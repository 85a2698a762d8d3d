/*
 * Binds the scene's shared templates to the names they are set by, and settles the vibration
 * setting before the first frame. The two components are independent: the second works only
 * through Saves and the platform's device service.
 */
#include "foundation/startup/game_assets.h"

#include "engine/physics/physics_material.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "foundation/saves/saves.h"
#include "platform/device.h"
#include "platform/services.h"
#include "player/contact/player_handler.h"

using namespace engine;

namespace {
constexpr int FIRST_API_LEVEL_WITH_HAPTICS = 26;
}

void GameAssets::Describe(Fields<GameAssets>& fields) {
    fields.Add("PrefabPlayer", &GameAssets::PrefabPlayer)
        .Add("PMSLide", &GameAssets::PMSLide)
        .Add("Broccoli", &GameAssets::Broccoli)
        .Add("BigBroccoli", &GameAssets::BigBroccoli)
        .Add("Burger", &GameAssets::Burger)
        .Add("BigBurger", &GameAssets::BigBurger)
        .Add("Virus", &GameAssets::Virus)
        .Add("VirusBig", &GameAssets::VirusBig)
        .Add("Weight_1", &GameAssets::Weight_1)
        .Add("Dumbbell_1", &GameAssets::Dumbbell_1)
        .Add("Finish", &GameAssets::Finish)
        .Add("HitWall", &GameAssets::HitWall)
        .Add("CameraUI", &GameAssets::CameraUI);
}

void ConfigGame::BeforeFirstFrame() {
    // API level 25 turns the setting off, while 26 leaves it as it was. Saves is asked first, so
    // on later launches the device isn't queried.
    if (Saves::IsFirstVibrationInit() && platform::Get<platform::IDevice>().ApiLevel() < FIRST_API_LEVEL_WITH_HAPTICS) {
        Saves::VibrationSetting.SetValue(0);
    }
}
