#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl/name.h"

namespace engine::gl {

/// One compiled variant of a shader. Setting a uniform that it lacks is harmless.
class Program {
public:
    struct Uniform {
        std::string name;
        int location = -1;
        unsigned type = 0;
    };

    /// Throws `std::runtime_error` with the compiler's messages.
    void Build(const std::string& code, const std::string& defines);
    bool IsBuilt() const { return _name.Exists(); }
    void Use();

    const std::vector<Uniform>& Uniforms() const { return _uniforms; }
    /// Uses as many of the value's components as the uniform has; for a sampler, x is the texture unit.
    static void Set(const Uniform& uniform, glm::vec4 value);
    void Set(std::string_view name, glm::vec4 value) const;
    void Set(std::string_view name, const glm::mat4& value) const;

private:
    const Uniform* Find(std::string_view name) const;

    Name _name{Name::Kind::Program};
    std::vector<Uniform> _uniforms;
};

}  // namespace engine::gl
