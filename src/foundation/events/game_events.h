#pragma once

#include "engine/engine.h"

class PlayerHandler;

/// The hint that points at something to collect.
NAMED_ENUM(ActiveObject, LeftBurger, RightBurger, LeftCocumber, RightCocumber);

/// The game's notice board. Its events outlive the reloads of the game scene.
/// As a component of that scene it opens the screens that the course of a level calls for, and restarts the scene.
class GameEvents : public engine::Component {
    template <class... Args>
    using Notice = engine::StaticEvent<Args...>;

public:
    // The course of a level.
    static inline Notice<> OnGamePalitra;  ///< Time to choose the level's colours.
    static inline Notice<> OnGameLoad;     ///< The girl of a fresh level is ready.
    static inline Notice<> OnGameStart;
    static inline Notice<> OnFinishGame;
    static inline Notice<int> OnGameWin;      ///< With the coins won on the multiplier floor.
    static inline Notice<int> OnGameGateWin;  ///< With the coins won from a boss.
    static inline Notice<> OnGameLose;
    static inline Notice<> OnRestartGame;  ///< Leads to the next level, or to the same one after a loss.
    static inline Notice<> OnAllRestartGame;

    // The offer to try a skin.
    static inline Notice<> OnPauseGame;
    static inline Notice<> OnUnPauseGame;
    static inline Notice<> OnGameStartTrySkin;
    static inline Notice<> OnTrySkinBuyClose;

    // Moments of the run, and the hints that go with them.
    static inline Notice<engine::Ref<PlayerHandler>> OnBeamStart;
    static inline Notice<> OnBeamStop;
    static inline Notice<> OnTutorShow;
    static inline Notice<> OnTutorHide;
    static inline Notice<ActiveObject> OnGameCollectShow;
    static inline Notice<> OnGameCollectHide;
    static inline Notice<std::string, glm::vec3> OnPraisePlay;  ///< The words, and where in the world they pop up.

    // The multiplier finish.
    static inline Notice<> OnFinishTapStart;
    static inline Notice<> OnFinishBonusTap;
    static inline Notice<int, int> OnFinishBonusAssTap;  ///< The health gained, and the praise for it.
    static inline Notice<> OnFinishTapPause;
    static inline Notice<> OnFinishTapStop;
    static inline Notice<> OnNotification;  ///< The finish wall takes its first hit.

    // The boss battle, in this order.
    static inline Notice<> OnFightShimreaPreStart;
    static inline Notice<> OnFightShimreaGame;   ///< The camera has reached the arena.
    static inline Notice<> OnFightShimreaStart;  ///< The battle screen is open.

    // The gym.
    static inline Notice<> OnOpenMeta;
    static inline Notice<> OnCloseMetaGame;  ///< The player leaves it.
    static inline Notice<> OnCloseMeta;      ///< The runner is back.

    // Screens.
    static inline Notice<int> OnChangeLanguage;  ///< With the language's index.
    static inline Notice<> OnLocalizationPanel;
    static inline Notice<int> OpenSuitCase;

private:
    void Created() override;

    static engine::Routine GameWin(int coins);
    void GameGateWin(int coins);
    void GameLose();
    void GameLoad();
    void GameStart();
    void RestartGame();
    void FightShimreaGame();
    void GameStartTrySkin();
};
