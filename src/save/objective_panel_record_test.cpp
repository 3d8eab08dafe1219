// The objective panel's record: the mission's fields and counters kept, both lists of objectives
// made afresh in their places with every saved value, the stage not run again, and a missing key
// leaving the value the panel or the new objective already holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/ini.h"
#include "engine/runtime.h"
#include "missions/level_stage.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

// Each test sets up a panel and its objectives in a started room, saves them to an ini file,
// starts the room again, loads, and then looks at the live objects or at a second save. Saving the
// panel's kind alone fills three sections, because its record also writes the main and the bonus
// list. A load destroys the objectives the room had and makes new ones, so objective pointers have
// to be fetched with listed() after the load. Where steps follow, they show that the restored
// values still drive the objectives.
constexpr const char* kPanel = "obj_ObjectivePanel";
constexpr const char* kMain = "obj_ObjectiveUnit";
constexpr const char* kBonus = "obj_ObjectiveUnitOptional";

class ObjectivePanelRecordTest : public SaveRecordTest {
 protected:
  static obj_ObjectivePanel& panel() { return the<obj_ObjectivePanel>(); }
  /// The objectives a list holds, in its order; nullptr for an entry that names none.
  static std::vector<obj_ObjectiveUnit*> listed(eng::DsId list) {
    // Entries are looked up as the base kind, so this serves the bonus list too; a test that needs
    // bonus fields casts again by id. A place kept empty holds noone and comes out as nullptr,
    // keeping its index.
    std::vector<obj_ObjectiveUnit*> out;
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      out.push_back(eng::as<obj_ObjectiveUnit>(
          static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real())));
    return out;
  }
  // Naming the panel's kind is enough: its writer also writes the sections of both objective
  // lists.
  static eng::IniFile save() { return save_kinds({kPanel}); }
  static void load(const eng::IniFile& f) { load_kinds(f, {kPanel}); }
  static void expect_same_sections(const eng::IniFile& a, const eng::IniFile& b) {
    for (const char* s : {kPanel, kMain, kBonus}) EXPECT_EQ(dump(a, s), dump(b, s)) << s;
  }
};

TEST_F(ObjectivePanelRecordTest, AMissionAtItsFourthStageComesBackWithoutRunningItAgain) {
  ASSERT_TRUE(start_room("rm_P01M02"));
  step(40);
  obj_ObjectivePanel& p = panel();
  // Setting the number does not list the stage's objectives; the script call after it does. After
  // a load only the number comes back, and the objectives come from the file.
  p.stage = 3;
  scr_level_stage(p, 3);  // the wharf
  p.enemyCount = 17;
  p.enemiesDestroyed = 5;
  p.piecesCollected = 2;
  p.musicTheme = eng::asset_get_index("msc_CampaignP01M02track02");
  // The bonus objective needs no list_objective call to be counted in its list, while the main
  // objective below does.
  auto& bonus = new_bonus_objective(p, kObjBuild);
  bonus.minAscensionPortals = 3;
  bonus.goldReward = 40;
  bonus.maxObjective = 2;
  bonus.hint = std::string("Build an ascension portal.");
  auto& upgrade = new_objective(p, kObjUpgradeStructures);
  upgrade.minUpgradedWalls = 2;
  // The bonus objective has 3 in this same field, so values that crossed between the two lists'
  // sections would show.
  upgrade.minAscensionPortals = 4;
  upgrade.timeline_index = eng::asset_get_index("tml_P01M02");
  upgrade.timeline_position = 95;
  list_objective(p, upgrade);
  const eng::IniFile first = save();
  // The two are the stage's wharf objective at place 0 and the upgrade objective at place 1.
  EXPECT_EQ(first.read_real(kMain, "count", -1), 2);
  EXPECT_EQ(first.read_real(kBonus, "count", -1), 1);

  fresh();
  ASSERT_TRUE(start_room("rm_P01M02"));
  panel().enemyCount = 99;  // as the restored enemies would have counted themselves
  load(first);
  // No step runs between the load and this second save, so any difference comes from the record
  // itself and not from the game moving on.
  expect_same_sections(save(), first);
  EXPECT_TRUE(check_kinds(first, {kPanel}).empty());
  EXPECT_EQ(panel().stage, 3);
  EXPECT_EQ(panel().title, "Riverwatch");
  EXPECT_EQ(panel().enemyCount, 17);
  EXPECT_EQ(panel().musicTheme, eng::asset_get_index("msc_CampaignP01M02track02"));
  // Three is two main objectives plus one bonus, since the search by the base kind finds the bonus
  // kind as well.
  EXPECT_EQ(all_of<obj_ObjectiveUnit>().size(), 3u)
      << "the room's own objectives went and stage 3 made none of its own";
  const auto main = listed(panel().objList);
  ASSERT_EQ(main.size(), 2u);
  // The cast in listed() would also accept a bonus objective, so the exact kind is compared here.
  EXPECT_EQ(main[0]->object_index, eng::object_index_of<obj_ObjectiveUnit>());
  EXPECT_EQ(main[0]->minWharfs, 1);
  EXPECT_EQ(main[1]->minAscensionPortals, 4);
  EXPECT_EQ(main[1]->minUpgradedWalls, 2);
  EXPECT_EQ(main[1]->timeline_position, 95);
  const auto bonuses = listed(panel().objListOptional);
  ASSERT_EQ(bonuses.size(), 1u);
  auto* b = eng::as<obj_ObjectiveUnitOptional>(bonuses[0]->id);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->minAscensionPortals, 3);
  EXPECT_EQ(b->goldReward, 40);

  // Everything read from the bonus objective is checked before these steps, because they take it
  // off its list.
  step(eng::room_speed + 1);
  EXPECT_EQ(main[1]->complete, 0) << "the upgrade goal is kept, so it still waits";
  EXPECT_EQ(eng::ds_list_size(panel().objListOptional), 0)
      << "stage 3 is past the saved maxObjective 2, not its own 10000";
}

// Each case changes one new objective and lists the three flags expected after the load. The
// pending case changes nothing and so shows the starting values: not complete, active, not hidden.
TEST_F(ObjectivePanelRecordTest, EachStateOfAnObjectiveComesBackAsSaved) {
  struct Case {
    const char* name;
    std::function<void(obj_ObjectiveUnit&)> set;
    double complete, active, hidden;
  };
  const Case cases[] = {
      {"complete", [](obj_ObjectiveUnit& o) { o.complete = 1; }, 1, 1, 0},
      {"waiting to be activated", [](obj_ObjectiveUnit& o) { o.active = 0; }, 0, 0, 0},
      {"hidden",
       [](obj_ObjectiveUnit& o) {
         o.isHidden = 1;
         o.objectiveId = 7;
       },
       0, 1, 1},
      {"pending", [](obj_ObjectiveUnit&) {}, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    start_room(play_room());
    // Only listed objectives are written, so clearing the list leaves the one made below as the
    // sole saved entry, at place 0.
    eng::ds_list_clear(panel().objList);
    auto& o = new_objective(panel(), kObjStockpile);
    o.minFood = 1e6;  // never met while the test runs
    o.desc = std::string("Gather");
    o.executeScriptOnComplete = std::string("scr_no_such_script");
    c.set(o);
    list_objective(panel(), o);
    const eng::IniFile first = save();
    fresh();
    start_room(play_room());
    // Capturing has to start before the load, as the message about the unknown script is sent
    // while the list is being read.
    capture_debug();
    load(first);
    // This also shows that the unknown script's name is kept, since the second save must contain
    // it again.
    expect_same_sections(save(), first);
    const auto got = listed(panel().objList);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->complete, c.complete);
    EXPECT_EQ(got[0]->active, c.active);
    EXPECT_EQ(got[0]->isHidden, c.hidden);
    EXPECT_EQ(got[0]->desc, eng::Value("Gather"));
    EXPECT_EQ(got[0]->hint, eng::Value(static_cast<double>(eng::noone))) << "noone as \"-4\"";
    bool told = false;
    for (const std::string& l : debug_lines)
      told = told || l.find("names no script: \"scr_no_such_script\"") != std::string::npos;
    EXPECT_TRUE(told);
    // Running on for over a second shows that the loaded state holds: a completed objective stays
    // complete and the others do not complete by themselves.
    step(eng::room_speed + 1);
    EXPECT_EQ(got[0]->complete, c.complete);
  }
}

TEST_F(ObjectivePanelRecordTest, RemindersGoOnFromTheSavedAlarmsAndStoppedOnesStayStopped) {
  start_room(play_room());
  eng::ds_list_clear(panel().objList);
  // Two objectives differ only in alarm 2: one has 20 steps left, the other is stopped at -1.
  // Alarms 1 and 3 are stopped on both, so a rise in warningCount can come only from alarm 2.
  for (double a2 : {20.0, -1.0}) {
    auto& o = new_objective(panel(), kObjStockpile);
    o.minFood = 1e6;
    o.warningText = std::string("Hurry.");
    o.alarm[1] = -1;
    o.alarm[2] = a2;
    o.alarm[3] = -1;
    list_objective(panel(), o);
  }
  const eng::IniFile first = save();
  // The key is "alarm3" followed by place 0, not an alarm 30. The fallback of 0 differs from -1,
  // so the stopped alarm must really have been written; were the key missing, the reader would
  // leave the new objective's own alarm.
  EXPECT_EQ(first.read_real(kMain, "alarm30", 0), -1);
  fresh();
  start_room(play_room());
  load(first);
  const auto got = listed(panel().objList);
  ASSERT_EQ(got.size(), 2u);
  // After 19 of the 20 saved steps the reminder is still due; the single step that follows sets it
  // off and the count goes from 1 to 2.
  step(19);
  EXPECT_EQ(got[0]->warningCount, 1);
  step();
  EXPECT_EQ(got[0]->warningCount, 2) << "the reminder came when its saved alarm ran out";
  step(eng::room_speed * 12);
  EXPECT_EQ(got[1]->warningCount, 1);
}

TEST_F(ObjectivePanelRecordTest, PlacesFollowTheListAndEmptyListsHoldOnlyTheirCount) {
  start_room(play_room());
  eng::ds_list_clear(panel().objList);
  // Twelve entries give places with two digits, so "objectiveId10" has to be read as place 10.
  for (int i = 0; i < 12; ++i) {
    auto& o = new_objective(panel(), kObjStockpile);
    o.objectiveId = i;
    list_objective(panel(), o);
  }
  eng::IniFile file = save();
  EXPECT_EQ(file.read_real(kMain, "objectiveId10", -1), 10);
  EXPECT_EQ(file.read_real(kMain, "objectiveId11", -1), 11);
  // A place whose objective has gone is kept empty, so the later ones keep theirs.
  eng::instance_destroy(listed(panel().objList)[1]->id);
  file = save();
  // "type" is the first row, and the reader looks for that key to decide whether a place gets an
  // objective. Without "type1" it adds noone at place 1 and goes on to place 2.
  EXPECT_FALSE(file.key_exists(kMain, "type1"));
  fresh();
  start_room(play_room());
  load(file);
  const auto got = listed(panel().objList);
  ASSERT_EQ(got.size(), 12u);
  EXPECT_EQ(got[1], nullptr);
  EXPECT_EQ(got[11]->objectiveId, 11);

  // Places after the last live objective are not counted: a list whose objectives have all gone
  // saves no place, and so no count larger than its keys could hold.
  eng::instance_destroy(listed(panel().objList)[11]->id);
  file = save();
  // Place 10 is now the last live one, so the count is 10 + 1 = 11; the gap at place 1 is still
  // counted.
  EXPECT_EQ(file.read_real(kMain, "count", -1), 11);
  for (obj_ObjectiveUnit* o : listed(panel().objList))
    if (o) eng::instance_destroy(o->id);
  file = save();
  EXPECT_EQ(file.read_real(kMain, "count", -1), 0);
  EXPECT_TRUE(check_kinds(file, {kPanel}).empty());

  // Emptied lists, saved over the same file, leave nothing of the longer ones.
  eng::ds_list_clear(panel().objList);
  save_kinds(file, {kPanel});
  EXPECT_EQ(dump(file, kMain), "count=\"0.000000\"\n");
  EXPECT_EQ(dump(file, kBonus), "count=\"0.000000\"\n");
  const std::string panel_keys = dump(file, kPanel);
  // One line per key: 17 panel rows plus "objective" and "objective2". The search below is
  // case-sensitive, so "enemyCount" does not match "count".
  EXPECT_EQ(std::count(panel_keys.begin(), panel_keys.end(), '\n'), 19);
  EXPECT_EQ(panel_keys.find("count"), std::string::npos);
  load(file);
  EXPECT_TRUE(all_of<obj_ObjectiveUnit>().empty());
  EXPECT_EQ(eng::ds_list_size(panel().objList), 0);
}

// Riverwatch's mines stage lists the two soldiers of the stage before, which the mission keeps in
// hand as `objective`: saved in that stage, it names the soldiers' objective made afresh by the
// load, so the next stage lists it ticked, never a destroyed one or one of another stage.
TEST_F(ObjectivePanelRecordTest, TheObjectiveAMissionKeepsInHandNamesTheOneMadeAfresh) {
  ASSERT_TRUE(start_room("rm_P01M02"));
  step(40);
  panel().stage = 7;
  scr_level_stage(panel(), 7);  // the barracks and the two soldiers
  // The soldiers' objective is at place 1, so the file stores "objective" as 1. Ticking it lets
  // the later checks tell it from a newly made one.
  listed(panel().objList).at(1)->complete = 1;
  const eng::IniFile saved = save();
  fresh();
  ASSERT_TRUE(start_room("rm_P01M02"));
  step(40);
  load(saved);
  // The reader looks up the saved place only after the main list has been rebuilt, so the id
  // belongs to a new objective and not to one the load destroyed.
  const auto* soldiers = eng::as<obj_ObjectiveUnit>(panel().objective);
  ASSERT_NE(soldiers, nullptr);
  EXPECT_EQ(soldiers->minSoldiers, 2);
  EXPECT_EQ(soldiers, listed(panel().objList).at(1));
  panel().stage = 8;
  scr_level_stage(panel(), 8);  // the mines
  const auto now = listed(panel().objList);
  ASSERT_EQ(now.size(), 2u);
  ASSERT_NE(now[0], nullptr) << "a destroyed objective on the list";
  EXPECT_EQ(now[0]->minSoldiers, 2);
  EXPECT_EQ(now[0]->complete, 1);
  EXPECT_EQ(now[1]->type, kObjHuts);
}

TEST_F(ObjectivePanelRecordTest, AMissingKeyLeavesThePanelsValueOrTheNewObjectivesOwn) {
  start_room(play_room());
  panel().title = "Before";
  panel().stage = 2;
  eng::IniFile f;
  f.write_real(kPanel, "stage", 5);
  // The type key makes the reader create an objective at place 0 and the count makes it visit that
  // place. Every other row then falls back to what the new objective already holds.
  f.write_real(kMain, "type0", kObjDefend);
  f.write_real(kMain, "count", 1);
  f.write_real(kBonus, "type0", kObjBuild);
  f.write_real(kBonus, "count", 1);
  load(f);
  EXPECT_EQ(panel().title, "Before");
  EXPECT_EQ(panel().stage, 5);
  const auto main = listed(panel().objList);
  ASSERT_EQ(main.size(), 1u);
  EXPECT_EQ(main[0]->startingObjectiveCount, -1) << "a lost building count of 0 would end it";
  EXPECT_EQ(main[0]->active, 1);
  EXPECT_EQ(main[0]->desc, eng::Value(static_cast<double>(eng::noone)));
  auto* b = eng::as<obj_ObjectiveUnitOptional>(listed(panel().objListOptional).at(0)->id);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->maxObjective, 10000);
}

// The plots restored just before the panel start unoccupied and count their buildings again.
TEST_F(ObjectivePanelRecordTest, PlotsThatWillCountAgainAreNotCountedTwice) {
  eng::IniFile f;
  f.write_real(kPanel, "buildingsOnPlots", 3);
  f.write_real(kMain, "count", 0);
  f.write_real(kBonus, "count", 0);
  start_room(play_room(
      {at("obj_BuildingObjectivePlot", 320, 320), at("obj_BuildingObjectivePlot", 640, 320)}));
  load(f);
  // Both plots are unoccupied, so the load takes min(3, 2) = 2 off the saved 3 and leaves 1. In
  // the room without plots below, nothing is taken off and 3 stays.
  EXPECT_EQ(panel().buildingsOnPlots, 1) << "the two plots count themselves again";
  fresh();
  start_room(play_room());
  load(f);
  EXPECT_EQ(panel().buildingsOnPlots, 3);
}

TEST_F(ObjectivePanelRecordTest, TheLoadsCheckNotesABadCountOrNumber) {
  start_room(play_room());
  eng::IniFile f = save();
  EXPECT_TRUE(check_kinds(f, {kPanel}).empty());
  f.write_string(kPanel, "stage", "three");
  f.write_string(kBonus, "count", "-2");
  // The check visits only places below the count, so a count of 1 is needed for it to reach
  // "minFood0".
  f.write_real(kMain, "count", 1);
  f.write_string(kMain, "minFood0", "lots");
  // The three problems are the text in "stage", the negative bonus count and the text in
  // "minFood0".
  EXPECT_EQ(check_kinds(f, {kPanel}).size(), 3u);
}

}  // namespace
}  // namespace game::test
