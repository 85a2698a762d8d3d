/*
 * Picks the template for the next attempt from the number of completed levels. `LoadLevel` either
 * opens the generating level directly or goes through `LoadListed`, which moves along the list
 * past entries that fail. Both ways end in `OnLevelLoadAsync`, which a generated level raises
 * before `LoadLevel` returns, so listeners must be in place before the call.
 */
#include "runner/levels/level_manager.h"

#include "foundation/saves/saves.h"
#include "foundation/settings/level_settings.h"
#include "foundation/startup/game_settings_manager.h"
#include "foundation/startup/start_order.h"

using namespace engine;

namespace {

const std::vector<AssetRef<Template>>& ListedLevels() {
    return ShimraManager::GameSettingsManager::Instance()->LevelSettings()->levels;
}

}  // namespace

int LoopedLevelIndex(int number, int size, int loopIndex) {
    if (number < size) return std::max(number, 0);
    // With 10 levels and a loop index of 3, number 10 gives 3 + 7 % 7 = 3, number 16 gives 3 + 13
    // % 7 = 9, and number 17 is back at 3. The divisor is 0 for an empty list alone.
    const int first = loopIndex >= 0 && loopIndex < size ? loopIndex : 0;
    return first + SafeRemainder(number - first, size - first);
}

void LevelManager::Describe(Fields<LevelManager>& fields) {
    fields.Order(StartOrder::LEVEL_MANAGER)
        .Add("_levelAutoGenerat", &LevelManager::_levelAutoGenerat)
        .Add("_numberlevelLoop", &LevelManager::_numberlevelLoop)
        .Add("_numberLevelAutoGenerate", &LevelManager::_numberLevelAutoGenerate);
}

void LevelManager::Created() {
    // The first manager stays; a later one, such as a reloaded scene brings, removes its own
    // object.
    if (Instance()) return Owner().Destroy();
    *_instance = this;
    if (!Owner().Parent()) Owner().KeepAcrossLoads();
}

void LevelManager::BeforeFirstFrame() {
    _isAutoGeneration = Saves::IsAutoGenerateCheck();
}

void LevelManager::LoadLevel() {
    const int completed = Saves::LevelComplete.Value();
    if (_isAutoGeneration && _levelAutoGenerat && completed >= _numberLevelAutoGenerate) {
        return Open(*_levelAutoGenerat);
    }
    // One spare fewer than the list is long, so an attempt tries no entry twice.
    LoadListed(GetLevelIndex(completed), static_cast<int>(ListedLevels().size()) - 1);
}

int LevelManager::GetLevelIndex(int currentNumberLevel) const {
    return LoopedLevelIndex(currentNumberLevel, static_cast<int>(ListedLevels().size()), _numberlevelLoop);
}

void LevelManager::LoadListed(int index, int spareEntries) {
    const AssetRef<Template>& entry = ListedLevels().at(index);
    // A level belongs to the scene that asked for it, which may be replaced before the answer comes.
    entry.LoadAsync(WhileAlive(Scenes::Active(), [self = Ref(this), index, spareEntries](const Ref<Template>& level) {
        if (level) return self->Open(level->Root());
        if (spareEntries > 0) {
            // Wraps to entry 0, not to the loop index. In a list of 4 that starts at 2, the order
            // is 2, 3, 0, 1.
            return self->LoadListed((index + 1) % static_cast<int>(ListedLevels().size()), spareEntries - 1);
        }
        // Nothing to run on: the game hears of the level all the same, so its start-up goes on.
        Log::Error("No level of the list can be loaded");
        self->_currentLevel = nullptr;
        _namelevel->clear();
        OnLevelLoadAsync();
    }));
}

void LevelManager::Open(const Object& level) {
    // The level and its name are both set before the event, so that listeners can read them.
    _currentLevel = Instantiate(level, {.position = Vec3{}, .rotation = Quat{}});
    *_namelevel = level.Name();
    OnLevelLoadAsync();
}

void LoadAddressablePrefab::Describe(Fields<LoadAddressablePrefab>& fields) {
    fields.Add("_prefab", &LoadAddressablePrefab::_prefab)
        .Add("_position", &LoadAddressablePrefab::_position)
        .Add("_rotation", &LoadAddressablePrefab::_rotation);
}

void LoadAddressablePrefab::BeforeFirstFrame() {
    // The request lasts as long as this component. A prefab that fails to load is left out, and
    // the level goes on without it.
    _prefab.LoadAsync(WhileAlive(*this, [this](const Ref<Template>& prefab) {
        if (prefab) Instantiate(prefab, {.parent = &Owner(), .position = _position, .rotation = _rotation});
    }));
}
