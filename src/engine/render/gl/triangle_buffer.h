#pragma once

#include <cstdint>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/gl/name.h"

namespace engine::gl {

/// Triangles that are handed over anew for every pass. `Draw` draws from the last upload to any buffer.
class TriangleBuffer {
public:
    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void Upload(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    /// Goes back to the last upload to this buffer.
    void Bind();
    static void Draw(size_t firstIndex, size_t indexCount);

    /// Draws one triangle that covers all of clip space.
    void CoverScreen();

private:
    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    Name _vertices{Name::Kind::Buffer};
    Name _indices{Name::Kind::Buffer};
    bool _hasNormals = false;
};

}  // namespace engine::gl
