/*
 * Loads the recipes of the characters once and builds any skin from them as a skeleton with
 * skinned renderers. A build lofts and paints trunk and arms, hangs head and clothes on the
 * skeleton through a Dresser, and last turns the thin and big forms that the vertices carry into
 * named blend shapes. Sized reads those names again to pick a curve for each, so names and curves
 * must stay in step.
 */
#include "baker/characters/character.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "baker/characters/dresser.h"
#include "baker/characters/limbs.h"
#include "baker/shapes/decals.h"
#include "baker/shapes/paint.h"
#include "baker/shapes/parts.h"
#include "baker/shapes/surfaces.h"

namespace baker {
namespace {

/// Blend-shape weights (0 to 1) by body size; art/README.md gives the same curves to the skins' settings.
constexpr vec2 THIN_BY_SIZE[] = {{-3, 1}, {0, 0.4f}, {2, 0}};
constexpr vec2 BIG_BY_SIZE[] = {{0, 0}, {5, 0.17f}, {10, 0.35f}, {20, 0.64f}, {30, 0.87f}, {37, 1}};
constexpr vec2 SINGLE_BY_SIZE[] = {{-3, 0}, {0, 0.08f}, {5, 0.28f}, {10, 0.44f}, {20, 0.69f}, {30, 0.89f}, {37, 1}};
/// How far the root of a tail moves between the smallest and the largest size.
constexpr vec3 TAIL_TRAVEL{0, 0.03f, -0.32f};

// Draws straight lines between the keys, which must stand in rising order of x, and holds the end
// values beyond them. On BIG_BY_SIZE, size 15 lies halfway between the keys at 10 and 20, which
// gives 0.35 + 0.5 * 0.29 = 0.495.
float WeightAt(std::span<const vec2> curve, float size) {
    const auto after = std::ranges::find_if(curve, [size](vec2 key) { return key.x > size; });
    if (after == curve.begin()) return curve.front().y;
    if (after == curve.end()) return curve.back().y;
    return glm::mix(after[-1].y, after->y, (size - after[-1].x) / (after->x - after[-1].x));
}

// Bakes a share of one blend shape into the resting form. The offsets stay in the vertex, so a
// second call would add the shape again.
void ApplyMorph(Mesh& mesh, int morph, float weight) {
    ForEachVertex(mesh, [=](Vertex& vertex) {
        vertex.position += vertex.morphs[morph].position * weight;
        vertex.normal += vertex.morphs[morph].normal * weight;
    });
}

/// Turns the thin and big forms into the blend shapes that a skin's `growth` asks for.
void ChooseMorphs(Node& renderer, const Recipe& growth) {
    Mesh& mesh = renderer.mesh;
    // A fixed size bakes both forms in and names no blend shapes: size 1 takes 0.2 of thin and
    // 0.034 of big.
    if (growth.IsNumber()) {
        ApplyMorph(mesh, THIN, WeightAt(THIN_BY_SIZE, growth.Float()));
        ApplyMorph(mesh, BIG, WeightAt(BIG_BY_SIZE, growth.Float()));
    } else if (renderer.name == SKIRT_RENDERER) {
        // A shape's place in morphNames is also its place in the vertex, so the big offsets move
        // to 0 to match the single name.
        ForEachVertex(mesh, [](Vertex& vertex) { vertex.morphs[0] = vertex.morphs[BIG]; });
        mesh.morphNames = {"Big"};
    } else if (renderer.name != MAIN_RENDERER) {
        return;
    } else if (growth.Text("classic") == "classic") {
        mesh.morphNames = {"Thin", "Big"};
    } else if (growth.Text() == "single") {
        // The thin form becomes the resting one, and a single shape leads from there to big: with
        // thin at -1 and big at 3 from the usual form, its offset is 4.
        ApplyMorph(mesh, THIN, 1);
        ForEachVertex(mesh, [](Vertex& vertex) {
            const auto [thin, big] = vertex.morphs;
            vertex.morphs[0] = {big.position - thin.position, big.normal - thin.normal};
        });
        mesh.morphNames = {"Size"};
    } else {
        growth.Fail("'growth' is classic, single or a fixed size");
    }
}

}  // namespace

Cast::Cast(const Path& art) : _sources(RecipeFiles(art / "characters")) {
    _sources.push_back(art / "palette.yaml");
    _palette.Define(Recipe::Load(art / "palette.yaml"));
    _skins = Recipe::Load(art / "characters/skins.yaml");
    _body = Recipe::Load(art / "characters/body.yaml");
    _body.AllowOnly("colors anchors trunk arms head");
    _skeleton = ReadSkeleton(Recipe::Load(art / "characters/skeleton.yaml"));
    for (const Path& file : RecipeFiles(art / "characters/wardrobe")) _wardrobe.Add(Recipe::Load(file));
}

Model Cast::Build(const std::string& id) const {
    const Recipe skin = _skins[id];
    if (!skin) skin.Fail(fmt::format("there is no skin '{}'", id));
    skin.AllowOnly("growth detail colors outfit prints sleeves face wear options pose");

    // The palette is copied into the style, so the colours defined for one skin don't reach the
    // next build.
    Style style{.library = &_wardrobe, .palette = _palette, .detail = skin["detail"].Float(1)};
    // The skin's colours come first, so that the body's may refer to them.
    const Recipe colors = skin["colors"].Over(_body["colors"]);
    style.palette.Define(colors);
    style.color = style.palette.Read(colors["skin"]);

    Mesh trunk = LoftLimbs(_body["trunk"], _skeleton, style);
    Paint(trunk, skin["outfit"], style);
    AddDecals(trunk, skin["prints"], style);
    Mesh arms = LoftLimbs(_body["arms"], _skeleton, style);
    Paint(arms, skin["sleeves"], style);
    Mesh head = BuildPart(_body["head"], style, "on").mesh;
    AddDecals(head, skin["face"], style);

    Dresser dresser(_skeleton, _body["anchors"]);
    dresser.Add(trunk, MAIN_RENDERER);
    dresser.Add(arms, MAIN_RENDERER);
    dresser.Attach(head, _body["head"], MAIN_RENDERER);
    dresser.Wear(skin["wear"], style, MAIN_RENDERER);
    dresser.WearOptions(skin["options"], style);

    Model character = dresser.Finish();
    // This must wait until everything is worn, since it works on whole renderers: a mesh added
    // later would keep its raw thin and big offsets.
    for (Node& node : character.nodes) ChooseMorphs(node, skin["growth"]);
    return character;
}

Model LoadCharacter(const Path& art, const std::string& id) {
    return Cast(art).Build(id);
}

Model Sized(Model character, float size) {
    for (Node& node : character.nodes) {
        for (size_t i = 0; i < node.mesh.morphNames.size(); ++i) {
            const std::string& name = node.mesh.morphNames[i];
            const std::span<const vec2> curve = name == "Thin"  ? std::span<const vec2>(THIN_BY_SIZE)
                                                : name == "Big" ? std::span<const vec2>(BIG_BY_SIZE)
                                                                : SINGLE_BY_SIZE;
            ApplyMorph(node.mesh, static_cast<int>(i), WeightAt(curve, size));
        }
        // The root of the tail is a node of its own, so it is moved here by the single curve,
        // whatever the skin's growth: at size 10 the weight 0.44 shifts it by about -0.14 in z.
        if (node.name == "Tail01") node.position += TAIL_TRAVEL * WeightAt(SINGLE_BY_SIZE, size);
    }
    return character;
}

}  // namespace baker
