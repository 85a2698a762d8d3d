/*
 * Reads a shader's source once and builds a program from it for each variant asked for, keeping
 * the results by variant. Global values are kept apart from the shaders, in one map by name that
 * they all share.
 */
#include "engine/render/shader.h"

namespace engine {
namespace {

// `std::less<>` lets `Global` search by a `string_view` without making a string.
PerRun<std::map<std::string, Vec4, std::less<>>> globals;

std::filesystem::path FileOf(const std::string& name) {
    const std::string path = fmt::format("{}/{}.glsl", Shader::FOLDER, name);
    if (const auto file = Assets::FindFile(path)) return *file;
    throw ContentError("There is no shader " + path);
}

std::string DefinesOf(ShaderVariant variant) {
    std::string defines;
    if (variant.shadows) defines += "#define SHADOWS\n";
    if (variant.textured) defines += "#define TEXTURED\n";
    if (variant.outline) defines += "#define OUTLINE\n";
    if (variant.distanceField) defines += "#define DISTANCE_FIELD\n";
    return defines;
}

}  // namespace

std::unique_ptr<Shader> Shader::Load(const std::string& name) {
    auto shader = std::make_unique<Shader>();
    shader->_source = ReadShaderSource(FileOf(name), FileOf);
    return shader;
}

// A float takes the first component, so that floats and colours fit the same map.
void Shader::SetGlobalFloat(std::string_view name, float value) {
    (*globals)[std::string(name)] = Vec4(value, 0, 0, 0);
}

void Shader::SetGlobalColor(std::string_view name, Color color) {
    (*globals)[std::string(name)] = color.ToVec4();
}

std::optional<Vec4> Shader::Global(std::string_view name) {
    const auto found = globals->find(name);
    return found == globals->end() ? std::nullopt : std::optional(found->second);
}

const gl::Program* Shader::Use(ShaderVariant variant) {
    // A variant's first use inserts an entry that is neither built nor failed. Once `failed` is
    // set, later calls return before building, so a broken shader isn't compiled and logged again
    // at each draw.
    auto& [program, failed] = _variants[variant];
    if (failed) return nullptr;
    try {
        if (!program.IsBuilt()) program.Build(_source.code, DefinesOf(variant));
    } catch (const std::runtime_error& error) {
        Log::Error("{}/{}.glsl: {}", FOLDER, AssetName(), error.what());
        failed = true;
        return nullptr;
    }
    program.Use();
    return &program;
}

}  // namespace engine
