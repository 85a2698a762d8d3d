#pragma once

#include "player/skins/skin_listener.h"

/// Put on the girl's rig, where her clips call it.
class BeamFallEvents : public engine::Component {
public:
    static void Describe(engine::Fields<BeamFallEvents>& fields);

    void Fall() { FallTriggered(); }
    void Rotate() { RotateTriggered(); }

    engine::Event<> FallTriggered;
    engine::Event<> RotateTriggered;
};

/// Turns the girl's bones on top of her animation while she falls.
class BeamFall : public engine::Component, public ITriggeredBySkinChange {
public:
    static void Describe(engine::Fields<BeamFall>& fields);

    /// Tips her hips forward, over and over.
    void FallDown();
    void FallDownOff() { isFallDown = false; }
    /// Holds her root bone as it is turned now.
    void Fall();
    /// Spins her hips sideways, the way she leans.
    void Rotate();
    bool IsRotate() const { return isRotate; }

    void RigChanged(const PlayerCharacterSkinSettings& skin, engine::Object& rig) override;

private:
    void LateUpdate() override;
    void TurnHips(int axis, float fullSpeed, float direction);

    engine::Ref<CharacterRigBonesReference> _rigBones;
    bool isFall = false;
    bool isRotate = false;
    bool isFallDown = false;
    float t = 0;  ///< Eases the first turn in; later ones start at full speed.
    float vel = 0;
    float rotateFall = 0;
    float dir = 1;
    engine::Quat rootRotationStart;
};
