// The set-up of the seven missions of chapters 4 and 5, each in its own room: what stage 0 gives
// the panel, the controller and the stock, the lines it queues, and the objectives it lists.
#include <optional>
#include <string>
#include <vector>

#include "dialogue/dialog_controller.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "engine/timeline.h"
#include "game/controller.h"
#include "game/globals.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "hud_panels/build_panel.h"
#include "hud_panels/top_panel.h"
#include "missions/campaign_test_support.h"
#include "missions/level_stage.h"
#include "missions/mission_desc.h"
#include "render/shadow_layers.h"

namespace game::test {
namespace {

// Checks the seven chapter 4 and 5 missions against a table of expected values, so a changed
// title, stock, line or objective shows up under its room's name. Parameterized tests enter each
// room of the table once, while the plain tests walk through several rooms in one body by calling
// enter(), which tears the program down and builds it anew. The helpers read the live controller,
// dialogue queue and objective list, so a room must have been started before they are used.
struct Stock {
  double gold, food, wood;
};

// One row of the table: a room and the values its stage 0 must leave behind. clips and speakers
// run in parallel, one entry per spoken line in queue order, so a line added to a mission needs an
// entry in both.
struct MissionSetUp {
  const char* room;
  const char* title;
  // Either the name of the next room as a string or the number -1. Both fit because the
  // controller's own field is compared as a Value.
  eng::Value missUnlock;  ///< -1 when the victory unlocks nothing
  double biome;
  double maxPortals;
  std::optional<Stock> stock;  ///< none: the controller's own (nothing)
  const char* theme;           ///< "" for none
  double restrictTheme;
  std::vector<std::string> clips;
  std::vector<std::string> speakers;  ///< "" for a line without a marker
  std::vector<double> kinds;          ///< the listed objectives' kinds, in order
};

// The -1 is a number, not a string, and that is how the victory code tells that there is no room
// to unlock.
const eng::Value kNothing = -1.0;

// The missUnlock column chains the rows: each names the room of the next row, and the epilogue
// ends the chain with kNothing. A mission put in between needs the row before it changed too.
const MissionSetUp kSetUps[] = {
    {"rm_P04M01", "The Desert", eng::Value(std::string("rm_P04M02")), 2, 1, std::nullopt, "", 0,
     {"sfx_P04M01_001", "sfx_P04M01_002"}, {"elswerth", "kestermole"},
     {kObjStockpile, kObjDefend}},
    {"rm_P04M02", "The Oasis", eng::Value(std::string("rm_P04M03")), 2, -1, std::nullopt, "", 0,
     {"sfx_P04M02_001"}, {"elswerth"}, {kObjHuts}},
    {"rm_P04M03", "The Ascension", eng::Value(std::string("rm_P05M01")), 2, 2,
     Stock{2000, 1000, 2000}, "msc_CampaignP04M03track01", 0,
     {"sfx_P04M03_001", "sfx_P04M03_010", "sfx_P04M03_011", "sfx_P04M03_012"},
     {"", "elswerth", "elswerth", ""}, {kObjRebuildPortal}},
    {"rm_P05M01", "The Belly of the Beast", eng::Value(std::string("rm_P05M02")), 3, 5,
     Stock{1000, 1000, 1000}, "msc_CampaignP05M01track01", 1,
     {"sfx_P05M01_001", "sfx_P05M01_002"}, {"", "kestermole"}, {kObjDestination}},
    {"rm_P05M02", "Garden of the Gods", eng::Value(std::string("rm_P05M03")), 3, 1, std::nullopt,
     "", 0, {"sfx_P05M02_001", "sfx_P05M02_002"}, {"kestermole", ""}, {kObjOxygenTowers}},
    {"rm_P05M03", "The End", eng::Value(std::string("rm_P05M04")), 3, 2, Stock{5000, 5000, 15000},
     "msc_CampaignP05M03track01", 0,
     {"sfx_P05M03_001", "sfx_P05M03_002", "sfx_P05M03_012", "sfx_P05M03_009", "sfx_P05M03_010"},
     {"", "kestermole", "elswerth", "", "elswerth"}, {kObjSurviveDays}},
    {"rm_P05M04", "Epilogue", kNothing, 2, 0, std::nullopt, "", 0,
     {"sfx_P05M04_001", "sfx_P05M04_002", "sfx_P05M04_003", "sfx_P05M04_004", "sfx_P05M04_005"},
     {"soldier", "elswerth", "", "", "elswerth"}, {kObjDestination}},
};

// GoogleTest finds this by overload and prints the room name for a failing parameter instead of
// the raw bytes of the struct.
void PrintTo(const MissionSetUp& m, std::ostream* os) { *os << m.room; }

class ChaptersFourAndFiveTest : public CampaignTest {
 protected:
  /// A fresh program in the room: nothing of the room before it is left.
  bool enter(const char* room) {
    // GoogleTest has already run SetUp before the test body, so the running program is torn down
    // first. The TearDown that GoogleTest calls at the end then closes the last room entered.
    TearDown();
    SetUp();
    return start_room(room);
  }
  // Dereferences the first controller unchecked, so a room has to be running.
  static obj_Controller& controller() { return *eng::first<obj_Controller>(); }
  static double stock(const char* key) {
    return eng::ds_map_find_value(controller().itemMap, key).real();
  }
  static std::vector<double> kinds() {
    std::vector<double> out;
    for (const obj_ObjectiveUnit* o : objectives()) out.push_back(o->type);
    return out;
  }
  /// The texts of the waiting lines, in order.
  static std::vector<std::string> texts() {
    // The queue is read by taking everything out and putting it back in the same order. It is
    // therefore unchanged afterwards, and a test can call this twice in a row and get the same
    // answer.
    std::vector<std::string> out;
    const auto* d = eng::first<obj_DialogController>();
    std::vector<eng::Value> waiting;
    while (!eng::ds_queue_empty(d->queue)) waiting.push_back(eng::ds_queue_dequeue(d->queue));
    for (const eng::Value& t : waiting) {
      out.push_back(t.str());
      eng::ds_queue_enqueue(d->queue, t);
    }
    return out;
  }
};

class MissionSetUpTest : public ChaptersFourAndFiveTest,
                         public ::testing::WithParamInterface<MissionSetUp> {};

// Enters the room with start_room directly, since every parameter gets its own fixture and there
// is no earlier room to clear away.
TEST_P(MissionSetUpTest, StageZeroSetsUpTheMissionInItsRoom) {
  const MissionSetUp& m = GetParam();
  ASSERT_TRUE(start_room(m.room));
  const obj_ObjectivePanel& p = panel();
  EXPECT_EQ(p.stage, 0);
  EXPECT_EQ(p.levelComplete, 0);
  EXPECT_EQ(p.title, m.title);
  EXPECT_EQ(p.desc, mission_description(m.room).str());
  EXPECT_EQ(controller().missUnlock, m.missUnlock);
  EXPECT_EQ(controller().biome, m.biome);
  EXPECT_EQ(controller().maxPortals, m.maxPortals);
  // A row without a stock expects zero of all three goods, so a mission that hands out supplies
  // unannounced fails here.
  const Stock s = m.stock.value_or(Stock{0, 0, 0});
  EXPECT_EQ(stock("gold"), s.gold);
  EXPECT_EQ(stock("food"), s.food);
  EXPECT_EQ(stock("wood"), s.wood);
  // Compared by clip name, with "" standing for a mission that sets no theme.
  EXPECT_EQ(clip_name(p.musicTheme), m.theme);
  EXPECT_EQ(p.restrictTheme, m.restrictTheme);
  EXPECT_EQ(lines(), m.clips);
  EXPECT_EQ(speakers(), m.speakers);
  EXPECT_EQ(kinds(), m.kinds);
  // The Ascension alone lists a bonus objective, so its optional list holds one entry and the
  // other six hold none.
  EXPECT_EQ(eng::ds_list_size(p.objListOptional), std::string(m.room) == "rm_P04M03" ? 1 : 0);
}

// This also covers the TEST_P further down, because GoogleTest pairs suites and parameters when it
// starts: seven rooms times two tests make fourteen cases. The room serves as the case name, which
// must consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ChaptersFourAndFive, MissionSetUpTest, ::testing::ValuesIn(kSetUps),
                         [](const auto& info) { return std::string(info.param.room); });

// Looks at the values the table leaves out: thresholds, descriptions, hints and timelines.
// References to objectives are taken afresh after each enter(), since the earlier ones belong to a
// program that has been torn down.
TEST_F(ChaptersFourAndFiveTest, TheObjectivesCarryTheirThresholdsAndTexts) {
  ASSERT_TRUE(enter("rm_P04M01"));
  ASSERT_EQ(objectives().size(), 2u);
  EXPECT_EQ(objectives()[0]->id, panel().objective);
  EXPECT_EQ(objectives()[0]->minFood, 5000);
  EXPECT_EQ(objectives()[1]->id, panel().objective2);
  EXPECT_EQ(objectives()[1]->startingObjectiveCount, 8);

  ASSERT_TRUE(enter("rm_P04M03"));
  const obj_ObjectiveUnit& portal = *objectives()[0];
  EXPECT_EQ(portal.hint, eng::Value(std::string("Rebuild the portal to assault the demon ship.")));
  EXPECT_EQ(eng::timeline_get_name(portal.timeline_index), "tml_P04M03");
  // Lists hold instance ids as doubles, so the id is cast back before the instance is looked up.
  const auto& days = *eng::as<obj_ObjectiveUnitOptional>(static_cast<eng::InstanceId>(
      eng::ds_list_find_value(panel().objListOptional, 0).real()));
  EXPECT_EQ(panel().objective, days.id) << "the bonus objective is made last";
  EXPECT_EQ(days.type, kObjSurviveDays);
  EXPECT_EQ(days.minDay, 4);
  EXPECT_EQ(days.desc, eng::Value(std::string("Days Unitl Attack")));
  EXPECT_EQ(days.hint, eng::Value(std::string("Days until large demon assault.")));
  // One sum stands for the three rewards: it is 0 when gold, wood and food are all 0.
  EXPECT_EQ(days.goldReward + days.woodReward + days.foodReward, 0);
  EXPECT_EQ(days.isHidden, 0);

  struct Texts {
    const char* room;
    double destination, minDay;
    const char* desc;
    eng::Value hint;
  };
  // A -1 marks the threshold that the objective does not use: the destination missions leave
  // minDay at -1, and the survival mission leaves destination at -1. Its hint is noone rather than
  // a text.
  const Texts kTexts[] = {
      {"rm_P05M01", 1, -1, "Fight through the Demon spaceship",
       eng::Value(std::string("Fight through the halls to reach the inner chambers"))},
      {"rm_P05M03", -1, 4, "Hold out", eng::noone},
      {"rm_P05M04", 1, -1, "Exit to the south", eng::Value(std::string("Exit to the south"))},
  };
  for (const Texts& t : kTexts) {
    SCOPED_TRACE(t.room);
    ASSERT_TRUE(enter(t.room));
    const obj_ObjectiveUnit& o = *objectives()[0];
    EXPECT_EQ(o.id, panel().objective);
    EXPECT_EQ(o.destination, t.destination);
    EXPECT_EQ(o.minDay, t.minDay);
    EXPECT_EQ(o.desc, eng::Value(std::string(t.desc)));
    EXPECT_EQ(o.hint, t.hint);
  }
}

// The curly apostrophes, the ellipsis character and the double blanks between sentences are part
// of the expected text. An editor that straightens quotes or squeezes blanks would break the
// match.
TEST_F(ChaptersFourAndFiveTest, TheLinesKeepTheirTypographyToTheLetter) {
  struct Line {
    const char* room;
    size_t index;
    const char* text;
  };
  const Line kLines[] = {
      {"rm_P04M02", 0,
       "Elswerth: The loyalists are guarding the oases.  We should destroy their bases before "
       "they alert the demons to our location!"},
      {"rm_P04M03", 1, "Elswerth: If we re-construct the city’s portal, we can assault the demon ship!"},
      {"rm_P05M01", 0, "Valrin: They’re not going to like intruders."},
      {"rm_P05M04", 0,
       "Soldier: West!  You’re alive… As soon as you went through the portal, the enemy "
       "retreated.  What happened up there?"},
  };
  for (const Line& l : kLines) {
    SCOPED_TRACE(l.room);
    ASSERT_TRUE(enter(l.room));
    // Stops the test before the index is used if fewer lines were queued.
    ASSERT_GT(texts().size(), l.index);
    EXPECT_EQ(texts()[l.index], l.text);
  }
}

TEST_P(MissionSetUpTest, AnyStageButZeroWinsAtOnceAndEveryCallEmptiesTheList) {
  // The stage is cut to a whole number: 0.9 sets the mission up again, 1.5 and 7 win it.
  const MissionSetUp& m = GetParam();
  ASSERT_TRUE(start_room(m.room));
  obj_ObjectivePanel& p = panel();
  // Remembered before the second set-up, which makes a new objective and points the panel at that
  // one instead.
  const eng::InstanceId first = p.objective;
  scr_level_stage(p, 0.9);
  EXPECT_EQ(p.levelComplete, 0);
  EXPECT_EQ(kinds(), m.kinds) << "set up once more, the list holds only the new objectives";
  for (double stage : {1.5, 7.0}) {
    scr_level_stage(p, stage);
    EXPECT_EQ(p.levelComplete, 1);
    EXPECT_EQ(eng::ds_list_size(p.objList), 0);
  }
  EXPECT_TRUE(eng::instance_exists(first)) << "the won objective itself stays";
}

// Two missions with special rules: the first must hold its hour and light over 600 steps, the last
// must keep one building locked.
TEST_F(ChaptersFourAndFiveTest, TheShipKeepsItsNightAndTheEndWithholdsThePortalDisabler) {
  ASSERT_TRUE(start_room("rm_P05M01"));
  EXPECT_EQ(eng::first<obj_TopPanel>()->cntMinutes, 4);
  EXPECT_EQ(eng::first<obj_ShadowLayer>()->lighting, 0.1);
  step(600);
  EXPECT_EQ(eng::first<obj_TopPanel>()->cntMinutes, 4) << "the clock stands still";
  EXPECT_EQ(eng::first<obj_ShadowLayer>()->lighting, 0.1);
  EXPECT_EQ(global.Day, 1);

  ASSERT_TRUE(enter("rm_P05M03"));
  // The panel's buttons stand in its map; stage 0 is set up again over them.
  const eng::DsId map = eng::first<obj_BuildPanel>()->btnMap;
  for (const char* name : {"btnBuildPortalDisabler", "btnBuildWall"})
    eng::ds_map_set(map, name, static_cast<double>(eng::instance_create<obj_BtnSquare>(0, 0)));
  // Locking works on buttons that are already in the map, so stage 0 has to run again after they
  // have been added.
  scr_level_stage(panel(), 0);
  // The fallback passed to get is the wrong answer in both checks, 0 for the locked button and 1
  // for the open one, so a missing button fails instead of passing unnoticed.
  EXPECT_EQ(eng::get(build_button("btnBuildPortalDisabler"), &obj_Btn::isLocked, 0.0), 1);
  EXPECT_EQ(eng::get(build_button("btnBuildWall"), &obj_Btn::isLocked, 1.0), 0);
}

}  // namespace
}  // namespace game::test
