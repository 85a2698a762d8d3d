/*
 * Creates OpenGL objects on first use and remembers which context they came from, so that numbers
 * from a lost context count as absent.
 */
#include "engine/render/gl/name.h"

#include <GLES3/gl3.h>

#include "engine/render/window.h"

namespace engine::gl {

bool Name::Exists() const {
    return _name != 0 && _context == Window::ContextId();
}

// A stale number is simply overwritten, as its object went with the old context.
unsigned Name::Get() {
    if (Exists()) return _name;
    _context = Window::ContextId();
    switch (_kind) {
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
    return _name;
}

void Name::Reset() {
    // In a new context the old number could belong to a different object, which must not be
    // deleted.
    if (!Exists()) return;
    switch (_kind) {
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
    _name = 0;
}

}  // namespace engine::gl
