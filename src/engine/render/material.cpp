/*
 * Gathers a material's shader, values and textures, and hands them to a shader program for
 * drawing. `Loaded` fills gaps from the base, settles the shader and then applies the written
 * values. Later reads and `Use` go through `ValueOf`, so both see the same order of fallbacks.
 */
#include "engine/render/material.h"

#include "engine/render/drawing/pass.h"

namespace engine {
namespace {

constexpr const char* DEFAULT_NAME = "toon";

PerRun<std::uint64_t> materialsMade;
PerRun<Ref<Material>> defaultMaterial;

// One vector holds a texture's placement, scale in x and y and offset in z and w: that of
// "_Texture" is named "_Texture_ST".
std::string PlacementOf(std::string_view texture) {
    return std::string(texture) + "_ST";
}

/// A number, a colour, or a list of up to four numbers.
Vec4 ReadValue(const Data& data) {
    if (!data.IsList()) return ParseFloat(data.Text()) ? Vec4(data.Float(), 0, 0, 0) : Decode<Color>(data).ToVec4();
    if (data.Items().size() > 4) data.Fail("A value has four numbers at most");
    // A short list keeps w at 1: [1, 2] gives (1, 2, 0, 1), while the single number 1 gives (1, 0,
    // 0, 0).
    Vec4 value(0, 0, 0, 1);
    for (int i = 0; i < std::ssize(data.Items()); ++i) value[i] = data.Items()[i].Float();
    return value;
}

}  // namespace

void Material::Describe(Fields<Material>& fields) {
    fields.Add("base", &Material::_base)
        .Add("shader", &Material::_shader)
        .Add("values", &Material::_writtenValues)
        .Add("textures", &Material::_textures)
        .Add("transparent", &Material::_transparent)
        .Add("twoSided", &Material::_twoSided)
        .Add("castShadows", &Material::_castShadows)
        .Add("receiveShadows", &Material::_receiveShadows)
        .Add("order", &Material::_order);
}

Ref<Material> Material::Default() {
    if (!*defaultMaterial) *defaultMaterial = Assets::Load<Material>(DEFAULT_NAME);
    return *defaultMaterial;
}

std::uint64_t Material::NextSerial() {
    return ++*materialsMade;
}

void Material::Loaded() {
    // Comes first: the base may supply the shader whose names the loop checks, and its values must
    // be in place before the written ones replace them.
    if (_base) Inherit(*_base);
    if (!_shader) _shader = Assets::Load<Shader>(DEFAULT_NAME);
    for (const Data& value : _writtenValues.Members()) {
        if (!_shader->Source().defaults.contains(value.Key())) {
            value.Fail(fmt::format("The shader '{}' has no value '{}'", _shader->AssetName(), value.Key()));
        }
        Set(value.Key(), ReadValue(value));
    }
    _writtenValues = {};
}

void Material::Inherit(const Material& base) {
    if (!_shader) _shader = base._shader;
    _values = base._values;
    // Inserting skips names already present, so the material's own textures win.
    _textures.insert(base._textures.begin(), base._textures.end());
    for (const auto setting :
         {&Material::_transparent, &Material::_twoSided, &Material::_castShadows, &Material::_receiveShadows}) {
        if (!(this->*setting)) this->*setting = base.*setting;
    }
    if (!_order) _order = base._order;
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>(*this);
    copy->_serial = NextSerial();
    return copy;
}

// The material's own value wins over a global one, which wins over the shader's default. A name
// unknown to all three gives zeros.
Vec4 Material::ValueOf(std::string_view name) const {
    if (const auto own = _values.find(name); own != _values.end()) return own->second;
    if (const auto global = Shader::Global(name)) return *global;
    const auto& defaults = _shader->Source().defaults;
    if (const auto found = defaults.find(name); found != defaults.end()) return found->second;
    return Vec4(0);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = ValueOf(name);
    return {value.r, value.g, value.b, value.a};
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

Vec2 Material::TextureScale(std::string_view name) const {
    return Vec2(ValueOf(PlacementOf(name)));
}

Vec2 Material::TextureOffset(std::string_view name) const {
    const Vec4 placement = ValueOf(PlacementOf(name));
    return {placement.z, placement.w};
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    // Writes the whole vector, so the offset is read back first. It becomes the material's own
    // even if it came from a global or a default.
    Set(PlacementOf(name), {scale, TextureOffset(name)});
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    Set(PlacementOf(name), {TextureScale(name), offset});
}

// Null when the shader yields no program for the variant, in which case nothing is bound.
const gl::Program* Material::Use(ShaderVariant variant) const {
    // Set before the shader is asked, as it is part of what selects the program.
    variant.textured = static_cast<bool>(GetTexture("_Texture"));
    const gl::Program* program = _shader->Use(variant);
    if (!program) return nullptr;
    // Starts past the shadow map's unit to leave that binding alone; only textures the program
    // uses take a unit.
    int unit = Pass::SHADOW_UNIT + 1;
    for (const auto& uniform : program->Uniforms()) {
        if (const Ref<Texture> texture = GetTexture(uniform.name)) {
            texture->Bind(unit, Texture::Wrap::Repeat);
            gl::Program::Set(uniform, Vec4(static_cast<float>(unit++)));
        } else if (!uniform.name.starts_with('u')) {
            gl::Program::Set(uniform, ValueOf(uniform.name));
        }
    }
    return program;
}

}  // namespace engine
