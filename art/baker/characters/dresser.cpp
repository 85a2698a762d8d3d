/*
 * Puts meshes on a skeleton and gathers them by the name of their renderer. Wear sorts a list into
 * wardrobe names, lofted garments and parts that Attach places and binds, to one bone or along a
 * chain; all of them end in Add, which expects bound meshes. Chain may add bones to the model on
 * the way, so the order of parts matters: a later part can use the bones that an earlier one made.
 */
#include "baker/characters/dresser.h"

#include <algorithm>

#include <fmt/format.h>

#include "baker/characters/limbs.h"
#include "baker/shapes/paint.h"
#include "baker/shapes/parts.h"
#include "baker/shapes/solids.h"
#include "baker/shapes/surfaces.h"

namespace baker {
namespace {

constexpr const char* WORN_KEYS = "on chain joints pair renderer";

/// A garment lofted like the body, so that it grows with it.
Mesh BuildGarment(const Recipe& part, const Model& skeleton, Style style) {
    part.AllowOnly("rings color material fade paint renderer");
    // The style is a copy, so this colour and material end with the garment.
    style.color = style.palette.Read(part["color"]);
    style.material = part["material"].Text("");
    Mesh mesh = LoftLimbs(part["rings"], skeleton, style);
    Fade(mesh, part["fade"], style);
    Paint(mesh, part["paint"], style);
    return mesh;
}

}  // namespace

// Finds the renderer or makes it. The reference holds only until the next new name, when the
// vector may move its nodes, so use it at once.
Node& Dresser::Renderer(const std::string& name) {
    const auto known = std::ranges::find(_renderers, name, &Node::name);
    return known != _renderers.end() ? *known : _renderers.emplace_back(Node{.name = name, .mesh = {.skinned = true}});
}

void Dresser::Add(const Mesh& mesh, const std::string& renderer) {
    for (const Surface& surface : mesh.surfaces)
        Renderer(surface.material == "clothes" ? "Clothes" : renderer).mesh.Add(surface);
}

int Dresser::FindBone(const Recipe& name) const {
    const int bone = _model.Find(name.Text());
    if (bone < 0) name.Fail(fmt::format("there is no bone or anchor '{}'", name.Text()));
    return bone;
}

// A part with 'pair' describes the side whose bones end in _R: the chain "Ear" gives Ear01_R,
// Ear02_R and so on, and each bone made here gets an _L twin with x reversed.
std::vector<int> Dresser::Chain(const Recipe& part, int parent, const mat4& placement) {
    const bool pair = part["pair"].Bool(false);
    const auto boneName = [&](size_t place) {
        return fmt::format("{}{:02}{}", part["chain"].Text(), place + 1, pair ? "_R" : "");
    };
    if (part["joints"]) {
        if (_model.Find(boneName(0)) >= 0) part["chain"].Fail(fmt::format("there already is a bone '{}'", boneName(0)));
        const Polyline joints = ReadPoints(part["joints"], 2);
        // A parent whose name has no side is its own other side, so both chains then hang from the
        // same bone.
        int otherParent = _model.Find(OtherSide(_model.nodes[parent].name));
        for (size_t i = 0; i < joints.size(); ++i) {
            const vec3 position = placement * vec4(vec3(joints[i]), 1);
            parent = AddBone(_model, boneName(i), parent, position);
            if (pair) otherParent = AddBone(_model, OtherSide(boneName(i)), otherParent, position * vec3(-1, 1, 1));
        }
    }
    // The bones are looked up by name whether they are new or not, so a part without 'joints' can
    // follow a chain that is already there.
    std::vector<int> chain;
    while (_model.Find(boneName(chain.size())) >= 0) chain.push_back(_model.Find(boneName(chain.size())));
    if (chain.size() < 2) part["chain"].Fail("a new chain needs 'joints'");
    return chain;
}

// Finds the link nearest to each vertex and shares the vertex between that link's bone and a
// neighbour. At t = 0.5 it belongs wholly to chain[i], at t = 0.9 the next bone has 0.4 of it, and
// at either end the share is half. Before the first link the neighbour is the bone that the chain
// hangs from.
void Dresser::BindAlong(Mesh& mesh, const std::vector<int>& chain, int parent) const {
    const std::vector<mat4> placements = _model.Placements();
    ForEachVertex(mesh, [&](Vertex& vertex) {
        float nearest = std::numeric_limits<float>::max();
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            const vec3 from = placements[chain[i]][3], link = vec3(placements[chain[i + 1]][3]) - from;
            const float t = glm::clamp(glm::dot(vertex.position - from, link) / glm::dot(link, link), 0.0f, 1.0f);
            const float distance = glm::distance(vertex.position, from + link * t);
            if (distance >= nearest) continue;
            nearest = distance;
            // Each joint is shared equally by the links that meet there.
            const int neighbour = t > 0.5f ? chain[i + 1] : i > 0 ? chain[i - 1] : parent;
            vertex.binding = Mix(Binding::To(chain[i]), Binding::To(neighbour), std::abs(t - 0.5f));
        }
    });
}

void Dresser::Attach(Mesh mesh, const Recipe& part, const std::string& renderer) {
    const Recipe anchor = _anchors[part["on"].Text()];
    anchor.AllowOnly("bone at scale");
    // 'on' may name an anchor or a bone; for a bone, its own position and a scale of 1 serve.
    const int bone = FindBone(anchor ? anchor["bone"] : part["on"]);
    const vec3 origin = anchor["at"].Vec3(_model.Placements()[bone][3]);
    const mat4 placement = Placement(origin, NO_TURN, anchor["scale"].Vec3(vec3(1)));
    Transform(mesh, placement);
    if (part["chain"]) {
        BindAlong(mesh, Chain(part, bone, placement), bone);
    } else {
        ForEachVertex(mesh, [bone](Vertex& vertex) { vertex.binding = Binding::To(bone); });
    }
    Add(mesh, renderer);
    // Mirroring comes last, because it swaps the bones of finished bindings and needs the _L twins
    // that Chain has made.
    if (part["pair"].Bool(false)) Add(OtherSide(mesh, _model), renderer);
}

void Dresser::Wear(const Recipe& parts, const Style& style, const std::string& renderer) {
    for (const Recipe& part : parts.Items()) {
        if (part.IsScalar()) {
            Wear(style.library->Find(part), style.Inside(part), renderer);
        } else if (!part["on"] && part["rings"]) {
            Add(BuildGarment(part, _model, style), part["renderer"].Text(renderer));
        } else {
            Attach(BuildPart(part, style, WORN_KEYS).mesh, part, part["renderer"].Text(renderer));
        }
    }
}

void Dresser::WearOptions(const Recipe& options, const Style& style) {
    for (const Recipe& option : options.Items()) {
        option.AllowOnly("wear colors");
        Style own = style;
        own.palette.Define(option["colors"]);
        Wear(option["wear"], own, option.Key());
        // If nothing went into the option's renderer, this call makes it, so the option exists all
        // the same.
        Renderer(option.Key()).optional = true;
    }
}

Model Dresser::Finish() const {
    Model model = _model;
    // Bindings hold indices of nodes, so the renderers go behind the bones and shift none of them.
    model.nodes.insert(model.nodes.end(), _renderers.begin(), _renderers.end());
    return model;
}

}  // namespace baker
