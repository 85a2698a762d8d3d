#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/text/localization.h"
#include "gym/battles/arena_board.h"
#include "gym/battles/info_hero_dashboard_panel.h"

class ArenaConfig;
class NameEnemy;
class PlayerCharactersAllSkinsSettings;

namespace engine {
class Animator;
class Image;
class Rect;
class Text;
}  // namespace engine

/// The arena leaderboard. It loads the saved board when it is shown, and moves the player's row to its new place
/// whenever the points still to be counted change.
class ArenaRatingPanel : public engine::Component {
public:
    static constexpr const char* ARENA_SAVE = "arenaRaiting";
    static constexpr int VIEW_TOP = 6;  ///< Ranks down to the seventh keep the list at its top while they are in view.

    static void Describe(engine::Fields<ArenaRatingPanel>& fields);

    int CurrentPointPlayer() const { return _currentPointPlayer; }
    int CurrentIndexPlayer() const { return _currentIndexPlayer; }
    /// Saves the board as it is shown.
    void SaveInformation();
    void ClosePanel() { Owner().SetActive(false); }

    /// The board has been drawn.
    engine::Event<> OnCreateDashboard;
    /// The player's row has reached its place.
    engine::Event<> OnCompleteDashboard;

private:
    void Enabled() override;
    void BeforeFirstFrame() override { OnCreateDashboard(); }
    void Update() override;
    void Disabled() override;
    void Destroyed() override;

    void CreateHeroPanel();
    void LoadBoard(ArenaRatingData& board);
    void ViewHeroes();
    void Setleague(InfoHeroDashboardPanel& row, bool isPlayer) const;
    void SetTitleLeague();
    void SortHeroesDashboard();
    void ScroolToPlayer();
    void ScroolToPlayerSmooth(int rank);
    void NumberRows(const std::vector<engine::Ref<InfoHeroDashboardPanel>>& order,
                    std::vector<engine::Ref<InfoHeroDashboardPanel>>::const_iterator marked) const;
    void SetContentHeight(float height);
    /// Where the list rests with her row in view.
    float PlayerContentHeight() const;
    /// From the top of the list to the top of the row, as the list lays it out.
    float DepthInList(const InfoHeroDashboardPanel& row) const;
    float ViewHeight() const;
    /// How high above the bottom of the view the row stands while the list is at `contentHeight`.
    float RowHeightInView(const InfoHeroDashboardPanel& row, float contentHeight) const;
    void UnaccountedPoints_OnChanged(int points);
    void MovePlayerRow(int oldIndex, int oldPoints, int newPoints);
    void CompleteSoon(float seconds);
    void Write(const std::vector<InfoHeroData>& heroes) const;
    std::vector<std::string> SkinIds() const;

    engine::Ref<PlayerCharactersAllSkinsSettings> _skinsSettings;
    engine::Ref<ArenaConfig> _arenaConfig;
    engine::Ref<NameEnemy> _nameConfig;
    engine::Ref<engine::Object> _pfArenaRaiting;  ///< A row.
    engine::Ref<engine::Rect> _content;
    std::vector<engine::Ref<InfoHeroDashboardPanel>> _infoLeague;  ///< One line for each league.
    engine::Ref<engine::Text> _leagueTitle;
    engine::Ref<engine::Rect> _arenaAnchorRaiting;  ///< Holds the player's row while it moves.
    engine::Ref<engine::Animator> _arenaAnchorAnimator;
    engine::Ref<InfoHeroDashboardPanel> _infoHeroDashboardPanel;
    engine::Ref<engine::Image> _imgTitle;
    engine::Ref<engine::Image> _imgCupTitle;
    engine::Ref<engine::Image> _imgCupLineTitle;
    engine::Color _coloringPlayerLeague = engine::WHITE;
    float _durationUpdateRaitinig = 1.5f;
    float _durationHideItemOnDashboard = 0.4f;
    bool _isRecalculation = true;
    bool _isDeleteSave = false;
    bool _isScrool = true;
    bool _loadPortraits = false;
    engine::LocalizedString _playerLocalizedName;

    std::vector<engine::Ref<InfoHeroDashboardPanel>> _infoHeroDashboardLists;
    std::vector<InfoHeroData> _infoHeroLists;
    std::optional<ArenaRatingData> _arenaSaveData;
    engine::Ref<InfoHeroDashboardPanel> _currentSmoothDashboard;
    engine::Ref<InfoHeroDashboardPanel> _markedRow;  ///< Her row, or its copy at her new place.
    float _scrollTarget = 0;                         ///< Where the list is going.
    engine::Tween _anchorMove;
    int _currentPositionPlayer = 0;
    int _currentIndexPlayer = 0;
    int _currentPointPlayer = 0;
    int _newIndexPlayer = 0;
    bool _isSmooth = false;
    bool isDown = false;
};
