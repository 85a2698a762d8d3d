/*
 * Defines the data of a palette: typed lists of key and value, plus a sky material and two
 * colours. One entry template serves all the lists; each kind of entry sets the value's type and
 * the name under which it is registered. PalitraAsset searches the lists and hands out the values.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/text/font.h"
#include "engine/ui/image.h"

namespace ShimraManager::Palitra {

/// What a palette gives for one key.
template <class Value, const char* VALUE_FIELD>
struct PalitraEntry {
    static void Describe(engine::Fields<PalitraEntry>& fields) {
        // The registered name differs by kind, such as _sprite for a PalitraImage, but the member
        // is called value in each. That lets a single search serve all the lists.
        fields.Add("_key", &PalitraEntry::key).Add(VALUE_FIELD, &PalitraEntry::value);
    }

    const std::string& Key() const { return key; }

    std::string key;
    Value value;
};

using MaterialList = std::vector<engine::Ref<engine::Material>>;

// Named arrays, because a string literal can't be a template argument. Being inline, each has one
// address in the whole program, so an entry type is the same type in every source file.
inline constexpr char MATERIALS_FIELD[] = "_materials";
inline constexpr char SPRITE_FIELD[] = "_sprite";
inline constexpr char FONT_FIELD[] = "_materialTMP";
inline constexpr char TEMPLATE_FIELD[] = "_pref";
inline constexpr char COLOR_FIELD[] = "_color";

/// A renderer's whole list of materials.
struct PalitraMaterial : PalitraEntry<MaterialList, MATERIALS_FIELD> {
    const MaterialList& Materials() const { return value; }
};

struct PalitraImage : PalitraEntry<engine::Ref<engine::Sprite>, SPRITE_FIELD> {
    const engine::Ref<engine::Sprite>& Sprite() const { return value; }
};

struct PalitraTMP : PalitraEntry<engine::Ref<engine::Font>, FONT_FIELD> {
    const engine::Ref<engine::Font>& MaterialTMP() const { return value; }
};

/// Scenery is loaded only for the palette in use.
struct PalitraEnv : PalitraEntry<engine::AssetRef<engine::Template>, TEMPLATE_FIELD> {
    // Gives the reference alone; the scenery is loaded in GetEnvirovments.
    const engine::AssetRef<engine::Template>& Template() const { return value; }
};

struct PalitraColor : PalitraEntry<engine::Color, COLOR_FIELD> {
    engine::Color Color() const { return value; }
};

/// The look of one place. A key that it lacks gives nothing, or white.
class PalitraAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<PalitraAsset>& fields);

    // Returns a copy of the list, so a caller may move from it or change it without touching the
    // palette.
    MaterialList GetMaterial(const std::string& key) const;
    engine::Ref<engine::Sprite> GetSprite(const std::string& key) const;
    engine::Ref<engine::Font> GetMaterialTMP(const std::string& key) const;
    engine::Ref<engine::Template> GetEnvirovments(const std::string& key) const;
    // A caller can't tell a missing key from an entry that is really white.
    engine::Color GetColor(const std::string& key) const;

    const engine::AssetRef<engine::Material>& SkyBoxMaterial() const { return _skyBoxMaterial; }

    // The manager reads these two directly, for the global shader colour _ShadowColor and the
    // scene's fog.
    engine::Color colorShadow;
    engine::Color ColorFog;

private:
    std::vector<PalitraMaterial> _palitras;
    std::vector<PalitraImage> _palitrasSprite;
    std::vector<PalitraTMP> _palitrasTMP;
    std::vector<PalitraEnv> _envirovments;
    std::vector<PalitraColor> _palitrasColor;
    engine::AssetRef<engine::Material> _skyBoxMaterial;
};

}  // namespace ShimraManager::Palitra
