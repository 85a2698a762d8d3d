#pragma once

#include "engine/render/model.h"
#include "engine/ui/text.h"
#include "foundation/palette/palitra_asset.h"

namespace ShimraManager::Palitra {

class PalitraManager;

/// Dresses something in the level's palette before its first frame. Without a palette, or with one that has no
/// material, sprite, font or scenery for the key, the thing keeps the look that it was given.
class ColoringBase : public engine::Component {
public:
    static void Describe(engine::Fields<ColoringBase>& fields) { fields.Add("_key", &ColoringBase::_key); }

    const std::string& Key() const { return _key; }
    void ApplayMaterial();

protected:
    virtual void Apply(PalitraManager& manager) = 0;

    std::string _key;

private:
    void BeforeFirstFrame() override { ApplayMaterial(); }
};

/// A model's materials.
class Coloring : public ColoringBase {
public:
    static void Describe(engine::Fields<Coloring>& fields);

    void InitRenderer() { _render = Get<engine::Model>(); }
    void InitRenderer(std::string key);

private:
    void Apply(PalitraManager& manager) override;

    engine::Ref<engine::Model> _render;  ///< Its own object's, when left out.
};

/// Scenery, which becomes a child of this object.
class ColoringEnv : public ColoringBase {
public:
    void ApplayEnvirovments() { ApplayMaterial(); }

private:
    void Apply(PalitraManager& manager) override;
};

/// An image's sprite.
class ColoringImg : public ColoringBase {
public:
    static void Describe(engine::Fields<ColoringImg>& fields);

    void OnLoadLevel() { ApplayMaterial(); }

private:
    void Apply(PalitraManager& manager) override;

    engine::Ref<engine::Image> _img;
};

/// One colour of a shared material, for all who use it.
class ColoringShader : public ColoringBase {
public:
    static void Describe(engine::Fields<ColoringShader>& fields);

private:
    void Apply(PalitraManager& manager) override;

    std::string _shaderNameColor;
    engine::Ref<engine::Material> _material;
};

/// A text's font.
class ColoringTMP : public ColoringBase {
public:
    static void Describe(engine::Fields<ColoringTMP>& fields);

private:
    void Apply(PalitraManager& manager) override;

    engine::Ref<engine::Text> _tmp;
};

/// A text's colour.
class ColoringTMPColorFont : public ColoringBase {
public:
    static void Describe(engine::Fields<ColoringTMPColorFont>& fields);

private:
    void Apply(PalitraManager& manager) override;

    engine::Ref<engine::Text> _tmp;
};

/// Three colours noted on a level. Nothing reads them.
class LevelPalette : public engine::Component {
public:
    static void Describe(engine::Fields<LevelPalette>& fields);

    engine::Color level_1;
    engine::Color level_2;
    engine::Color level_3;
};

}  // namespace ShimraManager::Palitra
