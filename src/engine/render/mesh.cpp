/*
 * Makes meshes from model files and from shapes described in data. A name leads to `Mesh::Load`,
 * which flattens the file into one `MeshData`; a map leads to `ReadShape`, and maps with the same
 * spelling share one mesh. Both ways end in the same constructor, which picks a material for each
 * part and has large meshes simplified in the background. That result waits in `_coarser` until
 * `Triangles` first gets a tolerance worth it, and then moves into the parts.
 */
#include "engine/render/mesh.h"

#include "engine/core/background.h"

namespace engine {
namespace {

constexpr float DEFAULT_BEVEL = 0.06f;
constexpr int DEFAULT_SEGMENTS = 20;
constexpr int MOST_SEGMENTS = 128;

/// Shapes that are written alike are one mesh.
PerRun<std::map<std::string, Ref<Mesh>>> builtInShapes;

// A material asset of the same name wins over what the model file says. Plain white materials
// share the default one, because models that share a material are drawn together; the others get a
// copy, so that the shared default stays unchanged.
Ref<Material> MaterialFor(const gltf::Material& written) {
    if (Assets::FindFile(fmt::format("{}/{}.yaml", Material::FOLDER, written.name))) {
        return Assets::Load<Material>(written.name);
    }
    // The distance takes in alpha too: white at alpha 0.5 is 0.5 away and gets a copy.
    const bool white = glm::distance(written.color, Vec4(1)) < 1e-3f;
    if (white && !written.transparent && !written.doubleSided) return Material::Default();
    auto material = Material::Default()->Copy();
    material->SetColor("_Color", {written.color.r, written.color.g, written.color.b, written.color.a});
    material->SetTransparent(written.transparent);
    material->SetTwoSided(written.doubleSided);
    return Assets::Adopt(std::move(material));
}

// One number serves for all three axes. Flat shapes give two, and the axis they lack becomes 1,
// which passes the check below: [4, 2] is (4, 1, 2) lying down and (4, 2, 1) upright.
Vec3 ReadSize(const Data& data, bool flat, bool upright) {
    Vec3 size(1);
    if (data.IsText()) {
        size = Vec3(data.Float());
    } else if (flat) {
        const Vec2 sides = Decode<Vec2>(data);
        size = upright ? Vec3(sides, 1) : Vec3(sides.x, 1, sides.y);
    } else {
        size = Decode<Vec3>(data);
    }
    if (std::min({size.x, size.y, size.z}) <= 0) data.Fail("A shape's size must be more than zero");
    return size;
}

Geometry ReadShape(const Data& data) {
    data.AllowOnly({"box", "cylinder", "sphere", "disc", "plane", "quad", "bevel", "segments", "top", "hole"});
    const auto number = [&](const char* key, float otherwise) {
        return data.Find(key) ? data[key].Float() : otherwise;
    };
    const float bevel = number("bevel", DEFAULT_BEVEL);
    // Fewer than three segments enclose no area, so 2 becomes 3; at the other end 500 becomes 128.
    const int segments = Clamp(RoundToInt(number("segments", DEFAULT_SEGMENTS)), 3, MOST_SEGMENTS);
    const auto solid = [](const Data* size) { return ReadSize(*size, false, false); };

    // The first key found decides: a map with both a box and a sphere gives the box.
    if (const Data* size = data.Find("box")) return MakeBox(solid(size), bevel);
    if (const Data* size = data.Find("cylinder")) return MakeCylinder(solid(size), bevel, segments, number("top", 1));
    if (const Data* size = data.Find("sphere")) return MakeSphere(solid(size), segments);
    if (const Data* size = data.Find("disc"))
        return MakeDisc(ReadSize(*size, true, false), segments, number("hole", 0));
    if (const Data* size = data.Find("plane")) return MakePlane(ReadSize(*size, true, false));
    if (const Data* size = data.Find("quad")) return MakeQuad(ReadSize(*size, true, true));
    data.Fail("A shape is a box, a cylinder, a sphere, a disc, a plane or a quad");
}

// Joins keys and texts into one lookup key, going down into lists and maps: {box: 2, bevel: 0.1}
// becomes `box2,bevel0.1,`. Texts are compared, not values, so 2 and 2.0 make two meshes.
std::string Spelling(const Data& data) {
    if (data.IsText()) return data.Text();
    std::string text;
    for (const Data& each : data.IsList() ? data.Items() : data.Members()) text += each.Key() + Spelling(each) + ',';
    return text;
}

}  // namespace

gltf::File ReadModelFile(const std::string& path) {
    const auto file = Assets::FindFile(path);
    if (!file) throw ContentError("There is no model " + path);
    return gltf::Read(*file);
}

std::unique_ptr<Mesh> Mesh::Load(const std::string& name) {
    const gltf::File file = ReadModelFile(fmt::format("{}/{}.glb", FOLDER, name));
    return std::make_unique<Mesh>(MeshData::FromFile(file), file.materials);
}

// The single part made from a `Geometry` has the file material -1, so the empty list is never
// indexed.
Mesh::Mesh(Geometry geometry) : Mesh(MeshData::From(std::move(geometry)), {}) {}

Mesh::Mesh(MeshData shape, std::span<const gltf::Material> fileMaterials) : _shape(std::move(shape)) {
    if (_shape.vertices.empty()) _shape.bounds = {};
    _simplifiable = _shape.CanBeSimplified();
    if (_simplifiable) {
        // Simplifying a character takes milliseconds, which a frame in play can't spare.
        std::vector<std::vector<std::uint32_t>> parts;
        parts.reserve(_shape.parts.size());
        for (const MeshData::Part& part : _shape.parts) parts.push_back(part.indices);
        // The task owns copies of the positions and indices, so it reads nothing of the mesh while
        // other code uses it.
        _coarser = Background::Run([positions = _shape.Positions(), parts = std::move(parts)] {
            std::vector<std::vector<MeshData::Detail>> coarser;
            coarser.reserve(parts.size());
            for (const auto& indices : parts) coarser.push_back(MeshData::CoarserDetails(positions, indices));
            return coarser;
        });
    }
    for (const MeshData::Part& part : _shape.parts) {
        _materials.push_back(part.fileMaterial < 0 ? Material::Default()
                                                   : MaterialFor(fileMaterials[part.fileMaterial]));
    }
}

std::span<const std::uint32_t> Mesh::Triangles(size_t part, float tolerance) {
    // Below this a coarser detail would hardly ever do.
    constexpr float SMALLEST_WORTHWHILE = 1e-3f;
    // `valid` is false when no task was started and once its result was taken, so the details are
    // fetched once at most.
    if (_coarser.valid() && tolerance >= SMALLEST_WORTHWHILE) TakeCoarserDetails();
    return _shape.Triangles(part, tolerance);
}

void Mesh::TakeCoarserDetails() {
    std::vector<std::vector<MeshData::Detail>> coarser = _coarser.get();
    for (size_t part = 0; part < coarser.size(); ++part) _shape.parts[part].coarser = std::move(coarser[part]);
    // A part can be large enough to try and still not lose enough triangles. If that holds for all
    // of them, there is nothing to choose from.
    _simplifiable = !std::ranges::all_of(_shape.parts, [](const auto& each) { return each.coarser.empty(); });
}

void Codec<Ref<Mesh>>::Read(Ref<Mesh>& value, const Data& data, const ReadContext&) {
    if (!data.IsMap()) {
        value = data.IsEmpty() ? nullptr : Assets::Read<Mesh>(data);
        return;
    }
    // `[]` adds an empty entry for a new spelling. If `ReadShape` throws, the entry stays empty
    // and the next read tries again.
    Ref<Mesh>& shape = (*builtInShapes)[Spelling(data)];
    if (!shape) shape = Assets::Adopt(std::make_unique<Mesh>(ReadShape(data)));
    value = shape;
}

}  // namespace engine
