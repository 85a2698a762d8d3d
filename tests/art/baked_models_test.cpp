/*
 * Loads each .glb file from the baked folder beside the test binary and checks its contents
 * against the format's rules. The test gives each file its own Inspector, whose Inspect() goes
 * from the nodes to their primitives and skins and then to the animations. Vertex, index, matrix
 * and key data pass through Read(), which throws when the layout is not the tightly packed one it
 * expects. Later checks lean on earlier ones, such as the index range that is settled before
 * positions are looked up.
 */
#include <algorithm>
#include <cstring>
#include <set>

#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include "baker/core/recipe.h"

namespace baker {
namespace {

// Rounding allowed where a length or a sum should be 1: 0.9995 passes, 1.002 does not.
constexpr float TOLERANCE = 1e-3f;

/// Holds a file to the rules of glTF 2.0 that its parser does not check.
class Inspector {
public:
    explicit Inspector(const Path& file) {
        std::string errors, warnings;
        EXPECT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&_file, &errors, &warnings, file.string()));
        // Warnings fail the test just as errors do.
        EXPECT_EQ(errors + warnings, "");
    }

    void Inspect() const {
        std::set<std::string> names;
        for (const tinygltf::Node& node : _file.nodes) {
            EXPECT_TRUE(names.insert(node.name).second) << node.name << " is not unique";
            // A negative index means that the node has no mesh, as with a bone or a bare pivot.
            if (node.mesh < 0) continue;
            for (const tinygltf::Primitive& primitive : _file.meshes.at(node.mesh).primitives) {
                InspectPrimitive(primitive);
                EXPECT_EQ(primitive.targets.size(), _file.meshes[node.mesh].weights.size());
                // Joint indices and a skin must come together or not at all. A mismatch leaves
                // Inspect() at once, so the rest of this file goes unchecked.
                ASSERT_EQ(primitive.attributes.contains("JOINTS_0"), node.skin >= 0);
                if (node.skin >= 0) InspectSkinning(primitive, _file.skins.at(node.skin));
            }
        }
        for (const tinygltf::Animation& animation : _file.animations) InspectAnimation(animation);
    }

private:
    // Copies an accessor's data out as a vector of Item. The stride must equal the size of Item,
    // which both allows a single memcpy and catches a wrong type: 16-bit indices have stride 2,
    // not the 4 of uint32_t. An empty accessor throws too, so callers can rely on at least one
    // item.
    template <class Item>
    std::vector<Item> Read(int index) const {
        const tinygltf::Accessor& accessor = _file.accessors.at(index);
        const tinygltf::BufferView& view = _file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& data = _file.buffers.at(view.buffer).data;
        if (accessor.ByteStride(view) != sizeof(Item) || view.byteOffset % 4 != 0 || accessor.count == 0 ||
            accessor.count * sizeof(Item) > view.byteLength || view.byteOffset + view.byteLength > data.size()) {
            throw std::runtime_error("an accessor does not fit its buffer");
        }
        std::vector<Item> items(accessor.count);
        std::memcpy(items.data(), data.data() + view.byteOffset, items.size() * sizeof(Item));
        return items;
    }

    static bool IsOne(float value) { return std::abs(value - 1) < TOLERANCE; }

    void InspectPrimitive(const tinygltf::Primitive& primitive) const {
        const auto positions = Read<vec3>(primitive.attributes.at("POSITION"));
        const auto normals = Read<vec3>(primitive.attributes.at("NORMAL"));
        // The normals are looked up below by the same indices as the positions, so the counts have
        // to agree first.
        for (const auto& [name, index] : primitive.attributes)
            ASSERT_EQ(_file.accessors.at(index).count, positions.size());
        EXPECT_TRUE(std::ranges::all_of(normals, [](vec3 normal) { return IsOne(glm::length(normal)); }));

        const tinygltf::Accessor& bounds = _file.accessors[primitive.attributes.at("POSITION")];
        const vec3 low(bounds.minValues.at(0), bounds.minValues.at(1), bounds.minValues.at(2));
        const vec3 high(bounds.maxValues.at(0), bounds.maxValues.at(1), bounds.maxValues.at(2));
        // Clamping leaves a point unchanged only if it lies within the stated bounds: with a high
        // x of 1, a point at 1.2 becomes 1 and no longer equals itself. The comparison is exact,
        // without tolerance.
        EXPECT_TRUE(std::ranges::all_of(positions, [&](vec3 point) { return glm::clamp(point, low, high) == point; }));

        const auto indices = Read<uint32_t>(primitive.indices);
        ASSERT_EQ(indices.size() % 3, 0u);
        // This must hold before the loop uses the indices unchecked. The maximum exists because
        // Read() rejects an empty accessor.
        ASSERT_LT(std::ranges::max(indices), positions.size());
        // Sums, over the triangles, the face direction given by the winding against the first
        // corner's normal, so large triangles weigh more. For corners (0,0,0), (1,0,0), (0,1,0)
        // and normal (0,0,1) the share is +1; with two corners swapped it is -1. Only the sum must
        // be positive, as single triangles on a smoothly shaded edge may disagree.
        float agreement = 0;
        for (size_t i = 0; i < indices.size(); i += 3) {
            const vec3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
            agreement += glm::dot(glm::cross(b - a, c - a), normals[indices[i]]);
        }
        EXPECT_GT(agreement, 0) << "triangles must run counter-clockwise";
    }

    void InspectSkinning(const tinygltf::Primitive& primitive, const tinygltf::Skin& skin) const {
        EXPECT_EQ(Read<mat4>(skin.inverseBindMatrices).size(), skin.joints.size());
        // The dot product with four ones is the sum of a vertex's weights.
        EXPECT_TRUE(std::ranges::all_of(Read<vec4>(primitive.attributes.at("WEIGHTS_0")),
                                        [](vec4 weights) { return IsOne(glm::dot(weights, vec4(1))); }));
        EXPECT_TRUE(
            std::ranges::all_of(Read<glm::u8vec4>(primitive.attributes.at("JOINTS_0")), [&](glm::u8vec4 joints) {
                // Unused slots count as well: with 20 joints, all four indices must lie between 0
                // and 19.
                return std::max({joints.x, joints.y, joints.z, joints.w}) < skin.joints.size();
            }));
    }

    void InspectAnimation(const tinygltf::Animation& animation) const {
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
            const auto times = Read<float>(sampler.input);
            // Finds the first key that is not later than the one before it, so times such as 0,
            // 0.5, 0.5 fail.
            EXPECT_EQ(std::ranges::adjacent_find(times, std::greater_equal()), times.end());
            // One value per key fits linear and stepped curves; cubic splines store three per key
            // and would fail here.
            EXPECT_EQ(_file.accessors.at(sampler.output).count, times.size());
            if (channel.target_path != "rotation") continue;
            // Rotations are quaternions, which describe a pure turn only at length 1.
            EXPECT_TRUE(
                std::ranges::all_of(Read<vec4>(sampler.output), [](vec4 turn) { return IsOne(glm::length(turn)); }));
        }
    }

    tinygltf::Model _file;
};

TEST(BakedModels, AreValidGltf) {
    const Path baked = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "baked";
    int inspected = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(baked)) {
        if (entry.path().extension() != ".glb") continue;
        SCOPED_TRACE(entry.path());
        Inspector(entry.path()).Inspect();
        ++inspected;
    }
    // Keeps the test from passing when the folder holds no models.
    EXPECT_GT(inspected, 0);
}

}  // namespace
}  // namespace baker
