// The objective list: each kind's lines, their texts and check boxes, hidden objectives, and the
// panel's layout of main and bonus objectives as a frame draws it.
#include "missions/objective_list.h"

#include <algorithm>
#include <functional>

#include "construction/plot.h"
#include "engine/display.h"
#include "engine/timeline.h"
#include "game/globals.h"
#include "missions/mission_test_support.h"
#include "player/player.h"

namespace game::test {
namespace {

// Gives each test a running mission with a player in the room, whose weapon map the supplies case
// writes to. The tests then draw single objectives directly, without going through the panel's own
// frame.
class ObjectiveListTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    start_mission("rm_GameTest", {at("obj_Player", 100, 100)});
    step();  // the room without a script is won; its objectives are now the test's own
  }
  // The instances all lie at (0, 0), since the conditions only count them and never look at where
  // they are.
  static void make(const char* object, int n = 1) {
    for (int i = 0; i < n; ++i) eng::instance_create(0, 0, eng::objects().find(object));
  }
  /// The texts of the objective's lines drawn from a cursor at (100, 200), 31 pixels a line.
  static std::vector<std::string> texts(obj_ObjectiveUnit& o) {
    std::vector<std::string> out;
    for (const ObjectiveLine& l : draw(o)) out.push_back(l.text);
    return out;
  }
  // Puts the cursor back on every call, so a test can read panel().yy afterwards and see how far
  // this one drawing moved it.
  static std::vector<ObjectiveLine> draw(obj_ObjectiveUnit& o) {
    panel().xx = 100;
    panel().yy = 200;
    panel().inc = 31;
    return scr_draw_objective(panel(), o);
  }
};

using Texts = std::vector<std::string>;

// One row of the table test: arrange sets the objective's targets and the state of the world, and
// lines holds the expected texts in drawing order. An empty lines means the objective draws
// nothing.
struct LineCase {
  const char* name;
  double type;
  std::function<void(obj_ObjectiveUnit&)> arrange;
  Texts lines;
};

// The cases share one room and one panel, and the panel's counters are not reset between them. A
// new case has to set each value it depends on and mind what earlier cases leave standing.
TEST_F(ObjectiveListTest, EachKindDrawsOneLinePerConditionItUses) {
  auto& p = panel();
  const LineCase cases[] = {
      {"stockpile, food only", kObjStockpile,
       [](auto& o) { o.minFood = 100; set_stock("food", 40); }, {"Food: 40/100"}},
      {"stockpile with a description", kObjStockpile,
       [](auto& o) {
         // The description replaces the label on every line, so the food and wood lines differ
         // only in their numbers. The stock is not capped at the target, hence 60/50.
         o.desc = std::string("Stock up for winter");
         o.minFood = 100;
         o.minWood = 50;
         set_stock("food", 40);
         set_stock("wood", 60);
       },
       {"Stock up for winter: 40/100", "Stock up for winter: 60/50"}},
      {"destination", kObjDestination, [](auto& o) { o.destination = 3; },
       {"Reach the target destination"}},
      {"destination with a description", kObjDestination,
       [](auto& o) { o.destination = 1; o.desc = std::string("Reach the first building site."); },
       {"Reach the first building site."}},
      {"destination without a marker", kObjDestination, [](auto&) {}, {}},
      {"days", kObjSurviveDays, [](auto& o) { o.minDay = 6; global.Level = 2; }, {"Day: 2/6"}},
      {"survive a timeline", kObjSurviveTimeline,
       [](auto& o) {
         // At 30 steps a second, moment 9000 is 300 seconds and position 360 is 12. The label ends
         // in a colon of its own and the line adds another.
         const eng::AssetIndex tl = eng::timeline_add("tml_ListTestBattle");
         eng::timeline_moment_add(tl, 9000, [] {});
         o.timeline_index = tl;
         o.timeline_position = 360;
       },
       {"Survive: : 12/300"}},
      {"cutscene, whatever its description", kObjCutscene,
       [](auto& o) {
         // The last moment, 90, would be 3 seconds, but neither it nor the description reaches the
         // line, because the cutscene text is fixed.
         const eng::AssetIndex tl = eng::timeline_add("tml_ListTestCutscene");
         eng::timeline_moment_add(tl, 90, [] {});
         o.timeline_index = tl;
         o.desc = std::string("Look");
       },
       {"Watch the cutscene"}},
      {"build, the farm last", kObjBuild,
       [](auto& o) { o.minFarms = 1; o.minWalls = 2; o.minTeleporters = 3; make("obj_Wall"); },
       {"Wall: 1/2", "Teleporter: 0/3", "Farm: 0/1"}},
      {"build ascension portals only", kObjBuild, [](auto& o) { o.minAscensionPortals = 1; }, {}},
      {"workforce", kObjWorkforce, [](auto& o) { o.minSoldiers = 4; o.minMiners = 2; },
       {"Miners: 0/2", "Soldiers: 0/4"}},
      {"portals", kObjPortals,
       [&p](auto&) { make("obj_MobSpawner", 3); p.portalsDestroyed = 1; },
       {"Portals Destroyed: 1/3"}},
      {"huts", kObjHuts, [&p](auto&) { p.barracksCount = 4; p.barracksDestroyed = 1; },
       {"Huts Destroyed: 1/4"}},
      {"prisoners", kObjPrisons, [&p](auto&) { p.prisonCount = 2; make("obj_ZezeruPrison"); },
       {"Prisoners Freed: 1/2"}},
      {"defend keeps its blank", kObjDefend,
       [&p](auto& o) { o.startingObjectiveCount = 4; p.defensiveObjectivesLost = 1; },
       {"Buildings lost : 1/4"}},
      {"plots", kObjPlots, [&p](auto& o) { o.buildingsNeededOnPlots = 6; p.buildingsOnPlots = 2; },
       {"Disablers built : 2/6"}},
      {"supplies never below nothing", kObjSupplies,
       [](auto& o) {
         // Both supplies are set below zero, ammunition in the player's map and medkits in the
         // controller's stock, and both must be shown as 0.
         o.minAssaultRifleAmmo = 5;
         o.minHealthPack = 1;
         set_stock("medkits", -2);
         eng::ds_map_set(eng::first<obj_Player>()->weaponMap, "assaultRifle", -1.0);
       },
       {"Assault rifle ammo : 0/5", "Medkits : 0/1"}},
      {"rebuild the portal, no plot and no portal", kObjRebuildPortal, [](auto&) {},
       {"Ascension Portal: 0%"}},
      {"rebuild the portal, built", kObjRebuildPortal, [](auto&) { make("obj_AscensionPortal"); },
       {"Ascension Portal: 100%"}},
      {"rebuild the portal, a quarter built", kObjRebuildPortal,
       [](auto&) {
         // A plot with 300 of 400 left gives (400 - 300) / 400 = 0.25, drawn as 25%. The portal
         // made by the case before is still standing, so this also shows that a plot takes
         // precedence over a portal. The case with neither has to come before both.
         make("obj_PlotPortal");
         auto* plot = eng::first<obj_PlotPortal>();
         plot->initBuildTime = 400;
         plot->buildTime = 300;
       },
       {"Ascension Portal: 25%"}},
      {"endless", kObjEndless, [](auto& o) { o.desc = std::string("Hold"); }, {"Survive"}},
      {"oxygen towers", kObjOxygenTowers,
       [&p](auto&) { p.oxygenTowersCount = 2; p.oxygenTowersDestroyed = 0; },
       {"Oxygen Towers Destroyed: 0/2"}},
      {"kind 4", kObjAtOnce, [](auto&) {}, {}},
      {"kind 7", kObjAtOnceToo, [](auto&) {}, {}},
      {"an unknown kind", 31, [](auto&) {}, {}},
  };
  // The trace adds the case's name to a failure, as all the cases share the same expectations.
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto& o = objective(c.type);
    c.arrange(o);
    EXPECT_EQ(texts(o), c.lines);
    // Has to follow the texts check, which does the drawing and moves the cursor. Two lines leave
    // it at 200 + 31 * 2 = 262, and no lines leave it at 200.
    EXPECT_EQ(panel().yy, 200 + 31 * c.lines.size()) << "one line height a line";
    eng::instance_destroy(o.id);
    // Walls and spawners are counted across the whole room, so those made here would otherwise add
    // to the counts of later cases.
    eng::with(eng::objects().find("obj_Wall"), [](eng::Instance& i) { eng::instance_destroy(i.id); });
    eng::with(eng::objects().find("obj_MobSpawner"),
              [](eng::Instance& i) { eng::instance_destroy(i.id); });
  }
}

TEST_F(ObjectiveListTest, TheCheckBoxFollowsTheWholeObjectiveBesideItsText) {
  auto& o = objective(kObjStockpile);
  o.minFood = 100;
  o.minWood = 50;
  set_stock("food", 40);
  set_stock("wood", 60);  // met, but the objective is not
  auto lines = draw(o);
  ASSERT_EQ(lines.size(), 2u);
  // Frame 2 is expected on both lines: the wood has reached its target, but the food has not and
  // the objective is still open.
  EXPECT_EQ(lines[0].frame, 2);
  EXPECT_EQ(lines[1].frame, 2);
  EXPECT_EQ(lines[0].x, 100);
  EXPECT_EQ(lines[0].y, 200);
  EXPECT_EQ(lines[1].y, 231);
  set_stock("food", 100);
  // Drawing only reads the complete flag, so the objective must be updated after the stock changes
  // before the boxes can turn to frame 3.
  scr_update_objective(o);
  lines = draw(o);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].frame, 3);
  EXPECT_EQ(lines[1].frame, 3);
}

TEST_F(ObjectiveListTest, AHiddenObjectiveShowsOnlyOnceComplete) {
  auto& o = objective(kObjStockpile);
  o.minGold = 10;
  o.isHidden = 1;
  panel().xx = 100;
  panel().yy = 200;
  panel().inc = 31;
  std::vector<ObjectiveLine> drawn;
  // Calls the single-line function directly, because scr_draw_objective drops the -1 that reports
  // a skipped hidden objective.
  EXPECT_EQ(scr_draw_objective_box(panel(), o.minGold, 0, "Gold", o, 0, 1, drawn), -1);
  EXPECT_TRUE(draw(o).empty());
  EXPECT_EQ(panel().yy, 200) << "the cursor stays";
  set_stock("gold", 10);
  scr_update_objective(o);
  const auto lines = draw(o);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].frame, 3);
  // The flag stays set, so the line appeared because the objective is complete and not because it
  // was unhidden.
  EXPECT_EQ(o.isHidden, 1);
}

// The kind has a single row, and that is a defeat condition. One update with 0 of 4 buildings lost
// is enough for the tick.
TEST_F(ObjectiveListTest, ADefendObjectiveIsTickedAtOnceAndGoesOnCountingItsLosses) {
  auto& o = objective(kObjDefend);
  o.startingObjectiveCount = 4;
  scr_update_objective(o);
  auto lines = draw(o);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].frame, 3);
  // Changed after completion and without another update: the numbers are read afresh at each
  // drawing, while the tick stays.
  panel().defensiveObjectivesLost = 2;
  lines = draw(o);
  EXPECT_EQ(lines[0].text, "Buildings lost : 2/4");
}

// A mission of three main objectives (the second hidden) and one bonus objective.
void listed_mission(obj_ObjectivePanel& panel, double stage) {
  // The panel asks for stage 0 when it is created and for a higher stage once the main objectives
  // are done. Without this return, each later stage would add the same objectives again.
  if (stage > 0) return;
  panel.title = "East of Here";
  panel.desc = "";
  // The panel's lists hold instance ids as numbers, which the panel turns back into instances when
  // it draws.
  const auto add = [](eng::DsId list, obj_ObjectiveUnit& o) {
    eng::ds_list_add(list, static_cast<double>(o.id));
  };
  auto& food = *eng::as<obj_ObjectiveUnit>(eng::instance_create<obj_ObjectiveUnit>(0, 0));
  food.type = kObjStockpile;
  // Two targets on one objective, so it takes two lines and the layout tests can tell lines from
  // objectives.
  food.minFood = 1000;
  food.minWood = 1000;
  auto& hidden = *eng::as<obj_ObjectiveUnit>(eng::instance_create<obj_ObjectiveUnit>(0, 0));
  hidden.type = kObjDestination;
  hidden.destination = 2;
  hidden.isHidden = 1;
  auto& days = *eng::as<obj_ObjectiveUnit>(eng::instance_create<obj_ObjectiveUnit>(0, 0));
  days.type = kObjSurviveDays;
  days.minDay = 6;
  add(panel.objList, food);
  // Placed between two visible objectives, so that a gap left by the hidden one would shift the
  // days line.
  add(panel.objList, hidden);
  add(panel.objList, days);
  auto& bonus =
      *eng::as<obj_ObjectiveUnitOptional>(eng::instance_create<obj_ObjectiveUnitOptional>(0, 0));
  bonus.type = kObjBuild;
  bonus.minTeleporters = 3;
  add(panel.objListOptional, bonus);
}

// Has no set-up of its own, because each test must register its mission script before the room
// starts.
class ObjectivePanelListTest : public MissionTest {};

TEST_F(ObjectivePanelListTest, ThePanelListsMainObjectivesThenTheBonusOnesUnderTheirHeading) {
  // Registered first, since the panel runs its stage 0 script while it is being created.
  register_mission_script("scr_level_rm_ListTest", listed_mission);
  start_mission("rm_ListTest");
  step();
  const auto at = [](eng::DsId list, int i) {
    return eng::as<obj_ObjectiveUnit>(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()));
  };
  auto& p = panel();
  const double inc = 31;
  // Repeats the panel's own sum for the text column: the view's width less the panel picture's
  // 251, plus the margin of 10 and the indent of 8.
  const double left = eng::view_wview[0] - 251 + 10 + 8;
  const double first = p.y + inc;  // under the title; an empty description takes no room
  EXPECT_EQ(at(p.objList, 0)->startX, left - 14);
  EXPECT_EQ(at(p.objList, 0)->startY, first - 8);
  EXPECT_EQ(at(p.objList, 1)->startY, first + 2 * inc - 8) << "two lines of stock";
  // The hidden objective still gets a start position, but the cursor does not move for it, so the
  // next objective starts at the same height.
  EXPECT_EQ(at(p.objList, 2)->startY, first + 2 * inc - 8) << "the hidden one takes no line";
  EXPECT_EQ(at(p.objListOptional, 0)->startY, first + 4 * inc - 8)
      << "one line for the days, one for the heading";
  // Five rows under the title: two for stock, one for the days, one for the heading and one for
  // the bonus.
  EXPECT_EQ(p.yy, first + 5 * inc);
  EXPECT_EQ(p.stage, 0) << "the open objectives hold the stage";
}

// Each check box is a 246 x 31 picture 24 pixels left of and 8 above its line's text.
TEST_F(ObjectivePanelListTest, EachLinesCheckBoxIsDrawnBesideItsText) {
  eng::GfxOptions options;
  options.draw_log = true;
  eng::gfx_start(eng::BackendKind::Null, options);
  register_mission_script("scr_level_rm_ListTest", listed_mission);
  start_mission("rm_ListTest");
  step();
  // The first step has already drawn the panel, so the log is emptied to leave the boxes of a
  // single frame.
  eng::gfx_clear_draw_log();
  step();
  eng::gfx_flush();
  const double inc = 31, left = eng::view_wview[0] - 251 + 10 + 8, first = panel().y + inc;
  std::vector<double> tops;
  for (const auto& c : eng::gfx_draw_log()) {
    if (c.vertices.empty()) continue;
    // The bounds start inside out, so the first vertex sets all four.
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto& v : c.vertices) {
      x0 = std::min(x0, v.x);
      x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y);
      y1 = std::max(y1, v.y);
    }
    // Check boxes are picked out by left edge and exact size, which leaves out texts and the rest
    // of the frame. The order of tops is the order of drawing.
    if (x0 == left - 24 && x1 - x0 == 246 && y1 - y0 == 31) tops.push_back(y0);
  }
  // Two lines of stock, none for the hidden objective, the days, the heading, the bonus.
  EXPECT_EQ(tops, (std::vector<double>{first - 8, first + inc - 8, first + 2 * inc - 8,
                                       first + 4 * inc - 8}));
}

}  // namespace
}  // namespace game::test
