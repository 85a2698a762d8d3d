/*
 * Puts palette values on the things that players see. The base class makes sure that there is a
 * manager with a palette and then calls the subclass's Apply, which passes itself to the manager;
 * the overload chosen by its type looks up the key in the matching list. The result goes to a
 * model, image, text or material, or is instantiated as scenery.
 */
#include "foundation/palette/coloring.h"

#include "foundation/palette/palitra_manager.h"

using namespace engine;

namespace ShimraManager::Palitra {

void ColoringBase::ApplayMaterial() {
    const Ref<PalitraManager> manager = PalitraManager::Instance();
    // Selected() picks the palette if this is the first component to ask. Without the check, the
    // colour components would paint white when there are no palettes, since a colour has no empty
    // state that they could test.
    if (manager && manager->Selected()) Apply(*manager);
}

void Coloring::Describe(Fields<Coloring>& fields) {
    fields.Base<ColoringBase>().Add("_render", &Coloring::_render);
}

// Sets only the key and the model; the look changes when ApplayMaterial next runs.
void Coloring::InitRenderer(std::string key) {
    _key = std::move(key);
    InitRenderer();
}

void Coloring::Apply(PalitraManager& manager) {
    if (!_render) InitRenderer();
    if (MaterialList materials = manager.AddColoring(*this); !materials.empty()) {
        _render->SetMaterials(std::move(materials));
    }
}

void ColoringEnv::Apply(PalitraManager& manager) {
    const Ref<Template> scenery = manager.AddColoring(*this);
    if (!scenery) return Log::Warning("The palette {} has no scenery '{}'", manager.Selected()->AssetName(), _key);
    // Passes on the rotation of the template's root, so that scenery built with a turn keeps it.
    Instantiate(scenery, {.parent = &Owner(), .rotation = scenery->Root().LocalRotation()});
}

void ColoringImg::Describe(Fields<ColoringImg>& fields) {
    fields.Base<ColoringBase>().Add("_img", &ColoringImg::_img);
}

void ColoringImg::Apply(PalitraManager& manager) {
    if (const Ref<Sprite> sprite = manager.AddColoring(*this)) _img->SetSprite(sprite);
}

void ColoringShader::Describe(Fields<ColoringShader>& fields) {
    fields.Base<ColoringBase>()
        .Add("_shaderNameColor", &ColoringShader::_shaderNameColor)
        .Add("_material", &ColoringShader::_material);
}

void ColoringShader::Apply(PalitraManager& manager) {
    // Set without a test: a key that the palette lacks turns this colour white, whereas a missing
    // sprite or font leaves the old one.
    _material->SetColor(_shaderNameColor, manager.AddColoring(*this));
}

void ColoringTMP::Describe(Fields<ColoringTMP>& fields) {
    fields.Base<ColoringBase>().Add("_tmp", &ColoringTMP::_tmp);
}

void ColoringTMP::Apply(PalitraManager& manager) {
    if (const Ref<Font> font = manager.AddColoring(*this)) _tmp->SetFont(font);
}

void ColoringTMPColorFont::Describe(Fields<ColoringTMPColorFont>& fields) {
    fields.Base<ColoringBase>().Add("_tmp", &ColoringTMPColorFont::_tmp);
}

void ColoringTMPColorFont::Apply(PalitraManager& manager) {
    _tmp->SetColor(manager.AddColoring(*this));
}

void LevelPalette::Describe(Fields<LevelPalette>& fields) {
    fields.Add("level_1", &LevelPalette::level_1)
        .Add("level_2", &LevelPalette::level_2)
        .Add("level_3", &LevelPalette::level_3);
}

}  // namespace ShimraManager::Palitra
