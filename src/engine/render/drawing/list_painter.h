#pragma once

#include "engine/render/drawing/pass.h"
#include "engine/render/gl/triangle_buffer.h"

namespace engine {

class Shader;

/// Draws the triangles of draw lists.
class ListPainter {
public:
    explicit ListPainter(Shader& shader) : _shader(shader) {}

    void Upload(const DrawList& list) { _buffer.Upload(list.Vertices(), list.Indices()); }
    /// Draws a batch of the list uploaded last.
    void Draw(const DrawList::Batch& batch, const Pass& pass);

private:
    Shader& _shader;
    gl::TriangleBuffer _buffer;
};

}  // namespace engine
