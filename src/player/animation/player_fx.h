#pragma once

#include "engine/engine.h"

class AssGrow2;
class CharacterRigBonesReference;
class VibrationConfig;

namespace engine {
class Particles;
}

/// The burst at the girl's hips, at a finish tap and when her push is upgraded.
class PlayerFx : public engine::Component {
public:
    static void Describe(engine::Fields<PlayerFx>& fields);

    void ResizeButtFX(int assSize);
    void PlayFX();

    /// The animator's `AssSize` on a chute, by her health.
    const engine::Curve& OffsetYAssSlide() const { return _offsetYAssSlide; }
    void SetOffsetYAssSlide(engine::Curve curve) { _offsetYAssSlide = std::move(curve); }

private:
    void BeforeFirstFrame() override;
    void CelebrateUpgrade();

    engine::Ref<CharacterRigBonesReference> _rigRefs;
    engine::Ref<engine::Particles> _buttFX;
    engine::Curve _sizeButtFx;  ///< The burst's scale, by her size.
    engine::Curve _offsetYAssSlide;
    engine::Vec3 _fxOffset;
    engine::Ref<AssGrow2> _assGrow;
};

/// The buzz of a finish tap.
class VibroPlayer : public engine::Component {
public:
    static void Describe(engine::Fields<VibroPlayer>& fields);

    void PlayVibrationFinish();

private:
    engine::Ref<VibrationConfig> _vibrationConfigFinish;
};
