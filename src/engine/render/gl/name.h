#pragma once

namespace engine::gl {

/// Owns one OpenGL object. It may outlive the context: it is then empty again.
class Name {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, Program };

    explicit Name(Kind kind) : _kind(kind) {}
    ~Name() { Reset(); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    bool Exists() const;
    /// Makes the object when it does not exist yet.
    unsigned Get();
    void Reset();

private:
    Kind _kind;
    unsigned _name = 0;
    int _context = 0;
};

}  // namespace engine::gl
