// Objectives: every kind judged met and not met, completion once with its rewards or follow-up,
// and the defend objective's loss.
#include "missions/objective.h"

#include <functional>

#include "dialogue/dialog_controller.h"
#include "dialogue/fade_to_black.h"
#include "engine/timeline.h"
#include "game/globals.h"
#include "game/pause.h"
#include "missions/mission_test_support.h"

namespace game::test {
namespace {

// Checks objectives in two ways: by calling scr_update_objective directly, which judges one at
// once, and by stepping the game, which also brings in alarms and timelines. Each test makes its
// own objectives in a running room, then moves their fields, the colony's stock or the panel's
// counters across a threshold. Results are read back from the objective, the panel, the dialogue
// queue and the game controller. A reference to an objective lasts only as long as its instance,
// so tests that let the game remove one keep its id.
class ObjectiveTest : public MissionTest {
 protected:
  // With no script objList is empty, which counts as complete, so the single step wins the
  // mission. From then on the stage stays at 1 unless a test sets panel().stage itself.
  void SetUp() override {
    MissionTest::SetUp();
    start_mission();
    step();  // the room without a script is won; its objectives are now the test's own
  }
  // Objects are found by their registered name and placed at the room's origin, since these tests
  // depend on how many exist and not on where they stand.
  static void make(const char* object, int n = 1) {
    for (int i = 0; i < n; ++i) eng::instance_create(0, 0, eng::objects().find(object));
  }
  static bool gone(eng::InstanceId id) { return !eng::instance_exists(id); }
};

// Two states of one kind. Arm must leave the target short, for example a stock of 149 against 150,
// and meet then changes only what closes the gap, so the change to complete has a single cause.
struct KindCase {
  const char* name;
  double type;
  std::function<void(obj_ObjectiveUnit&)> arm;   // sets the target, not yet reached
  std::function<void(obj_ObjectiveUnit&)> meet;  // reaches it
};

// The cases run in one room and share its state: stock, counters and props left by one are still
// there for the next. A new case has to use values that earlier ones have not already satisfied.
TEST_F(ObjectiveTest, EachKindHoldsOnlyOnceItsConditionIsMet) {
  auto& p = panel();
  const KindCase cases[] = {
      {"stockpile", kObjStockpile,
       [](auto& o) { o.minWood = 150; set_stock("wood", 149); },
       [](auto&) { set_stock("wood", 150); }},
      {"stockpile population", kObjStockpile,
       [](auto& o) { o.minPop = 3; set_stock("population", 2); },
       [](auto&) { set_stock("population", 3); }},
      {"destination", kObjDestination, [](auto& o) { o.destination = 3; },
       [](auto& o) { o.destination = -2; }},
      {"days", kObjSurviveDays, [](auto& o) { o.minDay = 2; global.Level = 1; },
       [](auto&) { global.Level = 2; }},
      {"timeline", kObjSurviveTimeline,
       [](auto& o) {
         const eng::AssetIndex tl = eng::timeline_add("tml_ObjectiveTest");
         eng::timeline_moment_add(tl, 300, [] {});
         o.timeline_index = tl;
         // The last moment at 300 is 10 seconds at 30 steps a second. Position 270 is 9 seconds,
         // so the objective is still open, while 290 is close enough to count as the end.
         o.timeline_position = 270;
       },
       [](auto& o) { o.timeline_position = 290; }},  // 9.67 seconds round to the last, 10
      {"cutscene", kObjCutscene,
       [](auto& o) {
         const eng::AssetIndex tl = eng::timeline_add("tml_ObjectiveTestCutscene");
         eng::timeline_moment_add(tl, 60, [] {});
         // The position keeps its starting value here, so the cutscene has yet to reach its last
         // moment at 60.
         o.timeline_index = tl;
       },
       [](auto& o) { o.timeline_position = 60; }},
      {"build barrels", kObjBuild, [](auto& o) { o.minBarrels = 2; make("obj_Barrel"); },
       [](auto&) { make("obj_Barrel"); }},
      {"workforce", kObjWorkforce, [](auto& o) { o.minLumberjacks = 1; },
       [](auto&) { make("obj_Lumberjack"); }},
      {"portals", kObjPortals, [](auto&) { make("obj_MobSpawner", 2); },
       [&p](auto&) { p.portalsDestroyed = 2; }},
      {"enemies", kObjKillEnemies, [&p](auto&) { p.enemyCount = 3; p.enemiesDestroyed = 2; },
       [&p](auto&) { p.enemiesDestroyed = 3; }},
      {"huts", kObjHuts, [&p](auto&) { p.barracksCount = 2; p.barracksDestroyed = 1; },
       [&p](auto&) { p.barracksDestroyed = 2; }},
      {"banners", kObjBanners, [&p](auto&) { p.bannerCount = 1; },
       [&p](auto&) { p.bannersDestroyed = 1; }},
      {"prisons", kObjPrisons,
       [&p](auto&) { p.prisonCount = 1; make("obj_ZezeruPrison"); },
       [](auto&) { eng::instance_destroy(eng::instance_find(eng::objects().find("obj_ZezeruPrison"), 0)); }},
      {"refugees", kObjRefugees, [&p](auto& o) { o.refugeesNeeded = 3; p.refugeesSaved = 2; },
       [&p](auto&) { p.refugeesSaved = 3; }},
      {"fragments", kObjFragments, [](auto& o) { o.piecesNeeded = 2; },
       [&p](auto&) { p.piecesCollected = 2; }},
      {"plots", kObjPlots, [](auto& o) { o.buildingsNeededOnPlots = 2; },
       [&p](auto&) { p.buildingsOnPlots = 2; }},
      {"supplies", kObjSupplies, [](auto& o) { o.minHealthPack = 2; set_stock("medkits", 1); },
       [](auto&) { set_stock("medkits", 2); }},
      {"rebuild portal", kObjRebuildPortal, [](auto&) { make("obj_PlotPortal"); },
       [](auto&) {  // the plot done: it goes and its portal stands
         eng::instance_destroy(eng::instance_find(eng::objects().find("obj_PlotPortal"), 0));
         make("obj_AscensionPortal");
       }},
      {"oxygen towers", kObjOxygenTowers, [&p](auto&) { p.oxygenTowersCount = 2; },
       [&p](auto&) { p.oxygenTowersDestroyed = 2; }},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto& o = objective(c.type);
    c.arm(o);
    // The update is called directly, so no step runs between arming and judging and the
    // objective's alarms play no part.
    scr_update_objective(o);
    EXPECT_FALSE(complete(o));
    c.meet(o);
    scr_update_objective(o);
    EXPECT_TRUE(complete(o));
    eng::instance_destroy(o.id);
  }
}

TEST_F(ObjectiveTest, KindsWithNothingToWaitForHoldAtOnceAndTheEndlessOneNever) {
  // Kinds 4 and 7, an unknown kind, and kinds whose targets are all left off hold; so do the
  // counter kinds when the room started without the enemy buildings they count.
  for (double type : {0.0, 2.0, 3.0, 4.0, 6.0, 7.0, 9.0, 10.0, 11.0, 12.0, 13.0, 24.0, 99.0}) {
    SCOPED_TRACE(type);
    auto& o = objective(type);
    scr_update_objective(o);
    EXPECT_TRUE(complete(o));
  }
  // The days kind compares this same global.Level with minDay, so a huge value shows that no
  // number of days completes the endless kind.
  global.Level = 100000;
  auto& endless = objective(kObjEndless);
  scr_update_objective(endless);
  EXPECT_FALSE(complete(endless));
}

TEST_F(ObjectiveTest, NewWallsCountBeyondTheBaselineAndACompletedObjectiveStaysComplete) {
  for (int i = 0; i < 10; ++i) make("obj_Wall");
  // The baseline is set by hand because these ten walls are made after the room has started. With
  // minWalls at 3, 12 walls give 12 - 10 = 2 and leave the objective open; the thirteenth gives 3
  // and completes it.
  panel().wallsMod = 10;
  auto& o = objective(kObjBuild);
  o.minWalls = 3;
  make("obj_Wall", 2);
  scr_update_objective(o);
  EXPECT_FALSE(complete(o));
  make("obj_Wall");
  scr_update_objective(o);
  EXPECT_TRUE(complete(o));
  // With no walls left the count would be 0 - 10, far below 3, so the objective stays complete
  // only if completion is kept and not judged afresh.
  eng::with(eng::objects().find("obj_Wall"), [](eng::Instance& w) { eng::instance_destroy(w.id); });
  o.type = kObjEndless;  // nor does a changed kind undo it
  scr_update_objective(o);
  EXPECT_TRUE(complete(o));
}

// At 30 steps a second the calls run 31 steps, then 6 (30 / 4 cut to 7, less 1), then 1. The stock
// is raised after the first judgement has failed, so completion has to wait for the next one,
// which falls on the last of these steps.
TEST_F(ObjectiveTest, TheFirstJudgementComesASecondAfterCreationThenFourTimesASecond) {
  set_stock("wood", 149);
  auto& o = objective(kObjStockpile);
  o.minWood = 150;
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_FALSE(complete(o));
  set_stock("wood", 150);
  step(static_cast<int>(eng::room_speed / 4) - 1);
  EXPECT_FALSE(complete(o));
  step();
  EXPECT_TRUE(complete(o));
}

// Three chances to pay follow: two judgements and one direct call to scr_complete_objective_part.
// Gold goes from 100 to 600 and food from 0 to 20, while wood keeps its 10 because no wood reward
// is set.
TEST_F(ObjectiveTest, ABonusPaysItsRewardsOnceAndAMainObjectiveNever) {
  set_stock("gold", 100);
  set_stock("wood", 10);
  set_stock("food", 0);
  auto& bonus = objective<obj_ObjectiveUnitOptional>(kObjAtOnce);
  bonus.goldReward = 500;
  bonus.foodReward = 20;
  scr_update_objective(bonus);
  scr_update_objective(bonus);
  scr_complete_objective_part(bonus);
  EXPECT_EQ(stock("gold"), 600);
  EXPECT_EQ(stock("wood"), 10);
  EXPECT_EQ(stock("food"), 20);

  // The main objective completes with the same 500 set as its reward, and the gold must still be
  // 600: payment depends on the objective's type and not on goldReward alone.
  auto& main = objective(kObjAtOnce);
  main.goldReward = 500;
  scr_update_objective(main);
  EXPECT_TRUE(complete(main));
  EXPECT_EQ(stock("gold"), 600);
}

TEST_F(ObjectiveTest, ABonusLeavesThePanelOnceTheStagePassesItsLast) {
  // An endless objective cannot complete, so its removal can come only from the stage going past
  // maxObjective.
  auto& bonus = objective<obj_ObjectiveUnitOptional>(kObjEndless);
  bonus.maxObjective = 1;
  eng::ds_list_add(panel().objListOptional, static_cast<double>(bonus.id));
  // The id is copied now because bonus refers to nothing once the game has destroyed the instance.
  const eng::InstanceId id = bonus.id;
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_TRUE(eng::instance_exists(id));  // the room is in stage 1
  panel().stage = 2;
  // The stage is compared at the objective's regular checks, so the change shows only after a
  // quarter of a second.
  step(static_cast<int>(eng::room_speed / 4));
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(eng::ds_list_size(panel().objListOptional), 0);
}

TEST_F(ObjectiveTest, CompletionActivatesTheFollowUpQueuesItsLineAndRunsItsScript) {
  auto& first = objective(kObjAtOnce);
  auto& second = objective(kObjEndless);
  second.active = 0;
  // objToActivate is a zero-based position in objList, so the order matters: first sits at 0 and
  // second at 1.
  eng::ds_list_add(panel().objList, static_cast<double>(first.id), static_cast<double>(second.id));
  first.objToActivate = 1;
  first.completeMessage = 1;
  first.mesTitle = "Scientist:";
  first.mesDesc = "The camp is ours.";
  eng::InstanceId ran_as = eng::noone;
  // The script records the current self instance, which shows that it runs as the completed
  // objective.
  eng::script_register("scr_test_on_complete", [&ran_as](const std::vector<eng::Value>&) {
    ran_as = eng::self_instance()->id;
    return eng::Value();
  });
  first.executeScriptOnComplete = std::string("scr_test_on_complete");
  scr_update_objective(first);
  EXPECT_EQ(second.active, 1);
  EXPECT_EQ(ran_as, first.id);
  const auto* dialog = eng::first<obj_DialogController>();
  ASSERT_NE(dialog, nullptr);
  const std::string line = "Scientist: The camp is ours.";
  EXPECT_EQ(eng::ds_queue_tail(dialog->queue), eng::Value(line));

  // The marker is cleared so that a second run would show up as a changed value.
  ran_as = eng::noone;
  scr_complete_objective_part(first);  // nothing runs twice
  EXPECT_EQ(ran_as, eng::noone);
}

// The objective is complete after the first update, yet later updates must still watch for the
// loss. With two structures at the start, losing one changes nothing and losing the second ends
// the game. The last update repeats the lost state, and the single fade shows that the ending is
// not built twice.
TEST_F(ObjectiveTest, LosingTheLastDefendedStructureLosesTheGameOnce) {
  auto& defend = objective(kObjDefend);
  defend.startingObjectiveCount = 2;
  scr_update_objective(defend);
  EXPECT_TRUE(complete(defend)) << "a defend objective never holds a stage back";
  panel().defensiveObjectivesLost = 1;
  scr_update_objective(defend);
  EXPECT_EQ(controller().gameOver, 0);
  panel().defensiveObjectivesLost = 2;
  scr_update_objective(defend);
  scr_update_objective(defend);
  EXPECT_EQ(controller().gameOver, 1);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_FadeToBlack>()), 1);
  EXPECT_TRUE(eng::instance_exists(controller().btnGORestart));
  EXPECT_TRUE(eng::instance_exists(controller().btnGOQuit));
}

TEST_F(ObjectiveTest, TheTooltipIsTakenOnceASecondAfterCreationByTheObjectivesKind) {
  struct Case {
    const char* name;
    bool bonus;
    double gold, wood, food;
    const char* hint;  // nullptr: none
    std::string title;
    // Expected hoverType and costs: a hinted bonus with gold or wood gives 2 and shows those
    // amounts, other hinted objectives give 0, and one without a hint gives 1 and no costs even
    // though rewards are set.
    double kind, goldShown, woodShown;
  };
  const Case cases[] = {
      {"main", false, 500, 0, 0, "Gather wood.", "Primary Objective", 0, 0, 0},
      {"bonus paying food only", true, 0, 0, 200, "Find the farm.", "Bonus Objective", 0, 0, 0},
      {"bonus paying gold", true, 500, 0, 0, "Find the camp.", "Bonus Objective", 2, 500, 0},
      {"bonus paying wood", true, 0, 200, 0, "Find the camp.", "Bonus Objective", 2, 0, 200},
      {"no hint", true, 500, 200, 0, nullptr, "", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    obj_ObjectiveUnit& o = c.bonus ? objective<obj_ObjectiveUnitOptional>(kObjEndless)
                                   : objective(kObjEndless);
    o.goldReward = c.gold;
    o.woodReward = c.wood;
    o.foodReward = c.food;
    if (c.hint) o.hint = std::string(c.hint);
    // At 30 steps a second this stops after step 29; the thirtieth fills the tooltip.
    step(static_cast<int>(eng::room_speed) - 1);
    EXPECT_EQ(o.hoverDescription, "");
    step();
    EXPECT_EQ(o.hoverTitle, c.title);
    EXPECT_EQ(o.hoverDescription, c.hint ? c.hint : "");
    EXPECT_EQ(o.hoverType, c.kind);
    EXPECT_EQ(o.hoverGoldCost, c.goldShown);
    EXPECT_EQ(o.hoverWoodCost, c.woodShown);
    o.hint = std::string("Changed later.");
    step(static_cast<int>(eng::room_speed));
    EXPECT_EQ(o.hoverDescription, c.hint ? c.hint : "") << "the tooltip is taken once";
  }
}

TEST_F(ObjectiveTest, TheEntrysSizeFollowsItsScaleExceptWhileTheInterfaceIsHidden) {
  auto& o = objective(kObjEndless);
  o.start_xscale = 2;
  // The hidden draw comes first, while sWidth still has its unscaled 246; the visible draw then
  // gives 246 * 2 = 492. The height stays 31, as only the horizontal scale was changed.
  controller().hideGUI = 1;
  o.draw_gui();
  EXPECT_EQ(o.sWidth, 246);
  controller().hideGUI = 0;
  o.draw_gui();
  EXPECT_EQ(o.sWidth, 492);
  EXPECT_EQ(o.sHeight, 31);
}

// The bonus reaches its goal and passes its last stage between two checks, so one check has to do
// both jobs: complete and pay it, then remove it. Removing it first would lose the 500 gold and
// the follow-up's activation.
TEST_F(ObjectiveTest, AWithdrawnBonusGetsItsLastCheckAndPaysOnceWhenItHolds) {
  set_stock("gold", 0);
  set_stock("wood", 0);
  auto& next = objective(kObjEndless);
  next.active = 0;
  eng::ds_list_add(panel().objList, static_cast<double>(next.id));
  auto& bonus = objective<obj_ObjectiveUnitOptional>(kObjStockpile);
  bonus.minFood = 50;
  bonus.goldReward = 500;
  // Position 0 in objList is next, added above; the bonus itself sits in the other list.
  bonus.objToActivate = 0;
  bonus.maxObjective = 1;
  const eng::InstanceId id = bonus.id;
  eng::ds_list_add(panel().objListOptional, static_cast<double>(id));
  set_stock("food", 0);
  step(static_cast<int>(eng::room_speed));
  EXPECT_FALSE(complete(bonus));
  panel().stage = 2;
  set_stock("food", 50);
  step(static_cast<int>(eng::room_speed / 4) + 1);
  EXPECT_TRUE(gone(id));
  EXPECT_EQ(eng::ds_list_size(panel().objListOptional), 0);
  EXPECT_EQ(stock("gold"), 500) << "the check at its withdrawal still completes it";
  EXPECT_EQ(next.active, 1) << "a bonus objective activates its follow-up as well";
  step(static_cast<int>(eng::room_speed));
  EXPECT_EQ(stock("gold"), 500);
}

// The timeline is 90 steps long. About 20 steps run before the pause and 40 after it, which is
// still short of the end; 40 more pass 90 and leave time for the next check. The 100 paused steps
// would have carried it past the end had it kept running.
TEST_F(ObjectiveTest, ATimelineObjectiveStandsStillWhilePausedAndCompletesAtItsEnd) {
  const eng::AssetIndex tl = eng::timeline_add("tml_ObjectiveTest");
  int moments = 0;
  eng::timeline_moment_add(tl, 90, [&moments] { ++moments; });
  struct Case {
    const char* name;
    double type;
  };
  for (const Case c : {Case{"survive", kObjSurviveTimeline}, Case{"cutscene", kObjCutscene}}) {
    SCOPED_TRACE(c.name);
    // Both cases use the same timeline, so the count of moments starts again for each.
    moments = 0;
    auto& o = objective(c.type);
    o.timeline_index = tl;
    step(20);
    const double before = o.timeline_position;
    EXPECT_GT(before, 15);
    scr_toggle_pause_game(1);
    // One step passes before the position is read, which allows for a pause that takes hold during
    // a step.
    step();
    const double frozen = o.timeline_position;
    step(100);
    EXPECT_EQ(o.timeline_position, frozen) << "the objective's own timeline halts in a pause";
    EXPECT_FALSE(complete(o));
    scr_toggle_pause_game(0);
    step(40);
    EXPECT_GT(o.timeline_position, frozen);
    EXPECT_FALSE(complete(o));
    step(40);
    EXPECT_EQ(moments, 1) << "its moments run as it passes them";
    EXPECT_TRUE(complete(o)) << "complete once the timeline has reached its last moment";
  }
}

TEST_F(ObjectiveTest, RemindersComeAtGrowingIntervalsUntilTheObjectiveIsComplete) {
  set_stock("wood", 0);
  auto& o = objective(kObjStockpile);
  o.minWood = 100;
  o.warningText = std::string("Scientist: We need wood.");
  o.warningTime = 2 * eng::room_speed;
  const auto* dialog = eng::first<obj_DialogController>();
  ASSERT_NE(dialog, nullptr);
  // warningCount starts at 1, so one less is the number of reminders given.
  const auto lines = [&] { return static_cast<int>(o.warningCount) - 1; };
  const int s = static_cast<int>(eng::room_speed);
  const int base = 0;
  // The reminders start a second after creation (the reminder's alarm, set by the start's, counts
  // its first step in the same step): then 2 s, 2 s, 3 s, 4 s apart.
  const int gaps[] = {3 * s - 1, 2 * s, 3 * s, 4 * s};
  int expected = base;
  // Each gap is tested from both sides: nothing new one step early, exactly one more on the step
  // itself. At 30 steps a second the gaps are 89, 60, 90 and 120 steps, so the reminders fall on
  // steps 89, 149, 239 and 359.
  for (int gap : gaps) {
    step(gap - 1);
    EXPECT_EQ(lines(), expected);
    step();
    EXPECT_EQ(lines(), ++expected);
    // A reminder may be on show already or still waiting in the queue, so either is accepted.
    EXPECT_TRUE(dialog->text == "Scientist: We need wood." ||
                eng::ds_queue_size(dialog->queue) > 0);
  }
  set_stock("wood", 100);
  // Twenty seconds is well beyond the last gap of 4, so a reminder still running would have come
  // by now.
  step(20 * s);
  EXPECT_EQ(lines(), expected) << "no reminder once it is complete";
  EXPECT_TRUE(complete(o));
}

}  // namespace
}  // namespace game::test
