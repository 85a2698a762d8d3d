/*
 * Gathers triangles and models into batches, kept in the order they were added. All triangles
 * share one vertex and one index array, and a triangle batch is a run of indices in one style.
 * Extend must therefore be called before the indices it counts are appended, since a new batch
 * starts at the array's present end.
 */
#include "engine/render/draw_list.h"

#include "engine/render/drawable.h"
#include "engine/render/graphics.h"
#include "engine/render/model.h"

namespace engine {

std::uint32_t DrawList::AddVertices(std::span<const DrawVertex> vertices, const Mat4& toWorld, const Vec4& tint) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const DrawVertex& vertex : vertices) {
        // Placing and tinting each vertex here lets pieces with different transforms share a
        // batch.
        _vertices.push_back({toWorld * Vec4(vertex.position, 1), vertex.uv, vertex.color * tint, vertex.dilate});
    }
    return first;
}

void DrawList::Extend(const DrawStyle& style, std::uint32_t indexCount) {
    if (indexCount == 0) return;
    // The first test also covers an empty list, where back() would be invalid. A model's batch has
    // no index run to extend.
    if (_batches.size() == _sealedBatches || _batches.back().model || _batches.back().style != style) {
        _batches.push_back({style, static_cast<std::uint32_t>(_indices.size())});
    }
    _batches.back().indexCount += indexCount;
}

void DrawList::Add(const DrawStyle& style, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                   const Mat4& toWorld, const Vec4& tint) {
    const std::uint32_t first = AddVertices(vertices, toWorld, tint);
    Extend(style, static_cast<std::uint32_t>(indices.size()));
    // Indices count from the caller's own first vertex: with 100 vertices already stored, index 2
    // becomes 102.
    for (const std::uint32_t index : indices) _indices.push_back(first + index);
}

void DrawList::AddQuads(const DrawStyle& style, std::span<const DrawVertex> vertices, const Mat4& toWorld,
                        const Vec4& tint) {
    const std::uint32_t first = AddVertices(vertices, toWorld, tint);
    const auto quads = static_cast<std::uint32_t>(vertices.size() / 4);
    Extend(style, quads * 6);
    for (std::uint32_t corner = first; corner < first + quads * 4; corner += 4) {
        // Splits corners 0 to 3 into triangles 0, 1, 2 and 0, 2, 3. Vertices beyond the last full
        // four get no indices.
        _indices.insert(_indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
}

void DrawList::Embed(Object& object, const View& view, const std::optional<ClipRect>& clip) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* model = dynamic_cast<Model*>(&component); model && model->GetMesh()) {
            model->_embeddedIn = Graphics::FramesDrawn();
            _batches.push_back({.style = {.clip = clip}, .model = model});
        } else if (auto* drawable = dynamic_cast<Drawable*>(&component); drawable && !drawable->Place().embeds) {
            drawable->_embeddedIn = Graphics::FramesDrawn();
            // Sealing the earlier batches makes the drawable start its own, so the clip set below
            // cannot spread to what was added before. The local copy still marks that start if
            // drawing embeds something in turn and raises the seal.
            const size_t first = _sealedBatches = _batches.size();
            drawable->Notify([&] { drawable->Draw(*this, view); });
            for (Batch& batch : std::span(_batches).subspan(first)) batch.style.clip = clip;
        }
    }
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // A seal left above zero would let Extend read the last batch of an empty list.
    _sealedBatches = 0;
}

}  // namespace engine
