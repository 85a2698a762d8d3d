#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/text/localization.h"
#include "foundation/startup/load_async_scene.h"
#include "gym/staff/avatar_zone.h"
#include "runner/battle/battle_info_scene.h"

class EnergyCounter;
class MiniGameZone;
class PlayerCharactersAllSkinsSettings;

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

NAMED_ENUM(BattleDifficulty, Easy, Normal, Hard);

/// How hard a battle looks from the two sides' health alone, the thresholds being in percent.
BattleDifficulty DifficultyOf(int playerHealth, int enemyHealth, float percentMedium, float percentHard);
/// "1:20".
std::string CountdownText(float seconds);

/// One portrait on the battle offer.
class SkinChangeFight : public engine::Component {
public:
    static void Describe(engine::Fields<SkinChangeFight>& fields);

    /// The skin that the player wears.
    void SkinPlayer();
    /// Any other skin of the store. Returns its id.
    std::string SkinRandom();

private:
    void Show(const std::string& skinId);

    engine::Ref<engine::Image> _portrait;
    engine::Ref<PlayerCharactersAllSkinsSettings> _allSkinsSettings;
};

/// The panel that offers the next battle when the avatar steps into the battle zone. It starts the battle for the
/// energy that it costs, or counts down to when there is enough and offers a video to fill what is missing.
class BattlePanel : public engine::Component {
public:
    static constexpr const char* BattleName = BattleInfoScene::FILE_NAME;

    static void Describe(engine::Fields<BattlePanel>& fields);

    /// A new opponent every time.
    void OpenPanel();
    void ClosePanel();
    /// Only the first press starts a battle.
    void OpenMiniGame();
    void RestoreEnergyAds();

    const std::string& CurretnState() const { return curretnState; }
    const BattleInfoScene& Offer() const { return _currentBattleInfo; }

private:
    void Update() override;

    void CheckEnergy();
    void RestoreEnergy();
    /// Shows the offer and saves it, for the battle to read.
    void InitBattleInfo();
    void ShowStats();
    void ShowCountdown();
    int Cost() const { return _currentBattleInfo.CoastBattle; }

    engine::Ref<MyUtilites::LoadAsyncScene> _loadAsyncScene;
    engine::Ref<EnergyCounter> _energyCounter;
    engine::Ref<engine::Animator> _assistanceAnimator;
    engine::Ref<engine::Text> _textBattleName;
    std::vector<BattleInfoScene> _battleInfoSceneList;  ///< Offered in turn.
    engine::Ref<SkinChangeFight> _enemySkin;
    engine::Ref<SkinChangeFight> _playerSkin;
    SceneName _scene = SceneName::Location;
    engine::Ref<engine::Object> _panelBattleInfo;
    engine::Ref<engine::Text> _nameEnemy;
    engine::Ref<engine::Text> _textDamagePlayer;
    engine::Ref<engine::Text> _textHealthPlayer;
    engine::Ref<engine::Text> _textDamageEnemy;
    engine::Ref<engine::Text> _textHealthEnemy;
    engine::Ref<engine::Text> _textDifficulty;
    engine::Ref<engine::Text> _textEnergyStart;
    engine::Ref<engine::Object> _panelNotEnough;
    engine::Ref<engine::Text> _textTimeRestore;
    engine::Ref<engine::Text> _textEnergyMissing;
    engine::LocalizedString _localizedEasy;
    engine::LocalizedString _localizedNormal;
    engine::LocalizedString _localizedHard;
    engine::LocalizedString _localizedEnergy;  ///< With the energy missing.

    std::string curretnState = "None";
    BattleInfoScene _currentBattleInfo;
    float _durationRestoreEnergy = 0;
    float _timeRestore = 0;
    bool _isShow = false;
    bool _isStarting = false;
};

/// The battle zone's trigger: the offer slides in while the avatar stands in it.
class BattleInfoTrigger : public AvatarZone {
public:
    static void Describe(engine::Fields<BattleInfoTrigger>& fields);

private:
    void AvatarEntered(PlayerMetaController& avatar) override;
    void AvatarLeft(PlayerMetaController& avatar) override;

    engine::Ref<BattlePanel> _battlePanel;
    engine::Ref<MiniGameZone> _miniGameZone;
};
