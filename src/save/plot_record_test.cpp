// The plot record: a site's work and sprite kept as they were, a fresh building of the saved kind
// waiting under it, and the work neither restarted nor scaled again after the load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "construction/plot.h"
#include "defences/fountain.h"
#include "defences/wall.h"
#include "economy/hubs.h"
#include "engine/assets.h"
#include "engine/ini.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

class PlotRecordTest : public SaveRecordTest {
 protected:
  static void start() { start_room(play_room()); }
  /// A plot at (x, y) holding a deactivated `building`, as placement leaves it, with its work
  /// already scaled.
  static obj_Plot& site(const std::string& building, double x, double y, const char* sprite) {
    auto& p = *eng::as<obj_Plot>(eng::instance_create<obj_Plot>(x, y));
    p.buildTarget = eng::instance_create(x, y, eng::objects().find(building));
    eng::instance_deactivate_object(p.buildTarget);
    p.sprite_index = eng::asset_get_index(sprite);
    p.alarm[0] = -1;
    return p;
  }
  static const eng::Instance* building_of(const obj_Plot& p) {
    return eng::find_instance(p.buildTarget);
  }
  /// One plot at (320, 320) with the given keys; the rest missing.
  static eng::IniFile one_plot(double buildTarget, double buildTime, double maxTime) {
    eng::IniFile f;
    f.write_real("obj_Plot", "x0", 320);
    f.write_real("obj_Plot", "y0", 320);
    f.write_real("obj_Plot", "buildTime0", buildTime);
    f.write_real("obj_Plot", "initBuildTime0", 22.5);
    f.write_real("obj_Plot", "maxTime0", maxTime);
    f.write_real("obj_Plot", "buildTarget0", buildTarget);
    f.write_real("obj_Plot", "spriteIndex0", eng::asset_get_index("spr_Plot1"));
    f.write_real("obj_Plot", "count", 1);
    return f;
  }
};

TEST_F(PlotRecordTest, PlotsComeBackWithTheirWorkSpriteAndAFreshBuildingOfTheirKind) {
  start();
  auto& wall = site("obj_Wall", 320, 320, "spr_Plot1");
  wall.buildTime = 10;
  auto& fountain = site("obj_HealingFountain", 560, 304, "spr_Plot2");  // 16 off the grid point
  fountain.buildTime = 40;
  fountain.maxTime = 80;
  fountain.initBuildTime = 45;
  site("obj_Granary", 768, 320, "spr_Plot3");
  const eng::IniFile first = save_kinds({"obj_Plot"});
  const std::string fountain_kind = eng::ini_real_text(eng::objects().find("obj_HealingFountain"));
  EXPECT_NE(dump(first, "obj_Plot").find("buildTarget1=\"" + fountain_kind + "\""),
            std::string::npos)
      << dump(first, "obj_Plot");

  fresh();
  start();
  load_kinds(first, {"obj_Plot"});
  const eng::IniFile second = save_kinds({"obj_Plot"});
  EXPECT_EQ(dump(second, "obj_Plot"), dump(first, "obj_Plot"));
  EXPECT_TRUE(check_kinds(first, {"obj_Plot"}).empty());

  const auto plots = all_of<obj_Plot>();
  ASSERT_EQ(plots.size(), 3u);
  const char* kinds[] = {"obj_Wall", "obj_HealingFountain", "obj_Granary"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kinds[i]);
    const eng::Instance* b = building_of(*plots[i]);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->object_index, eng::objects().find(kinds[i]));
    EXPECT_EQ(b->x, plots[i]->x);
    EXPECT_EQ(b->y, plots[i]->y);
    EXPECT_EQ(eng::find_active(b->id), nullptr) << "it waits deactivated";
  }
  EXPECT_EQ(plots[1]->x, 560);
  EXPECT_EQ(plots[1]->y, 304);
  EXPECT_EQ(plots[1]->sprite_index, eng::asset_get_index("spr_Plot2"));
  EXPECT_TRUE(all_of<obj_HealingFountain>().empty()) << "no building record would see it";
}

TEST_F(PlotRecordTest, ARestoredPlotKeepsItsProgressAndIsNotScaledAgain) {
  start();
  load_kinds(one_plot(eng::objects().find("obj_HealingFountain"), 40, 80), {"obj_Plot"});
  auto& plot = the<obj_Plot>();
  plot.sprite_index = eng::asset_get_index("spr_Plot2");  // the scaling would double the work
  step(5);
  EXPECT_EQ(plot.buildTime, 40);
  EXPECT_EQ(plot.maxTime, 80);
  EXPECT_EQ(plot.initBuildTime, 22.5);
  EXPECT_EQ(building_of(plot)->object_index, eng::objects().find("obj_HealingFountain"))
      << "no default wall takes its place";
}

TEST_F(PlotRecordTest, APlotWithNoWorkLeftReleasesItsBuildingInTheNextStep) {
  for (bool missing : {false, true}) {
    SCOPED_TRACE(missing);
    fresh();
    start();
    eng::IniFile f = one_plot(eng::objects().find("obj_Wall"), 0, 80);
    if (missing) f.key_delete("obj_Plot", "buildTime0");
    load_kinds(f, {"obj_Plot"});
    const eng::InstanceId building = the<obj_Plot>().buildTarget;
    step();
    EXPECT_TRUE(all_of<obj_Plot>().empty());
    EXPECT_NE(eng::find_active(building), nullptr);
    EXPECT_EQ(all_of<obj_Wall>().size(), 1u);
  }
}

// The plot's bar shows the work done over its whole build time: a file with a whole time of 0
// would make that infinite, so the plot keeps its own.
TEST_F(PlotRecordTest, AWholeBuildTimeNotAboveZeroKeepsThePlotsOwn) {
  start_room(play_room());
  load_kinds(one_plot(eng::objects().find("obj_Wall"), 10, 0), {"obj_Plot"});
  const obj_Plot& plot = the<obj_Plot>();
  EXPECT_GT(plot.maxTime, 0);
  EXPECT_TRUE(std::isfinite((plot.maxTime - plot.buildTime) / plot.maxTime));
}

TEST_F(PlotRecordTest, AKindIndexThatNamesNoObjectGivesAPlotThatBuildsNothing) {
  capture_debug();
  struct Case {
    double index;
    bool any;
  };
  // Index 0 is an object all the same: a missing key builds one.
  for (const Case c : {Case{0, true}, Case{-4, false}, Case{-1, false}, Case{2.5, false},
                       Case{99999, false}, Case{1e12, false}}) {
    SCOPED_TRACE(c.index);
    fresh();
    capture_debug();
    start();
    load_kinds(one_plot(c.index, 5, 80), {"obj_Plot"});
    auto& plot = the<obj_Plot>();
    const eng::Instance* b = building_of(plot);
    EXPECT_EQ(b != nullptr, c.any);
    if (b) {
      EXPECT_EQ(b->object_index, 0);
    }
    if (!c.any) {
      EXPECT_EQ(plot.buildTarget, eng::noone);
      ASSERT_FALSE(debug_lines.empty());
      EXPECT_NE(debug_lines.back().find("has no building to hold"), std::string::npos);
    }
    plot.buildTime = 0;
    step();
    EXPECT_TRUE(all_of<obj_Plot>().empty()) << "it completes all the same";
  }
}

TEST_F(PlotRecordTest, ALoadLeavesExactlyTheSavedPlotsAndNoneOfTheEarlierBuildings) {
  start();
  site("obj_Granary", 320, 320, "spr_Plot3");
  const eng::IniFile file = save_kinds({"obj_Plot"});
  auto& old = site("obj_Wall", 640, 640, "spr_Plot1");
  const eng::InstanceId old_building = old.buildTarget;
  const eng::InstanceId portal_plot = eng::instance_create<obj_PlotPortal>(960, 960);
  load_kinds(file, {"obj_Plot"});
  const auto plots = all_of<obj_Plot>();  // the portal plot is one too, by its parent
  ASSERT_EQ(plots.size(), 2u);
  EXPECT_EQ(plots[0]->id, portal_plot) << "portal plots are neither written nor removed";
  EXPECT_EQ(plots[1]->x, 320);
  EXPECT_EQ(building_of(*plots[1])->object_index, eng::objects().find("obj_Granary"));
  EXPECT_EQ(eng::find_instance(old_building), nullptr) << "gone with its plot";
  EXPECT_EQ(dump(file, "obj_Plot").find("x1="), std::string::npos);
}

// The play map's site, placed with the room and given its default wall, half built.
TEST_F(PlotRecordTest, ThePlayMapsSiteComesBackWhole) {
  ASSERT_TRUE(start_room("rm_PlayTest"));
  step(5);
  ASSERT_EQ(all_of<obj_Plot>().size(), 1u);
  the<obj_Plot>().buildTime = the<obj_Plot>().maxTime / 2;
  const eng::IniFile first = save_kinds({"obj_Plot"});
  fresh();
  ASSERT_TRUE(start_room("rm_PlayTest"));
  step(5);
  load_kinds(first, {"obj_Plot"});
  EXPECT_EQ(dump(save_kinds({"obj_Plot"}), "obj_Plot"), dump(first, "obj_Plot"));
  EXPECT_EQ(building_of(the<obj_Plot>())->object_index, eng::objects().find("obj_Wall"));
}

}  // namespace
}  // namespace game::test
