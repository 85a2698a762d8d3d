/*
 * Chooses a palette from the count of completed levels and serves its values by key. Selection
 * empties the caches, works out the index, starts loading the sky and sets fog and shadow colour
 * at once. It runs on the palette event, or on the first request if nothing was selected before.
 * The AddColoring overloads share one cached lookup and differ in the list they ask and the cache
 * they fill.
 */
#include "foundation/palette/palitra_manager.h"

#include "engine/render/environment.h"
#include "foundation/events/game_events.h"
#include "foundation/palette/coloring.h"
#include "foundation/saves/saves.h"
#include "foundation/settings/game_settings.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/startup/start_order.h"

using namespace engine;

namespace ShimraManager::Palitra {
namespace {

/// The remainder that is never negative; 0 for a length of 0.
int Wrapped(int value, int length) {
    // For -1 and 3, the inner remainder is -1, adding 3 gives 2, and the outer one leaves 2. For 5
    // and 3 it goes 2, 5, 2.
    return SafeRemainder(SafeRemainder(value, length) + length, length);
}

}  // namespace

void PalitraManager::Describe(Fields<PalitraManager>& fields) {
    fields.Order(StartOrder::PALETTE_MANAGER).Add("_palitras", &PalitraManager::_palitras);
}

void PalitraManager::Created() {
    // The first manager stays; a second one removes its own object and leaves the shared instance
    // alone.
    if (Instance()) return Owner().Destroy();
    _shared->instance = this;
}

void PalitraManager::Enabled() {
    GameEvents::OnGamePalitra.Add(this, &PalitraManager::OnTapToNext);
}

void PalitraManager::Disabled() {
    GameEvents::OnGamePalitra.Remove(this, &PalitraManager::OnTapToNext);
}

void PalitraManager::SelectPalitra() {
    // Set before the check for an empty list, or every call of Selected() would start another
    // attempt.
    _hasSelected = true;
    // The cached values belong to the palette being left. Components already dressed keep their
    // look until they apply again.
    _cashMaterials = {};
    _cashSprite = {};
    _cashTMP = {};
    _cashGO = {};
    _cashColor = {};
    if (_palitras.empty()) return Log::Warning("There are no palettes: the level keeps its own look");

    const int period = GameSettingsManager::Instance()->GameSettings()->ChangePalitraEachLevels();
    const int completed = Saves::LevelComplete.Value();
    // With a period of 3 and four palettes, 7 completed levels give index 2 and step 1, and 12
    // give 12 / 3 = 4, which wraps to index 0, with step 0. A period of 0 stays on the first
    // palette.
    _shared->selectIndex = Wrapped(period == 0 ? 0 : completed / period, static_cast<int>(_palitras.size()));
    _shared->stepBeforeChange = Wrapped(completed, period);
    _selectPalitra = _palitras[SelectIndexPalitra()];

    ChangeSkybox(_selectPalitra->SkyBoxMaterial());
    Environment::Current().fogColor = _selectPalitra->ColorFog;
    Shader::SetGlobalColor("_ShadowColor", _selectPalitra->colorShadow);
}

Ref<PalitraAsset> PalitraManager::Selected() {
    if (!_selectPalitra && !_hasSelected) SelectPalitra();
    return _selectPalitra;
}

void PalitraManager::ChangeSkybox(const AssetRef<Material>& material) {
    // The load may outlast the manager, and the callback uses its members, so it is tied to the
    // manager's life.
    material.LoadAsync(WhileAlive(*this, [this](const Ref<Material>& sky) {
        // A load that brings nothing leaves the present sky in place.
        if (!sky) return;
        Environment::Current().sky = sky;
        _skyboxReferenceCached = sky;
    }));
}

MaterialList PalitraManager::AddColoring(const Coloring& coloring) {
    return Cached(_cashMaterials, coloring.Key(), &PalitraAsset::GetMaterial);
}

Ref<Template> PalitraManager::AddColoring(const ColoringEnv& coloring) {
    return Cached(_cashGO, coloring.Key(), &PalitraAsset::GetEnvirovments);
}

Ref<Sprite> PalitraManager::AddColoring(const ColoringImg& coloring) {
    return Cached(_cashSprite, coloring.Key(), &PalitraAsset::GetSprite);
}

Color PalitraManager::AddColoring(const ColoringShader& coloring) {
    return Cached(_cashColor, coloring.Key(), &PalitraAsset::GetColor);
}

Ref<Font> PalitraManager::AddColoring(const ColoringTMP& coloring) {
    return Cached(_cashTMP, coloring.Key(), &PalitraAsset::GetMaterialTMP);
}

Color PalitraManager::AddColoring(const ColoringTMPColorFont& coloring) {
    return Cached(_cashColor, coloring.Key(), &PalitraAsset::GetColor);
}

template <class Value>
Value PalitraManager::Cached(std::map<std::string, Value>& cache, const std::string& key,
                             Value (PalitraAsset::*lookUp)(const std::string&) const) {
    // A hit needs no check for a palette, because the caches are filled only from a selected one.
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
    // May select a palette now, which empties the caches; so the new value is stored only after
    // this.
    if (!Selected()) return Value{};
    // An empty result is stored too, so a missing key is searched for once per palette.
    return cache[key] = ((*_selectPalitra).*lookUp)(key);
}

}  // namespace ShimraManager::Palitra
