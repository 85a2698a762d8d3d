#pragma once

#include "foundation/audio/vibration_config.h"
#include "player/contact/obstacle_contract.h"
#include "player/skins/skin_listener.h"

class AssGrow2;
class CharacterSkinController;

namespace engine {
class Material;
class Particles;
class SkinnedModel;
}  // namespace engine

/// A rival who bumps hips with the runner, once. A runner smaller than `_minAssSize` is floored and loses the level;
/// any other knocks the rival aside.
class HipRival : public engine::Component, public IEnemy {
public:
    static void Describe(engine::Fields<HipRival>& fields);

    bool Beats(const PlayerHandler& runner) const;
    std::optional<EnemyFightByPlayer> Impact(PlayerHandler& playerHandler) override;

protected:
    /// Her clips' left and right are her own, so they swap when she stands with her back to the runner.
    virtual bool FacesRunner() const = 0;
    void ShowSize() const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<AssGrow2> _assGrow2;

private:
    void After(float seconds, std::function<void()> action);
    void ShowHit() const;

    float _durationPlayAnim = 0.15f;  ///< From the touch until a beaten rival reels.
    int _assSize = 0;
    int _minAssSize = 0;
    engine::Ref<engine::Particles> _fxFight;
    engine::Ref<VibrationConfig> _virationGirl;  ///< Optional.

    engine::Ref<PlayerHandler> _playerHandler;
    bool _isImpact = false;
};

/// A hip rival whose model is part of her template. She faces the runner.
class GirlAssObstacle : public HipRival {
public:
    static void Describe(engine::Fields<GirlAssObstacle>& fields);

private:
    void BeforeFirstFrame() override;
    bool FacesRunner() const override { return true; }
    void AdoptRig() const;
    void DanceOutOfStep() const;

    engine::Ref<PlayerCharacterSkinSettings> _skin;  ///< Says how her model grows.
    engine::Ref<engine::SkinnedModel> _skinnedMeshRenderer;
    std::vector<engine::Ref<engine::Material>> _skinList;
    std::vector<engine::Ref<engine::Object>> _hairList;
    bool _isRandomHair = false;
    bool _isRandomBody = false;
    bool _isCrossFadeAnim = false;
};

/// A hip rival who loads a skin. She stands with her back to the runner.
class GirlAssPunchObstacle : public HipRival, public ITriggeredBySkinChange {
public:
    static void Describe(engine::Fields<GirlAssPunchObstacle>& fields);

    void AnimatorChanged(const PlayerCharacterSkinSettings& skin, engine::Animator& animator) override;
    void SkinChanged() override;

private:
    void BeforeFirstFrame() override;
    bool FacesRunner() const override { return false; }

    engine::Ref<CharacterRigBonesReference> _rigReferences;
    engine::Ref<CharacterSkinController> _skinLoader;
    std::string _skinId;
    std::vector<std::string> _hairsNames;  ///< One of these objects of the rig is switched on.
};

/// A collider below a `GirlAssObstacle` that counts as hers.
class GirlTrigger : public engine::Component, public IEnemy {
public:
    std::optional<EnemyFightByPlayer> Impact(PlayerHandler& playerHandler) override {
        return _girlAssObstacle->Impact(playerHandler);
    }

private:
    void Created() override { _girlAssObstacle = GetInParents<GirlAssObstacle>(); }

    engine::Ref<GirlAssObstacle> _girlAssObstacle;
};
