#pragma once

#include <map>

#include "engine/engine.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// A shader with its named values. The asset is shared: a change shows on everything that uses it.
/// For one model alone see `Model::OwnMaterial`.
class Material final : public Asset {
public:
    static constexpr const char* FOLDER = "materials";
    static void Describe(Fields<Material>& fields);
    /// The look of whatever names no other.
    static Ref<Material> Default();

    std::unique_ptr<Material> Copy() const;

    const Ref<Shader>& GetShader() const { return _shader; }
    /// The values stay, whether the new shader reads them or not.
    void SetShader(const Ref<Shader>& shader) { _shader = *shader; }

    // Reading gives the material's own value, else the global one, else the shader's default, else zero.
    float GetFloat(std::string_view name) const { return ValueOf(name).x; }
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { Set(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color color) { Set(name, color.ToVec4()); }

    Ref<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Ref<Texture> texture) { _textures[std::string(name)] = std::move(texture); }
    // A texture's coordinates are multiplied by its scale, and its offset is added.
    Vec2 TextureScale(std::string_view name) const;
    Vec2 TextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    void SetTextureOffset(std::string_view name, Vec2 offset);

    bool IsTransparent() const { return _transparent.value_or(_shader->Source().transparent); }
    bool IsTwoSided() const { return _twoSided.value_or(_shader->Source().twoSided); }
    bool CastsShadows() const { return _castShadows.value_or(!IsTransparent()); }
    bool ReceivesShadows() const { return _receiveShadows.value_or(true); }
    void SetTransparent(bool transparent) { _transparent = transparent; }
    void SetTwoSided(bool twoSided) { _twoSided = twoSided; }

    // For the renderer.

    /// Opaque materials are drawn by this, then by `Serial`; what is usually hidden by the rest should come late.
    int Order() const { return _order.value_or(0); }
    /// Differs for every material, and grows in the order in which they were made.
    std::uint64_t Serial() const { return _serial; }
    /// Makes the shader the program in use and gives it the values. Null when it doesn't compile.
    const gl::Program* Use(ShaderVariant variant) const;

private:
    static std::uint64_t NextSerial();

    void Loaded() override;
    void Inherit(const Material& base);
    Vec4 ValueOf(std::string_view name) const;
    void Set(std::string_view name, Vec4 value) { _values[std::string(name)] = value; }

    Ref<Material> _base;
    Ref<Shader> _shader;
    Data _writtenValues;
    std::map<std::string, Vec4, std::less<>> _values;
    std::map<std::string, Ref<Texture>, std::less<>> _textures;
    std::optional<bool> _transparent;
    std::optional<bool> _twoSided;
    std::optional<bool> _castShadows;
    std::optional<bool> _receiveShadows;
    std::optional<int> _order;
    std::uint64_t _serial = NextSerial();
};

}  // namespace engine
