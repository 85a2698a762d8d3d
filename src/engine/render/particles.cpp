/*
 * Emits, moves and retires particles. Enabled emitters register in a list shared for the run,
 * which the animation phase walks with the frame's time step. For each one, living particles move
 * first, then the emission clock runs and adds new ones, and last a finished effect may destroy
 * its object. `Play`, `Stop` and `Clear` only change state or empty the lists; new particles
 * appear when the next simulation step runs the clock.
 */
#include "engine/render/particles.h"

namespace engine {
namespace {

// The least time a pass of the loop in `RunClock` takes off, so that a looping emitter with a
// duration of 0 still gets to the end of its step.
constexpr float SHORTEST_ROUND = 0.01f;

struct Simulation {
    ActiveList<Particles> emitters;
    // The complement of the run's seed starts a different stream from the seed itself, yet the
    // same one whenever the seed is the same.
    RandomStream random{~Application::Current().Options().seed};
};

PerRun<Simulation> simulation;

float Pick(Vec2 range) {
    return Lerp(range.x, range.y, simulation->random.Value());
}

}  // namespace

Color ColorAlong(const Gradient& gradient, float share) {
    if (gradient.empty()) return WHITE;
    // With three colours, a share of 0.75 gives place 1.5, so index 1, and mixes the second and
    // third colours equally. A share of 1 lands on the last colour, where the `min` below keeps
    // its neighbour inside the list.
    const float place = Clamp01(share) * static_cast<float>(gradient.size() - 1);
    const auto index = static_cast<size_t>(FloorToInt(place));
    return Lerp(gradient[index], gradient[std::min(index + 1, gradient.size() - 1)], place - static_cast<float>(index));
}

void Particles::Burst::Describe(Fields<Burst>& fields) {
    fields.Add("time", &Burst::time).Add("count", &Burst::count);
}

void Particles::Describe(Fields<Particles>& fields) {
    fields.Add("playOnEnable", &Particles::_playOnEnable)
        .Add("destroyWhenDone", &Particles::_destroyWhenDone)
        .Add("loop", &Particles::_loop)
        .Add("delay", &Particles::_delay)
        .Add("duration", &Particles::_duration)
        .Add("rate", &Particles::_rate)
        .Add("burst", &Particles::_burst)
        .Add("bursts", &Particles::_bursts)
        .Add("maxParticles", &Particles::_maxParticles);
    fields.Add("space", &Particles::_space)
        .Add("shape", &Particles::_shape)
        .Add("spread", &Particles::_spread)
        .Add("radius", &Particles::_radius)
        .Add("box", &Particles::_box)
        .Add("lifetime", &Particles::_lifetime)
        .Add("speed", &Particles::_speed)
        .Add("size", &Particles::_size)
        .Add("angle", &Particles::_angle)
        .Add("spin", &Particles::_spin)
        .Add("tumble", &Particles::_tumble)
        .Add("gravity", &Particles::_gravity)
        .Add("drag", &Particles::_drag);
    fields.Add("colors", &Particles::_colors)
        .Add("gradient", &Particles::_gradient)
        .Add("tint", &Particles::tint)
        .Add("colorOverLife", &Particles::_colorOverLife)
        .Add("alphaOverLife", &Particles::_alphaOverLife)
        .Add("sizeOverLife", &Particles::_sizeOverLife)
        .Add("sprite", &Particles::_sprite)
        .Add("mesh", &Particles::_mesh)
        .Add("facing", &Particles::_facing)
        .Add("aspect", &Particles::_aspect)
        .Add("additive", &Particles::_additive)
        .Add("onTop", &Particles::_onTop)
        .Add("sortingOrder", &Particles::_sortingOrder);
    fields.Method("Play", &Particles::Play).Method("Stop", &Particles::Stop).Method("Restart", &Particles::Restart);
}

void Particles::SimulateAll() {
    simulation->emitters.ForEach([delta = Time::Delta()](Particles& emitter) { emitter.Simulate(delta); });
}

void Particles::Enabled() {
    Drawable::Enabled();
    simulation->emitters.Add(*this);
    if (_playOnEnable) Start();
}

void Particles::Disabled() {
    Drawable::Disabled();
    simulation->emitters.Remove(*this);
    _particles.clear();
    // If `_hasPlayed` stayed set, an emitter with `_destroyWhenDone` that is enabled again without
    // playing would destroy its object in its first step.
    _isEmitting = _hasPlayed = false;
}

template <class Visit>
void Particles::ForEachEmitter(Visit visit) {
    for (const Ref<Particles>& emitter : GetAllInChildren<Particles>()) visit(*emitter);
}

void Particles::Play() {
    ForEachEmitter([](Particles& emitter) { emitter.Start(); });
}

void Particles::Stop() {
    ForEachEmitter([](Particles& emitter) { emitter._isEmitting = false; });
}

void Particles::Restart() {
    // `Start` ignores an emitter that is still emitting, so the stop has to come first. Particles
    // already in flight stay.
    Stop();
    Play();
}

void Particles::Clear() {
    ForEachEmitter([](Particles& emitter) { emitter._particles.clear(); });
}

void Particles::Start() {
    if (_isEmitting || !IsEnabled() || !Owner().IsActiveInHierarchy()) return;
    _isEmitting = _hasPlayed = true;
    // The delay is a clock that starts below 0; the opening burst comes when it passes 0.
    _clock = -_delay;
    _owed = 0;
}

void Particles::Simulate(float delta) {
    // Moving comes before emitting, so that new particles don't age or travel in the step that
    // creates them.
    if (!_particles.empty()) Move(delta);
    if (_isEmitting) RunClock(delta);
    if (!_destroyWhenDone || !_hasPlayed || IsPlaying()) return;

    // This emitter is done, but those below it may not be, and destroying the object would cut
    // them short.
    bool isDone = true;
    ForEachEmitter([&](const Particles& emitter) { isDone &= !emitter.IsPlaying(); });
    if (isDone) Owner().Destroy();
}

void Particles::Move(float delta) {
    // Local particles are stored in the emitter's frame, so world down is turned into that frame.
    // World ones have the scale put in here, since no matrix scales them later.
    const Vec3 down = _space == ParticleSpace::Local ? glm::conjugate(Owner().Rotation()) * DOWN : DOWN * Scale();
    const Vec3 pull = down * (_gravity * delta);
    // Exponential decay makes the drag independent of the frame rate: with a drag of 1, two steps
    // of 0.5 seconds keep 0.61 * 0.61 = 0.37 of the speed, as does one step of 1 second.
    const float keptSpeed = std::exp(-_drag * delta);
    for (Particle& particle : _particles) {
        particle.remaining -= delta;
        particle.velocity = particle.velocity * keptSpeed + pull;
        particle.position += particle.velocity * delta;
        particle.angles += particle.spin * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.remaining <= 0; });
}

void Particles::RunClock(float delta) {
    const float round = std::max(_duration, SHORTEST_ROUND);
    float until = _clock + delta;
    // Each pass covers the part of the step that falls into one round. With a looping duration of
    // 1, a clock of 0.9 and a delta of 0.3, the first pass runs from 0.9 to 1 and the second from
    // 0 to 0.2.
    while (true) {
        const float end = std::min(until, round);
        // The start counts and the end doesn't, so a moment on the border of two steps fires once.
        // It also means that a burst timed at the round's very end or later isn't reached.
        const auto passes = [&](float time) { return _clock <= time && time < end; };
        if (passes(0)) Emit(_burst);
        for (const Burst& burst : _bursts) {
            if (passes(burst.time)) Emit(burst.count);
        }
        // Time before 0 earns nothing. At a rate of 10, a step of 0.25 seconds earns 2.5
        // particles: two are emitted and 0.5 is carried over.
        _owed += _rate * std::max(0.0f, end - std::max(_clock, 0.0f));
        Emit(FloorToInt(_owed));
        _owed -= std::floor(_owed);

        _clock = end;
        if (until < round || !_loop) break;
        _clock = 0;
        until -= round;
    }
    // A lone burst is over at once, so that playing it again works.
    const bool hasMore = _clock < round && (_clock <= 0 || _rate > 0 || !_bursts.empty());
    _isEmitting = _loop || hasMore;
}

void Particles::Emit(int count) {
    // What exceeds the maximum is dropped, not put off until there is room.
    for (; count > 0 && std::ssize(_particles) < _maxParticles; --count) {
        const Vec3 direction = RandomDirection();
        const Vec2 across{-0.5f, 0.5f};
        Particle particle{.position = direction * Pick(_radius) + _box * Vec3{Pick(across), Pick(across), Pick(across)},
                          .velocity = direction * Pick(_speed),
                          .lifetime = Pick(_lifetime),
                          .size = Pick(_size),
                          .color = RandomColor(),
                          .angles = {0, 0, Pick(_angle)},
                          .spin = {Pick(_tumble), Pick(_tumble), Pick(_spin)}};
        particle.remaining = particle.lifetime;
        // Starting anywhere in a turn keeps particles of one burst from tumbling in step.
        if (_tumble != Vec2{}) particle.angles += Vec3{Pick({0, 360}), Pick({0, 360}), 0};
        // World particles take on the emitter's place, rotation and scale once, here, and are
        // independent of it afterwards.
        if (_space == ParticleSpace::World) {
            particle.position = Owner().ToWorld(particle.position);
            particle.velocity = Owner().Rotation() * particle.velocity * Scale();
        }
        _particles.push_back(particle);
    }
}

Vec3 Particles::RandomDirection() const {
    const float spread = _spread * DEGREES_TO_RADIANS;
    if (_shape == EmitterShape::Fan) {
        const float lean = Pick({-spread, spread});
        return {std::sin(lean), std::cos(lean), 0};
    }
    const float around = Pick({0, 2 * PI});
    // A sphere's area between two heights is proportional to their distance, so an even pick of
    // the height spreads directions evenly over the cap. A spread of 180 degrees gives heights
    // from -1 to 1, the whole sphere.
    const float height = _shape == EmitterShape::Ring ? 0 : Pick({std::cos(spread), 1});
    const float width = std::sqrt(std::max(0.0f, 1 - height * height));
    return {width * std::cos(around), height, width * std::sin(around)};
}

Color Particles::RandomColor() const {
    // The list of colours counts only while the gradient is empty; with both empty the result is
    // white.
    if (_gradient.empty() && !_colors.empty()) return simulation->random.Pick(_colors);
    return ColorAlong(_gradient, simulation->random.Value());
}

float Particles::Scale() const {
    // A mirrored object has a negative scale, which must not turn sizes negative. The z scale
    // doesn't count.
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return std::max(scale.x, scale.y);
}

void InstallParticles(Application& application) {
    application.Register<Particles>();
    application.On(Phase::Animation, Particles::SimulateAll);
}

}  // namespace engine
