#pragma once

#include <map>

#include "engine/engine.h"
#include "engine/render/gl/program.h"
#include "engine/render/shader_source.h"

namespace engine {

/// The `#define`s that a shader is compiled with.
struct ShaderVariant {
    bool shadows = false;
    bool textured = false;
    bool outline = false;
    bool distanceField = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// shaders/NAME.glsl. Each variant is compiled when it is first drawn with.
class Shader final : public Asset {
public:
    static constexpr const char* FOLDER = "shaders";
    static std::unique_ptr<Shader> Load(const std::string& name);

    // Values for every material that has none of its own by that name. They last for the run.
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalColor(std::string_view name, Color color);
    static std::optional<Vec4> Global(std::string_view name);

    const ShaderSource& Source() const { return _source; }
    /// Makes a variant the program in use. One that doesn't compile is logged once and gives null.
    const gl::Program* Use(ShaderVariant variant);

private:
    struct Compiled {
        gl::Program program;
        bool failed = false;
    };

    ShaderSource _source;
    std::map<ShaderVariant, Compiled> _variants;
};

}  // namespace engine
