/*
 * Turns living particles into triangles for a draw list: quads, or copies of a mesh if one is set.
 * Positions of local particles go through the owner's matrix while world ones are used as they
 * stand, but sizes are multiplied by `Scale` in both cases. Colour and size over life are worked
 * out from each particle's age at drawing time and are not stored back.
 */
#include "engine/render/particles.h"

namespace engine {
namespace {

// Runs around the quad from the top left; each four vertices in a row make one sprite.
constexpr std::array<Vec2, 4> CORNERS{{{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}};
/// How bright a face of a mesh is that the light doesn't reach.
constexpr float SHADE = 0.65f;

/// The axes along which a sprite's picture runs.
struct Plane {
    Vec3 right;
    Vec3 up;
};

Plane Leading(Vec3 velocity, const View& view) {
    const Vec2 onScreen = Normalized(Vec2{glm::dot(velocity, view.right), glm::dot(velocity, view.up)});
    // A particle at rest, or flying straight along the line of sight, has no direction on screen
    // to lead with.
    if (onScreen == Vec2{}) return {view.right, view.up};
    // For a particle flying to the right, `onScreen` is (1, 0): the picture's up becomes the
    // view's right, and its right the view's down.
    return {view.right * onScreen.y - view.up * onScreen.x, view.right * onScreen.x + view.up * onScreen.y};
}

/// A sprite tumbles by growing narrow, as a scrap of paper seems to.
Plane Turned(const Plane& plane, Vec3 degrees) {
    const Vec3 cosine = glm::cos(degrees * DEGREES_TO_RADIANS);
    const float sine = std::sin(degrees.z * DEGREES_TO_RADIANS);
    return {(plane.right * cosine.z + plane.up * sine) * cosine.y, plane.up * cosine.z - plane.right * sine};
}

}  // namespace

void Particles::Draw(DrawList& list, const View& view) {
    if (_particles.empty()) return;
    const DrawStyle style{.texture = _sprite.Get(),
                          .blend = _additive ? Blend::Additive : Blend::Alpha,
                          .inWorld = !_onTop && !IsEmbedded()};
    const Mat4 toWorld = _space == ParticleSpace::Local ? Owner().WorldMatrix() : Mat4(1);
    _mesh ? DrawMeshes(list, view, style, toWorld) : DrawSprites(list, view, style, toWorld);
}

Vec4 Particles::ColorOf(const Particle& particle) const {
    Color color = particle.color * tint * ColorAlong(_colorOverLife, particle.Age());
    if (!_alphaOverLife.IsEmpty()) color.a *= Clamp01(_alphaOverLife.Evaluate(particle.Age()));
    return color.ToVec4();
}

float Particles::SizeOf(const Particle& particle) const {
    // Code that uses `Live` may have ended a particle after the last move; it has no size until
    // the next move erases it.
    if (particle.remaining <= 0) return 0;
    return particle.size * (_sizeOverLife.IsEmpty() ? 1 : _sizeOverLife.Evaluate(particle.Age()));
}

void Particles::DrawSprites(DrawList& list, const View& view, const DrawStyle& style, const Mat4& toWorld) const {
    const float scale = Scale();
    const Plane usual =
        _facing == ParticleFacing::Ground ? Plane{Owner().Right(), Owner().Forward()} : Plane{view.right, view.up};

    std::vector<DrawVertex> vertices;
    vertices.reserve(_particles.size() * CORNERS.size());
    for (const Particle& particle : _particles) {
        const bool leads = _facing == ParticleFacing::Velocity;
        const Plane plane =
            Turned(leads ? Leading(toWorld * Vec4(particle.velocity, 0), view) : usual, particle.angles);
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        const float height = SizeOf(particle) * scale;
        const Vec4 color = ColorOf(particle);
        for (const Vec2 corner : CORNERS) {
            const Vec3 offset = plane.right * (corner.x * _aspect) + plane.up * corner.y;
            // Corners count upwards but picture rows downwards, so the top left corner (-0.5, 0.5)
            // gets the texture coordinates (0, 0).
            vertices.push_back({center + offset * height, {0.5f + corner.x, 0.5f - corner.y}, color});
        }
    }
    list.AddQuads(style, vertices);
}

// Draw lists neither light nor sort their triangles, so both are done here, well enough for small convex shapes.
void Particles::DrawMeshes(DrawList& list, const View& view, const DrawStyle& style, const Mat4& toWorld) const {
    const MeshData& shape = _mesh->Shape();
    const float scale = Scale();
    // The light comes from above and behind the viewer, and so turns with the camera.
    const Vec3 towardsLight = Normalized(view.up - view.forward);
    const auto centerOf = [&](const Particle& particle) { return Vec3(toWorld * Vec4(particle.position, 1)); };

    // Sorts a copy, which leaves the living particles in their order. The farthest centre along
    // the view comes first so that nearer particles blend over it, and the stable sort keeps
    // equally distant ones from swapping places.
    std::vector<Particle> farFirst = _particles;
    std::ranges::stable_sort(farFirst, std::greater(),
                             [&](const Particle& particle) { return glm::dot(centerOf(particle), view.forward); });

    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> facing;
    for (const Particle& particle : farFirst) {
        const Vec3 center = centerOf(particle);
        const glm::mat3 turn = glm::mat3_cast(FromEuler(particle.angles));
        const float size = SizeOf(particle) * scale;
        vertices.clear();
        for (const Vertex& vertex : shape.vertices) {
            // A normal pointing straight at the light gives 1, and one at a right angle to it
            // gives `SHADE`.
            const float light = Lerp(SHADE, 1, glm::dot(turn * vertex.normal, towardsLight));
            vertices.push_back({center + turn * vertex.position * size, vertex.uv,
                                Vec4(vertex.color) / 255.0f * Vec4(Vec3(light), 1)});
        }

        // In perspective the line of sight differs from particle to particle; in an orthographic
        // view it is the same everywhere.
        const Vec3 sight = view.orthographic ? view.forward : center - view.position;
        facing.clear();
        for (const MeshData::Part& part : shape.parts) {
            for (auto first = part.indices.begin(); part.indices.end() - first >= 3; first += 3) {
                const Vec3 corner = vertices[first[0]].position;
                const Vec3 normal =
                    glm::cross(vertices[first[1]].position - corner, vertices[first[2]].position - corner);
                // Keeps triangles whose normal points against the line of sight. In a convex shape
                // those don't cover each other, so they need no sorting among themselves.
                if (glm::dot(normal, sight) < 0) facing.insert(facing.end(), first, first + 3);
            }
        }
        // The vertices are already in world space, hence the identity matrix. Adding particle by
        // particle keeps the order from far to near.
        list.Add(style, vertices, facing, Mat4(1), ColorOf(particle));
    }
}

}  // namespace engine
