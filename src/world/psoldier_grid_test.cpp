// The soldiers' path grid: whole 32-pixel cells over the room, marked by the box of each blocker
// and freed over its sprite's span; walking units take none and free none.
#include "world/psoldier_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/motion.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "soldiers/soldiers.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

class PSoldierGridTest : public GameTest {
 protected:
  static eng::MpGridId grid() { return eng::first<obj_PSoldierAIController>()->blockgridWalls; }
  static double cell(double h, double v) { return eng::mp_grid_get_cell(grid(), h, v); }
  static eng::Instance& make(const std::string& object, double x, double y) {
    return *eng::find_active(eng::instance_create(x, y, eng::objects().find(object)));
  }
};

TEST_F(PSoldierGridTest, OnlyWholeCellsBelongToTheGrid) {
  start_room(play_room(), 1000, 700);
  EXPECT_EQ(cell(30, 20), 0);
  EXPECT_EQ(cell(31, 0), -1) << "the last 8 pixels of a 1000-pixel room are in no cell";
  EXPECT_EQ(cell(0, 21), -1);
}

TEST_F(PSoldierGridTest, FreeingSpansTheSpriteFromThePositionsCell) {
  start_room(play_room());
  // A 64 x 96 crate scaled to 48 x 48.
  eng::Instance& crate = make("obj_CargoCrate01", 600, 600);
  crate.image_xscale = 0.75;
  crate.image_yscale = 0.5;
  ASSERT_EQ(crate.sprite_width(), 48);
  ASSERT_EQ(crate.sprite_height(), 48);
  eng::mp_grid_add_rectangle(grid(), 0, 0, 4 * 32 - 1, 4 * 32 - 1);
  scr_modify_psoldier_grid(crate, 40, 40, 0);
  for (int h = 0; h < 4; ++h)
    for (int v = 0; v < 4; ++v) {
      const bool freed = h >= 1 && h <= 2 && v >= 1 && v <= 2;
      EXPECT_EQ(cell(h, v), freed ? 0 : -1) << h << ", " << v;
    }
  // Mirrored, or without a sprite, it spans nothing.
  crate.image_xscale = -0.75;
  scr_modify_psoldier_grid(crate, 0, 0, 0);
  EXPECT_EQ(cell(0, 0), -1);
  crate.image_xscale = 1;
  crate.sprite_index = -1;
  scr_modify_psoldier_grid(crate, 0, 0, 0);
  EXPECT_EQ(cell(0, 0), -1);
  // Past the room's edge the cells are skipped; those inside still change.
  crate.sprite_index = eng::object_get_sprite(eng::objects().find("obj_CargoCrate01"));
  const double last = eng::room_width / 32 - 1;
  scr_modify_psoldier_grid(crate, last * 32, 0, 1);
  EXPECT_EQ(cell(last, 0), -1);
  EXPECT_EQ(cell(last - 1, 0), 0);
}

TEST_F(PSoldierGridTest, BlockersMarkTheirBoxAndTheLastToGoFreesSharedCells) {
  start_room(play_room());
  // Two crates side by side in one column of cells, both reaching into row 12.
  eng::Instance& upper = make("obj_CargoCrate01", 320, 320);  // rows 10 to 12
  eng::Instance& lower = make("obj_CargoCrate01", 320, 400);  // rows 12 to 15
  EXPECT_EQ(cell(10, 10), -1);
  EXPECT_EQ(cell(11, 14), -1);
  EXPECT_EQ(cell(12, 12), 0);
  // The grid keeps no count: the shared row is freed with the first crate to go.
  upper.instance_destroy();
  EXPECT_EQ(cell(10, 10), 0);
  EXPECT_EQ(cell(10, 12), 0);
  EXPECT_EQ(cell(10, 13), -1);
  lower.instance_destroy();
  EXPECT_EQ(cell(10, 13), 0);
}

TEST_F(PSoldierGridTest, WalkingUnitsNeitherTakeNorFreeCells) {
  start_commander(100, 100);
  for (const char* walker : {"obj_PlayerSoldier", "obj_Miner", "obj_PlayerSoldierProp"}) {
    SCOPED_TRACE(walker);
    eng::Instance& unit = make(walker, 640, 640);
    EXPECT_EQ(cell(20, 20), 0) << "no cell taken";
    eng::mp_grid_add_rectangle(grid(), 640, 640, 703, 703);
    unit.instance_destroy();
    EXPECT_EQ(cell(20, 20), -1) << "none freed";
    eng::mp_grid_clear_all(grid());
  }
}

TEST_F(PSoldierGridTest, HeroesAndTheScientistFreeTheCellsUnderThemOnArrival) {
  start_commander(100, 100);
  for (const char* unit : {"obj_HeroParent", "obj_Scientist"}) {
    SCOPED_TRACE(unit);
    eng::mp_grid_add_rectangle(grid(), 640, 640, 767, 767);
    eng::Instance& u = make(unit, 640, 640);
    ASSERT_GT(u.sprite_width(), 0);
    EXPECT_EQ(cell(20, 20), 0);
    u.instance_destroy();
    eng::mp_grid_clear_all(grid());
  }
}

TEST_F(PSoldierGridTest, WithoutAControllerTheScriptsDoNothing) {
  start_room({at("obj_CargoCrate01", 320, 320)});
  ASSERT_EQ(eng::first<obj_PSoldierAIController>(), nullptr);
  eng::Instance& crate =
      *eng::find_active(eng::instance_find(eng::objects().find("obj_CargoCrate01"), 0));
  scr_modify_psoldier_grid(crate, 320, 320, 1);
  scr_add_instance_to_psoldier_grid(crate.id);
  crate.instance_destroy();
  SUCCEED();
}

}  // namespace
}  // namespace game::test
