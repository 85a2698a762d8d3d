/*
 * Turns a binary glTF file into plain structs, checking and converting as it goes. `Read` loads
 * the model and `ReadFile` walks its lists, one reader for each kind of item. Numeric arrays pass
 * through `Elements`, which checks bounds and converts components to floats; the readers then
 * mirror and recolour them. A broken rule throws from deep inside through `Require`, and `Read`
 * adds the path to the message.
 */
#include "engine/render/gltf_file.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/core/data.h"

namespace engine::gltf {
namespace {

constexpr glm::vec3 MIRROR{-1, 1, 1};
// Mirroring X keeps the sense of turns about X and reverses those about Y and Z. A quarter turn
// about Y, (0, 0.707, 0, 0.707) as x, y, z, w, becomes (0, -0.707, 0, 0.707).
constexpr glm::vec4 MIRROR_ROTATION{1, -1, -1, 1};
/// Elements are read as floats, whatever their type.
constexpr size_t FLOAT_BYTES = sizeof(float);

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

template <class T>
const T& At(const std::vector<T>& items, int index) {
    Require(index >= 0 && static_cast<size_t>(index) < items.size(), "an index is out of range");
    return items[index];
}

// Any negative index becomes -1, but one past the end throws instead of counting as absent.
template <class T>
int Optional(const std::vector<T>& items, int index) {
    if (index < 0) return -1;
    At(items, index);
    return index;
}

template <class T>
double Scalar(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied rather than cast, since the bytes may not be aligned for `T`.
    std::memcpy(&value, bytes, sizeof value);
    // Signed types have one value more below zero than above: a byte of -128 would give -1.008 and
    // is held at -1, while 127 gives 1.
    return normalized ? std::max(-1.0, static_cast<double>(value) / std::numeric_limits<T>::max()) : value;
}

double Scalar(const unsigned char* bytes, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Scalar<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Scalar<std::int8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Scalar<std::uint8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Scalar<std::int16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Scalar<std::uint16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Scalar<std::uint32_t>(bytes, normalized);
        default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

/// An accessor's elements as `T`, a float or a glm aggregate of floats. Components it lacks stay as in `fill`.
template <class T>
std::vector<T> Elements(const tinygltf::Model& model, int index, const T& fill = T(0)) {
    const auto& accessor = At(model.accessors, index);
    Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
    const auto& view = At(model.bufferViews, accessor.bufferView);
    const auto& data = At(model.buffers, view.buffer).data;
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // Takes the fewer of what the file has and what `T` holds. An RGB colour read as a vec4 writes
    // three floats and leaves alpha to `fill`.
    const int components = std::min<int>(tinygltf::GetNumComponentsInType(accessor.type), sizeof(T) / FLOAT_BYTES);
    const int stride = accessor.ByteStride(view);
    // tinygltf reports unknown types and bad strides as negative numbers, which must not reach the
    // size_t sums below.
    Require(size > 0 && components > 0 && stride > 0, "an accessor is malformed");
    // Leaves before `count - 1`, which would wrap around at zero.
    if (accessor.count == 0) return {};
    // Each is bounded alone first, so that adding the two offsets can't wrap around and slip past
    // the next check.
    Require(std::max({accessor.count, view.byteOffset, accessor.byteOffset}) <= data.size(), "a buffer is too short");
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a full stride. Three float vec3s at a stride
    // of 32 need 2 * 32 + 12 = 76 bytes from `start`.
    Require(start + (accessor.count - 1) * stride + components * size <= data.size(), "a buffer is too short");

    std::vector<T> elements(accessor.count, fill);
    for (size_t i = 0; i < elements.size(); ++i) {
        auto* target = reinterpret_cast<float*>(&elements[i]);
        for (int c = 0; c < components; ++c) {
            const auto* bytes = &data[start + i * stride + c * size];
            target[c] = static_cast<float>(Scalar(bytes, accessor.componentType, accessor.normalized));
        }
    }
    return elements;
}

// An absent attribute yields `count` copies of `fill`, so callers can index every array by vertex;
// one that is present must have exactly `count` elements.
template <class T>
std::vector<T> Attribute(const tinygltf::Model& model, const std::map<std::string, int>& attributes, const char* name,
                         size_t count, T fill) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return std::vector<T>(count, fill);
    auto elements = Elements(model, found->second, fill);
    Require(elements.size() == count, "vertex attributes differ in length");
    return elements;
}

std::vector<glm::vec3> Mirrored(std::vector<glm::vec3> vectors) {
    for (auto& vector : vectors) vector *= MIRROR;
    return vectors;
}

// The mirror is its own inverse: the right one takes a mirrored point back to the file's space,
// the left one mirrors the result. A translation of (5, 2, 0) becomes (-5, 2, 0), while a scale
// stays as it was.
glm::mat4 Mirrored(const glm::mat4& matrix) {
    glm::mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

// Alpha is not a light level and stays linear. A channel of 0.5 becomes about 0.735.
glm::vec4 ToSrgb(glm::vec4 linear) {
    return {glm::convertLinearToSRGB(glm::vec3(linear), 2.4f), linear.a};
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& model, int accessor, size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    if (accessor < 0) {
        indices.resize(vertexCount);
        // Without an index list, each three vertices in a row form a triangle.
        std::iota(indices.begin(), indices.end(), 0);
    } else {
        for (const float index : Elements<float>(model, accessor)) {
            Require(index >= 0 && index < static_cast<float>(vertexCount), "a vertex index is out of range");
            indices.push_back(static_cast<std::uint32_t>(index));
        }
    }
    // The swap below steps by three and would run past the end of an incomplete triangle. It makes
    // (0, 1, 2) into (0, 2, 1).
    Require(indices.size() % 3 == 0, "a triangle is incomplete");
    // Mirroring turned the faces inside out.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
}

Primitive ReadPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& source) {
    const auto& attributes = source.attributes;
    Require(source.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");
    Require(attributes.contains("POSITION"), "a primitive has no positions");

    Primitive primitive;
    primitive.positions = Mirrored(Elements<glm::vec3>(model, attributes.at("POSITION")));
    // The positions set the length that every other vertex array has to match.
    const size_t count = primitive.positions.size();
    primitive.normals = Mirrored(Attribute(model, attributes, "NORMAL", count, glm::vec3(0, 1, 0)));
    primitive.uvs = Attribute(model, attributes, "TEXCOORD_0", count, glm::vec2(0));
    primitive.colors = Attribute(model, attributes, "COLOR_0", count, glm::vec4(1));
    for (auto& color : primitive.colors) color = ToSrgb(color);
    if (attributes.contains("JOINTS_0")) {
        for (const auto& joints : Attribute(model, attributes, "JOINTS_0", count, glm::vec4(0))) {
            // Converting a float outside 0 to 255 to a byte is undefined, hence the clamp.
            primitive.joints.emplace_back(glm::clamp(joints, 0.f, 255.f));
        }
        // Without weights, each vertex follows its first joint fully.
        primitive.weights = Attribute(model, attributes, "WEIGHTS_0", count, glm::vec4(1, 0, 0, 0));
    }
    for (const auto& target : source.targets) {
        // These are offsets, so a missing array means zeros, and they mirror just as the positions
        // do.
        primitive.targets.push_back({Mirrored(Attribute(model, target, "POSITION", count, glm::vec3(0))),
                                     Mirrored(Attribute(model, target, "NORMAL", count, glm::vec3(0)))});
    }
    primitive.indices = ReadIndices(model, source.indices, count);
    primitive.material = Optional(model.materials, source.material);
    return primitive;
}

// Gives a null value when `object` isn't an object, so lookups can be chained without checks. The
// null is static because a reference to it is returned.
const tinygltf::Value& Member(const tinygltf::Value& object, const char* key) {
    static const tinygltf::Value none;
    return object.IsObject() ? object.Get(key) : none;
}

// Values that are neither numbers nor strings, booleans included, give an empty text.
std::string Text(const tinygltf::Value& value) {
    if (value.IsNumber()) return fmt::format("{}", value.GetNumberAsDouble());
    return value.IsString() ? value.Get<std::string>() : std::string();
}

Mesh ReadMesh(const tinygltf::Model& model, const tinygltf::Mesh& source) {
    Mesh mesh{.name = source.name};
    for (const auto& primitive : source.primitives) mesh.primitives.push_back(ReadPrimitive(model, primitive));
    const auto& names = Member(source.extras, "targetNames");
    // The length is 0 for anything but an array, so a mesh without names gets an empty list.
    for (int i = 0; i < static_cast<int>(names.ArrayLen()); ++i) mesh.targetNames.push_back(Text(names.Get(i)));
    return mesh;
}

Node ReadNode(const tinygltf::Model& model, const tinygltf::Node& source) {
    Node node{.name = source.name,
              .children = source.children,
              .mesh = Optional(model.meshes, source.mesh),
              .skin = Optional(model.skins, source.skin)};
    if (const auto& active = Member(source.extras, "active"); active.IsBool()) node.active = active.Get<bool>();
    // tinygltf leaves these vectors empty when the file omits them; the defaults of `Node` then
    // stand.
    if (source.translation.size() == 3) node.position = glm::vec3(glm::make_vec3(source.translation.data())) * MIRROR;
    if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
    if (source.rotation.size() == 4) {
        const glm::vec4 q = glm::vec4(glm::make_vec4(source.rotation.data())) * MIRROR_ROTATION;
        // The quaternion's constructor takes w first, whereas glTF stores it last.
        node.rotation = {q.w, q.x, q.y, q.z};
    }
    if (source.matrix.size() == 16) {
        // A matrix is split into the same three parts: the last column is the position, the
        // lengths of the others are the scale, and dividing by those leaves the rotation. A second
        // column of (0, 2, 0) gives a Y scale of 2 and the axis (0, 1, 0).
        const glm::mat4 m = Mirrored(glm::mat4(glm::make_mat4(source.matrix.data())));
        node.position = m[3];
        node.scale = {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
        node.rotation = glm::quat_cast(glm::mat3(m[0] / node.scale.x, m[1] / node.scale.y, m[2] / node.scale.z));
    }
    return node;
}

void LinkNodes(File& file) {
    const int count = static_cast<int>(file.nodes.size());
    for (int i = 0; i < count; ++i) {
        for (const int child : file.nodes[i].children) {
            // A parent still at -1 means no one has claimed the child; a node listed twice by one
            // parent fails too.
            Require(At(file.nodes, child).parent < 0, "a node has two parents");
            file.nodes[child].parent = i;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (file.nodes[i].parent < 0) file.roots.push_back(i);
        int depth = 0;
        // A path to a root visits at most `count` nodes. With two nodes that are each other's
        // parent, the third step finds 2 < 2 false and throws. `NodeToRoot` relies on this, as its
        // recursion would otherwise not end.
        for (int node = i; node >= 0; node = file.nodes[node].parent) Require(depth++ < count, "nodes form a loop");
    }
}

Skin ReadSkin(const tinygltf::Model& model, const tinygltf::Skin& source) {
    Skin skin{source.joints, std::vector<glm::mat4>(source.joints.size(), glm::mat4(1))};
    // Called only for its range check.
    for (const int joint : skin.joints) At(model.nodes, joint);
    if (source.inverseBindMatrices < 0) return skin;
    skin.inverseBinds = Elements<glm::mat4>(model, source.inverseBindMatrices);
    Require(skin.inverseBinds.size() == skin.joints.size(), "a skin's matrices do not match its joints");
    // Mirrored like the nodes' transforms, so that the two can still be multiplied together.
    for (auto& matrix : skin.inverseBinds) matrix = Mirrored(matrix);
    return skin;
}

Material ReadMaterial(const tinygltf::Material& source) {
    Material material{
        .name = source.name, .transparent = source.alphaMode == "BLEND", .doubleSided = source.doubleSided};
    const auto& color = source.pbrMetallicRoughness.baseColorFactor;
    if (color.size() == 4) material.color = ToSrgb(glm::make_vec4(color.data()));
    return material;
}

Channel ReadChannel(const tinygltf::Model& model, const tinygltf::AnimationChannel& source,
                    const tinygltf::AnimationSampler& sampler) {
    // A channel without a target node has -1 here and is rejected.
    At(model.nodes, source.target_node);
    Channel channel{.node = source.target_node, .stepped = sampler.interpolation == "STEP"};
    glm::vec4 mirror(MIRROR, 1);
    // Any path other than rotation or scale is taken as a position, so `ReadAnimation` has to drop
    // "weights" before this.
    if (source.target_path == "rotation") channel.path = Channel::Path::Rotation, mirror = MIRROR_ROTATION;
    if (source.target_path == "scale") channel.path = Channel::Path::Scale, mirror = glm::vec4(1);

    channel.times = Elements<float>(model, sampler.input);
    const auto values = Elements<glm::vec4>(model, sampler.output);
    // A spline stores an in-tangent, a value and an out-tangent for each key. Two keys make six
    // entries, and the loop below starts at 3 / 2 = 1 and takes entries 1 and 4; otherwise it
    // starts at 0 and takes them all.
    const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    Require(!values.empty() && values.size() == channel.times.size() * perKey,
            "a channel's keys do not match its times");
    for (size_t i = perKey / 2; i < values.size(); i += perKey) channel.values.push_back(values[i] * mirror);
    return channel;
}

Animation ReadAnimation(const tinygltf::Model& model, const tinygltf::Animation& source) {
    Animation animation{.name = source.name};
    for (const auto& channel : source.channels) {
        if (channel.target_path == "weights") continue;
        animation.channels.push_back(ReadChannel(model, channel, At(source.samplers, channel.sampler)));
    }
    const auto& loop = Member(source.extras, "loop");
    animation.loop = loop.IsBool() && loop.Get<bool>();
    const auto& events = Member(source.extras, "events");
    for (int i = 0; i < static_cast<int>(events.ArrayLen()); ++i) {
        const auto& event = events.Get(i);
        animation.events.push_back({static_cast<float>(Member(event, "time").GetNumberAsDouble()),
                                    Text(Member(event, "method")), Text(Member(event, "argument"))});
    }
    return animation;
}

File ReadFile(const tinygltf::Model& model) {
    File file;
    for (const auto& node : model.nodes) file.nodes.push_back(ReadNode(model, node));
    // Needs the whole list first, since a child may come after or before its parent.
    LinkNodes(file);
    for (const auto& mesh : model.meshes) file.meshes.push_back(ReadMesh(model, mesh));
    for (const auto& skin : model.skins) file.skins.push_back(ReadSkin(model, skin));
    for (const auto& material : model.materials) file.materials.push_back(ReadMaterial(material));
    for (const auto& animation : model.animations) file.animations.push_back(ReadAnimation(model, animation));
    return file;
}

}  // namespace

// Applies scale, then rotation, then translation, then the same for each ancestor. A node at x = 1
// under a root at x = 3 with scale 2 has its origin at 3 + 2 * 1 = 5. `index` must be in range or
// negative, which gives the identity and ends the recursion.
glm::mat4 File::NodeToRoot(int index) const {
    if (index < 0) return glm::mat4(1);
    const Node& node = nodes[index];
    const glm::mat4 local = glm::translate(glm::mat4(1), node.position) * glm::mat4_cast(node.rotation);
    return NodeToRoot(node.parent) * glm::scale(local, node.scale);
}

File Read(const std::filesystem::path& path) {
    try {
        tinygltf::Model model;
        std::string error;
        std::string warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&model, &error, &warning, path.string())) {
            throw std::runtime_error(error);
        }
        return ReadFile(model);
    } catch (const std::exception& error) {
        // Catches what `Require` and the library throw alike, so callers have one type to handle.
        throw ContentError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

}  // namespace engine::gltf
