#include "gym/battles/arena_board.h"

#include <map>

#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "foundation/saves/serializer.h"
#include "gym/battles/arena_rating_panel.h"
#include "gym/location/location_events.h"
#include "support/gym_test.h"

using namespace engine;

namespace {

constexpr int PLAYERS = 30;
/// The shipped leagues begin at 0, 400, 900, 1500, 2100, 2700 and 3300 points.
constexpr int TOP_POINTS = 3500;
constexpr int POINTS_APART = 110;

/// A full board of opponents 110 points apart, with her between two of them, so that she is `rank`.
std::vector<InfoHeroData> FullBoard(int rank) {
    std::vector<InfoHeroData> heroes;
    for (int index = 0; index < PLAYERS - 1; ++index) {
        if (index == rank - 1) heroes.push_back({"PLAYER", TOP_POINTS - index * POINTS_APART + POINTS_APART / 2, ""});
        heroes.push_back({"Rival" + std::to_string(index), TOP_POINTS - index * POINTS_APART, "Enemy_1"});
    }
    if (rank == PLAYERS) heroes.push_back({"PLAYER", TOP_POINTS - (PLAYERS - 1) * POINTS_APART, ""});
    return heroes;
}

/// The points that make her `rank` on that board.
int PointsAt(int rank) {
    return rank == PLAYERS ? TOP_POINTS - (PLAYERS - 1) * POINTS_APART
                           : TOP_POINTS - (rank - 1) * POINTS_APART + POINTS_APART / 2;
}

class ArenaBoardJourney : public GymTest {
protected:
    void SetUp() override {
        GymTest::SetUp();
        EnterWith(8);
    }

    /// Opens the board in the gym on a board saved a moment ago.
    Ref<ArenaRatingPanel> Show(const std::vector<InfoHeroData>& heroes, double secondsAway = 0) {
        Saves::UnaccountedPoints.SetValue(0);
        Serializer::Save(
            ArenaRatingPanel::ARENA_SAVE,
            ArenaRatingData{.LastSaveDashboard = AddSeconds(Time::Wall(), -secondsAway), .InfoHeroDatas = heroes});
        return Reopen();
    }

    Ref<ArenaRatingPanel> Reopen() {
        LocationEvents::OnClosePanelLocation();
        Step();
        LocationEvents::OnOpenPanelLocation(PanelLocation::Raiting);
        Step(2);
        return Scenes::Find<ArenaRatingPanel>();
    }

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

}  // namespace
