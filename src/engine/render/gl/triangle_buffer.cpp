/*
 * Streams triangles to GL and draws them, with one set of attribute slots serving two vertex
 * layouts. An upload notes its layout, then fills the buffers through `Bind`, which also points
 * the attributes at them. `Draw` reads whatever is bound at that moment, so an upload or a `Bind`
 * must come first.
 */
#include "engine/render/gl/triangle_buffer.h"

#include <cstddef>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

enum Attribute : GLuint { POSITION, NORMAL, UV, COLOR, DILATE };

// Any type but float is normalised: a colour byte of 255 reaches the shader as 1.0.
void Point(Attribute attribute, int components, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // GL takes an offset into the bound buffer as a pointer.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, stride,
                          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

void TriangleBuffer::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    _hasNormals = true;
    Fill(std::as_bytes(vertices), indices);
}

void TriangleBuffer::Upload(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
    _hasNormals = false;
    Fill(std::as_bytes(vertices), indices);
}

void TriangleBuffer::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    Bind();
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);
}

void TriangleBuffer::Bind() {
    // Must precede the `Point` calls, as each attribute remembers the buffer bound when it is set.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Get());
    if (_hasNormals) {
        Point(POSITION, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        Point(NORMAL, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
        Point(UV, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        Point(COLOR, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
        // Left enabled, this slot would go on reading with the other layout's stride and offset.
        glDisableVertexAttribArray(DILATE);
    } else {
        Point(POSITION, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
        glDisableVertexAttribArray(NORMAL);
        Point(UV, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
        Point(COLOR, 4, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, color));
        Point(DILATE, 1, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, dilate));
    }
}

void TriangleBuffer::Draw(size_t firstIndex, size_t indexCount) {
    // GL wants the start in bytes: index 6 is at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));  // NOLINT(performance-no-int-to-ptr)
}

void TriangleBuffer::CoverScreen() {
    // The long edge from (3, -1) to (-1, 3) passes through (1, 1), so the square from -1 to 1 lies
    // inside.
    const DrawVertex corners[] = {{{-1, -1, 0}}, {{3, -1, 0}}, {{-1, 3, 0}}};
    const std::uint32_t indices[] = {0, 1, 2};
    Upload(corners, indices);
    Draw(0, 3);
}

}  // namespace engine::gl
