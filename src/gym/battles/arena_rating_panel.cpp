/*
 * Shows the arena leaderboard as a window of rows around the player, with the league lines sorted
 * in among them by points. `Enabled` loads or creates the board, adds the pending points to it and
 * then listens for later changes. A change that moves her sorts the entries in `_infoHeroLists`
 * first and the rows in `_infoHeroDashboardLists` after a delay; meanwhile a hidden copy of her
 * row holds the new place and the anchor carries the old one. `SortHeroesDashboard` has to run
 * before any scrolling, as it sets the position and the marked row that the scroll height is
 * worked out from. `Update` then scrolls the list, and `OnCompleteDashboard` follows from a timer.
 */
#include "gym/battles/arena_rating_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/tweens.h"
#include "foundation/saves/saves.h"
#include "foundation/saves/serializer.h"
#include "foundation/settings/arena_config.h"
#include "foundation/settings/name_enemy.h"
#include "foundation/utils/function_timer.h"
#include "player/skins/skin_settings.h"
#include "screens/rewards/skin_draw.h"

using namespace engine;
using Shimrea::Utils::FunctionTimer;

namespace {

// How long the anchor takes to carry her row to its new height. The list's own scroll has no fixed
// length, so `Update` waits for both.
constexpr float SCROLL_SECONDS = 0.4f;
/// The list has come to rest this near its place.
constexpr float NEAR_ENOUGH = 3;
/// The share of the way that the list scrolls in a 60th of a second, whatever the frame rate.
constexpr float SCROLL_STEP = 0.1f;
constexpr float SCROLL_STEPS_A_SECOND = 60;

}  // namespace

// Members are registered under string names, misspellings included. Renaming a member must leave
// its string alone, or whatever refers to it by that name no longer finds it.
void ArenaRatingPanel::Describe(Fields<ArenaRatingPanel>& fields) {
    using Self = ArenaRatingPanel;
    fields.Add("_skinsSettings", &Self::_skinsSettings)
        .Add("_arenaConfig", &Self::_arenaConfig)
        .Add("_nameConfig", &Self::_nameConfig)
        .Add("_pfArenaRaiting", &Self::_pfArenaRaiting)
        .Add("_content", &Self::_content)
        .Add("_infoLeague", &Self::_infoLeague)
        .Add("_leagueTitle", &Self::_leagueTitle)
        .Add("_arenaAnchorRaiting", &Self::_arenaAnchorRaiting)
        .Add("_arenaAnchorAnimator", &Self::_arenaAnchorAnimator)
        .Add("_infoHeroDashboardPanel", &Self::_infoHeroDashboardPanel)
        .Add("_imgTitle", &Self::_imgTitle)
        .Add("_imgCupTitle", &Self::_imgCupTitle)
        .Add("_imgCupLineTitle", &Self::_imgCupLineTitle)
        .Add("_coloringPlayerLeague", &Self::_coloringPlayerLeague)
        .Add("_durationUpdateRaitinig", &Self::_durationUpdateRaitinig)
        .Add("_durationHideItemOnDashboard", &Self::_durationHideItemOnDashboard)
        .Add("_isRecalculation", &Self::_isRecalculation)
        .Add("_isDeleteSave", &Self::_isDeleteSave)
        .Add("_isScrool", &Self::_isScrool)
        .Add("_loadPortraits", &Self::_loadPortraits)
        .Add("_playerLocalizedName", &Self::_playerLocalizedName)
        .Method("SaveInformation", &Self::SaveInformation)
        .Method("ClosePanel", &Self::ClosePanel);
}

// Relies on `_infoHeroLists` being sorted already. With A 300, B 200, C 200 on the board, the
// order saved is A, C, B; sorting that on loading ranks the later of two equals higher and gives
// A, B, C again.
void ArenaRatingPanel::SaveInformation() {
    Write(InSavedOrder(_infoHeroLists));
}

void ArenaRatingPanel::Enabled() {
    _infoHeroDashboardLists.clear();
    _infoHeroLists.clear();
    // The pending points go together with the save, so that the new board does not start with
    // points won on the old one.
    if (_isDeleteSave) {
        Saves::UnaccountedPoints.SetValue(0);
        Serializer::Delete(ARENA_SAVE);
    }
    _arenaSaveData = Serializer::Load<ArenaRatingData>(ARENA_SAVE);
    const auto& leagues = _arenaConfig->GlobalRatings();
    // Stops at the shorter of the two lists, so a line without a league, or a league without a
    // line, is passed over.
    for (std::size_t index = 0; index < _infoLeague.size() && index < leagues.size(); ++index) {
        _infoLeague[index]->Init(leagues[index].NameTitle.ToString(), leagues[index].RaitingPoint, 0, false, "");
    }
    // A save that is missing and one that holds no entries are treated alike: both lead to a new
    // board.
    if (_arenaSaveData && !_arenaSaveData->InfoHeroDatas.empty()) {
        LoadBoard(*_arenaSaveData);
    } else {
        CreateHeroPanel();
    }
    // Needs `_currentPointPlayer`, which the branches above set.
    SetTitleLeague();
    // Subscribes last: `LoadBoard` sets the pending points back to 0, and that must not reach the
    // handler as if it were a new result.
    if (_isScrool) Saves::UnaccountedPoints.OnChanged().Add(this, &ArenaRatingPanel::UnaccountedPoints_OnChanged);
}

void ArenaRatingPanel::Update() {
    if (!_isSmooth) return;
    const float target = _scrollTarget;
    const float height = _content->AnchoredPosition().y;
    // Her row is read once both it and the list beneath it are still.
    if (std::abs(height - target) < NEAR_ENOUGH && !_anchorMove.IsRunning()) {
        // Cleared before the timer is made, so that later frames return at the top and only one
        // timer runs for each move.
        _isSmooth = false;
        FunctionTimer::Create(GetScene(),
                              WhileAlive(*this,
                                         [this] {
                                             if (_currentSmoothDashboard) _currentSmoothDashboard->ShowDashboard();
                                             if (_arenaAnchorAnimator) _arenaAnchorAnimator->SetTrigger("Down");
                                             OnCompleteDashboard();
                                         }),
                              _durationHideItemOnDashboard);
    }
    // What is left of the way shrinks by a tenth for each 60th of a second. A frame of 1/60 s
    // covers 0.1 of it and one of 1/30 s covers 1 - 0.9 * 0.9 = 0.19, the same as two short
    // frames. A plain `SCROLL_STEP` would tie the speed to the frame rate.
    const float share = 1 - std::pow(1 - SCROLL_STEP, Time::Delta() * SCROLL_STEPS_A_SECOND);
    SetContentHeight(Lerp(height, target, share));
}

void ArenaRatingPanel::Disabled() {
    // The league lines are in this list too, but they belong to the panel and are used again by
    // the next `Enabled`, so only the rows made from the prefab are destroyed.
    for (const auto& row : _infoHeroDashboardLists) {
        if (row && !row->IsRanking()) row->Owner().Destroy();
    }
    if (_currentSmoothDashboard) _currentSmoothDashboard->Owner().Destroy();
    _infoHeroDashboardLists.clear();
    _infoHeroLists.clear();
    _anchorMove.Kill();
    _isSmooth = false;
    Saves::UnaccountedPoints.OnChanged().RemoveAll(this);
}

// Unsubscribes here as well, so that no handler stays bound to a destroyed panel, whether or not
// `Disabled` came first.
void ArenaRatingPanel::Destroyed() {
    Saves::UnaccountedPoints.OnChanged().RemoveAll(this);
}

void ArenaRatingPanel::CreateHeroPanel() {
    _infoHeroLists = NewBoard(*_arenaConfig, _nameConfig ? _nameConfig.Get() : nullptr, SkinIds());
    _currentPointPlayer = _arenaConfig->PointPlayerStart();
    // `NewBoard` puts the player first whatever her points, so the board must be sorted before
    // `ViewHeroes` looks up her rank and cuts the window around it.
    SortHeroes(_infoHeroLists);
    ViewHeroes();
    SortHeroesDashboard();
    Write(InSavedOrder(_infoHeroLists));
    ScroolToPlayer();
}

// Brings a saved board up to date and draws it. It changes `board` in place: the pending points
// and any newly picked skins are written into it and saved from there.
void ArenaRatingPanel::LoadBoard(ArenaRatingData& board) {
    std::vector<InfoHeroData>& saved = board.InfoHeroDatas;
    const std::vector<std::string> skins = SkinIds();
    const int pending = Saves::UnaccountedPoints.Value();
    for (InfoHeroData& hero : saved) {
        if (hero.NameHero == _arenaConfig->NamePlayer()) {
            // A loss cannot take her below zero: 30 points with -50 pending become 0.
            hero.Point = std::max(0, hero.Point + pending);
            _currentPointPlayer = hero.Point;
        }
        // An entry saved without a skin gets a random one. The choice is saved below, so the
        // portrait stays the same the next time.
        if (hero.SkinId.empty() && !skins.empty()) hero.SkinId = Random().Pick(skins);
    }
    _infoHeroLists = saved;
    // The opponents' games are played before the sort, since their new points can change who
    // stands above her.
    if (_isRecalculation) {
        const int games = GamesWhileAway(*_arenaConfig, SecondsBetween(board.LastSaveDashboard, Time::Wall()));
        if (games > 0) Recalculation(_infoHeroLists, *_arenaConfig, games, false);
    }
    SortHeroes(_infoHeroLists);
    ViewHeroes();
    SortHeroesDashboard();
    // The board with the points in it replaces the old one before they stop being pending, so that a game that ends
    // in between counts them once at most.
    Write(saved);
    Saves::UnaccountedPoints.SetValue(0);
    ScroolToPlayer();
}

// Fills the row list with the league lines first and the heroes after them. `MovePlayerRow`
// depends on that order when it looks for the first hero.
void ArenaRatingPanel::ViewHeroes() {
    _infoHeroDashboardLists.assign(_infoLeague.begin(), _infoLeague.end());
    const std::string& namePlayer = _arenaConfig->NamePlayer();
    // A board without her entry gives -1, which is raised to 0, so the window then starts from the
    // top of the board.
    _currentIndexPlayer = std::max(0, IndexOfPlayer(_infoHeroLists, namePlayer));
    const std::string localizedName = _playerLocalizedName.IsSet() ? _playerLocalizedName.ToString() : namePlayer;
    // The upper bound is exclusive. With 5 up and 5 down the offsets run from -5 to 4; for a
    // player at index 2 the first three fall off the top, and the rows show indices 0 to 6.
    for (int offset = -_arenaConfig->ViewUpEnemyDashboard(); offset < _arenaConfig->ViewDownEnemyDashboard();
         ++offset) {
        const int index = _currentIndexPlayer + offset;
        if (index < 0 || index >= std::ssize(_infoHeroLists)) continue;
        const InfoHeroData& hero = _infoHeroLists[static_cast<std::size_t>(index)];
        const bool isPlayer = hero.NameHero == namePlayer;
        const auto row = Instantiate(_pfArenaRaiting, {.parent = _content->Owner()})->Get<InfoHeroDashboardPanel>();
        row->Init(hero.NameHero, hero.Point, index, isPlayer, localizedName);
        if (_loadPortraits && _skinsSettings) {
            const std::string skin = isPlayer ? Saves::SelectedStoreItem.Value() : hero.SkinId;
            // The portrait arrives through a callback, and the row may have been destroyed by
            // then, so the handle is tested before use.
            _skinsSettings->GetSkinSettings(skin)->LoadPortrait(PortraitPlacement::Battle,
                                                                [row](const Ref<Sprite>& sprite) {
                                                                    if (row) row->SetImg(sprite);
                                                                });
        }
        Setleague(*row, offset == 0);
        _infoHeroDashboardLists.push_back(row);
    }
}

// There is no break, so the last league in the list whose threshold is reached decides. With
// thresholds 0, 100, 300 and a row of 150 points, the first is set, the second replaces it and the
// third is skipped. The leagues must therefore be listed from the lowest threshold up.
void ArenaRatingPanel::Setleague(InfoHeroDashboardPanel& row, bool isPlayer) const {
    for (const ArenaConfigTypeInfo& league : _arenaConfig->GlobalRatings()) {
        if (league.RaitingPoint > row.Points()) continue;
        row.SetLeague(isPlayer ? _coloringPlayerLeague : league.ColoringHeroesLeague, league.SpriteLeagueHeroesTitle);
    }
}

// Goes through the leagues as `Setleague` does, with the last one reached winning, but by her own
// points and for the panel's title.
void ArenaRatingPanel::SetTitleLeague() {
    for (const ArenaConfigTypeInfo& league : _arenaConfig->GlobalRatings()) {
        if (league.RaitingPoint > _currentPointPlayer) continue;
        if (_imgTitle) _imgTitle->SetColor(league.ColoringLeagueTitle);
        if (_imgCupTitle) _imgCupTitle->SetSprite(league.SpriteLeagueCupTitle);
        if (_imgCupLineTitle) _imgCupLineTitle->SetColor(league.ColoringLeague);
        if (_leagueTitle) _leagueTitle->SetTerm(league.NameTitle);
    }
}

// The list's children go from the top down, after one that stands above them all.
void ArenaRatingPanel::SortHeroesDashboard() {
    // Empty handles go first, because the comparison and the name search below use every row
    // without testing it.
    std::erase_if(_infoHeroDashboardLists, [](const auto& row) { return !row; });
    // Only the copy is sorted. The member list keeps the order in which rows were added, which
    // `MovePlayerRow` uses to settle ties.
    auto order = _infoHeroDashboardLists;
    // Of equal points, the row that ranks lower on the board stands lower, and a league's line below those who
    // reached it. Rows of the same place keep their order in the list: the copy of her row takes its place so.
    std::ranges::stable_sort(order, [](const auto& one, const auto& other) {
        if (one->Points() != other->Points()) return one->Points() < other->Points();
        if (one->IsRanking() != other->IsRanking()) return one->IsRanking();
        return !one->IsRanking() && one->Index() > other->Index();
    });
    const int count = static_cast<int>(order.size());
    const std::string& namePlayer = _arenaConfig->NamePlayer();
    const auto isNamed = [&](const std::string& name) {
        return std::ranges::find_if(order, [&](const auto& row) { return row->GetName() == name; });
    };
    // While a move is under way the copy stands for her; otherwise her ordinary row does.
    auto marked = isNamed(InfoHeroDashboardPanel::COPY);
    if (marked == order.end()) marked = isNamed(namePlayer);
    const int shift = _currentIndexPlayer != 0 ? 1 : 0;
    for (int position = 0; position < count; ++position) {
        InfoHeroDashboardPanel& row = *order[static_cast<std::size_t>(position)];
        // The order runs from the fewest points to the most, so it is turned round here: of 4
        // rows, position 3 is 0 from the top and position 0 is 3 from it.
        const int fromTop = count - 1 - position;
        row.Owner().SetSiblingIndex(fromTop + shift);
        const bool isCopy = row.GetName() == InfoHeroDashboardPanel::COPY;
        if (isCopy || (row.GetName() == namePlayer && marked != order.end() && order.begin() + position == marked)) {
            // Counts league lines as well as heroes, since both take up height in the list. It can
            // be negative near the top, once the offset is taken off.
            _currentPositionPlayer = fromTop - _arenaConfig->OffsetLeaguePoisitonPlayer();
            _markedRow = order[static_cast<std::size_t>(position)];
        }
        // This is a rank counted from 1, not an index: it goes to `ScroolToPlayerSmooth` as the
        // number to show.
        if (isCopy) _newIndexPlayer = _currentIndexPlayer + 1;
    }
    // `marked` points into `order`, so `order` must not be changed between the search and this
    // call.
    NumberRows(order, marked);
}

// Her row stands at her rank, and the others count the players between them and her: a league's line is no player.
void ArenaRatingPanel::NumberRows(const std::vector<engine::Ref<InfoHeroDashboardPanel>>& order,
                                  std::vector<engine::Ref<InfoHeroDashboardPanel>>::const_iterator marked) const {
    // Numbers outward from her in both directions. At rank 5, the next hero below gets 6 and the
    // next above gets 4, even with a league line in between.
    const int rank = _currentIndexPlayer + 1;
    const auto numberFrom = [&](auto first, auto last, int step) {
        int number = rank;
        for (auto row = first; row != last; ++row) {
            if ((*row)->IsRanking()) continue;
            number += step;
            (*row)->SetNumberDashboard(number);
        }
    };
    if (marked == order.end()) return;
    (*marked)->SetNumberDashboard(rank);
    // Below her, the lower the more points it lacks; above her, the other way.
    numberFrom(std::make_reverse_iterator(marked), order.rend(), 1);
    // Starts one past her, towards more points, so the numbers fall as the rows climb.
    numberFrom(std::next(marked), order.end(), -1);
}

// Jumps to her row without animation, for a board that has just been drawn.
void ArenaRatingPanel::ScroolToPlayer() {
    _scrollTarget = PlayerContentHeight();
    SetContentHeight(_scrollTarget);
}

void ArenaRatingPanel::ScroolToPlayerSmooth(int rank) {
    _isSmooth = true;
    // Brings the list to rest one step short of where `ScroolToPlayer` would put it: with a shift
    // of 100 and position 5, at 400 and not 500. `SortHeroesDashboard` sets the position afresh
    // before each call, so the steps do not add up.
    --_currentPositionPlayer;
    _scrollTarget = PlayerContentHeight();
    _infoHeroDashboardPanel->SetNumberDashboard(rank);
    if (_arenaAnchorRaiting && _currentSmoothDashboard) {
        // It lands where her new row will stand once the list has come to rest beneath it.
        const Vec2 at = _arenaAnchorRaiting->AnchoredPosition();
        // A flight still running from an earlier move is ended first, so that two tweens do not
        // pull the anchor to different heights.
        _anchorMove.Kill();
        _anchorMove =
            TweenAnchoredPosition(_arenaAnchorRaiting, {at.x, RowHeightInView(*_currentSmoothDashboard, _scrollTarget)},
                                  SCROLL_SECONDS)
                .WithEase(Ease::Linear);
    }
}

void ArenaRatingPanel::SetContentHeight(float height) {
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, height});
}

float ArenaRatingPanel::PlayerContentHeight() const {
    const float scrolled = _arenaConfig->LeagueShift() * static_cast<float>(_currentPositionPlayer);
    if (_currentIndexPlayer > VIEW_TOP) return scrolled;
    // The view holds six rows, and league lines above her push her lower: a high rank can stand below its bottom, the
    // seventh always does. Then the list scrolls as for any other.
    if (_markedRow && DepthInList(*_markedRow) + Rect::Of(_markedRow->Owner()).Size().y > ViewHeight()) {
        // Her position can be negative after the offset, and the list must not be pulled down
        // below its top.
        return std::max(0.0f, scrolled);
    }
    return 0;
}

float ArenaRatingPanel::DepthInList(const InfoHeroDashboardPanel& row) const {
    // The sibling order may have just changed, and row positions are right only after the layout
    // has run.
    Layout::ArrangeAll();
    const Rect& rect = Rect::Of(row.Owner());
    // Local y grows upwards and the list's top is at 0, so depth is the negated height of the
    // row's top edge. A row at y = -250 whose area reaches 50 above that has its top at -200, a
    // depth of 200.
    return -(row.Owner().LocalPosition().y + rect.LocalArea().max.y);
}

float ArenaRatingPanel::ViewHeight() const {
    // The content's parent serves as the window onto the list, so the content must have one.
    return Rect::Of(*_content->Owner().Parent()).Size().y;
}

float ArenaRatingPanel::RowHeightInView(const InfoHeroDashboardPanel& row, float contentHeight) const {
    const float bottomInList = DepthInList(row) + Rect::Of(row.Owner()).Size().y;
    // Scrolling lifts the row by `contentHeight`. In a view of 600, a row whose bottom is 650 down
    // the list stands at 600 - 650 + 200 = 150 when the list is at 200.
    return ViewHeight() - bottomInList + contentHeight;
}

void ArenaRatingPanel::UnaccountedPoints_OnChanged(int points) {
    if (points < 0) isDown = true;
    // Both her entry and her row must be found before any points are changed.
    const int player = IndexOfPlayer(_infoHeroLists, _arenaConfig->NamePlayer());
    if (player < 0) return;
    const auto playerRow = std::ranges::find_if(
        _infoHeroDashboardLists, [&](const auto& row) { return row && row->GetName() == _arenaConfig->NamePlayer(); });
    if (playerRow == _infoHeroDashboardLists.end()) return;

    if (_currentIndexPlayer == 0 && !isDown) {
        (*playerRow)->SetPositionAdd(0, false);
        (*playerRow)->SetPoints(points);
        // Already first and not losing, she cannot change places, so the sort is skipped and the
        // row only shows the gain.
        _currentPointPlayer += points;
        return CompleteSoon(_durationUpdateRaitinig);
    }
    // This reference is to a slot in the vector, not to her: after the sort the slot may hold
    // somebody else. All that is needed from it is therefore read before `SortHeroes`.
    InfoHeroData& entry = _infoHeroLists[static_cast<std::size_t>(player)];
    const int oldPoints = entry.Point;
    entry.Point = oldPoints + points;
    _currentPointPlayer = entry.Point;
    SortHeroes(_infoHeroLists);
    // Stores the new rank and keeps the old one for comparison. If they match, the row stays where
    // it is and only its points change.
    const int before = std::exchange(_currentIndexPlayer, IndexOfPlayer(_infoHeroLists, _arenaConfig->NamePlayer()));
    if (before == _currentIndexPlayer) {
        (*playerRow)->SetPositionAdd(0, isDown);
        (*playerRow)->SetPoints(points);
        return CompleteSoon(_durationUpdateRaitinig);
    }
    MovePlayerRow(before, oldPoints, oldPoints + points);
}

// Swaps her row for a copy that carries the new points and rank. The list itself is sorted and
// scrolled only when the timer below fires.
void ArenaRatingPanel::MovePlayerRow(int oldIndex, int oldPoints, int newPoints) {
    const std::string& namePlayer = _arenaConfig->NamePlayer();
    const auto found = std::ranges::find_if(_infoHeroDashboardLists,
                                            [&](const auto& row) { return row && row->GetName() == namePlayer; });
    if (found == _infoHeroDashboardLists.end()) return;
    // A copy of the handle, as the rows below may change the list it stands in.
    const Ref<InfoHeroDashboardPanel> moved = *found;  // NOLINT(performance-unnecessary-copy-initialization)
    const std::string localizedName = _playerLocalizedName.IsSet() ? _playerLocalizedName.ToString() : namePlayer;

    const auto copy = Instantiate(_pfArenaRaiting, {.parent = _content->Owner()})->Get<InfoHeroDashboardPanel>();
    copy->Owner().SetSiblingIndex(static_cast<int>(_infoHeroDashboardLists.size()));
    // The copy gets the new index, while the other rows keep those they were drawn with. Climbing
    // from 5 to draw level with index 3, she becomes 3 too, and the order in the list has to
    // settle the tie.
    copy->Init(namePlayer, moved->Points() + (newPoints - oldPoints), _currentIndexPlayer, true, localizedName);
    copy->SetName(InfoHeroDashboardPanel::COPY);
    copy->HideArrow();
    // Holds the place without being seen until the anchor has landed, when `Update` has it shown.
    copy->HideDashboard();
    _currentSmoothDashboard = copy;

    // Her row lifts from where it stands, and waits there for the list to make room.
    const float liftedAt = RowHeightInView(*moved, _content->AnchoredPosition().y);
    _infoHeroDashboardPanel->DeletePanelInfo();
    moved->HideDashboard();
    _infoHeroDashboardPanel->SetParam(*moved);
    // Takes the new total, whereas `SetPoints` in the handler above is given the change.
    moved->SetPointsNew(newPoints);
    if (_arenaAnchorAnimator) _arenaAnchorAnimator->SetTrigger("Up");
    if (_arenaAnchorRaiting) {
        _arenaAnchorRaiting->SetAnchoredPosition({_arenaAnchorRaiting->AnchoredPosition().x, liftedAt});
    }
    Setleague(*copy, true);
    // Of equal points, the row that comes first in the list stands lower. She ranks below those she falls level with,
    // and above those she climbs level with.
    if (newPoints < oldPoints) {
        // League lines come first in the list, so the copy goes in front of the first hero, which
        // puts it lowest among rows of the same points and index.
        const auto firstEntry =
            std::ranges::find_if(_infoHeroDashboardLists, [](const auto& row) { return !row->IsRanking(); });
        _infoHeroDashboardLists.insert(firstEntry, copy);
    } else {
        _infoHeroDashboardLists.push_back(copy);
    }
    moved->SetPositionAdd(PlacesMoved(oldIndex, _currentIndexPlayer), isDown);
    // Only the list lets go of the old row here. The timer holds its own handle and destroys the
    // object later.
    std::erase(_infoHeroDashboardLists, moved);

    FunctionTimer::Create(GetScene(),
                          WhileAlive(*this,
                                     [this, moved] {
                                         // Gone from the list before it is laid out again.
                                         if (moved) moved->Owner().SetActive(false);
                                         // Must come before the scroll: it sets `_newIndexPlayer`,
                                         // the position and the marked row for the copy.
                                         SortHeroesDashboard();
                                         if (moved) moved->Owner().Destroy();
                                         ScroolToPlayerSmooth(_newIndexPlayer);
                                     }),
                          _durationUpdateRaitinig);
}

// Raises the completion event after a wait when her row has no move to make, so listeners hear of
// these changes too.
void ArenaRatingPanel::CompleteSoon(float seconds) {
    FunctionTimer::Create(GetScene(), WhileAlive(*this, [this] { OnCompleteDashboard(); }), seconds);
}

// Stamps the board with the current time, from which the next load counts the absence. The heroes
// must already be in saved order, as nothing is rearranged here.
void ArenaRatingPanel::Write(const std::vector<InfoHeroData>& heroes) const {
    Serializer::Save(ARENA_SAVE,
                     ArenaRatingData{.LeagueNumber = 0, .LastSaveDashboard = Time::Wall(), .InfoHeroDatas = heroes});
}

// Empty when the store has no items, so callers must check before picking from it.
std::vector<std::string> ArenaRatingPanel::SkinIds() const {
    std::vector<std::string> ids;
    for (const auto& item : AllStoreItems()) ids.push_back(item->Id());
    return ids;
}
