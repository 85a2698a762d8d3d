#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "baker/core/maths.h"

namespace baker {

inline constexpr int MAX_MORPHS = 2;

/// The nodes that move a vertex, heaviest first. Unused places have no weight.
struct Binding {
    std::array<int, 4> nodes{};
    vec4 weights{0};

    static Binding To(int node) { return {{node}, {1, 0, 0, 0}}; }
};

/// Goes from `a` to `b` as `t` goes from 0 to 1, keeping the four heaviest nodes.
Binding Mix(const Binding& a, const Binding& b, float t);

/// What a blend shape adds to a vertex at full weight.
struct Morph {
    vec3 position{0};
    vec3 normal{0};
};

struct Vertex {
    vec3 position{0};
    vec3 normal{0, 1, 0};
    vec3 color{1};  ///< sRGB.
    vec2 uv{0};
    Binding binding;
    std::array<Morph, MAX_MORPHS> morphs;
};

/// Corners a, b, c, ordered so that cross(b - a, c - a) points outwards.
using Triangle = std::array<uint32_t, 3>;

/// Triangles that share a material.
struct Surface {
    std::string material;  ///< Empty for plain vertex colours.
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
};

struct Mesh {
    std::vector<Surface> surfaces;
    std::vector<std::string> morphNames;
    bool skinned = false;  ///< Its vertices are in the model's space and follow their bindings.

    /// Adds the triangles to the surface with the same material, or as a new one.
    void Add(const Surface& surface);
    void Add(const Mesh& mesh);
    int TriangleCount() const;
};

struct Node {
    std::string name;
    int parent = -1;  ///< Always an earlier node, or -1.
    vec3 position{0};
    quat rotation = NO_TURN;
    vec3 scale{1};
    Mesh mesh;
    bool isBone = false;
    mat4 inverseBind{1};    ///< Of a bone: from the model's space into its own, at rest.
    bool optional = false;  ///< One of several alternatives that the game switches on; left out of pictures.
};

/// The keys of one property of one node, blended linearly.
struct Channel {
    enum class Property { Position, Rotation, Scale };

    int node = 0;
    Property property = Property::Rotation;
    std::vector<float> times;
    std::vector<vec4> values;  ///< Local to the parent: x, y, z, and w for a rotation.
};

struct AnimationEvent {
    float time = 0;
    std::string method;
    std::variant<std::monostate, float, std::string> argument;
};

struct Animation {
    std::string name;
    bool loop = false;
    std::vector<Channel> channels;
    std::vector<AnimationEvent> events;
};

/// What a glTF file holds: a prop, a character or a clip.
struct Model {
    std::vector<Node> nodes;
    std::vector<Animation> animations;

    /// The index of the node with that name, or -1.
    int Find(std::string_view name) const;
    /// Each node's placement in the model's space.
    std::vector<mat4> Placements() const;
    /// Counts what shows at once: optional nodes are left out.
    int TriangleCount() const;
};

}  // namespace baker
