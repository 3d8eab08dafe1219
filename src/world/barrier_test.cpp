// The map objects' parents: shadow casters in the shadow chunks, static lights told to rebuild,
// barriers in the soldiers' wall grid and sight blockers in the fog grid.
#include "world/barrier.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ds.h"
#include "engine/motion.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/lights.h"
#include "render/fog_of_war.h"
#include "render/shadow_layers.h"
#include "settlers/trades.h"
#include "world/mass_destroy.h"
#include "world/psoldier_grid.h"

namespace game::test {
namespace {

class BarrierTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room(play_room());
  }
  static eng::InstanceId make(const std::string& object, double x, double y) {
    return eng::instance_create(x, y, eng::objects().find(object));
  }
  /// Whether `id` is listed in chunk (i, j) of the layer.
  template <class Layer>
  static bool listed(eng::InstanceId id, double i, double j) {
    return eng::ds_list_find_index(eng::first<Layer>()->chunk(i, j), id) >= 0;
  }
  static double soldier_cell(double h, double v) {
    return eng::mp_grid_get_cell(eng::first<obj_PSoldierAIController>()->blockgridWalls, h, v);
  }
  static double fog_cell(double h, double v) {
    return eng::ds_grid_get(eng::first<obj_FoWController>()->fowGrid, h, v).real();
  }
};

TEST_F(BarrierTest, ShadowCastersEnterTheChunksTheirBoxTouchesOneStepLater) {
  // A 64-pixel tree across the corner of four 320-pixel chunks, and a parked cutscene jeep, which
  // draws its own shadow.
  const eng::InstanceId tree = make("obj_TreeGrassland001", 300, 300);
  const eng::InstanceId jeep = make("obj_JeepDriveAndExplode", 700, 100);
  EXPECT_FALSE(listed<obj_ShadowLayer>(tree, 0, 0));
  step();
  for (auto [i, j] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    EXPECT_TRUE(listed<obj_ShadowLayer>(tree, i, j)) << i << ", " << j;
    EXPECT_TRUE(listed<obj_ShadowLayerTop>(tree, i, j)) << "depth -25 is over the top layer";
  }
  EXPECT_EQ(eng::ds_list_size(eng::first<obj_ShadowLayer>()->chunk(2, 0)), 0)
      << "a caster with hasShadow 0 is never added";

  eng::instance_destroy(tree);
  eng::instance_destroy(jeep);
  EXPECT_FALSE(listed<obj_ShadowLayer>(tree, 1, 1));
  EXPECT_FALSE(listed<obj_ShadowLayerTop>(tree, 1, 1))
      << "a caster gone for good leaves the top layer too; a felled tree stays there";

  // Destroyed before its registration: nothing is left behind.
  const eng::InstanceId brief = make("obj_TreeGrassland001", 300, 300);
  eng::instance_destroy(brief);
  step(2);
  EXPECT_EQ(eng::ds_list_size(eng::first<obj_ShadowLayer>()->chunk(1, 1)), 0);
}

TEST_F(BarrierTest, DestroyingAnyCasterAsksEveryStaticLightToRebuild) {
  auto light = [](double x) { return eng::as<obj_Light>(make("obj_Light", x, 1800)); };
  obj_Light* near = light(100);
  obj_Light* far = light(1900);
  obj_Light* moving = light(1000);
  glr_light_set_static(moving->light, 0);
  obj_Light* gone = light(1200);
  glr_light_destroy(gone->light);

  eng::instance_destroy(make("obj_CargoCrate01", 64, 64));
  EXPECT_EQ(near->refreshStatic, 1);
  EXPECT_EQ(far->refreshStatic, 1) << "wherever it stands";
  EXPECT_EQ(moving->refreshStatic, 0);
  EXPECT_EQ(gone->refreshStatic, 0) << "a light without its list is skipped";
}

TEST_F(BarrierTest, InAMassDestroyTheStaticLightsAreToldOnceAtItsEnd) {
  auto light = [](double x) { return eng::as<obj_Light>(make("obj_Light", x, 1800)); };
  obj_Light* still = light(100);
  obj_Light* moving = light(1000);
  glr_light_set_static(moving->light, 0);
  const eng::InstanceId crates[] = {make("obj_CargoCrate01", 64, 64),
                                    make("obj_CargoCrate01", 640, 64)};
  step();
  ASSERT_TRUE(listed<obj_ShadowLayer>(crates[0], 0, 0));
  {
    const MassDestroy together;
    eng::instance_destroy(make("obj_Light", 1500, 1800));  // no caster: nothing to tell
  }
  EXPECT_EQ(still->refreshStatic, 0);
  {
    const MassDestroy together;
    for (eng::InstanceId crate : crates) eng::instance_destroy(crate);
    EXPECT_EQ(still->refreshStatic, 0) << "not yet";
    EXPECT_TRUE(listed<obj_ShadowLayer>(crates[0], 0, 0)) << "held back too";
  }
  EXPECT_EQ(still->refreshStatic, 1);
  EXPECT_FALSE(listed<obj_ShadowLayer>(crates[0], 0, 0));
  EXPECT_EQ(moving->refreshStatic, 0);
}

TEST_F(BarrierTest, BarriersBlockTheSoldiersGridAndFriendlyUnitsLeaveItAlone) {
  // A 64 x 96 crate at cell (10, 10) covers cells 10-11 by 10-12.
  const eng::InstanceId crate = make("obj_CargoCrate01", 320, 320);
  EXPECT_EQ(soldier_cell(11, 12), -1);
  EXPECT_EQ(soldier_cell(12, 10), 0);
  EXPECT_EQ(eng::get(crate, &obj_Barrier::hp), 1);
  EXPECT_EQ(eng::get(crate, &obj_Barrier::startHealth), 1);

  const eng::InstanceId unit = make("obj_Fisherman", 600, 600);
  EXPECT_EQ(soldier_cell(18, 18), 0) << "a friendly unit is no obstacle";
  // A friendly unit standing on the crate's first cell took no cells, so its going frees none.
  eng::set(unit, &eng::Instance::x, 330.0);
  eng::set(unit, &eng::Instance::y, 330.0);
  eng::instance_destroy(unit);
  EXPECT_EQ(soldier_cell(10, 10), -1);
  EXPECT_EQ(soldier_cell(10, 12), -1);

  eng::instance_destroy(crate);
  EXPECT_EQ(soldier_cell(10, 12), 0);

  // A kind that can take damage sets its own hit points after the barrier's.
  EXPECT_EQ(eng::get(make("obj_MobSpawner", 900, 900), &obj_Barrier::hp), 300);
}

TEST_F(BarrierTest, SightBlockersMarkTheirOneFogCellUntilTheyGo) {
  EXPECT_EQ(fog_cell(5, 5), -1);
  const eng::InstanceId a = make("obj_FoWWallParent", 170, 175);
  const eng::InstanceId b = make("obj_FoWWallParent", 180, 165);
  EXPECT_EQ(fog_cell(5, 5), 1);
  EXPECT_EQ(fog_cell(6, 5), -1);
  eng::instance_destroy(a);
  EXPECT_EQ(fog_cell(5, 5), 0) << "the other blocker on the cell does not keep it opaque";
  ASSERT_TRUE(eng::instance_exists(b));
}

}  // namespace
}  // namespace game::test
