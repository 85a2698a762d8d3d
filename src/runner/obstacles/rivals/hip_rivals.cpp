/*
 * Settles a bump between the runner and a rival. `Impact` decides winner and side at once and
 * returns the verdict, while the hit effect and a beaten rival's reel follow on timers. The rivals
 * differ in how they come by their animator: one looks it up among her children before the first
 * frame, the other is handed it through `AnimatorChanged` after asking for a skin. The animator
 * must be in place before the first touch, because `Impact` uses it without a check.
 */
#include "runner/obstacles/rivals/hip_rivals.h"

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/render/skinned_model.h"
#include "foundation/utils/function_timer.h"
#include "player/contact/player_handler.h"
#include "player/skins/character_rig_bones_reference.h"
#include "player/skins/character_skin_controller.h"

using namespace engine;

namespace {

// From the touch until the hips meet.
constexpr float OWN_BUMP_DELAY = 0.1f;
constexpr float RUNNERS_BUMP_DELAY = 0.08f;

constexpr float DANCE_FADE = 0.5f;
constexpr float DANCE_DRIFT = 0.3f;

}  // namespace

void HipRival::Describe(Fields<HipRival>& fields) {
    fields.Add("_durationPlayAnim", &HipRival::_durationPlayAnim)
        .Add("_assSize", &HipRival::_assSize)
        .Add("_minAssSize", &HipRival::_minAssSize)
        .Add("_fxFight", &HipRival::_fxFight)
        .Add("_virationGirl", &HipRival::_virationGirl)
        .Add("_assGrow2", &HipRival::_assGrow2);
}

// A tie goes to the runner: against a `_minAssSize` of 40, a weight of 39.5 is floored, while 40
// knocks the rival aside.
bool HipRival::Beats(const PlayerHandler& runner) const {
    return runner.GetWeight() < static_cast<float>(_minAssSize);
}

std::optional<EnemyFightByPlayer> HipRival::Impact(PlayerHandler& playerHandler) {
    // Tests and sets the flag in one step, so a second touch, or one passed on by a `GirlTrigger`,
    // gets no verdict and starts no timers.
    if (std::exchange(_isImpact, true)) return std::nullopt;
    // Kept for `ShowHit`, which runs after this call has returned.
    _playerHandler = playerHandler;

    const Vec3 fromRunner = Owner().Position() - playerHandler.Owner().Position();
    // Only x counts: a rival at x = -1 and a runner at x = 1 give -2, so `Left`. Equal x counts as
    // `Right`.
    const TypeFightAss side = fromRunner.x < 0 ? TypeFightAss::Left : TypeFightAss::Right;
    // Keeps the side for a rival who faces the runner and mirrors it for one who doesn't: `Left`
    // with her back turned gives false, so the right-hand clips play.
    const bool isOnHerLeft = (side == TypeFightAss::Left) == FacesRunner();
    const bool wins = Beats(playerHandler);
    if (wins) {
        _animator->SetTrigger(EnumName(isOnHerLeft ? AnimationState::PunchLeft : AnimationState::PunchRight));
    } else {
        const AnimationState reel = isOnHerLeft ? AnimationState::HitLeft : AnimationState::HitRight;
        // `reel` is captured by value because the timer fires after `Impact` has ended. At the
        // default 0.15 seconds she reels 0.07 seconds after the hit shows.
        After(_durationPlayAnim, [this, reel] { _animator->SetTrigger(EnumName(reel)); });
    }
    After(wins ? OWN_BUMP_DELAY : RUNNERS_BUMP_DELAY, [this] { ShowHit(); });
    return EnemyFightByPlayer{.DirectionPlayer = Normalized(fromRunner), .IsDeath = wins, .TypeFightAss = side};
}

void HipRival::After(float seconds, std::function<void()> action) {
    // The actions capture `this`, so `WhileAlive` ties them to her in case she goes before the
    // timer ends.
    Shimrea::Utils::FunctionTimer::Create(GetScene(), WhileAlive(*this, std::move(action)), seconds);
}

void HipRival::ShowHit() const {
    // Read when the hit shows, not at the touch, so the effect lands where the hips are by then.
    const Vec3 hips = _playerHandler->RigBones().GetBoneTransform(CharacterBone::Hips)->Position();
    Instantiate(_fxFight, {{}, hips, Owner().Rotation()})->Play();
    if (_virationGirl) _virationGirl->Vibrate();
}

void HipRival::ShowSize() const {
    _assGrow2->Switch(static_cast<float>(_assSize), StateAssGrow::Up);
}

void GirlAssObstacle::Describe(Fields<GirlAssObstacle>& fields) {
    fields.Base<HipRival>()
        .Add("_skin", &GirlAssObstacle::_skin)
        .Add("_skinnedMeshRenderer", &GirlAssObstacle::_skinnedMeshRenderer)
        .Add("_skinList", &GirlAssObstacle::_skinList)
        .Add("_hairList", &GirlAssObstacle::_hairList)
        .Add("_isRandomHair", &GirlAssObstacle::_isRandomHair)
        .Add("_isRandomBody", &GirlAssObstacle::_isRandomBody)
        .Add("_isCrossFadeAnim", &GirlAssObstacle::_isCrossFadeAnim);
}

void GirlAssObstacle::BeforeFirstFrame() {
    _animator = GetInChildren<Animator>();
    _assGrow2 = GetInChildren<AssGrow2>();
    // Needs the animator found above.
    AdoptRig();
    ShowSize();
    if (_isRandomHair) {
        // Switching all of them off first leaves just the picked one on, whatever the template had
        // showing.
        for (const Ref<Object>& hair : _hairList) hair->SetActive(false);
        Random().Pick(_hairList)->SetActive(true);
    }
    if (_isRandomBody) _skinnedMeshRenderer->SetMaterial(Random().Pick(_skinList));
    if (_isCrossFadeAnim) DanceOutOfStep();
}

/// She has no skin controller to announce her rig to the bone index and the body size.
void GirlAssObstacle::AdoptRig() const {
    for (const auto& listener : GetAllInChildren<ITriggeredBySkinChange>()) {
        listener->RigChanged(*_skin, _animator->Owner());
    }
}

/// So that neighbours don't move as one.
void GirlAssObstacle::DanceOutOfStep() const {
    const float drift = Random().Range(0.0f, DANCE_DRIFT);
    // The cast comes before the division, so a draw of 1 gives 0.5, not 0. With a drift of 0.2
    // that makes 0.7.
    const float half = static_cast<float>(Random().Range(0, 2)) / 2;
    _animator->CrossFade(EnumName(AnimationState::Shimra_SexyDance), DANCE_FADE, drift + half);
}

void GirlAssPunchObstacle::Describe(Fields<GirlAssPunchObstacle>& fields) {
    fields.Base<HipRival>()
        .Add("_rigReferences", &GirlAssPunchObstacle::_rigReferences)
        .Add("_skinLoader", &GirlAssPunchObstacle::_skinLoader)
        .Add("_skinId", &GirlAssPunchObstacle::_skinId)
        .Add("_hairsNames", &GirlAssPunchObstacle::_hairsNames);
}

void GirlAssPunchObstacle::BeforeFirstFrame() {
    _skinLoader->SetSkin(_skinId, false, false, 1);
}

void GirlAssPunchObstacle::AnimatorChanged(const PlayerCharacterSkinSettings&, Animator& animator) {
    _animator = animator;
}

void GirlAssPunchObstacle::SkinChanged() {
    ShowSize();
    // An empty list leaves the hair as the skin has it.
    if (!_hairsNames.empty()) _rigReferences->GetAnyTransform(Random().Pick(_hairsNames))->SetActive(true);
}
