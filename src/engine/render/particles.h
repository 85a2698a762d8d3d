#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

/// Which way particles leave, around the emitter's up axis: in space, flat in its XY plane, or outwards in XZ.
NAMED_ENUM(EmitterShape, Cone, Fan, Ring);
/// How a sprite lies: facing the camera, the same with its top leading, or in the emitter's XZ plane.
NAMED_ENUM(ParticleFacing, Camera, Velocity, Ground);
/// Whether particles stay behind when their emitter moves, or go with it.
NAMED_ENUM(ParticleSpace, World, Local);

/// Colours spread evenly from 0 to 1.
using Gradient = std::vector<Color>;
/// White for an empty gradient.
Color ColorAlong(const Gradient& gradient, float share);

struct Particle {
    /// 0 when it is emitted and 1 at its end.
    float Age() const { return lifetime > 0 ? 1 - remaining / lifetime : 1; }

    Vec3 position;  ///< In the emitter's `ParticleSpace`, like the velocity.
    Vec3 velocity;
    float lifetime = 0;
    float remaining = 0;  ///< Set it to 0 to remove the particle.
    float size = 0;
    Color color;
    Vec3 angles;  ///< Degrees: x and y tumble, z turns it in the picture.
    Vec3 spin;
};

/// An emitter with its particles. The object's scale scales the whole effect. Particles move before late updates, and
/// draw on random numbers that the game's own don't depend on. `Play`, `Stop` and `Clear` reach the emitters below too.
class Particles final : public Drawable {
public:
    struct Burst {
        static void Describe(Fields<Burst>& fields);

        float time = 0;
        int count = 0;
    };

    static void Describe(Fields<Particles>& fields);
    static void SimulateAll();

    /// Starts emitting, unless it is already. An inactive emitter ignores it.
    void Play();
    /// Emits no more; the particles live on.
    void Stop();
    /// Stops, and plays from the start.
    void Restart();
    void Clear();
    /// Whether it is emitting or has particles left.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    /// For code that steers or removes them.
    std::vector<Particle>& Live() { return _particles; }
    /// Each new particle takes a random colour along `gradient`.
    void SetStartColors(Gradient gradient) { _gradient = std::move(gradient); }

    DrawPlace Place() const override { return {.sortingOrder = _sortingOrder}; }
    void Draw(DrawList& list, const View& view) override;

    Color tint;  ///< Multiplies the colours of all particles.

private:
    void Enabled() override;
    void Disabled() override;
    template <class Visit>
    void ForEachEmitter(Visit visit);

    void Start();
    void Simulate(float delta);
    void Move(float delta);
    void RunClock(float delta);
    void Emit(int count);
    Vec3 RandomDirection() const;
    Color RandomColor() const;
    float Scale() const;

    Vec4 ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    void DrawSprites(DrawList& list, const View& view, const DrawStyle& style, const Mat4& toWorld) const;
    void DrawMeshes(DrawList& list, const View& view, const DrawStyle& style, const Mat4& toWorld) const;

    // docs/engine/particles.md explains the fields. A `Vec2` is a range to pick from.
    bool _playOnEnable = true;
    bool _destroyWhenDone = false;
    bool _loop = false;
    float _delay = 0;
    float _duration = 1;
    float _rate = 0;
    int _burst = 0;
    std::vector<Burst> _bursts;
    int _maxParticles = 500;

    ParticleSpace _space = ParticleSpace::World;
    EmitterShape _shape = EmitterShape::Cone;
    float _spread = 180;
    Vec2 _radius{0};
    Vec3 _box{0};
    Vec2 _lifetime{1};
    Vec2 _speed{1};
    Vec2 _size{0.2f};
    Vec2 _angle{0};
    Vec2 _spin{0};
    Vec2 _tumble{0};
    float _gravity = 0;
    float _drag = 0;

    std::vector<Color> _colors;
    Gradient _gradient;
    Gradient _colorOverLife;
    Curve _alphaOverLife;
    Curve _sizeOverLife;
    Ref<Texture> _sprite;
    Ref<Mesh> _mesh;
    ParticleFacing _facing = ParticleFacing::Camera;
    float _aspect = 1;
    bool _additive = false;
    bool _onTop = false;
    int _sortingOrder = 0;

    std::vector<Particle> _particles;
    float _clock = 0;  ///< Seconds into this round of emission; negative during the delay.
    float _owed = 0;   ///< The part of a particle that the rate has earned.
    bool _isEmitting = false;
    bool _hasPlayed = false;
};

void InstallParticles(Application& application);

}  // namespace engine
