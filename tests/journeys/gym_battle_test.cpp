/*
 * Plays the gym's battles from end to end: the offer and its energy, the fight in its own scene,
 * the result screen, and the points on the rating board. State passes between the scenes through
 * saved values and files, so tests prepare those before entering and read them back afterwards.
 * The gym visitor walks and taps in the gym, while the bot plays the runner and waits through the
 * fights. Entering, leaving and fighting load and unload scenes, so objects are looked up again
 * after each change. Relaunches check that energy and points survive without being counted twice.
 */
#include <fstream>

#include "engine/storage/data_folder.h"
#include "engine/ui/text.h"
#include "foundation/saves/serializer.h"
#include "foundation/settings/name_enemy.h"
#include "gym/battles/arena_board.h"
#include "gym/battles/arena_rating_panel.h"
#include "gym/battles/battle_panel.h"
#include "gym/battles/energy_counter.h"
#include "gym/battles/mini_game_results.h"
#include "gym/location/dashboard_trigger.h"
#include "gym/location/location_events.h"
#include "gym/simulation/game_handle_meta.h"
#include "gym/staff/camera_tutorial_meta.h"
#include "gym/staff/hero_stations.h"
#include "platform/desktop/desktop_mediation.h"
#include "platform/services.h"
#include "runner/battle/fight_shimrea_mini_game_system.h"
#include "runner/battle/fight_shimrea_panel.h"
#include "runner/levels/level_manager.h"
#include "support/gym_test.h"
#include "support/journal_reader.h"

using namespace engine;
using bot::GymVisitor;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

class GymBattleJourney : public GymTest {
protected:
    /// In a gym whose battle zone is open, with this much energy saved a moment ago.
    void EnterWithEnergy(int energy) {
        Saves::BuildTutorialMiniGame.SetValue(BattleStep::DONE);
        // Saved before the gym is entered, so that its counter starts from this amount. The
        // present time as the stamp means that no energy is owed for time away.
        Serializer::Save(EnergyCounter::DATA_SAVE, EnergyInfo{energy, Time::Wall()});
        EnterWith(8);
    }

    // Looks the counter up on each call, because it goes and comes with the gym's scene; the gym
    // must be open.
    static int Energy() { return Scenes::Find<EnergyCounter>()->GetEnergy(); }
    /// Empty for a text of the battle screen's fighter cards that is hidden.
    static std::string CardText(std::string_view path) {
        const Ref<Object> found = FightShimreaPanel::Instance()->Owner().Find("Head")->Find(path);
        return found && found->IsActiveInHierarchy() ? found->Get<Text>()->GetText() : "";
    }
    static Ref<BattlePanel> Offer() { return Scenes::Find<BattlePanel>(); }

    /// Opens the offer as it is with this much energy, and lets it settle.
    void OpenOfferWithEnergy(int energy) {
        Launch();
        EnterWithEnergy(energy);
        ASSERT_TRUE(gym.WalkInto(*Scenes::Find<BattleInfoTrigger>()));
        ASSERT_TRUE(RunUntil([] { return Offer()->CurretnState() == "Show"; }));
        RunFor(1);
    }

    /// Every text shown on the offer's card, in every language, with each name that an opponent may have and each
    /// word for how hard she is: no two may touch, and none may spill out of its place. One example of each fault.
    static std::map<std::string, std::string> WordsThatTouch() {
        constexpr float LEAST_GAP = 4;
        const Ref<Object> card = Offer()->Owner().Find("Card");
        Text& name = *card->Find("Enemy/Name")->Get<Text>();
        Text& difficulty = *card->Find("Offer/Difficulty")->Get<Text>();
        const auto onScreen = [](const Text& text) {
            const Vec2 a = text.GetRect().ToScreen(text.LinesArea().min);
            const Vec2 b = text.GetRect().ToScreen(text.LinesArea().max);
            // Each area grows by half the gap on every side, so two texts 3 units apart overlap by
            // 1 and count as touching, while a distance of exactly 4 passes. The corners are
            // sorted because converting to the screen may swap which one is lower.
            return Area{glm::min(a, b) - LEAST_GAP / 2, glm::max(a, b) + LEAST_GAP / 2};
        };
        const auto touch = [](const Area& a, const Area& b) {
            return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
        };
        std::map<std::string, std::string> faults;
        // The language and both texts stay as the last pass set them, so nothing that depends on
        // the offer's own words should be read afterwards.
        for (const Language& language : Localization::Languages()) {
            Localization::SetLanguage(language.name);
            for (const char* word : {"arena.easy", "arena.normal", "arena.hard"}) {
                difficulty.SetTerm(LocalizedString(word));
                for (const std::string& each : GameHandleMeta::Instance()->NameConfig()->NameEnemyList()) {
                    name.SetText(each);
                    std::vector<Ref<Text>> shown;
                    // Gathered anew for each combination, since a change of term or name changes
                    // the areas. Empty texts are left out, as they have nothing to collide with.
                    for (const Ref<Text>& text : card->GetAllInChildren<Text>()) {
                        if (!text->GetText().empty()) shown.push_back(text);
                    }
                    for (size_t i = 0; i < shown.size(); ++i) {
                        const std::string one = language.name + " " + shown[i]->Owner().Path();
                        if (shown[i]->Overflows()) faults.try_emplace(one + " spills", shown[i]->GetText());
                        // Starting after i compares each pair once and no text with itself: three
                        // texts give three pairs.
                        for (size_t j = i + 1; j < shown.size(); ++j) {
                            if (!touch(onScreen(*shown[i]), onScreen(*shown[j]))) continue;
                            // The key holds the language and the two places but not the words, so
                            // the first clash is kept as the example and later names add no more
                            // entries for the same fault.
                            faults.try_emplace(one + " and " + shown[j]->Owner().Path(),
                                               shown[i]->GetText() + " | " + shown[j]->GetText());
                        }
                    }
                }
            }
        }
        return faults;
    }

    // Reads the board from its save file, not from the panel on the screen. The result is empty
    // until a board has been saved, so callers that dereference it directly rely on an earlier
    // battle or visit having written one.
    static std::optional<InfoHeroData> PlayerOnBoard() {
        const auto board = Serializer::Load<ArenaRatingData>(ArenaRatingPanel::ARENA_SAVE);
        if (!board) return std::nullopt;
        for (const InfoHeroData& hero : board->InfoHeroDatas) {
            if (hero.NameHero == "PLAYER") return hero;
        }
        return std::nullopt;
    }
};

// Follows the tutorial through its saved step: LOCKED until the machine is built, then SHOW_ZONE
// while the camera turns to the zone, GO_TO_ZONE until a battle is fought, GO_TO_STATIONS, and
// DONE once she stands at the damage station.
TEST_F(GymBattleJourney, TheSeventhMachineOpensTheZoneWhichLeadsToTheStatsStations) {
    Saves::DollarCurrency.SetValue(5000);
    EnterWith(9);
    EXPECT_EQ(Saves::BuildTutorialMiniGame.Value(), BattleStep::LOCKED);
    EXPECT_TRUE(Shown("BattleZone/Closed"));
    EXPECT_FALSE(Shown("BattleZone/Open"));

    ASSERT_TRUE(gym.Build("BenchPress"));
    EXPECT_EQ(Saves::BuildTutorialMiniGame.Value(), BattleStep::SHOW_ZONE);
    ASSERT_TRUE(RunUntil([] { return Scenes::Find<CameraTutorialMeta>()->State() == StateCameraTutorial::MiniGame; }));
    ASSERT_TRUE(RunUntil([] { return Saves::BuildTutorialMiniGame.Value() == BattleStep::GO_TO_ZONE; }));
    EXPECT_TRUE(Shown("BattleZone/Open"));
    EXPECT_FALSE(Shown("BattleZone/Closed"));
    EXPECT_TRUE(Shown("BattleZone/Finger"));
    EXPECT_FALSE(JournalReader().Peek("tutorial_meta").empty());

    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<BattleInfoTrigger>()));
    EXPECT_FALSE(Shown("BattleZone/Finger")) << "she is there";
    // Walking off without a fight leaves the step at GO_TO_ZONE, so the finger must come back.
    ASSERT_TRUE(gym.WalkTo({0, 0, 15}));
    EXPECT_TRUE(Shown("BattleZone/Finger"));
    ASSERT_TRUE(gym.Battle());
    EXPECT_EQ(Saves::BuildTutorialMiniGame.Value(), BattleStep::GO_TO_STATIONS);
    ASSERT_TRUE(RunUntil([] { return Shown("Stations/Middle/Finger") != nullptr; }));
    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<DamageUpdateTrigger>()));
    EXPECT_EQ(Saves::BuildTutorialMiniGame.Value(), BattleStep::DONE);
    EXPECT_FALSE(Shown("Stations/Middle/Finger"));
}

TEST_F(GymBattleJourney, ShortOfEnergyTheOfferCountsDownAndAVideoFillsExactlyTheGap) {
    EnterWithEnergy(4);
    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<BattleInfoTrigger>()));
    RunFor(1);
    EXPECT_FALSE(Shown("Screen/BattleOffer/Card/Offer"));
    EXPECT_EQ(TextAt("Screen/BattleOffer/Card/Energy/Label"), "4/100");
    // Six units at 50 s each, less the time since she came in.
    const auto waitShown = [] {
        // Turns the clock text into seconds: "4:55" gives 4 * 60 + 55 = 295. Without a colon it
        // gives -1, which the checks below reject.
        const std::string text = TextAt("Screen/BattleOffer/Card/Short/Wait/Time");
        const auto colon = text.find(':');
        return colon == std::string::npos ? -1
                                          : std::stoi(text.substr(0, colon)) * 60 + std::stoi(text.substr(colon + 1));
    };
    const int before = waitShown();
    EXPECT_NEAR(before, Scenes::Find<EnergyCounter>()->CheckEnergyTime(10), 1);
    // Six units take 300 s, so over 270 means that less than 30 s have gone by. With the 20 s that
    // follow, less than 50 s have passed, so no unit has come back and six are still missing
    // below.
    EXPECT_GT(before, 270);
    RunFor(20);
    EXPECT_NEAR(waitShown(), before - 20, 1);
    EXPECT_EQ(TextAt("Screen/BattleOffer/Card/Short/Missing"), "6 energy short");

    ASSERT_TRUE(gym.Tap("Refill"));
    EXPECT_EQ(Energy(), 10) << "what the battle costs, and no more";
    EXPECT_TRUE(Shown("Screen/BattleOffer/Card/Offer"));
    // The fight runs in another scene and takes its opponent from this file, so the file has to
    // agree with what the card shows.
    const auto saved = Serializer::Load<BattleInfoScene>(BattleInfoScene::FILE_NAME);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->NameEnemy, Offer()->Offer().NameEnemy);
    EXPECT_NE(saved->SkinEnemy, Saves::SelectedStoreItem.Value());
    EXPECT_EQ(TextAt("Screen/BattleOffer/Card/Enemy/Health/Value"), std::to_string(saved->HealthEnemy));
    EXPECT_FALSE(TextAt("Screen/BattleOffer/Card/Offer/Difficulty").empty());
}

TEST_F(GymBattleJourney, EnergyThatCameBackDuringTheVideoIsKept) {
    EnterWithEnergy(4);
    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<BattleInfoTrigger>()));
    ASSERT_TRUE(RunUntil([] { return Shown("Screen/BattleOffer/Card/Short") != nullptr; }));
    Offer()->RestoreEnergyAds();
    ASSERT_TRUE(RunUntil([] { return platform::Get<platform::DesktopMediation>().IsFullScreenAdOnScreen(); }));
    // Added while the video covers the screen, which lifts 4 to 14. Setting the energy to the cost
    // of 10 would lose four units, and adding the gap of 6 measured beforehand would give 20.
    LocationEvents::OnDebugUpdateEnergy(10);
    ASSERT_TRUE(RunUntil([] { return !platform::Get<platform::DesktopMediation>().IsFullScreenAdOnScreen(); }, 10));
    RunFor(1);
    EXPECT_EQ(Energy(), 14) << "nothing was missing any more";
    EXPECT_TRUE(Shown("Screen/BattleOffer/Card/Offer"));
}

TEST_F(GymBattleJourney, EnergyComesBackWhileTheGymIsOpenAndWhileItIsClosed) {
    EnterWithEnergy(40);
    // Just over the 50 s that one unit takes, so exactly one comes back.
    RunFor(50.5);
    EXPECT_EQ(Energy(), 41);
    ASSERT_TRUE(gym.LeaveByButton());

    // 130 s hold two whole units of 50 s, so 41 becomes 43; the remaining 30 s don't make a third.
    clock.ShiftWall(130);
    RelaunchAndEnter();
    EXPECT_EQ(Energy(), 43);
    clock.ShiftWall(-100000);
    RelaunchAndEnter();
    EXPECT_EQ(Energy(), 100) << "a clock set back counts as time away, up to the most";
}

TEST_F(GymBattleJourney, BothScenesAreWonAndLostWithTheHerosStats) {
    struct Case {
        int battle;
        const char* scene;
        bool wins;
    };
    for (const Case& each : {Case{0, "MiniGameFightPalm", true}, Case{1, "MiniGameFightPalmV2", true},
                             Case{0, "MiniGameFightPalm", false}, Case{1, "MiniGameFightPalmV2", false}}) {
        SCOPED_TRACE(std::string(each.scene) + (each.wins ? " won" : " lost"));
        Launch();
        Saves::BattleSceneLoad.SetValue(each.battle);
        // The level sets how strong the opponent is: at 1 she is beaten, and at 60 the same hero
        // loses.
        Saves::BattleLvl.SetValue(each.wins ? 1 : 60);
        Saves::LevelWinMiniGame.SetValue(3);
        Saves::LevelUpgradeDamageLocation.SetValue(4);
        EnterWithEnergy(40);
        const int coins = Saves::SoftCurrency.Value();
        // Without a saved board she counts as having 100. Points still waiting from the pass
        // before belong to the expected sum, because they reach the board when it next shows: 100
        // there and 24 waiting make 124. What this battle earns must stay waiting.
        const int points = (PlayerOnBoard() ? PlayerOnBoard()->Point : 100) + Saves::UnaccountedPoints.Value();
        JournalReader journal;
        // Clears what was logged up to here, so that the exact counts below cover this battle
        // alone.
        journal.Take();
        // Counts the videos shown for the wheel's coins. The list of calls may already hold
        // earlier ones, so only the difference across the battle is checked.
        const auto videos = [] {
            return std::ranges::count_if(platform::Get<platform::DesktopMediation>().Calls(), [](const auto& call) {
                return call.starts_with("Show(") && call.ends_with(" meta_get_coins)");
            });
        };
        const auto videosBefore = videos();

        ASSERT_TRUE(gym.WalkInto(*Scenes::Find<BattleInfoTrigger>()));
        ASSERT_TRUE(RunUntil([] { return Shown("Screen/BattleOffer/Card/Offer") != nullptr; }));
        EXPECT_EQ(TextAt("Screen/BattleOffer/Card/Player/Damage/Value"), "32") << "upgraded three times";
        ASSERT_TRUE(gym.Tap("Fight"));
        // The gym has to be gone before the battle is looked for, which shows that the one scene
        // replaces the other instead of being loaded on top of it.
        ASSERT_TRUE(RunUntil([&] { return Scenes::WithIndex(static_cast<int>(SceneName::Location)) == nullptr; }));
        ASSERT_TRUE(RunUntil([] { return Scenes::Find<FightShimreaMiniGameSystem>() != nullptr; }));
        EXPECT_TRUE(Scenes::Find<FightShimreaMiniGameSystem>()->GetScene()->Name() == each.scene);
        // The cards are hidden until the fight screen opens, and CardText gives an empty text for
        // a hidden one, so the bot plays on until the screen is active.
        ASSERT_TRUE(bot.PlayUntil([] {
            const Ref<FightShimreaPanel> screen = FightShimreaPanel::Instance();
            return screen && screen->Owner().IsActiveInHierarchy();
        }));
        const int enemyDamage = Scenes::Find<FightShimreaMiniGameSystem>()->Opponent().DamageEnemy;
        EXPECT_EQ(CardText("Player/Damage"), "32") << "her base damage on her card";
        EXPECT_EQ(CardText("Enemy/Damage"), std::to_string(enemyDamage));
        ASSERT_TRUE(gym.FinishBattle());

        const int earned = Saves::SoftCurrency.Value() - coins;
        if (each.wins) {
            EXPECT_GE(earned, 50) << "20 and 10 for each of three wins, and the wheel on top";
            EXPECT_EQ(Saves::LevelWinMiniGame.Value(), 4);
            EXPECT_EQ(Saves::BattleSceneLoad.Value(), each.battle + 1);
            EXPECT_GE(Saves::UnaccountedPoints.Value(), 24);
        } else {
            EXPECT_EQ(earned, 10) << "a fifth of what a win pays";
            EXPECT_EQ(Saves::LevelWinMiniGame.Value(), 3);
            EXPECT_EQ(Saves::BattleSceneLoad.Value(), each.battle);
            EXPECT_LE(Saves::UnaccountedPoints.Value(), -8);
        }
        EXPECT_EQ(PlayerOnBoard()->Point, points) << "the board counts them at its next showing";
        // The first scene costs 10 and the second 12, so 30 or 28 units are left of the 40.
        EXPECT_EQ(Energy(), 40 - (each.battle == 0 ? 10 : 12));

        const bool isAim = each.battle == 0;
        const std::string duel = isAim ? "meta_double_tap_fight" : "meta_duel_fight";
        const std::string result = std::string(isAim ? "double_" : "duel_") + (each.wins ? "win" : "lose");
        EXPECT_THAT(journal.Peek(duel), ElementsAre(HasSubstr(R"("result":")" + result + '"')));
        EXPECT_THAT(journal.Peek("meta_start_battle"), SizeIs(1));
        EXPECT_THAT(journal.Peek(each.wins ? "meta_win_battle" : "meta_lose_battle"), SizeIs(1));
        EXPECT_THAT(journal.Peek("get_coins_on_meta_win", "AppMetrica"), SizeIs(each.wins ? 1 : 0))
            << "the wheel's video";
        EXPECT_EQ(videos() - videosBefore, each.wins ? 1 : 0);
        const std::string shown = each.wins ? "meta_battle_win" : "meta_battle_lose";
        EXPECT_THAT(journal.Peek("screen_show"), AllOf(Contains(HasSubstr(R"("screen":"meta_battle")")),
                                                       Contains(HasSubstr(R"("screen":")" + shown + '"'))));
    }
}

TEST_F(GymBattleJourney, AWinThatPassesOpponentsMovesHerRowUpTheBoardAndLetsItBeRead) {
    // A full board, its rivals closer together than any win, and her the twentieth of thirty.
    std::vector<InfoHeroData> heroes;
    // Rivals go down in steps of 10 from 1185, and she is put in before the one with index 19,
    // between 1005 and 995. A win of 24 points takes her to 1024, past 1005 and 1015, to index 17
    // and place #18.
    for (int rival = 0; rival < 29; ++rival) {
        if (rival == 19) heroes.push_back({"PLAYER", 1000, ""});
        heroes.push_back({"Rival" + std::to_string(rival), 1185 - rival * 10, "Enemy_1"});
    }
    Serializer::Save(ArenaRatingPanel::ARENA_SAVE,
                     ArenaRatingData{.LastSaveDashboard = Time::Wall(), .InfoHeroDatas = heroes});
    EnterWithEnergy(40);
    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<BattleInfoTrigger>()));
    ASSERT_TRUE(RunUntil([] { return Shown("Screen/BattleOffer/Card/Offer") != nullptr; }));
    ASSERT_TRUE(gym.Tap("Fight"));
    ASSERT_TRUE(bot.PlayUntil([] { return Scenes::Find<MiniGameWin>() && Scenes::Find<ArenaRatingPanel>(); }, 240));

    const Ref<Object> win = Scenes::Find<MiniGameWin>()->Owner();
    const Ref<Object> floating = win->Find("Board/View/Floating");
    const auto place = [&] { return floating->Find("Row/Info/Place")->Get<Text>()->GetText(); };
    // Each win passes two rivals at least: she reads #18 or better once her row has moved.
    ASSERT_TRUE(RunUntil([&] { return place().starts_with('#') && place() != "#20"; }, 10));
    const Ref<ArenaRatingPanel> board = Scenes::Find<ArenaRatingPanel>();
    EXPECT_LE(board->CurrentIndexPlayer() + 1, 18);
    EXPECT_EQ(place(), "#" + std::to_string(board->CurrentIndexPlayer() + 1));
    EXPECT_EQ(board->CurrentPointPlayer(), 1000 + Saves::UnaccountedPoints.Value());
    // She started at index 19, so ending at index 17 must read "+2".
    EXPECT_EQ(floating->Find("Row/Info/Moved")->Get<Text>()->GetText(),
              "+" + std::to_string(19 - board->CurrentIndexPlayer()));

    // Her row comes to rest, and stays a while in view before the prize takes the board's place.
    Vec2 last = floating->Get<Rect>()->ScreenCenter();
    // The time of the last visible movement. It is renewed whenever her row shifts by more than
    // half a unit in a frame, so when the loop ends it tells how long the row has rested in view.
    float stillSince = Time::Now();
    while (win->Find("Board")->IsActive()) {
        // Ends the wait if the board never gives way to the prize.
        ASSERT_LT(Time::Now() - stillSince, 10);
        Step();
        const Vec2 now = floating->Get<Rect>()->ScreenCenter();
        if (glm::distance(now, last) > 0.5f) stillSince = Time::Now();
        last = now;
    }
    EXPECT_GE(Time::Now() - stillSince, 1);
    EXPECT_TRUE(win->Find("Gate")->IsActive());
}

TEST_F(GymBattleJourney, PointsCountOnceAcrossARelaunch) {
    EnterWithEnergy(40);
    ASSERT_TRUE(gym.Battle());
    // Taken right after the battle, when the points are still waiting and the board on file
    // doesn't hold them yet.
    const int won = Saves::UnaccountedPoints.Value();
    const int before = PlayerOnBoard()->Point;
    ASSERT_GT(won, 0);

    // The first visit moves the waiting points onto the board, and the second must add nothing:
    // with 100 before and 24 won, both read 124.
    for (int visit = 0; visit < 2; ++visit) {
        RelaunchAndEnter();
        ASSERT_TRUE(gym.WalkInto(*Scenes::Find<DashboardTrigger>()));
        ASSERT_TRUE(RunUntil([] { return Shown("Screen/Arena/Board") != nullptr; }));
        EXPECT_EQ(PlayerOnBoard()->Point, before + won);
        EXPECT_EQ(Saves::UnaccountedPoints.Value(), 0);
        EXPECT_EQ(Scenes::Find<ArenaRatingPanel>()->CurrentPointPlayer(), before + won);
    }
}

TEST_F(GymBattleJourney, AfterABattleTheGymWorksAndLeadsBackToTheRunner) {
    EnterWithEnergy(40);
    ASSERT_TRUE(gym.Battle());
    // The runner's girl stays switched off while the gym is open, also when the gym is reached
    // from a battle.
    EXPECT_FALSE(Girl().Owner().IsActive());
    ASSERT_TRUE(gym.FetchBottles());
    ASSERT_TRUE(gym.DeliverBottles());
    ASSERT_TRUE(gym.LeaveByDoor());
    ASSERT_TRUE(bot.StartRun());
    EXPECT_TRUE(bot.PlayUntil([] { return GirlPosition().z > 10; }, 5));
}

TEST_F(GymBattleJourney, TwentyRoundsOfRunnerGymAndBattleLeaveNothingBehind) {
    EnterWithEnergy(100);
    ASSERT_TRUE(gym.LeaveByButton());
    // The levels differ, and the sound player keeps a source for each loop that has ever played: what counts is all
    // beside those.
    const std::function<int(const Object&)> inside = [&](const Object& object) {
        // Counts the object itself and everything below it, so an object with two childless
        // children gives 3.
        int objects = 1;
        for (int child = 0; child < object.ChildCount(); ++child) objects += inside(object.Child(child));
        return objects;
    };
    const auto count = [&] {
        int objects = 0;
        // Switched-off objects count too, since leftovers could hide among them. The comma
        // expression counts the object and then returns true to keep the walk going.
        Scenes::Walk(Inactive::Include, [&](Object&) { return ++objects, true; });
        return objects - inside(*LevelManager::Instance()->CurrentLevel()) - inside(*Scenes::FindNamed("AudioPlayer"));
    };
    std::optional<int> first;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(bot.PlayLevel().ended);
        ASSERT_TRUE(gym.Enter());
        // Twenty battles at 10 or more need at least 200 units, twice the most that she can hold,
        // so the energy is topped up in every round. Leaving and entering again lets the counter
        // start from the saved amount.
        Serializer::Save(EnergyCounter::DATA_SAVE, EnergyInfo{100, Time::Wall()});
        ASSERT_TRUE(gym.LeaveByButton());
        ASSERT_TRUE(gym.Enter());
        ASSERT_TRUE(gym.Battle());
        ASSERT_TRUE(gym.LeaveByButton());
        ASSERT_TRUE(bot.ReachStartScreen());
        // The baseline is taken after one full round, so that things created once on a first visit
        // are already in it. From the second round on, a single object left behind fails the test.
        if (!first) first = count();
        EXPECT_EQ(count(), *first);
    }
}

TEST_F(GymBattleJourney, ABattleWhoseOfferIsLostIsFoughtAgainstADefaultOpponent) {
    Saves::BattleLvl.SetValue(3);
    EnterWithEnergy(40);
    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<BattleInfoTrigger>()));
    ASSERT_TRUE(RunUntil([] { return Shown("Screen/BattleOffer/Card/Offer") != nullptr; }));
    // Spoils the saved offer after the card has shown it and before the fight reads it. The
    // temporary stream closes the file at the end of this statement, so the text is on disk before
    // the tap.
    std::ofstream(DataFolder::Path() / (std::string(BattleInfoScene::FILE_NAME) + ".dat")) << "not a record";
    ASSERT_TRUE(gym.Tap("Fight"));
    ASSERT_TRUE(RunUntil([] { return Scenes::Find<FightShimreaMiniGameSystem>() != nullptr; }));
    const BattleInfoScene& opponent = Scenes::Find<FightShimreaMiniGameSystem>()->Opponent();
    // Level 3 is two steps above the first: 70 + 2 * 15 = 100 health, and 14 + 2 * 3 = 20 damage.
    EXPECT_EQ(opponent.HealthEnemy, 70 + 2 * 15) << "her level's, without the random part";
    EXPECT_EQ(opponent.DamageEnemy, 14 + 2 * 3);
    ASSERT_TRUE(gym.FinishBattle());
    EXPECT_EQ(Saves::LevelWinMiniGame.Value(), 1);
}

TEST_F(GymBattleJourney, PressingStartOrContinueTwiceCountsOnce) {
    Saves::BattleLvl.SetValue(60);
    EnterWithEnergy(40);
    ASSERT_TRUE(gym.WalkInto(*Scenes::Find<BattleInfoTrigger>()));
    ASSERT_TRUE(RunUntil([] { return Shown("Screen/BattleOffer/Card/Offer") != nullptr; }));
    // Called directly and with no frame in between, as two quick presses would be. The battle must
    // be paid for once, leaving 30 and not 20.
    Offer()->OpenMiniGame();
    Offer()->OpenMiniGame();
    EXPECT_EQ(Energy(), 30);
    EXPECT_EQ(Saves::BattlesStartedCount.Value(), 1);

    ASSERT_TRUE(bot.PlayUntil(
        [] {
            const auto lost = Scenes::Find<MiniGameLose>();
            return lost && lost->Owner().Find("Continue")->IsActiveInHierarchy();
        },
        240));
    // The same for the way back: a second press must not load the gym again. The extra second
    // below gives a second copy time to show up before the count.
    Scenes::Find<MiniGameLose>()->OnBack();
    Scenes::Find<MiniGameLose>()->OnBack();
    ASSERT_TRUE(RunUntil([] { return GymVisitor::Avatar() != nullptr; }));
    RunFor(1);
    EXPECT_EQ(Scenes::FindAll<GameHandleMeta>().size(), 1u);
}

TEST_F(GymBattleJourney, NoWordOnTheOfferTouchesAnotherWhateverTheNameAndTheLanguage) {
    // 40 pays for a battle and shows the opponent's offer, while 4 is below the cost of 10 and
    // shows the wait and the refill. Both faces of the card need checking, and each starts from a
    // fresh launch.
    for (const int energy : {40, 4}) {
        SCOPED_TRACE(energy);
        OpenOfferWithEnergy(energy);
        EXPECT_THAT(WordsThatTouch(), testing::IsEmpty());
    }
}

}  // namespace
