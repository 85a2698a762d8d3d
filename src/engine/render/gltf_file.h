#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The contents of a glTF file as plain data, already in the engine's terms: mirrored along X into left-handed space
/// (front faces wind clockwise), colours as sRGB values, every index checked. An index of -1 means "none".
namespace engine::gltf {

struct Node {
    std::string name;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    int parent = -1;
    std::vector<int> children;
    int mesh = -1;
    int skin = -1;
    bool active = true;
};

/// Offsets for each vertex of a primitive.
struct MorphTarget {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
};

/// Triangles of one material. Every vertex array is as long as `positions`; `joints` and `weights` may be empty.
struct Primitive {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<glm::u8vec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<std::uint32_t> indices;
    std::vector<MorphTarget> targets;
    int material = -1;
};

struct Mesh {
    std::string name;
    std::vector<Primitive> primitives;
    std::vector<std::string> targetNames;
};

struct Skin {
    std::vector<int> joints;  ///< Node indices.
    std::vector<glm::mat4> inverseBinds;
};

struct Material {
    std::string name;
    glm::vec4 color{1};
    bool transparent = false;
    bool doubleSided = false;
};

struct Channel {
    enum class Path { Position, Rotation, Scale };

    int node = -1;
    Path path = Path::Position;
    bool stepped = false;  ///< Otherwise linear; of a spline only the keys' values are kept.
    std::vector<float> times;
    std::vector<glm::vec4> values;  ///< One for each time: x, y, z and, for a rotation, w.
};

struct Event {
    float time = 0;
    std::string method;
    std::string argument;  ///< Numbers are given as their text; empty when there is none.
};

struct Animation {
    std::string name;
    std::vector<Channel> channels;
    bool loop = false;
    std::vector<Event> events;
};

struct File {
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<Mesh> meshes;
    std::vector<Skin> skins;
    std::vector<Material> materials;
    std::vector<Animation> animations;

    /// From a node's own space to the file's.
    glm::mat4 NodeToRoot(int node) const;
};

/// Reads a .glb file. Throws a `ContentError`, naming the file, when it is missing or malformed.
File Read(const std::filesystem::path& path);

}  // namespace engine::gltf
