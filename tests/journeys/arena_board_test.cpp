#include "gym/battles/arena_board.h"

#include <array>
#include <functional>
#include <map>

#include "engine/assets/template.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "foundation/saves/serializer.h"
#include "gym/battles/arena_rating_panel.h"
#include "gym/battles/info_hero_dashboard_panel.h"
#include "gym/location/location_events.h"
#include "support/gym_test.h"

using namespace engine;
using testing::IsEmpty;

namespace {

constexpr int PLAYERS = 30;
/// The shipped leagues begin at 0, 400, 900, 1500, 2100, 2700 and 3300 points.
constexpr int TOP_POINTS = 3500;
constexpr int POINTS_APART = 110;

/// A full board of opponents 110 points apart, the first with `top`, and her between two of them, so that she is
/// `rank`.
std::vector<InfoHeroData> FullBoard(int rank, int top = TOP_POINTS) {
    std::vector<InfoHeroData> heroes;
    for (int index = 0; index < PLAYERS - 1; ++index) {
        if (index == rank - 1) heroes.push_back({"PLAYER", top - index * POINTS_APART + POINTS_APART / 2, ""});
        heroes.push_back({"Rival" + std::to_string(index), top - index * POINTS_APART, "Enemy_1"});
    }
    if (rank == PLAYERS) heroes.push_back({"PLAYER", top - (PLAYERS - 1) * POINTS_APART, ""});
    return heroes;
}

/// The points that make her `rank` on that board.
int PointsAt(int rank, int top = TOP_POINTS) {
    return rank == PLAYERS ? top - (PLAYERS - 1) * POINTS_APART : top - (rank - 1) * POINTS_APART + POINTS_APART / 2;
}

class ArenaBoardJourney : public GymTest {
protected:
    void SetUp() override {
        GymTest::SetUp();
        EnterWith(8);
    }

    /// Opens the board in the gym on a board saved a moment ago.
    Ref<ArenaRatingPanel> Show(const std::vector<InfoHeroData>& heroes, double secondsAway = 0) {
        Save(heroes, secondsAway);
        return Reopen();
    }

    /// Saves a board, with no points pending.
    static void Save(const std::vector<InfoHeroData>& heroes, double secondsAway = 0) {
        Saves::UnaccountedPoints.SetValue(0);
        Serializer::Save(
            ArenaRatingPanel::ARENA_SAVE,
            ArenaRatingData{.LastSaveDashboard = AddSeconds(Time::Wall(), -secondsAway), .InfoHeroDatas = heroes});
    }

    Ref<ArenaRatingPanel> Reopen() {
        const Ref<ArenaRatingPanel> board = Open();
        Step(2);
        return board;
    }

    /// Opens the gym's board again, and returns before its first frame.
    Ref<ArenaRatingPanel> Open() {
        LocationEvents::OnClosePanelLocation();
        if (newBoard) newBoard->Destroy();
        Step();
        LocationEvents::OnOpenPanelLocation(PanelLocation::Raiting);
        return Scenes::Find<ArenaRatingPanel>();
    }

    /// A board shown for the first time, as a battle's result panel shows one, or the gym just loaded; before its
    /// first frame.
    Ref<ArenaRatingPanel> OpenNew() {
        LocationEvents::OnClosePanelLocation();
        if (newBoard) newBoard->Destroy();
        Step();
        newBoard = Instantiate(Assets::Load<Template>("ui/gym/arena"), {Scenes::Find<UILocation>()->Owner()});
        return newBoard->GetInChildren<ArenaRatingPanel>();
    }

    /// The least share of her row inside the view, on frames of `frame` seconds for `seconds` or until `done`. Her
    /// row is the one in the list, or the one lifted from it during a move, whichever is shown; both while one fades
    /// into the other.
    float LeastInView(
        const ArenaRatingPanel& board, double frame, double seconds,
        const std::function<bool()>& done = [] { return false; }) {
        float least = 1;
        for (const float end = Time::Now() + static_cast<float>(seconds); Time::Now() < end && !done();) {
            StepOnce(frame);
            least = std::min(least, HerShareInView(board));
        }
        return least;
    }

    static float HerShareInView(const ArenaRatingPanel& board) {
        const Object& view = *board.Owner().Find("View");
        std::vector<Ref<Object>> hers{board.Owner().Find("View/Floating")};
        for (const auto& row : board.Owner().GetAllInChildren<InfoHeroDashboardPanel>()) {
            if (row->GetName() == "PLAYER" || row->GetName() == InfoHeroDashboardPanel::COPY) {
                hers.push_back(row->Owner());
            }
        }
        float least = 1;
        bool isShown = false;
        for (const Ref<Object>& row : hers) {
            if (!row->IsActiveInHierarchy() || AlphaOf(*row) == 0) continue;
            isShown = true;
            const float top = TopOf(*row).y;
            const float bottom = BottomOf(*row).y;
            const float inside = std::min(top, TopOf(view).y) - std::max(bottom, BottomOf(view).y);
            least = std::min(least, std::max(0.0f, inside) / (top - bottom));
        }
        return isShown ? least : 0;
    }

    /// With the groups above it.
    static float AlphaOf(const Object& object) {
        float alpha = 1;
        for (const Object* each = &object; each; each = each->Parent().Get()) {
            if (const Ref<CanvasGroup> group = each->Get<CanvasGroup>()) alpha *= group->Alpha();
        }
        return alpha;
    }

    Ref<Object> newBoard;

    /// The points of each entry in view.
    static std::map<std::string, int> PointsShown() {
        std::map<std::string, int> shown;
        for (const auto& row : Scenes::FindAll<InfoHeroDashboardPanel>()) {
            if (!row->IsRanking() && !row->GetName().empty()) shown[row->GetName()] = row->Points();
        }
        return shown;
    }

    bool complete = false;

    static std::string Place(const Object& row) {
        const Ref<Object> place = row.Find("Info/Place");
        return place ? place->Get<Text>()->GetText() : "";
    }

    static Vec2 BottomOf(const Object& object) {
        const Rect& rect = Rect::Of(const_cast<Object&>(object));
        return rect.ToScreen({0, rect.LocalArea().min.y});
    }

    static Vec2 TopOf(const Object& object) {
        const Rect& rect = Rect::Of(const_cast<Object&>(object));
        return rect.ToScreen({0, rect.LocalArea().max.y});
    }

    /// Who stands at each place that a row in the list reads.
    static std::map<int, std::string> NamesByPlace(const ArenaRatingPanel& board) {
        std::map<int, std::string> names;
        for (const auto& row : Scenes::FindAll<InfoHeroDashboardPanel>()) {
            if (row->IsRanking() || row->Owner().Parent() != board.Owner().Find("View/Content")) continue;
            names[std::stoi(Place(row->Owner()).substr(1))] = row->GetName();
        }
        return names;
    }

    /// The places that the rows in view show, from the top down, league lines left out.
    static std::vector<int> PlacesInView(const ArenaRatingPanel& board) {
        const Rect& view = Rect::Of(*board.Owner().Find("View"));
        std::vector<std::pair<float, int>> shown;
        for (const auto& row : Scenes::FindAll<InfoHeroDashboardPanel>()) {
            if (row->IsRanking() || row->Owner().Parent() != board.Owner().Find("View/Content")) continue;
            if (!view.ContainsScreenPoint(Rect::Of(row->Owner()).ScreenCenter())) continue;
            if (row->Owner().Get<CanvasGroup>()->Alpha() == 0) continue;
            shown.emplace_back(-Rect::Of(row->Owner()).ScreenCenter().y, std::stoi(Place(row->Owner()).substr(1)));
        }
        std::ranges::sort(shown);
        std::vector<int> places;
        for (const auto& [height, place] : shown) places.push_back(place);
        return places;
    }
};

TEST_F(ArenaBoardJourney, HerRowLandsOnItsNewPlaceWithItsNewRankAllOverAFullBoard) {
    struct Move {
        int from, to;
        const char* where;
    };
    for (const Move& move : {
             Move{30, 29, "from the bottom"},
             Move{30, 27, "from the bottom over the silver line"},
             Move{16, 15, "in the middle"},
             Move{16, 11, "in the middle over the ruby line"},
             Move{9, 8, "one below the seventh"},
             Move{8, 7, "into the seventh, with the diamond line above"},
             Move{12, 5, "from the scrolled list to its top"},
             Move{4, 2, "at the top"},
             Move{2, 1, "to the first place"},
             Move{1, 3, "down from the first place over the diamond line"},
             Move{15, 18, "down in the middle"},
             Move{7, 9, "down out of the top"},
             Move{28, 30, "down to the bottom over the silver line"},
         }) {
        SCOPED_TRACE(std::to_string(move.from) + " to " + std::to_string(move.to) + ", " + move.where);
        const Ref<ArenaRatingPanel> board = Show(FullBoard(move.from));
        ASSERT_EQ(board->CurrentIndexPlayer() + 1, move.from);
        const std::vector<int> before = PlacesInView(*board);
        ASSERT_FALSE(before.empty());
        for (std::size_t each = 1; each < before.size(); ++each) {
            EXPECT_EQ(before[each], before[each - 1] + 1) << "no place is skipped at a league line";
        }

        complete = false;
        board->OnCompleteDashboard.Add([this] { complete = true; });
        const Ref<Object> floating = board->Owner().Find("View/Floating");
        // Level with the last rival she climbs to, who ranks below her then, or with the first she falls to, who
        // ranks above.
        const int target = move.to < move.from  ? TOP_POINTS - (move.to - 1) * POINTS_APART
                           : move.to == PLAYERS ? PointsAt(PLAYERS)
                                                : TOP_POINTS - (move.to - 2) * POINTS_APART;
        Saves::UnaccountedPoints.SetValue(target - PointsAt(move.from));
        const float start = Time::Now();
        float settledSince = -1;
        Vec2 last = BottomOf(*floating);
        while (!complete) {
            ASSERT_LT(Time::Now() - start, 20) << "the move never ended";
            Step();
            const Vec2 now = BottomOf(*floating);
            if (glm::distance(now, last) > 0.5f) settledSince = -1;
            if (settledSince < 0) settledSince = Time::Now();
            last = now;
        }
        ASSERT_EQ(board->CurrentIndexPlayer() + 1, move.to);
        const Ref<Object> copy = [&]() -> Ref<Object> {
            for (const auto& row : Scenes::FindAll<InfoHeroDashboardPanel>()) {
                if (row->GetName() == InfoHeroDashboardPanel::COPY) return row->Owner();
            }
            return Ref<Object>();
        }();
        ASSERT_TRUE(copy);
        const std::string rank = "#" + std::to_string(move.to);
        EXPECT_EQ(Place(*copy), rank);
        EXPECT_EQ(Place(*floating->Find("Row")), rank) << "the row that moved reads her new rank";
        EXPECT_EQ(floating->Find("Row/Info/Moved")->Get<Text>()->GetText(),
                  (move.to < move.from ? "+" : "-") + std::to_string(std::abs(move.to - move.from)));
        EXPECT_THAT(BottomOf(*floating), IsNear(BottomOf(*copy), 3)) << "it lands on her new row";
        const Rect& view = Rect::Of(*board->Owner().Find("View"));
        EXPECT_TRUE(view.ContainsScreenPoint(TopOf(*copy) - Vec2(0, 2)) &&
                    view.ContainsScreenPoint(BottomOf(*copy) + Vec2(0, 2)))
            << "in view";
        EXPECT_GE(Time::Now() - settledSince, 1) << "long enough at rest to be read";

        const std::vector<int> after = PlacesInView(*board);
        for (std::size_t each = 1; each < after.size(); ++each) EXPECT_EQ(after[each], after[each - 1] + 1);
    }
}

TEST_F(ArenaBoardJourney, TheRowsWordsStayInsideTheCardWhetherLiftedOrResting) {
    // Rows scroll out of the view at its top and bottom, but never out of its sides.
    // The farthest that each text reaches past the card's side, in units of the screen's width of 1080, and what it
    // read then.
    std::map<std::string, std::pair<float, std::string>> cut;
    for (const glm::ivec2 pixels :
         {glm::ivec2(540, 960), glm::ivec2(540, 1260), glm::ivec2(720, 960), glm::ivec2(360, 640)}) {
        Screen::SetDevicePixels(pixels);
        // Lifted, her row reads the place it left and then the place it reaches: every place, from both.
        for (int from = 1; from <= PLAYERS; ++from) {
            const int to = from == 1 ? 2 : from - 1;
            Save(FullBoard(from));
            const Ref<ArenaRatingPanel> board = OpenNew();
            complete = false;
            board->OnCompleteDashboard.Add([this] { complete = true; });
            Step();
            Saves::UnaccountedPoints.SetValue(PointsAt(to) - PointsAt(from));
            const Rect& view = Rect::Of(*board->Owner().Find("View"));
            const float left = view.ToScreen(view.LocalArea().min).x;
            const float right = view.ToScreen(view.LocalArea().max).x;
            const auto expectInside = [&](const char* rows) {
                for (const Ref<Text>& text : board->Owner().Find("View")->Find(rows)->GetAllInChildren<Text>()) {
                    if (text->GetText().empty() || AlphaOf(text->Owner()) == 0) continue;
                    const Area painted = text->PaintedArea();
                    const float past = std::max(left - text->GetRect().ToScreen(painted.min).x,
                                                text->GetRect().ToScreen(painted.max).x - right);
                    if (past <= 0) continue;
                    auto& [most, shown] =
                        cut[fmt::format("{}x{} {} {}", pixels.x, pixels.y, rows, text->Owner().Name())];
                    if (past > most) std::tie(most, shown) = std::pair(past, text->GetText());
                }
            };
            for (const float end = Time::Now() + 20; !complete && Time::Now() < end;) {
                Step();
                expectInside("Floating");
            }
            ASSERT_TRUE(complete) << from << " to " << to;
            expectInside("Content");
        }
    }
    EXPECT_THAT(cut, IsEmpty());
}

TEST_F(ArenaBoardJourney, LevelWithARivalSheStandsWhereHerPlaceSays) {
    for (const int rank : {2, 8, 16}) {
        for (const bool isSavedFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << "level with the rival above, at " << rank
                                            << (isSavedFirst ? ", saved before him" : ", saved after him"));
            std::vector<InfoHeroData> heroes = FullBoard(rank);
            const auto her = heroes.begin() + (rank - 1);
            her->Point = std::prev(her)->Point;
            if (isSavedFirst) std::iter_swap(her, std::prev(her));
            const Ref<ArenaRatingPanel> board = Show(heroes);

            const std::vector<int> places = PlacesInView(*board);
            ASSERT_FALSE(places.empty());
            for (std::size_t each = 1; each < places.size(); ++each) EXPECT_EQ(places[each], places[each - 1] + 1);
            if (board->CurrentIndexPlayer() <= 2) EXPECT_EQ(places.front(), 1);
            SortHeroes(heroes);
            for (const auto& [place, name] : NamesByPlace(*board)) {
                if (place < 1 || place > PLAYERS) {
                    ADD_FAILURE() << "a row reads #" << place;
                    continue;
                }
                EXPECT_EQ(name, heroes[static_cast<std::size_t>(place - 1)].NameHero) << "at #" << place;
            }
            // Each showing saves the board: seen again, nobody has changed places.
            const std::map<int, std::string> shown = NamesByPlace(*board);
            for (int again = 0; again < 2; ++again) EXPECT_EQ(NamesByPlace(*Reopen()), shown);
        }
    }
}

TEST_F(ArenaBoardJourney, ALeaguesLineStandsBelowThoseLevelWithIt) {
    // A line marks where its league begins: who has its points is in the league, and stands above it. On a full board
    // Rival12 and Rival13 stand at 2180 and 2070 points, about the ruby line at 2100.
    constexpr int RUBY = 2100;
    const auto heightOf = [](const ArenaRatingPanel& board, const std::string& name) {
        for (const auto& row : board.Owner().GetAllInChildren<InfoHeroDashboardPanel>()) {
            if (row->GetName() == name && row->Owner().Parent() == board.Owner().Find("View/Content")) {
                return Rect::Of(row->Owner()).ScreenCenter().y;
            }
        }
        ADD_FAILURE() << "no row of " << name;
        return 0.0f;
    };
    const auto lineHeight = [](const ArenaRatingPanel& board) {
        return Rect::Of(*board.Owner().Find("View/Content/Ruby")).ScreenCenter().y;
    };
    // A rival at the league's points, with her above him, or her at them.
    for (const auto& [name, rank] : {std::pair{"Rival12", 10}, std::pair{"PLAYER", 14}}) {
        SCOPED_TRACE(std::string(name) + " has just reached the league");
        std::vector<InfoHeroData> heroes = FullBoard(rank);
        std::ranges::find(heroes, name, &InfoHeroData::NameHero)->Point = RUBY;
        const Ref<ArenaRatingPanel> board = Show(heroes);
        EXPECT_GT(heightOf(*board, name), lineHeight(*board));
        EXPECT_LT(heightOf(*board, "Rival13"), lineHeight(*board));
    }
    {
        SCOPED_TRACE("she climbs to it");
        const Ref<ArenaRatingPanel> board = Show(FullBoard(20));
        complete = false;
        board->OnCompleteDashboard.Add([this] { complete = true; });
        Saves::UnaccountedPoints.SetValue(RUBY - PointsAt(20));
        ASSERT_TRUE(RunUntil([this] { return complete; }, 20));
        ASSERT_EQ(board->CurrentIndexPlayer() + 1, 14);
        EXPECT_GT(heightOf(*board, InfoHeroDashboardPanel::COPY), lineHeight(*board));
        EXPECT_LT(heightOf(*board, "Rival13"), lineHeight(*board));
    }
}

TEST_F(ArenaBoardJourney, HerMoveTakesAsLongAtAnyFrameRate) {
    std::vector<double> seconds;
    for (const double frame : {1.0 / 15, 1.0 / 60, 1.0 / 144}) {
        const Ref<ArenaRatingPanel> board = Show(FullBoard(16));
        complete = false;
        board->OnCompleteDashboard.Add([this] { complete = true; });
        Saves::UnaccountedPoints.SetValue(TOP_POINTS - 14 * POINTS_APART - PointsAt(16));
        const float start = Time::Now();
        while (!complete && Time::Now() - start < 20) StepOnce(frame);
        ASSERT_TRUE(complete);
        seconds.push_back(Time::Now() - start);
    }
    EXPECT_NEAR(seconds[0], seconds[1], 0.15);
    EXPECT_NEAR(seconds[2], seconds[1], 0.15);
}

TEST_F(ArenaBoardJourney, TheGamesHerRivalsPlayedWhileSheWasAwayAreKept) {
    Show(FullBoard(20), 2 * 3600);
    const std::map<std::string, int> played = PointsShown();
    ASSERT_EQ(played.size(), 20u);
    int changed = 0;
    for (const InfoHeroData& hero : FullBoard(20)) {
        if (played.contains(hero.NameHero) && played.at(hero.NameHero) != hero.Point) ++changed;
    }
    EXPECT_GT(changed, 5) << "they played";

    Reopen();
    EXPECT_EQ(PointsShown(), played) << "and the board shows their games again, without playing them twice";
    const auto saved = Serializer::Load<ArenaRatingData>(ArenaRatingPanel::ARENA_SAVE);
    ASSERT_TRUE(saved);
    for (const InfoHeroData& hero : saved->InfoHeroDatas) {
        if (played.contains(hero.NameHero)) EXPECT_EQ(hero.Point, played.at(hero.NameHero)) << hero.NameHero;
    }
}

/// Her row may be cut by the view's edge, but never by more than a quarter.
constexpr float LEAST_SHARE_IN_VIEW = 0.75f;
constexpr double SECONDS_LOOKED_AT = 1;
constexpr std::array FRAMES{1.0 / 15, 1.0 / 60, 1.0 / 144};

/// A full board, and the ranks walked on it.
struct Board {
    int top;
    int lastRank;
};

/// The shipped leagues begin 400 to 600 points apart, so a league line stands next to her at about every fifth place,
/// and above the seventh place, where the list begins to scroll, stand none, one or two. On the first board the lines
/// stand next to the places 3, 9, 14, 20, 25 and 30, and it is walked whole. The others move the leader so that over
/// them a line stands next to each of the first nine places, and two above the seventh on one; on the last none
/// stands among the first fifteen. Below the ninth the lines change nothing.
constexpr std::array BOARDS{Board{TOP_POINTS, PLAYERS},
                            Board{TOP_POINTS - POINTS_APART / 2, 9},
                            Board{3240, 9},
                            Board{3300, 9},
                            Board{3520, 9},
                            Board{3630, 9},
                            Board{5000, 9}};

std::string MoveName(int from, int to, int top, double frame) {
    return fmt::format("{} to {}, the leader at {} points, at {:.0f} frames a second", from, to, top, 1 / frame);
}

TEST_F(ArenaBoardJourney, HerRowStaysInViewThroughEveryMoveAndEveryShowingAfterIt) {
    // The result panel hands the board the battle's points this long after the board is drawn.
    constexpr double BEFORE_THE_POINTS = 0.45;
    std::vector<std::string> hidden;
    int moves = 0;
    for (const auto [top, lastRank] : BOARDS) {
        for (int from = 1; from <= lastRank; ++from) {
            for (const int to : {from - 1, from + 1}) {
                if (to < 1 || to > PLAYERS) continue;
                const double frame = FRAMES[static_cast<std::size_t>(moves++) % FRAMES.size()];
                const std::string move = MoveName(from, to, top, frame);
                const auto expectInView = [&](const std::string& where, float share) {
                    if (share < LEAST_SHARE_IN_VIEW) {
                        hidden.push_back(fmt::format("{}: {:.0f} % {}", move, share * 100, where));
                    }
                };
                SCOPED_TRACE(move);

                Save(FullBoard(from, top));
                Ref<ArenaRatingPanel> board = OpenNew();
                ASSERT_EQ(board->CurrentIndexPlayer() + 1, from);
                complete = false;
                board->OnCompleteDashboard.Add([this] { complete = true; });
                float share = LeastInView(*board, frame, BEFORE_THE_POINTS);
                Saves::UnaccountedPoints.SetValue(PointsAt(to, top) - PointsAt(from, top));
                share = std::min(share, LeastInView(*board, frame, 20, [this] { return complete; }));
                ASSERT_TRUE(complete);
                ASSERT_EQ(board->CurrentIndexPlayer() + 1, to);
                expectInView("on the result board", share);

                board = OpenNew();
                ASSERT_EQ(board->CurrentIndexPlayer() + 1, to) << "the battle's points are counted";
                expectInView("on the gym's board opened next", LeastInView(*board, frame, SECONDS_LOOKED_AT));

                clock.ShiftWall(2 * 3600);
                board = Open();
                expectInView("after two hours away, at " + std::to_string(board->CurrentIndexPlayer() + 1),
                             LeastInView(*board, frame, SECONDS_LOOKED_AT));
            }
        }
    }
    EXPECT_THAT(hidden, IsEmpty());
}

TEST_F(ArenaBoardJourney, AfterARelaunchHerRowIsInViewAtEveryRank) {
    std::vector<std::string> hidden;
    // A relaunch takes long: the other boards' first nine places are shown as they are after one, the first time, in
    // the test above.
    for (int rank = 1; rank <= PLAYERS; ++rank) {
        const double frame = FRAMES[static_cast<std::size_t>(rank) % FRAMES.size()];
        Save(FullBoard(rank));
        RelaunchAndEnter();
        const Ref<ArenaRatingPanel> board = Open();
        ASSERT_EQ(board->CurrentIndexPlayer() + 1, rank);
        const float share = LeastInView(*board, frame, SECONDS_LOOKED_AT);
        if (share < LEAST_SHARE_IN_VIEW) {
            hidden.push_back(fmt::format("{}: {:.0f} %", MoveName(rank, rank, TOP_POINTS, frame), share * 100));
        }
    }
    EXPECT_THAT(hidden, IsEmpty());
}

}  // namespace
