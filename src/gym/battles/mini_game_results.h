#pragma once

#include "engine/engine.h"
#include "foundation/startup/load_async_scene.h"

class ArenaRatingPanel;

namespace engine {
class Text;
}

/// Which kind of battle a scene holds: one for the gauge, or one for the aim.
NAMED_ENUM(TypeDuel, Duel, DoubleDuel);

/// The coins of a gym battle won after so many others.
int MiniGameReward(int rewardIncrease, int diamondUp, int battlesWon);

/// Leaves a battle scene for the gym.
class ReturnMetaGame : public engine::Component {
public:
    static void Describe(engine::Fields<ReturnMetaGame>& fields);

    /// Only the first call leaves.
    void OnClick();

private:
    engine::Ref<MyUtilites::LoadAsyncScene> _loadAsync;  ///< Loads the gym.
    SceneName _scene = SceneName::MiniGameFightPalm;     ///< This battle's scene.
    bool _isLeaving = false;
};

/// What a battle's two result panels share: the leaderboard that they wait for, and the analytics of the duel.
class MiniGameResult : public engine::Component {
public:
    static void Describe(engine::Fields<MiniGameResult>& fields);

protected:
    void Created() override;
    void Destroyed() override;

    /// The board has been drawn: the points are yet to be counted.
    virtual void BoardDrawn() = 0;
    /// The player's row has come to rest.
    virtual void BoardSettled() = 0;
    void ReportDuel(bool won) const;
    /// What a win pays today.
    int WinReward() const;
    /// In a moment, so that the board is seen before it moves.
    void CountPointsSoon(int points);
    const ArenaRatingPanel& Board() const { return *_arenaRatingPanel; }

    engine::Ref<engine::Text> _raitingPoint;
    engine::Ref<ArenaRatingPanel> _arenaRatingPanel;
    int _rewardIncrease = 0;
    TypeDuel _typeDuel = TypeDuel::Duel;
    int _diamondUp = 0;  ///< Added for each battle won before.
    int _currencies = 0;
};

/// The panel of a won battle. It pays nothing: the win gate that it shows at the end does.
class MiniGameWin final : public MiniGameResult {
public:
    static void Describe(engine::Fields<MiniGameWin>& fields);

private:
    void BeforeFirstFrame() override { ReportDuel(true); }
    void BoardDrawn() override;
    void BoardSettled() override;

    engine::Ref<engine::Text> _diamondText;
    engine::Ref<engine::Object> _winGate;
    int _pointWin = 0;
};

/// The panel of a lost battle. It pays a share of what a win would have.
class MiniGameLose final : public MiniGameResult {
public:
    static void Describe(engine::Fields<MiniGameLose>& fields);

    void OnBack();

private:
    void BeforeFirstFrame() override;
    void BoardDrawn() override;
    void BoardSettled() override;

    engine::Ref<engine::Text> _textEarned;
    engine::Ref<engine::Object> _continueBtn;
    float _diamondLosePercent = 0.2f;
    engine::Ref<ReturnMetaGame> _returnMetaGame;
    int _raitingPointDown = 0;
};
