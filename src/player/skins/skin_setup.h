#pragma once

#include "player/skins/skin_listener.h"

// Listeners that fit each newly loaded skin to the place where the character is shown.

class AssGrow2;

/// Gives a character a fixed body size.
class SetupAssGrowDefault : public engine::Component, public ITriggeredBySkinChange {
public:
    static void Describe(engine::Fields<SetupAssGrowDefault>& fields);
    void AnimatorChanged(const PlayerCharacterSkinSettings& skin, engine::Animator& animator) override;

private:
    engine::Ref<AssGrow2> _assGrow;
    float _health = 0;
};

/// Lets a character's clips play their sounds.
class SetupAudioOnAnimEvent : public engine::Component, public ITriggeredBySkinChange {
public:
    static void Describe(engine::Fields<SetupAudioOnAnimEvent>& fields);
    void AnimatorChanged(const PlayerCharacterSkinSettings& skin, engine::Animator& animator) override;

private:
    float _stepsVolume = 0;
};

/// Puts a character's renderers on a layer.
class SetupLayerDefault : public engine::Component, public ITriggeredBySkinChange {
public:
    static void Describe(engine::Fields<SetupLayerDefault>& fields);
    void AnimatorChanged(const PlayerCharacterSkinSettings& skin, engine::Animator& animator) override;

private:
    engine::Layer _layer;
};

/// Fits a skin to the gym, and gives it the stack of bottles to carry.
class SetupMetaPlayerSkin : public engine::Component, public ITriggeredBySkinChange {
public:
    static void Describe(engine::Fields<SetupMetaPlayerSkin>& fields);
    void RigChanged(const PlayerCharacterSkinSettings& skin, engine::Object& rig) override;

    /// With each new stack, which is inactive.
    engine::Event<engine::Object&> BottlesReady;

private:
    engine::Ref<CharacterRigBonesReference> _rigRefs;
    engine::Layer _guestLayer;
    engine::Ref<engine::Object> _bottles;
    std::string _bottlesBone;
};
