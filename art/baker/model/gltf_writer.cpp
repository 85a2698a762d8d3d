/*
 * Turns a Model into the bytes of a binary glTF file. Encode adds the skin, then the nodes with
 * their meshes, then the animations, to one tinygltf model. Numeric arrays are appended to its
 * single buffer by AddAccessor, whose returned index is how primitives, skin and samplers refer to
 * them. Nodes are written in the order of the Model, so a node has the same index in both;
 * parents, joints and animation targets depend on that.
 */
#include "baker/model/gltf_writer.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include <tiny_gltf.h>

namespace baker {
namespace {

using Value = tinygltf::Value;

constexpr const char* PLAIN_MATERIAL = "vertex_colors";
// For bind matrices and animation keys, which are neither vertex attributes nor indices.
constexpr int NO_TARGET = 0;

// Serves positions, directions and morph offsets alike, since a mirror through the origin moves
// nothing else.
vec3 Mirrored(vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// A mirror flips the axis in X and also reverses the sense of the turn, which together negate y
// and z. A turn about X stays as it is; 90 degrees about Y, (0, 0.707, 0, 0.707), becomes (0,
// -0.707, 0, 0.707).
vec4 MirroredRotation(vec4 xyzw) {
    return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w};
}

// The mirror is its own inverse, so this goes into the game's space, applies the matrix and comes
// back. A translation of (2, 3, 4) becomes (-2, 3, 4).
mat4 Mirrored(const mat4& matrix) {
    const mat4 mirror = Placement(vec3(0), NO_TURN, {-1, 1, 1});
    return mirror * matrix * mirror;
}

vec3 Linear(vec3 srgb) {
    srgb = glm::clamp(srgb, 0.0f, 1.0f);
    // The sRGB curve, chosen per channel: the straight part below 0.04045, the power above it. So
    // 0.5 becomes about 0.214.
    return glm::mix(glm::pow((srgb + 0.055f) / 1.055f, vec3(2.4f)), srgb / 12.92f, glm::lessThan(srgb, vec3(0.04045f)));
}

template <class Item, class Read>
auto Column(const std::vector<Item>& items, Read read) {
    // The type comes from an unevaluated call, so an empty list is fine.
    std::vector<decltype(read(items[0]))> column;
    column.reserve(items.size());
    for (const Item& item : items) column.push_back(read(item));
    return column;
}

template <class Item>
int Append(std::vector<Item>& list, Item item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

class GltfWriter {
public:
    // The buffer and the scene must exist from the start, because AddAccessor and AddNode write to
    // the first of each.
    explicit GltfWriter(const Model& model) : _model(model) {
        _file.asset.generator = "Shimra baker";
        _file.buffers.resize(1);
        _file.scenes.resize(1);
        _file.defaultScene = 0;
    }

    std::string Encode() {
        // The skin must come before the nodes: Joints searches its joint list while the meshes are
        // written.
        if (std::ranges::any_of(_model.nodes, [](const Node& node) { return node.mesh.skinned; })) AddSkin();
        for (const Node& node : _model.nodes) AddNode(node);
        for (const Animation& animation : _model.animations) AddAnimation(animation);
        std::ostringstream bytes;
        // The flags turn pretty printing off and the binary form on.
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&_file, bytes, false, true);
        return bytes.str();
    }

private:
    template <class Item>
    int AddAccessor(const std::vector<Item>& items, int type, int target,
                    int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        // The items are copied byte for byte, so Item must be laid out just as `type` and
        // `component` say. Each Item used here is a multiple of 4 bytes long, which keeps every
        // view aligned without padding; a 2-byte index type would break that.
        std::vector<unsigned char>& data = _file.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        // Must be read before the data is inserted, while the size is still where this view
        // begins.
        view.byteOffset = data.size();
        view.byteLength = items.size() * sizeof(Item);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);

        tinygltf::Accessor accessor;
        accessor.bufferView = Append(_file.bufferViews, view);
        accessor.componentType = component;
        accessor.type = type;
        accessor.count = items.size();
        return Append(_file.accessors, accessor);
    }

    template <class Read>
    int AddAttribute(const Surface& surface, int type, Read read, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        return AddAccessor(Column(surface.vertices, read), type, TINYGLTF_TARGET_ARRAY_BUFFER, component);
    }

    /// Positions, unlike other attributes, must state their bounds.
    template <class Read>
    int AddPositions(const Surface& surface, Read read) {
        // Starts inside out, so that the first vertex sets both bounds.
        vec3 low(std::numeric_limits<float>::max());
        vec3 high = -low;
        for (const Vertex& vertex : surface.vertices) {
            // Bounds are taken after `read`, as they must match the stored values: x of 1 and 3,
            // mirrored, gives a low of -3 and a high of -1.
            low = glm::min(low, read(vertex));
            high = glm::max(high, read(vertex));
        }
        const int index = AddAttribute(surface, TINYGLTF_TYPE_VEC3, read);
        _file.accessors[index].minValues = {low.x, low.y, low.z};
        _file.accessors[index].maxValues = {high.x, high.y, high.z};
        return index;
    }

    // Surfaces that name the same material, in whichever mesh, share one entry.
    int MaterialIndex(const std::string& name) {
        const auto known = std::ranges::find(_file.materials, name, &tinygltf::Material::name);
        if (known != _file.materials.end()) return static_cast<int>(known - _file.materials.begin());
        tinygltf::Material material;
        material.name = name;
        // glTF takes a material as fully metallic unless told otherwise.
        material.pbrMetallicRoughness.metallicFactor = 0;
        return Append(_file.materials, material);
    }

    // glTF wants places in the skin's joint list, not node indices: with bones at nodes 2, 5 and
    // 6, a binding to node 5 gives 1. Places without weight stay 0. A place is one byte, so a skin
    // can use at most 256 bones.
    glm::u8vec4 Joints(const Binding& binding) const {
        const std::vector<int>& joints = _file.skins[0].joints;
        glm::u8vec4 places(0);
        for (int i = 0; i < 4; ++i) {
            if (binding.weights[i] > 0) places[i] = std::ranges::find(joints, binding.nodes[i]) - joints.begin();
        }
        return places;
    }

    tinygltf::Primitive Primitive(const Mesh& mesh, const Surface& surface) {
        using V = const Vertex&;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        // A surface without a material gets the shared plain one and, further down, no texture
        // coordinates.
        primitive.material = MaterialIndex(surface.material.empty() ? PLAIN_MATERIAL : surface.material);

        auto& attributes = primitive.attributes;
        attributes["POSITION"] = AddPositions(surface, [](V v) { return Mirrored(v.position); });
        attributes["NORMAL"] =
            AddAttribute(surface, TINYGLTF_TYPE_VEC3, [](V v) { return Mirrored(Direction(v.normal)); });
        attributes["COLOR_0"] = AddAttribute(surface, TINYGLTF_TYPE_VEC3, [](V v) { return Linear(v.color); });
        if (!surface.material.empty()) {
            attributes["TEXCOORD_0"] = AddAttribute(surface, TINYGLTF_TYPE_VEC2, [](V v) { return v.uv; });
        }
        if (mesh.skinned) {
            const auto joints = [this](V v) { return Joints(v.binding); };
            attributes["JOINTS_0"] =
                AddAttribute(surface, TINYGLTF_TYPE_VEC4, joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            attributes["WEIGHTS_0"] = AddAttribute(surface, TINYGLTF_TYPE_VEC4, [](V v) { return v.binding.weights; });
        }
        // Names and morphs go by the same index, so a mesh may name at most MAX_MORPHS shapes. The
        // targets keep this order, which the weights and names in AddMesh follow.
        for (size_t i = 0; i < mesh.morphNames.size(); ++i) {
            const int positions = AddPositions(surface, [i](V v) { return Mirrored(v.morphs[i].position); });
            // Not made unit length like the normals above, because this is a difference to be
            // added to one.
            const int normals =
                AddAttribute(surface, TINYGLTF_TYPE_VEC3, [i](V v) { return Mirrored(v.morphs[i].normal); });
            primitive.targets.push_back({{"POSITION", positions}, {"NORMAL", normals}});
        }

        // Mirroring turns triangles inside out, which swapping two corners undoes.
        std::vector<uint32_t> indices;
        for (const auto [a, b, c] : surface.triangles) indices.insert(indices.end(), {a, c, b});
        primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER,
                                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        return primitive;
    }

    int AddMesh(const Node& node) {
        tinygltf::Mesh mesh;
        mesh.name = node.name;
        for (const Surface& surface : node.mesh.surfaces) mesh.primitives.push_back(Primitive(node.mesh, surface));
        if (!node.mesh.morphNames.empty()) {
            // One zero for each shape, so the mesh starts out undeformed.
            mesh.weights.resize(node.mesh.morphNames.size());
            const Value names(Column(node.mesh.morphNames, [](const std::string& name) { return Value(name); }));
            // glTF has no field for the names of morph targets; by convention they go here.
            mesh.extras = Value(Value::Object{{"targetNames", names}});
        }
        return Append(_file.meshes, mesh);
    }

    void AddNode(const Node& source) {
        tinygltf::Node node;
        node.name = source.name;
        const vec3 position = Mirrored(source.position);
        // glTF requires unit rotations.
        const quat turn = glm::normalize(source.rotation);
        const vec4 rotation = MirroredRotation({turn.x, turn.y, turn.z, turn.w});
        // Position, rotation and scale are written only where they differ from glTF's defaults.
        if (position != vec3(0)) node.translation = {position.x, position.y, position.z};
        if (turn != NO_TURN) node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        // Scale needs no mirroring, as it has no direction along its axes.
        if (source.scale != vec3(1)) node.scale = {source.scale.x, source.scale.y, source.scale.z};
        if (!source.mesh.surfaces.empty()) node.mesh = AddMesh(source);
        if (source.mesh.skinned) node.skin = 0;
        if (source.optional) node.extras = Value(Value::Object{{"active", Value(false)}});
        // A parent is always an earlier node, so it is already in the file when its child is
        // attached.
        const int index = Append(_file.nodes, node);
        (source.parent < 0 ? _file.scenes[0].nodes : _file.nodes[source.parent].children).push_back(index);
    }

    void AddSkin() {
        tinygltf::Skin skin;
        std::vector<mat4> inverseBinds;
        for (size_t i = 0; i < _model.nodes.size(); ++i) {
            if (!_model.nodes[i].isBone) continue;
            // The file has no nodes yet, but AddNode will give this one the same index. Joints and
            // inverse binds are pushed together and must stay parallel.
            skin.joints.push_back(static_cast<int>(i));
            inverseBinds.push_back(Mirrored(_model.nodes[i].inverseBind));
            // Inverting can leave this a hair off 1, while glTF wants the bottom row to be exactly
            // 0, 0, 0, 1.
            inverseBinds.back()[3][3] = 1;
        }
        skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4, NO_TARGET);
        _file.skins.push_back(skin);
    }

    /// The accessor of a channel's values, and the name that glTF gives its property.
    std::pair<int, const char*> AddValues(const Channel& channel) {
        if (channel.property == Channel::Property::Rotation) {
            return {AddAccessor(Column(channel.values, MirroredRotation), TINYGLTF_TYPE_VEC4, NO_TARGET), "rotation"};
        }
        const bool moves = channel.property == Channel::Property::Position;
        // Only positions are mirrored; scales merely lose their unused w.
        const auto values = Column(channel.values, [moves](vec4 v) { return moves ? Mirrored(vec3(v)) : vec3(v); });
        return {AddAccessor(values, TINYGLTF_TYPE_VEC3, NO_TARGET), moves ? "translation" : "scale"};
    }

    static Value EventValue(const AnimationEvent& event) {
        Value::Object fields{{"time", Value(double{event.time})}, {"method", Value(event.method)}};
        // An event without an argument matches neither case and gets no such field.
        if (const auto* number = std::get_if<float>(&event.argument)) fields["argument"] = Value(double{*number});
        if (const auto* text = std::get_if<std::string>(&event.argument)) fields["argument"] = Value(*text);
        return Value(fields);
    }

    void AddAnimation(const Animation& source) {
        tinygltf::Animation animation;
        animation.name = source.name;
        for (const Channel& keys : source.channels) {
            tinygltf::AnimationSampler sampler;
            tinygltf::AnimationChannel channel;
            sampler.input = AddAccessor(keys.times, TINYGLTF_TYPE_SCALAR, NO_TARGET);
            // The bounds of the times are their first and last, so a channel needs at least one
            // key and its times in rising order.
            _file.accessors[sampler.input].minValues = {keys.times.front()};
            _file.accessors[sampler.input].maxValues = {keys.times.back()};
            std::tie(sampler.output, channel.target_path) = AddValues(keys);
            channel.sampler = Append(animation.samplers, sampler);
            channel.target_node = keys.node;
            animation.channels.push_back(channel);
        }
        Value::Object extras{{"loop", Value(source.loop)}};
        if (!source.events.empty()) extras["events"] = Value(Column(source.events, EventValue));
        animation.extras = Value(extras);
        _file.animations.push_back(animation);
    }

    // Held by reference, so the model must outlive the writer.
    const Model& _model;
    tinygltf::Model _file;
};

}  // namespace

std::string EncodeGlb(const Model& model) {
    return GltfWriter(model).Encode();
}

}  // namespace baker
