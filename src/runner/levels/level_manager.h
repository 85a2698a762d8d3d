#pragma once

#include <string>

#include "engine/engine.h"

/// The place in a list of `size` levels for a player who has completed `number`: straight through, and then round and
/// round from `loopIndex`. A loop index outside the list counts as 0.
int LoopedLevelIndex(int number, int size, int loopIndex);

/// Chooses and creates the level of each attempt. At the top of a scene it lasts for the whole run.
class LevelManager : public engine::Component {
public:
    static void Describe(engine::Fields<LevelManager>& fields);
    static engine::Ref<LevelManager> Instance() { return *_instance; }
    static const std::string& Namelevel() { return *_namelevel; }

    /// Creates the level that follows the completed ones: a generated one at once, a listed one on a later frame.
    void LoadLevel();
    int GetLevelIndex(int currentNumberLevel) const;

    /// Gone from a reload of the scene until the next level exists.
    engine::Ref<engine::Object> CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(engine::Ref<engine::Object> level) { _currentLevel = std::move(level); }

    /// The new level exists; or no level of the list could be loaded, and `CurrentLevel` is empty, so that the game's
    /// start-up goes on all the same.
    static inline engine::StaticEvent<> OnLevelLoadAsync;

private:
    void Created() override;
    void BeforeFirstFrame() override;

    /// Loads the list's entry `index`; when that fails, up to `spareEntries` following ones are tried.
    void LoadListed(int index, int spareEntries);
    void Open(const engine::Object& level);

    static inline engine::PerRun<engine::Ref<LevelManager>> _instance;
    static inline engine::PerRun<std::string> _namelevel;

    engine::Ref<engine::Object> _levelAutoGenerat;
    int _numberlevelLoop = 0;           ///< Where play goes on after the list's last entry.
    int _numberLevelAutoGenerate = 30;  ///< Completed levels from which they are generated.

    engine::Ref<engine::Object> _currentLevel;
    bool _isAutoGeneration = false;  ///< The remote switch, as it stood when the manager started.
};

/// Puts one more template into its level, a little after the level starts.
class LoadAddressablePrefab : public engine::Component {
public:
    static void Describe(engine::Fields<LoadAddressablePrefab>& fields);

private:
    void BeforeFirstFrame() override;

    engine::AssetRef<engine::Template> _prefab;
    engine::Vec3 _position;  ///< In the world, like the rotation.
    engine::Quat _rotation;
};
