/*
 * Steers live particles towards a goal on each frame and ends those that come close enough. A
 * subclass sets `_goal` in BeforeFirstFrame, through AimAt or by name; from then on the base
 * LateUpdate does the moving and asks the subclass for Pull, ArrivalDistance and Arrived. The
 * counter variants also punch the icon on arrival, ease it back in their own LateUpdate, and
 * restore it in Disabled.
 */
#include "foundation/effects/goal_particles.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibration_config.h"
#include "screens/menu/currency_counters.h"

using namespace engine;

namespace {

constexpr float ARRIVAL_DISTANCE_SQUARED = 0.1f;
constexpr float HAMMER_ARRIVAL_DISTANCE = 0.5f;
constexpr float DOLLAR_ARRIVAL_DISTANCE = 0.1f;
/// A bill starts as if it had lived this long already.
constexpr float DOLLAR_HEAD_START = 0.2f;

constexpr float COIN_PUNCH = 1.7f;
constexpr float BIG_PUNCH = 2;
constexpr float ICON_RECOVERY = 20;

}  // namespace

void GoalParticles::Describe(Fields<GoalParticles>& fields) {
    fields.Add("particleSystem1", &GoalParticles::particleSystem1);
}

float GoalParticles::Pull(const Particle& particle) const {
    // Cubed, so the pull is weak at first: an Age of 0.5 covers an eighth of the remaining way, an
    // Age of 1 all of it.
    return std::pow(particle.Age(), 3.0f);
}

float GoalParticles::ArrivalDistance() const {
    return std::sqrt(ARRIVAL_DISTANCE_SQUARED);
}

void GoalParticles::LateUpdate() {
    if (!_goal) return;
    // A reference, so the cut and the moves below act on the system's own particles.
    std::vector<Particle>& particles = particleSystem1->Live();
    if (particles.size() > MAX_PARTICLES) particles.resize(MAX_PARTICLES);
    for (Particle& particle : particles) {
        particle.position = Lerp(particle.position, _goal->Position(), Pull(particle));
        if (glm::distance(particle.position, _goal->Position()) >= ArrivalDistance()) continue;
        particle.remaining = 0;
        Arrived();
    }
}

template <class Counter>
void CounterGoalParticles::AimAt(Ref<Object> (Counter::*icon)() const) {
    const Ref<Counter> counter = Scenes::Find<Counter>();
    // With no counter both refs stay unset, and LateUpdate and Disabled return early.
    if (!counter) return;
    _counter = counter->Owner();
    _goal = ((*counter).*icon)();
    // Another effect may be in the middle of a punch.
    counter->ToDefaultLocalScale();
    // Has to follow the reset: a scale read in mid-punch would become the size that later punches
    // start from and return to.
    targetScale = _goal->LocalScale();
}

void CounterGoalParticles::Punch(float factor) {
    // Scales the rest size and not the current one, so quick arrivals don't add up: two coins
    // leave the icon at 1.7 times, not 2.89.
    if (PunchesIcon()) _goal->SetLocalScale(targetScale * factor);
}

void CounterGoalParticles::Disabled() {
    if (!_counter) return;
    _counter->SetLocalScale(Vec3(1));
    Punch(1);
}

void CounterGoalParticles::LateUpdate() {
    GoalParticles::LateUpdate();
    if (!_goal || !PunchesIcon()) return;
    // At 60 frames a second the factor is 20/60, so a third of the remaining swelling goes in each
    // frame.
    _goal->SetLocalScale(Lerp(_goal->LocalScale(), targetScale, ICON_RECOVERY * Time::Delta()));
}

void ParticleSystemGoal_FX::Describe(Fields<ParticleSystemGoal_FX>& fields) {
    fields.Base<GoalParticles>().Add("vibration", &ParticleSystemGoal_FX::vibration);
}

void ParticleSystemGoal_FX::BeforeFirstFrame() {
    AimAt(&CoinsCounter::CoinPosition);
}

void ParticleSystemGoal_FX::Arrived() {
    Punch(COIN_PUNCH);
    vibration->Vibrate();
    AudioManager::PlayOneShot("REWARD");
}

void ParticleSystemHammerGoal_FX::BeforeFirstFrame() {
    AimAt(&HammersCounter::HammerPosition);
}

float ParticleSystemHammerGoal_FX::Pull(const Particle& particle) const {
    return 2 * GoalParticles::Pull(particle);
}

float ParticleSystemHammerGoal_FX::ArrivalDistance() const {
    return HAMMER_ARRIVAL_DISTANCE;
}

void ParticleSystemHammerGoal_FX::Arrived() {
    AudioManager::PlayOneShot("REWARD");
    Punch(BIG_PUNCH);
}

void ParticleSystemDollarsGoal_FX::BeforeFirstFrame() {
    AimAt(&DollatsCounter::DollarPosition);
    // The first instance finds false and becomes the owner; later ones find true and leave the
    // flag alone when they are disabled.
    _localScale = !std::exchange(*_isScale, true);
}

void ParticleSystemDollarsGoal_FX::Disabled() {
    // Comes before the flag is cleared, because Punch asks PunchesIcon, which reads `_isScale`;
    // the other way round the icon would stay swollen.
    CounterGoalParticles::Disabled();
    if (std::exchange(_localScale, false)) *_isScale = false;
}

float ParticleSystemDollarsGoal_FX::Pull(const Particle& particle) const {
    // With a lifetime of 1 this gives about 0.0004 at birth and 0.2 at half life, so a bill hangs
    // back and then rushes.
    return 3 * std::pow(1 - particle.remaining / (particle.lifetime + DOLLAR_HEAD_START), 5.0f);
}

float ParticleSystemDollarsGoal_FX::ArrivalDistance() const {
    return DOLLAR_ARRIVAL_DISTANCE;
}

void ParticleSystemDollarsGoal_FX::Arrived() {
    AudioManager::PlayOneShot("DOLLAR_COLLECT");
    Punch(BIG_PUNCH);
}

void ParticleSystem3DTargetGoal_FX::Describe(Fields<ParticleSystem3DTargetGoal_FX>& fields) {
    fields.Base<GoalParticles>()
        .Add("vibration", &ParticleSystem3DTargetGoal_FX::vibration)
        .Add("_targetName", &ParticleSystem3DTargetGoal_FX::_targetName);
}

void ParticleSystem3DTargetGoal_FX::Disabled() {
    if (_goal) _goal->SetLocalScale(Vec3(1));
}

void ParticleSystem3DTargetGoal_FX::Arrived() {
    vibration->Vibrate();
}
