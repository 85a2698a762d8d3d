#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/engine.h"

class AimController;
class FightGate;
class PlayerCharactersAllSkinsSettings;

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The battle screen, of a boss and in the gym: portraits, hit points and base damage, and the two controls.
class FightShimreaPanel : public engine::Component {
public:
    static constexpr float DURATION_FILL_AMOUNT = 0.7f;

    static void Describe(engine::Fields<FightShimreaPanel>& fields);
    /// Empty outside a battle.
    static engine::Ref<FightShimreaPanel> Instance() { return *_instance; }

    // The first hit points shown for a side are its full bar.
    void UpdatePlayerFightHp(int playerHp);
    void UpdateEnemyFightHp(int enemyHp);
    void UpdatePlayerDamageFight(int damage);
    void UpdateEnemyDamageFight(int damage);

    // A screen in the gym holds only one of the two.
    engine::Ref<FightGate> GetFightGate() const { return _fightGate; }
    engine::Ref<AimController> GetAimGate() const { return _aimController; }
    /// The opponent's full hit points.
    int GetXpEnemy() const { return _enemyBar.full.value_or(0); }

private:
    struct Bar {
        void Show(int hitPoints, const engine::Ref<engine::Image>& fill, engine::Text& number);

        std::optional<int> full;
        engine::Tween draining;
    };

    void Created() override { *_instance = this; }
    void BeforeFirstFrame() override;
    void SkinPlayer();
    static void ShowDamage(engine::Text& label, int damage);
    void ShowPortrait(const std::string& skinId, const engine::Ref<engine::Image>& portrait) const;

    static inline engine::PerRun<engine::Ref<FightShimreaPanel>> _instance;

    engine::Ref<PlayerCharactersAllSkinsSettings> _skinsSettings;
    engine::Ref<engine::Text> _playerHp;
    engine::Ref<engine::Text> _enemyHp;
    engine::Ref<engine::Text> _playerDamage;
    engine::Ref<engine::Text> _enemyDamage;
    engine::Ref<engine::Text> _enemyName;
    engine::Ref<engine::Image> _slicedFaildeImagePlayer;
    engine::Ref<engine::Image> _slicedFaildeImageEnemy;
    engine::Ref<FightGate> _fightGate;
    engine::Ref<AimController> _aimController;
    engine::Ref<engine::Image> _portraitPlayer;
    engine::Ref<engine::Image> _portraitEnemy;
    std::vector<std::string> _namesEnemy;  ///< A boss takes one at random.
    bool isMiniGame = false;               ///< The opponent is that of the gym's saved offer.

    Bar _playerBar;
    Bar _enemyBar;
};
