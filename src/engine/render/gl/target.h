#pragma once

#include <glm/glm.hpp>

#include "engine/render/gl/name.h"

namespace engine::gl {

/// Somewhere to draw: the window (framebuffer 0) or a texture.
struct Surface {
    unsigned framebuffer = 0;
    glm::ivec2 size{0};

    void Bind() const;
};

/// A texture of its own to draw into.
class Target {
public:
    enum class Kind { ColorWithDepth, Shadow };

    explicit Target(Kind kind) : _kind(kind) {}

    /// Makes it the place to draw, at this size.
    void Bind(glm::ivec2 size);
    void BindTexture(int unit);

private:
    void Allocate();

    Kind _kind;
    glm::ivec2 _size{0};
    Name _framebuffer{Name::Kind::Framebuffer};
    Name _texture{Name::Kind::Texture};
    Name _depth{Name::Kind::Renderbuffer};
};

}  // namespace engine::gl
