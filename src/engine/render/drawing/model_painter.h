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
    /// For the window open now.
    ModelPainter();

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
        size_t drawn;               ///< Its model's place among the drawn ones.
        std::uint32_t firstVertex;  ///< Where its model's vertices begin in the numbering of all drawn vertices.
        bool shadowed;
        bool mirrored;
        std::span<const std::uint32_t> triangles;  ///< Of the detail chosen.
    };

    /// The faces of a piece to draw, once they are chosen.
    struct FaceList {
        const Piece* piece;
        Faces faces;
        bool outline;
        size_t firstIndex = 0;
        size_t indexCount = 0;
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
    /// Writes the chosen faces of a piece to `out`, which has room for all of them, and returns how many indices it
    /// wrote.
    size_t AddFaces(const Piece& piece, glm::vec4 eye, Faces faces, std::uint32_t* out) const;
    /// Fills the indices with the faces of each list in turn, and tells each list where its own went.
    void AddAllFaces(glm::vec4 eye);
    /// Copies the vertices that the chosen faces use, in the order they are first used, and numbers the faces anew.
    /// Most faces are left out, so most vertices need not be copied, handed to the driver or shaded.
    void KeepUsedVertices();
    void Upload();
    void DrawPieces(const Pass& pass);
    /// Draws a range of the indices. A software driver is handed what has been drawn at every so many triangles.
    void DrawInParts(size_t firstIndex, size_t indexCount);

    std::vector<Piece> _pieces;
    std::vector<Model*> _drawn;  ///< The models that have pieces, each once, in the order of their pieces.
    std::vector<std::span<const Vertex>> _drawnVertices;  ///< Those of each drawn model, in the world.
    std::vector<std::uint32_t> _firstVertices;            ///< Where each drawn model's vertices begin.
    std::uint32_t _vertexCount = 0;                       ///< Of all drawn models.
    std::vector<FaceList> _faceLists;
    std::vector<Batch> _batches;
    std::vector<PixelsAround> _pixels;  ///< One for each vertex of the drawn models.
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _renumbered;  ///< For each vertex of the drawn models, its number in `_used`.
    std::vector<Vertex> _used;               ///< The vertices that the chosen faces use.
    gl::TriangleBuffer _buffer;
    bool _handsOverInParts;
    size_t _indicesSinceHandover = 0;
};

}  // namespace engine
