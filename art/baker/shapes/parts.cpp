/*
 * Turns the recipe of a part into triangles and named pieces. BuildPart checks the keys, derives
 * the style from the inherited one, builds the part once per colour and then places a transformed
 * copy for each matrix from ReadCopies. BuildContents makes the shape itself, or goes back through
 * BuildParts for `use` and `parts`, so groups nest. Cutting, fading, painting and decals happen in
 * the part's own space, before its scale, turn and move.
 */
#include "baker/shapes/parts.h"

#include <algorithm>

#include <fmt/format.h>

#include "baker/shapes/decals.h"
#include "baker/shapes/paint.h"
#include "baker/shapes/solids.h"
#include "baker/shapes/surfaces.h"

namespace baker {
namespace {

constexpr std::string_view PART_KEYS =
    "at turn scale color colors material detail faceted fine fade paint cut decals name repeat ring copies mirror";
// Applies to one `repeat` or `ring` count; the counts of several keys multiply.
constexpr int MOST_COPIES = 1000;

// Only the mesh and the pieces carry over; the name, position and rotation of `part` itself are
// dropped.
void Merge(Assembly& whole, const Assembly& part) {
    whole.mesh.Add(part.mesh);
    whole.pieces.insert(whole.pieces.end(), part.pieces.begin(), part.pieces.end());
}

/// Named pieces take the move and the turn; scaling and mirroring go into their triangles.
void Transform(Assembly& assembly, const mat4& matrix) {
    Transform(assembly.mesh, matrix);
    for (Assembly& piece : assembly.pieces) {
        const mat4 placed = matrix * Placement(piece.position, piece.rotation);
        const vec3 forward = Direction(placed[2]);
        // Taken from the other two axes, not from the matrix, so that a mirrored matrix still
        // gives a proper rotation, which is all a quaternion can hold.
        const vec3 right = Direction(glm::cross(vec3(placed[1]), forward));
        piece.position = placed[3];
        piece.rotation = glm::quat_cast(mat3(right, glm::cross(forward, right), forward));
        // What the rigid placement can't express goes on into the piece and its own pieces.
        // Scaling by 2 moves a piece from (1, 0, 0) to (2, 0, 0) and leaves a scale of 2 for its
        // triangles.
        Transform(piece, glm::inverse(Placement(piece.position, piece.rotation)) * placed);
    }
}

// Negative factors pass, and mirror the part. The product is zero as soon as one factor is.
vec3 ReadScale(const Recipe& recipe) {
    const vec3 scale = recipe["scale"].Vec3(vec3(1));
    if (scale.x * scale.y * scale.z == 0) recipe["scale"].Fail("'scale' must not be zero");
    return scale;
}

mat4 ReadPlacement(const Recipe& recipe) {
    return Placement(recipe["at"].Vec3(vec3(0)), Euler(recipe["turn"].Vec3(vec3(0))), ReadScale(recipe));
}

int ReadCopyCount(const Recipe& count) {
    if (count.Int() < 1 || count.Int() > MOST_COPIES) count.Fail(fmt::format("make from 1 to {} copies", MOST_COPIES));
    return count.Int();
}

/// Where the copies of a placed part go: `repeat`, then `ring`, then `copies`, then `mirror`, each copying all before.
std::vector<mat4> ReadCopies(const Recipe& part) {
    // Each new placement acts after the earlier ones, so `repeat` with 3 and `ring` with 4 give 12
    // copies: the whole row of 3 is carried round the ring.
    std::vector<mat4> all{mat4(1)};
    const auto multiply = [&all](int count, const auto& placement) {
        std::vector<mat4> more;
        for (int i = 0; i < count; ++i) {
            for (const mat4& earlier : all) more.push_back(placement(i) * earlier);
        }
        all = more;
    };
    if (const Recipe repeat = part["repeat"]) {
        repeat.AllowOnly("count step turn");
        const vec3 step = repeat["step"].Vec3(vec3(0)), turn = repeat["turn"].Vec3(vec3(0));
        // Copy 0 stays put. The step is not turned, so the copies stand on a straight line while
        // each turns further.
        multiply(ReadCopyCount(repeat["count"]), [&](float i) { return Placement(step * i, Euler(turn * i)); });
    }
    if (const Recipe ring = part["ring"]) {
        // Turns about the y axis of the parent space, so the part's own `at` sets the radius: 4
        // copies stand at 0, 90, 180 and 270 degrees.
        multiply(ReadCopyCount(ring),
                 [&](float i) { return Placement(vec3(0), Euler({0, 360 * i / ring.Float(), 0})); });
    }
    if (const Recipe copies = part["copies"]) {
        multiply(static_cast<int>(copies.Items().size()), [&](int i) {
            const Recipe& copy = copies.Items()[i];
            // A plain list of numbers only moves the copy. The unmoved part is not kept unless an
            // entry places it there.
            if (copy.IsList()) return Placement(copy.Vec3());
            copy.AllowOnly("at turn scale");
            return ReadPlacement(copy);
        });
    }
    for (const char letter : part["mirror"].Text("")) {
        if (letter < 'x' || letter > 'z') part["mirror"].Fail("'mirror' names axes, such as x or xz");
        vec3 flip(1);
        flip[letter - 'x'] = -1;
        // Each letter doubles the copies, so `xz` gives four.
        multiply(2, [&](int i) { return Placement(vec3(0), NO_TURN, i == 0 ? vec3(1) : flip); });
    }
    return all;
}

// The first match in table order wins.
const Solid* FindSolid(const Recipe& part) {
    const auto solid = std::ranges::find_if(Solids(), [&](const Solid& kind) { return !!part[kind.name]; });
    return solid == Solids().end() ? nullptr : &*solid;
}

// Only the options of the shape found are allowed, along with the common keys. Without a shape,
// all shape names are listed as allowed.
void CheckKeys(const Recipe& part, std::string_view callerKeys) {
    if (!part.IsMap()) part.Fail("a part is a map, such as {box: [1, 1, 1], color: red}");
    std::string own;
    if (const Solid* solid = FindSolid(part)) {
        own = fmt::format("{} {}", solid->name, solid->options);
    } else if (part["use"] || part["parts"]) {
        own = part["use"] ? "use" : "parts";
    } else {
        for (const Solid& kind : Solids()) own += fmt::format("{} ", kind.name);
        own += "use parts";
    }
    part.AllowOnly(fmt::format("{} {} {}", own, PART_KEYS, callerKeys));
}

/// The part in its own space, painted.
Assembly BuildContents(const Recipe& part, const Style& style) {
    Assembly contents;
    if (const Solid* solid = FindSolid(part)) {
        Surface surface = solid->build(part, style);
        surface.material = style.material;
        for (Vertex& vertex : surface.vertices) {
            // Multiplying keeps the darkening that `shade` has put into the vertex colours.
            vertex.color *= style.color;
            vertex.uv = {vertex.position.x, vertex.position.z};
        }
        contents.mesh.Add(surface);
    } else if (part["use"]) {
        contents = BuildParts(style.library->Find(part["use"]), style.Inside(part["use"]));
    } else if (part["parts"]) {
        // A part with nothing but a `name` gets past this chain and becomes an empty piece.
        contents = BuildParts(part["parts"], style);
    } else if (!part["name"]) {
        part.Fail("a part needs a shape, 'parts' or 'use'");
    }
    // The order matters: fade and paint see only what the cut left, coats cover the fade, and
    // decals take the finished surface. None of them reaches named pieces inside the contents.
    CutAway(contents.mesh, part["cut"]);
    Fade(contents.mesh, part["fade"], style);
    Paint(contents.mesh, part["paint"], style);
    AddDecals(contents.mesh, part["decals"], style);
    return contents;
}

Assembly BuildPlaced(const Recipe& part, const Style& style) {
    Assembly contents = BuildContents(part, style);
    if (!part["name"]) {
        Transform(contents, ReadPlacement(part));
        return contents;
    }
    // A named piece keeps its move and turn as fields for the game, so only the scale goes into
    // the triangles.
    Transform(contents, Placement(vec3(0), NO_TURN, ReadScale(part)));
    contents.name = part["name"].Text();
    contents.position = part["at"].Vec3(vec3(0));
    contents.rotation = Euler(part["turn"].Vec3(vec3(0)));
    return {.pieces = {contents}};
}

}  // namespace

Assembly BuildPart(const Recipe& part, const Style& inherited, std::string_view callerKeys) {
    CheckKeys(part, callerKeys);
    // Tests the inherited detail, so the part's own `detail` has no say in whether it is skipped.
    if (part["fine"].Bool(false) && inherited.detail < 1) return {};
    Style style = inherited;
    style.palette.Define(part["colors"]);
    style.material = part["material"].Text(style.material);
    style.detail *= part["detail"].Float(1);

    // A list of colours is dealt to the copies in turn.
    std::vector<Assembly> variants;
    const Recipe color = part["color"];
    // A missing colour still gives one variant, in the inherited colour.
    for (const Recipe& choice : color.IsList() ? color.Items() : std::vector{color}) {
        if (choice) style.color = style.palette.Read(choice);
        variants.push_back(BuildPlaced(part, style));
    }
    if (variants.empty()) color.Fail("the list of colours is empty");

    Assembly all;
    size_t dealt = 0;
    for (const mat4& placement : ReadCopies(part)) {
        // With two colours, three copies come out first, second, first, in the order of
        // ReadCopies.
        Assembly copy = variants[dealt++ % variants.size()];
        Transform(copy, placement);
        Merge(all, copy);
    }
    return all;
}

Assembly BuildParts(const Recipe& parts, const Style& style) {
    if (!parts.IsList()) parts.Fail(fmt::format("'{}' must be a list of parts", parts.Key()));
    Assembly all;
    for (const Recipe& part : parts.Items()) Merge(all, BuildPart(part, style));
    return all;
}

}  // namespace baker
