/*
 * Turns prop recipes into jobs that write models and contact sheets. AddPropJobs and AddPropSheets
 * each load a Workshop, and their jobs share its ownership, since they may run after the function
 * has returned. Both kinds of job go through BuildProp, which lists the nodes of a prop first and
 * numbers their names last.
 */
#include "baker/props/props.h"

#include <fmt/format.h>

#include "baker/model/gltf_writer.h"
#include "baker/picture/sheet.h"
#include "baker/shapes/parts.h"

namespace baker {
namespace {

constexpr int SHEET_COLUMNS = 6;
constexpr int SHEET_CELL = 300;

/// Everything that prop recipes can refer to, shared by their jobs.
struct Workshop {
    explicit Workshop(const Path& art) : sources(RecipeFiles(art / "props")) {
        for (const Path& file : sources) {
            files[file.stem().string()] = Recipe::Load(file);
            library.Add(files[file.stem().string()]);
        }
        sources.push_back(art / "palette.yaml");
        style.palette.Define(Recipe::Load(sources.back()));
        // This points into the same object, so a Workshop must stay where it was made: a copy
        // would still refer to the first one's library.
        style.library = &library;
    }

    std::vector<Path> sources;
    std::map<std::string, Recipe> files;
    Library library;
    Style style;
};

bool IsProp(const Recipe& entry) {
    return !entry.Key().starts_with('_');
}

void AddPieces(Model& model, const Assembly& assembly, int parent) {
    for (const Assembly& piece : assembly.pieces) {
        // A parent goes in before its pieces, so its index is always lower than theirs.
        model.nodes.push_back({.name = piece.name,
                               .parent = parent,
                               .position = piece.position,
                               .rotation = piece.rotation,
                               .mesh = piece.mesh});
        AddPieces(model, piece, static_cast<int>(model.nodes.size()) - 1);
    }
}

// Two nodes called Wheel become Wheel1 and Wheel2, while a single one keeps its name. This has to
// run after the last node is added, since growing the list could leave the pointers dangling.
void NumberNamesakes(Model& model) {
    std::map<std::string, std::vector<Node*>> byName;
    for (Node& node : model.nodes) byName[node.name].push_back(&node);
    for (const auto& [name, nodes] : byName) {
        for (size_t i = 0; nodes.size() > 1 && i < nodes.size(); ++i) nodes[i]->name += std::to_string(i + 1);
    }
}

std::string DrawSheet(const Recipe& file, const Style& style) {
    Sheet sheet(SHEET_COLUMNS, SHEET_CELL, SHEET_CELL);
    for (const Recipe& entry : file.Items()) {
        if (!IsProp(entry)) continue;
        const Model prop = BuildProp(entry, style);
        const vec3 size = BoundsOf(prop).Size();
        // A prop takes two cells, so a row of six shows three props, each from the front and from
        // behind.
        sheet.Add(prop, Framing(prop, 30, 22), fmt::format("{} {}", entry.Key(), prop.TriangleCount()));
        sheet.Add(prop, Framing(prop, 200, 30), fmt::format("{:.2f} x {:.2f} x {:.2f}", size.x, size.y, size.z));
    }
    return sheet.Png();
}

}  // namespace

Model BuildProp(const Recipe& parts, const Style& style) {
    const Assembly assembly = BuildParts(parts, style);
    Model model;
    if (!assembly.mesh.surfaces.empty()) model.nodes.push_back({.name = "Body", .mesh = assembly.mesh});
    // Named pieces start at the top level, not under Body, so they do not depend on it being
    // there.
    AddPieces(model, assembly, -1);
    NumberNamesakes(model);
    if (model.TriangleCount() == 0) parts.Fail(fmt::format("'{}' has nothing to draw", parts.Key()));
    return model;
}

void AddPropJobs(Jobs& jobs, const Path& art) {
    const auto workshop = std::make_shared<const Workshop>(art);
    for (const auto& [name, entry] : workshop->library.Entries()) {
        if (!IsProp(entry)) continue;
        // A recipe can refer to entries of other files, so the job lists all of them, and the
        // palette, as its sources.
        jobs.push_back({"props/" + name, workshop->sources, [workshop, entry](Output& output) {
                            output.Write(fmt::format("models/props/{}.glb", entry.Key()),
                                         EncodeGlb(BuildProp(entry, workshop->style)));
                        }});
    }
}

void AddPropSheets(Jobs& jobs, const Path& art) {
    const auto workshop = std::make_shared<const Workshop>(art);
    for (const auto& [stem, file] : workshop->files) {
        const std::string name = "props_" + stem;
        jobs.push_back(
            {name, {}, [=](Output& output) { output.Write(name + ".png", DrawSheet(file, workshop->style)); }});
    }
}

}  // namespace baker
