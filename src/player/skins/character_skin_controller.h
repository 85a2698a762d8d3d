#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "player/skins/skin_listener.h"
#include "player/skins/skin_settings.h"

struct SkinChangeStatus {
    std::string skinId;
    float scale = 1;
    bool immediateRig = false;
    bool immediateAnimator = false;
    bool started = false;
    std::function<void()> onComplete;
};

/// Dresses a character in a skin. One change runs at a time; of those that wait, only the newest is carried out.
/// A skin that turns out broken is logged and replaced by the fallback skin.
class CharacterSkinController : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterSkinController>& fields);

    /// Even with both parts immediate, the change completes on a later frame.
    void SetSkin(std::string skinId, bool immediateRig, bool immediateAnimator, float scale,
                 std::function<void()> onComplete = {});
    bool IsSkinFullyLoaded() const { return _skinChangeQueue.empty(); }
    /// Of the change that began last, loaded or not.
    std::string CurrentSkinId() const { return _currentSkin ? _currentSkin->SkinId() : std::string(); }

private:
    SkinChangeStatus& Request() { return _skinChangeQueue.front(); }
    void ProcessQueue();
    void Begin(engine::Ref<PlayerCharacterSkinSettings> skin);
    void RigCreated(const engine::Ref<engine::Object>& rig);
    void AnimatorLoaded(const engine::Ref<engine::AnimatorController>& controller);
    engine::Routine Complete();
    void FallBack();
    /// False when a listener failed.
    bool Tell(const std::function<void(ITriggeredBySkinChange&)>& moment) const;

    engine::Ref<engine::Object> _rigParent;
    engine::Ref<PlayerCharactersAllSkinsSettings> _skins;
    engine::Ref<CharacterRigBonesReference> _rigReferences;
    AnimationsSet _animationsSet = AnimationsSet::Action;
    bool _hideLoadingWithZeroScale = false;

    /// Collected at the first request: listeners that come later are not told.
    std::optional<std::vector<engine::Ref<ITriggeredBySkinChange>>> _triggeredBySkinChange;
    engine::Ref<PlayerCharacterSkinSettings> _currentSkin;
    engine::Ref<engine::Object> _rigInstance;
    std::deque<SkinChangeStatus> _skinChangeQueue;
};

/// Keeps a character in the skin that is selected in the store.
class PlayerSkinController : public engine::Component {
public:
    static void Describe(engine::Fields<PlayerSkinController>& fields);

private:
    void BeforeFirstFrame() override;
    void Wear(const std::string& skinId);

    engine::Ref<CharacterSkinController> _skinController;
    float _scale = 1;
};
