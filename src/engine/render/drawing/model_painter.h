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
/// Models keep their vertices in world space, so batching them is copying. Faces that point away are left out here
/// rather than by OpenGL, because a software driver would first shade their vertices on a single core.
class ModelPainter {
public:
    void DrawOpaque(std::span<Model* const> models, const Pass& pass);
    /// Draws the see-through parts, in the order given.
    void DrawTransparent(std::span<Model* const> models, const Pass& pass);
    /// Draws the faces that point away from the light, which cannot shadow themselves. Needs a program in use.
    void DrawShadows(std::span<Model* const> models, glm::vec3 toLight);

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
    };

    struct Batch {
        const Piece* first;
        bool outline;
        size_t firstIndex;
        size_t indexCount;
    };

    template <class Filter>
    void Gather(std::span<Model* const> models, bool shadows, Filter wanted);
    void AddFaces(const Piece& piece, glm::vec4 eye, Faces faces);
    void AddBatch(const Piece& piece, glm::vec4 eye, Faces faces, bool outline);
    void DrawPieces(const Pass& pass);

    std::vector<Piece> _pieces;
    std::vector<Batch> _batches;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    gl::TriangleBuffer _buffer;
};

}  // namespace engine
