#pragma once

#include <vector>

#include "engine/engine.h"

namespace Shimrea {

/// The authored levels, in the order they are played. Each is loaded only when its turn comes.
class LevelSettings : public engine::Asset {
public:
    static void Describe(engine::Fields<LevelSettings>& fields) { fields.Add("levels", &LevelSettings::levels); }

    std::vector<engine::AssetRef<engine::Template>> levels;

private:
    void Loaded() override {
        if (levels.empty()) throw engine::ContentError("A list of levels needs at least one");
    }
};

}  // namespace Shimrea
