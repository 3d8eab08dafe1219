// The ghost records: a mission hint's stage, life and sprite kept, its script kept by name (or as
// noone), its level kept; its fade, pulse, alarms and light's place from its Create.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construction/construction_test_support.h"
#include "construction/ghosts.h"
#include "construction/plot.h"
#include "engine/assets.h"
#include "engine/ini.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "lighting/glr.h"
#include "lighting/lights.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

// Checks that mission ghosts survive a save and a load. Ghosts are set up live through ghost(), or
// written key by key as a file through one_ghost(). Tests that save first call fresh() and start a
// room again before load_kinds(), so what they then find was put there by the load. lit() reads
// the light, which the record does not store but switches on from the saved lifeState.
class GhostRecordTest : public SaveRecordTest {
 protected:
  static void start() { start_room(play_room()); }
  template <class T>
  static T& ghost(double x, double y, double stage, double lifeState) {
    // Create runs inside instance_create, so the stage and lifeState set afterwards replace its
    // values but leave the light as it made it, switched off. A ghost found lit after a load was
    // therefore lit by the load.
    auto& g = *eng::as<T>(eng::instance_create<T>(x, y));
    g.stage = stage;
    g.lifeState = lifeState;
    return g;
  }
  static bool lit(const GhostBase& g) {
    return eng::is_true(glr_light_get_active(eng::as<obj_Light>(g.light)->light));
  }
  /// One building ghost at (640, 320) of stage 4, shown, with this script key (none: missing).
  static eng::IniFile one_ghost(const char* script) {
    // The digit that ends a key is the ghost's index, and count says how many to read. A caller
    // adds a second ghost by writing keys that end in 1 and raising count to 2.
    eng::IniFile f;
    f.write_real("obj_BuildingGhost", "x0", 640);
    f.write_real("obj_BuildingGhost", "y0", 320);
    f.write_real("obj_BuildingGhost", "stage0", 4);
    f.write_real("obj_BuildingGhost", "lifeState0", 2);
    f.write_real("obj_BuildingGhost", "spriteIndex0", eng::asset_get_index("spr_Granary"));
    // A null script writes no key at all, so the reader falls back on the row's default; "-4" is a
    // stored text that has to be read as noone.
    if (script) f.write_string("obj_BuildingGhost", "executeScriptOnComplete0", script);
    f.write_real("obj_BuildingGhost", "count", 1);
    return f;
  }
};

TEST_F(GhostRecordTest, GhostsComeBackWithTheirStageLifeSpriteAndOwnKey) {
  start();
  auto& a = ghost<obj_BuildingGhost>(640, 320, 2, 2);
  a.sprite_index = eng::asset_get_index("spr_Granary");
  a.executeScriptOnComplete = "scr_P03M01_defenses";
  ghost<obj_BuildingGhost>(800, 320, 5, 0);  // no script
  auto& u = ghost<obj_BuildingUpgradeGhost>(960, 320, 3, 1);
  u.minBuildingLevel = 3;
  const eng::IniFile first = save_kinds({"obj_BuildingGhost", "obj_BuildingUpgradeGhost"});
  // Indices follow the order of creation, so the ghost without a script is number 1. Its noone is
  // written as quoted text, since the key holds a string in either case.
  EXPECT_NE(dump(first, "obj_BuildingGhost").find("executeScriptOnComplete1=\"-4\""),
            std::string::npos)
      << dump(first, "obj_BuildingGhost");

  fresh();
  start();
  load_kinds(first, {"obj_BuildingGhost", "obj_BuildingUpgradeGhost"});
  // Saving the loaded ghosts again and comparing the texts catches a lost or changed key without
  // naming each one.
  const eng::IniFile second = save_kinds({"obj_BuildingGhost", "obj_BuildingUpgradeGhost"});
  for (const char* kind : {"obj_BuildingGhost", "obj_BuildingUpgradeGhost"}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(dump(second, kind), dump(first, kind));
  }
  // The load's check must find nothing to note in a file that the writer itself made.
  EXPECT_TRUE(check_kinds(first, {"obj_BuildingGhost", "obj_BuildingUpgradeGhost"}).empty());
  const auto ghosts = all_of<obj_BuildingGhost>();
  ASSERT_EQ(ghosts.size(), 2u);
  EXPECT_EQ(ghosts[0]->executeScriptOnComplete, eng::Value("scr_P03M01_defenses"));
  EXPECT_EQ(ghosts[1]->executeScriptOnComplete, eng::Value(static_cast<double>(eng::noone)));
  EXPECT_EQ(the<obj_BuildingUpgradeGhost>().minBuildingLevel, 3);
  EXPECT_EQ(the<obj_BuildingUpgradeGhost>().targetObjectIndex, eng::noone)
      << "the watched kind is not saved";
  // No step has run since the load, so the light comes from the record's finish function:
  // lifeState 2 and 1 switch it on, 0 does not.
  EXPECT_TRUE(lit(*ghosts[0]));
  EXPECT_FALSE(lit(*ghosts[1])) << "a waiting ghost stays dark";
  EXPECT_TRUE(lit(the<obj_BuildingUpgradeGhost>())) << "one fading in is lit";
}

TEST_F(GhostRecordTest, NooneInAnyOfItsFormsComesBackAsNoone) {
  // The cast gives the three entries one type; a bare nullptr beside string literals would leave
  // the list's type undeducible.
  for (const char* script : {"-4", "noone", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(script ? script : "missing");
    fresh();
    start();
    load_kinds(one_ghost(script), {"obj_BuildingGhost"});
    EXPECT_EQ(the<obj_BuildingGhost>().executeScriptOnComplete,
              eng::Value(static_cast<double>(eng::noone)));
  }
}

TEST_F(GhostRecordTest, AnUpgradeGhostWithoutItsLevelWaitsForLevelTwo) {
  start();
  eng::IniFile f;
  // Each ghost lacks what the other has: number 0 has a stage but no level and gets 2, number 1
  // has a level but no stage and gets 0.
  f.write_real("obj_BuildingUpgradeGhost", "stage0", 1);
  f.write_real("obj_BuildingUpgradeGhost", "minBuildingLevel1", 4);
  f.write_real("obj_BuildingUpgradeGhost", "count", 2);
  load_kinds(f, {"obj_BuildingUpgradeGhost"});
  const auto ghosts = all_of<obj_BuildingUpgradeGhost>();
  ASSERT_EQ(ghosts.size(), 2u);
  EXPECT_EQ(ghosts[0]->minBuildingLevel, 2);
  EXPECT_EQ(ghosts[1]->minBuildingLevel, 4);
  EXPECT_EQ(ghosts[1]->stage, 0);
}

TEST_F(GhostRecordTest, AShownGhostPulsesAndGlowsAgainWithItsAlarmsFromItsCreate) {
  start();
  load_kinds(one_ghost("-4"), {"obj_BuildingGhost"});
  auto& g = the<obj_BuildingGhost>();
  // The file holds no alarms, so these are Create's full counts, read before a step can take
  // anything off them.
  EXPECT_EQ(g.alarm[0], eng::room_speed);
  EXPECT_EQ(g.alarm[1], eng::room_speed);
  EXPECT_EQ(g.image_alpha, 0);
  EXPECT_TRUE(lit(g)) << "a shown ghost had its light on";
  EXPECT_EQ(g.sprite_index, eng::asset_get_index("spr_Granary"));
  const auto* lamp = eng::as<obj_Light>(g.light);
  // The ghost stands at (640, 320), so its lamp is 16 pixels to the right and 16 down.
  EXPECT_EQ(lamp->x, 656) << "placed for its kind's own sprite, before the saved one was set";
  EXPECT_EQ(lamp->y, 336);
  step();
  EXPECT_NEAR(g.image_alpha, 0.81, 1e-9);
  // By the sixteenth step in all the pulse must have brought the alpha below its value after the
  // first, while lifeState stays at 2.
  step(15);
  EXPECT_LT(g.image_alpha, 0.81);
  EXPECT_EQ(g.lifeState, 2);
}

// In the commander's room, where no mission moves the stage on.
TEST_F(GhostRecordTest, AStageZeroGhostLightsUpASecondAfterItsLoadAndAGoneOneGoes) {
  start_building(0, 0);
  auto& waiting = ghost<obj_BuildingGhost>(640, 320, 0, 0);
  auto& later = ghost<obj_BuildingUpgradeGhost>(800, 320, 6, 0);
  // A ghost with lifeState 3 is still saved and loaded like the others; its own first step after
  // the load removes it.
  ghost<obj_BuildingUpgradeGhost>(960, 320, 1, 3);
  // An alarm of -1 is not running. The record does not save that, so the loaded ghosts start with
  // the alarm of their Create and wait their second again.
  waiting.alarm[0] = -1;  // its second has passed long ago
  later.alarm[0] = -1;
  const eng::IniFile file = save_kinds({"obj_BuildingGhost", "obj_BuildingUpgradeGhost"});
  fresh();
  start_building(0, 0);
  load_kinds(file, {"obj_BuildingGhost", "obj_BuildingUpgradeGhost"});
  auto& w = the<obj_BuildingGhost>();
  EXPECT_FALSE(lit(w));
  step();
  ASSERT_EQ(all_of<obj_BuildingUpgradeGhost>().size(), 1u) << "a going ghost leaves at its step";
  EXPECT_EQ(all_of<obj_BuildingUpgradeGhost>()[0]->stage, 6);
  // With the step above this makes room_speed steps, the whole count of the alarm that Create
  // sets, so the waiting ghost turns to lifeState 1 on the last of them.
  step(eng::room_speed - 1);
  EXPECT_EQ(w.lifeState, 1);
  EXPECT_TRUE(lit(w));
  EXPECT_FALSE(lit(*all_of<obj_BuildingUpgradeGhost>()[0])) << "a later stage's stays dark";
}

// The registered lambda captures nothing, so its count lives outside the test, which sets it to 0
// before use.
int g_scripted = 0;

TEST_F(GhostRecordTest, AScriptKeptByNameRunsWhenAPlotLandsAndAnUnknownOneIsToldAndRunsNothing) {
  eng::script_register("scr_test_ghost_record", [](const std::vector<eng::Value>&) {
    ++g_scripted;
    return eng::Value();
  });
  g_scripted = 0;
  // Capturing has to begin before the load, because the message about the unknown script is
  // written while the record finishes its ghost.
  capture_debug();
  start();
  eng::IniFile f = one_ghost("scr_test_ghost_record");
  // The second ghost has only a place and a script; its stage, lifeState and sprite index are
  // missing and read as 0.
  f.write_real("obj_BuildingGhost", "x1", 1280);
  f.write_real("obj_BuildingGhost", "y1", 320);
  f.write_string("obj_BuildingGhost", "executeScriptOnComplete1", "scr_no_such_script");
  f.write_real("obj_BuildingGhost", "count", 2);
  load_kinds(f, {"obj_BuildingGhost"});
  bool told = false;
  for (const std::string& l : debug_lines)
    told = told || l.find("names no script: \"scr_no_such_script\"") != std::string::npos;
  EXPECT_TRUE(told);
  const auto ghosts = all_of<obj_BuildingGhost>();
  ASSERT_EQ(ghosts.size(), 2u);
  // The unknown name is reported but not replaced by noone, so saving again would keep it.
  EXPECT_EQ(ghosts[1]->executeScriptOnComplete, eng::Value("scr_no_such_script"));
  for (const obj_BuildingGhost* g : ghosts) eng::instance_create<obj_Plot>(g->x, g->y);
  step();
  // Both ghosts go when a plot lands on them, yet the count is 1: the ghost with the unknown
  // script completes without running anything.
  EXPECT_TRUE(all_of<obj_BuildingGhost>().empty());
  EXPECT_EQ(g_scripted, 1);
}

// The ghosts of the mission that builds the defences, shown after its first second.
TEST_F(GhostRecordTest, TheMissionsGhostsComeBackWhole) {
  ASSERT_TRUE(start_room("rm_P03M01"));
  step(40);
  const auto shown = all_of<obj_BuildingGhost>();
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[3]->lifeState, 1);
  const eng::IniFile first = save_kinds({"obj_BuildingGhost"});
  fresh();
  ASSERT_TRUE(start_room("rm_P03M01"));
  // The room is started anew but not stepped. The dumps can match only if ghosts the room brings
  // itself are not counted on top of the loaded ones.
  load_kinds(first, {"obj_BuildingGhost"});
  EXPECT_EQ(dump(save_kinds({"obj_BuildingGhost"}), "obj_BuildingGhost"),
            dump(first, "obj_BuildingGhost"));
  EXPECT_EQ(all_of<obj_BuildingGhost>()[3]->executeScriptOnComplete,
            eng::Value("scr_P03M01_defenses"));
  EXPECT_TRUE(lit(*all_of<obj_BuildingGhost>()[3]));
}

}  // namespace
}  // namespace game::test
