#pragma once

#include <string>

#include "baker/model/skeleton.h"
#include "baker/shapes/style.h"

namespace baker {

inline constexpr const char* MAIN_RENDERER = "Body";
inline constexpr const char* SKIRT_RENDERER = "Skirt";

/// Hangs meshes on a skeleton and sorts them into skinned renderers.
class Dresser {
public:
    /// `anchors` are named places on bones that parts can be put on, besides the bones themselves.
    Dresser(Model skeleton, Recipe anchors) : _model(std::move(skeleton)), _anchors(std::move(anchors)) {}

    /// Adds a mesh that is already bound. What has the material "clothes" goes to the renderer "Clothes" instead.
    void Add(const Mesh& mesh, const std::string& renderer);
    /// Puts a mesh where its part's `on`, `chain` and `pair` say.
    void Attach(Mesh mesh, const Recipe& part, const std::string& renderer);
    /// Puts on a list of parts and of names of wardrobe entries.
    void Wear(const Recipe& parts, const Style& style, const std::string& renderer);
    /// Puts on alternatives, each a renderer of its own that starts switched off.
    void WearOptions(const Recipe& options, const Style& style);
    Model Finish() const;

private:
    int FindBone(const Recipe& name) const;
    /// The bones of a part's `chain`, root first, made now if the part gives their `joints`.
    std::vector<int> Chain(const Recipe& part, int parent, const mat4& placement);
    void BindAlong(Mesh& mesh, const std::vector<int>& chain, int parent) const;
    Node& Renderer(const std::string& name);

    Model _model;
    Recipe _anchors;
    std::vector<Node> _renderers;
};

}  // namespace baker
