#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

/// Names for the opponents in the gym's battles and on its leaderboard.
class NameEnemy : public engine::Asset {
public:
    static constexpr const char* DEFAULT_NAME = "ENEMY";

    static void Describe(engine::Fields<NameEnemy>& fields) { fields.Add("_nameEnemy", &NameEnemy::_nameEnemy); }

    /// One at random.
    std::string GetName() const { return _nameEnemy.empty() ? DEFAULT_NAME : engine::Random().Pick(_nameEnemy); }

    const std::vector<std::string>& NameEnemyList() const { return _nameEnemy; }
    void SetNameEnemyList(std::vector<std::string> value) { _nameEnemy = std::move(value); }

private:
    std::vector<std::string> _nameEnemy;
};
