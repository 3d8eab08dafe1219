// The hidden spikes: what springs them, whom they strike, and that they strike once.
#include "construction/construction_test_support.h"
#include "defences/hidden_spikes.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "render/building_collapse.h"

namespace game::test {
namespace {

class HiddenSpikesTest : public GameTest {
 protected:
  static obj_HiddenSpikes& spikes() {
    return *eng::as<obj_HiddenSpikes>(eng::instance_create<obj_HiddenSpikes>(650, 630));
  }
  static obj_GenericEnemy& enemy(double x, double y) {
    auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(x, y));
    e.sprite_index = eng::asset_get_index("spr_Wall");
    e.hp = 100;
    return e;
  }
  static int bursts() {
    return eng::instance_number(eng::object_index_of<obj_PSystemBuildingCollapse>());
  }
};

TEST_F(HiddenSpikesTest, AnEnemyWithinFivePixelsAtTheEighthStepSpringsThemAndLosesTwenty) {
  struct Case {
    double gap;  ///< between the boxes
    bool springs;
  };
  for (const Case c : {Case{5, true}, {6, false}, {0, true}}) {
    fresh();
    start_building(0, 0);
    auto& s = spikes();
    EXPECT_EQ(s.x, 640);  // the corner of its cell
    EXPECT_EQ(s.y, 640);
    EXPECT_EQ(s.title, "Hidden Spikes");
    EXPECT_EQ(s.targetPriority, 0.0001);
    auto& e = enemy(s.bbox_right() + c.gap, 640);
    ASSERT_EQ(e.distance_to_object(s.id), c.gap);
    step(7);
    EXPECT_EQ(e.hp, 100) << c.gap;
    step();
    EXPECT_EQ(e.hp, c.springs ? 80 : 100) << c.gap;
    EXPECT_EQ(s.isSprung, c.springs ? 1 : 0) << c.gap;
    EXPECT_EQ(s.image_index, c.springs ? 1 : 0) << c.gap;
  }
}

TEST_F(HiddenSpikesTest, EveryEnemyInReachAtTheCheckIsStruckAndLaterOnesNever) {
  start_building(0, 0);
  auto& s = spikes();
  s.hp = 1000;  // the enemies standing on them wear them down a point a step
  auto& passing = enemy(650, 640);
  step(3);
  passing.x = 900;  // in and out between two checks
  step(5);
  EXPECT_EQ(passing.hp, 100);
  EXPECT_EQ(s.isSprung, 0);
  auto& a = enemy(650, 645);
  auto& b = enemy(610, 620);
  auto& weak = enemy(640, 670);
  weak.hp = 15;
  const eng::InstanceId weak_id = weak.id;
  const int before = bursts();
  step(8);
  EXPECT_EQ(a.hp, 80);
  EXPECT_EQ(b.hp, 80);
  EXPECT_FALSE(eng::instance_exists(weak_id));  // the strike left it without hit points
  EXPECT_EQ(bursts(), before + 3);
  EXPECT_EQ(s.image_index, 1);
  passing.x = 640;
  step(8 * 3);
  EXPECT_EQ(passing.hp, 100);
  EXPECT_EQ(a.hp, 80);
  EXPECT_EQ(s.isSprung, 1);
  const eng::InstanceId id = s.id;
  s.hp = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
}

}  // namespace
}  // namespace game::test
