/*
 * Points GL drawing at a framebuffer and its viewport, and lets a texture stand in for the window
 * as the place to draw. A target allocates on the first bind and again when the size changes,
 * while its framebuffer is bound, since attachments go to the bound one.
 */
#include "engine/render/gl/target.h"

#include <GLES3/gl3.h>

namespace engine::gl {

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::Bind(glm::ivec2 size) {
    // Compared before `_size` is overwritten, or any size would seem to fit.
    const bool fits = _framebuffer.Exists() && size == _size;
    _size = size;
    Surface{_framebuffer.Get(), size}.Bind();
    if (!fits) Allocate();
}

void Target::BindTexture(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    glActiveTexture(GL_TEXTURE0);
}

void Target::Allocate() {
    const bool shadow = _kind == Kind::Shadow;
    // Storage from glTexStorage2D can't be resized, so a new size needs a new texture.
    _texture.Reset();
    glBindTexture(GL_TEXTURE_2D, _texture.Get());
    glTexStorage2D(GL_TEXTURE_2D, 1, shadow ? GL_DEPTH_COMPONENT32F : GL_RGBA8, _size.x, _size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (shadow) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, shadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           _texture.Get(), 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (shadow) return;

    glBindRenderbuffer(GL_RENDERBUFFER, _depth.Get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Get());
}

}  // namespace engine::gl
