/*
 * Hands the player's types to the application in groups, from her own components to the steps that
 * alter a skin, and keeps no state.
 */
#include "player/player.h"

#include "player/animation/player_fx.h"
#include "player/animation/player_praise.h"
#include "player/movement/fan_fx.h"
#include "player/movement/pure_animation.h"
#include "player/movement/surface_slider.h"
#include "player/skins/character_rig_bones_reference.h"
#include "player/skins/character_skin_controller.h"
#include "player/skins/setup_gift_player_skin.h"
#include "player/skins/skin_setup.h"
#include "player/skins/skin_steps.h"
#include "player/states/beam_fall.h"
#include "player/states/player_system.h"

void RegisterPlayer(engine::Application& application) {
    // PureAnimation has no entry: JumpFx holds its playback by value and gives itself as the
    // context.
    application.Register<PlayerHandler, PlayerSystem, TouchInput, SurfaceSlider, JumpFx, FanFx, BeamFall>();
    application.Register<PlayerAnimations, AssGrow2, PlayerFx, VibroPlayer, PlayerPraise>();

    application.Register<PlayerCharacterSkinSettings, PlayerCharactersAllSkinsSettings>();
    // These work as a chain: PlayerSkinController names the wanted skin, CharacterSkinController
    // loads it, and CharacterRigBonesReference indexes the rig that results.
    application.Register<CharacterSkinController, PlayerSkinController, CharacterRigBonesReference>();
    // SetupGiftPlayerSkin also holds a list of SkinTransformAlteration, a nested type that is
    // described on its own but not listed here.
    application.Register<SetupAssGrowDefault, SetupAudioOnAnimEvent, SetupLayerDefault, SetupMetaPlayerSkin,
                         SetupGiftPlayerSkin>();
    application
        .Register<CharacterSkinAddSpringBonesWithCollision, CharacterSkinAddSkirtAmplitude,
                  CharacterSkinAddSkirtBlendShape, CharacterSkinAddTailAdjust, CharacterSkinAssignMaterial,
                  CharacterSkinAssignMaterials, CharacterSkinDisableReceiveShadow, CharacterSkinOverrideAnimationClip,
                  CharacterSkinActivateByName, CharacterSkinSetActiveByNameChildren>();
}
