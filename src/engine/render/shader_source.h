#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <glm/glm.hpp>

namespace engine {

/// A shader file with our additions to GLSL resolved: `#include NAME`, `#pragma transparent`, `two_sided` and
/// `outline`, and default values for uniforms.
struct ShaderSource {
    std::string code;  ///< Both stages; `VERTEX` is defined for the first.
    std::map<std::string, glm::vec4, std::less<>> defaults;
    bool transparent = false;
    bool twoSided = false;
    bool outline = false;   ///< The back faces are drawn as well, with `OUTLINE` defined.
    bool perModel = false;  ///< It reads `uWorldToModel`, so no two models can share a draw.
};

using IncludeFinder = std::function<std::filesystem::path(const std::string& name)>;

/// Throws a `ContentError` with file and line for what it cannot make sense of.
ShaderSource ReadShaderSource(const std::filesystem::path& path, const IncludeFinder& findInclude);

}  // namespace engine
