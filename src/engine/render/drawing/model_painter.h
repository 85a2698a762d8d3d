#pragma once

#include <span>
#include <vector>

#include "engine/render/drawing/pass.h"
#include "engine/render/gl/triangle_buffer.h"

namespace engine {

class Material;
class Model;

/// Draws models with one draw for each material.
///
/// Models keep their vertices in world space, so batching them is copying. Faces that point away or fall between
/// pixels, as most of a distant prop's do, are left out here rather than by OpenGL: a software driver would first shade
/// their vertices, on a single core. A model drawn small takes the coarsest detail of its mesh that strays from the
/// whole by less than a pixel, or two texels of a shadow map.
class ModelPainter {
public:
    void DrawOpaque(std::span<Model* const> models, const Pass& pass);
    /// Draws the see-through parts, in the order given.
    void DrawTransparent(std::span<Model* const> models, const Pass& pass);
    /// Draws the faces that point away from the light, which cannot shadow themselves. Needs a program in use.
    void DrawShadows(std::span<Model* const> models, const Pass& fromLight);

    static bool CastsAnyShadow(const Model& model);
    static bool HasTransparentParts(const Model& model);

private:
    enum class Faces { Front, Back, Both };

    struct Piece {
        Model* model;
        size_t part;
        const Material* material;
        std::uint32_t firstVertex;
        bool shadowed;
        std::span<const std::uint32_t> triangles;  ///< Of the detail chosen.
    };

    struct Batch {
        const Piece* first;
        bool outline;
        size_t firstIndex;
        size_t indexCount;
    };

    /// The nearest pixel centres on the surface at or after a vertex, and at or before it.
    struct PixelsAround {
        glm::ivec2 after;
        glm::ivec2 before;
    };

    /// `pixels` is how far a coarser detail may stray from the whole, in pixels of the pass.
    template <class Filter>
    void Gather(std::span<Model* const> models, const Pass& pass, float pixels, bool shadows, Filter wanted);
    void Project(const Pass& pass);
    void AddFaces(const Piece& piece, glm::vec4 eye, Faces faces);
    void AddBatch(const Piece& piece, glm::vec4 eye, Faces faces, bool outline);
    void DrawPieces(const Pass& pass);

    std::vector<Piece> _pieces;
    std::vector<Batch> _batches;
    std::vector<Vertex> _vertices;
    std::vector<PixelsAround> _pixels;  ///< One for each vertex.
    std::vector<std::uint32_t> _indices;
    gl::TriangleBuffer _buffer;
};

}  // namespace engine
