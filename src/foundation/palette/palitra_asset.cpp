/*
 * Answers a palette's lookups by key. All the getters go through one search over their own list,
 * and scenery takes a second step, because its list holds references that are still to be loaded.
 */
#include "foundation/palette/palitra_asset.h"

using namespace engine;

namespace ShimraManager::Palitra {
namespace {

template <class Entry>
auto ValueOf(const std::vector<Entry>& entries, const std::string& key) {
    // Goes through the list in order, so the first of two entries with the same key wins.
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    // A missing key gives the value of a default-made entry: an empty list, an unset reference or
    // the default colour.
    return entry == entries.end() ? Entry{}.value : entry->value;
}

}  // namespace

void PalitraAsset::Describe(Fields<PalitraAsset>& fields) {
    fields.Add("_palitras", &PalitraAsset::_palitras)
        .Add("_palitrasSprite", &PalitraAsset::_palitrasSprite)
        .Add("_palitrasTMP", &PalitraAsset::_palitrasTMP)
        .Add("_envirovments", &PalitraAsset::_envirovments)
        .Add("_palitrasColor", &PalitraAsset::_palitrasColor)
        .Add("_skyBoxMaterial", &PalitraAsset::_skyBoxMaterial)
        .Add("colorShadow", &PalitraAsset::colorShadow)
        .Add("ColorFog", &PalitraAsset::ColorFog);
}

MaterialList PalitraAsset::GetMaterial(const std::string& key) const {
    return ValueOf(_palitras, key);
}

Ref<Sprite> PalitraAsset::GetSprite(const std::string& key) const {
    return ValueOf(_palitrasSprite, key);
}

Ref<Font> PalitraAsset::GetMaterialTMP(const std::string& key) const {
    return ValueOf(_palitrasTMP, key);
}

Ref<Template> PalitraAsset::GetEnvirovments(const std::string& key) const {
    const AssetRef<Template> scenery = ValueOf(_envirovments, key);
    // A missing key leaves the reference unset, so nothing is loaded and the caller gets null.
    return scenery.IsSet() ? scenery.Load() : nullptr;
}

Color PalitraAsset::GetColor(const std::string& key) const {
    return ValueOf(_palitrasColor, key);
}

}  // namespace ShimraManager::Palitra
