// The searchlight: its sweep, its aim at the nearest enemy in range, and its beam.
#include <cmath>

#include "construction/construction_test_support.h"
#include "defences/searchlight.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "lighting/searchlight_beam.h"

namespace game::test {
namespace {

class SearchlightTest : public GameTest {
 protected:
  static obj_Searchlight& make(double x = 640, double y = 320) {
    return *eng::as<obj_Searchlight>(eng::instance_create<obj_Searchlight>(x, y));
  }
  static obj_GenericEnemy& enemy(double x, double y) {
    auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(x, y));
    e.sprite_index = eng::asset_get_index("spr_Wall");
    return e;
  }
};

TEST_F(SearchlightTest, ItSweepsUntilAnEnemyComesInRangeAndPointsAtTheNearestOrigin) {
  start_building(0, 0);
  auto& s = make(650, 330);
  EXPECT_EQ(s.x, 656);  // the middle of its cell
  EXPECT_EQ(s.y, 336);
  const double start = s.towerDir;
  EXPECT_GE(start, 0);
  EXPECT_LE(start, 360);
  step(200);
  EXPECT_EQ(s.towerDir, start + 400);  // never wrapped
  EXPECT_EQ(s.image_angle, s.towerDir);

  // Box 500 pixels off: out of range; 499: the head turns to the origin in that step.
  auto& e = enemy(s.bbox_right() + 500, s.y);
  ASSERT_EQ(s.distance_to_object(e.id), 500);
  const double before = s.towerDir;
  step();
  EXPECT_EQ(s.towerDir, before + 2);
  e.x -= 1;
  step();
  EXPECT_NEAR(s.towerDir, eng::point_direction(s.x, s.y, e.x, e.y), 1e-9);

  // The nearer origin wins, even when the other's box reaches closer.
  auto& wide = enemy(s.x - 400, s.y);
  wide.image_xscale = 12;  // its box ends just left of the searchlight
  auto& close = enemy(s.x + 200, s.y + 10);
  step();
  EXPECT_NEAR(s.towerDir, eng::point_direction(s.x, s.y, close.x, close.y), 1e-9);
  eng::instance_destroy(close.id);
  eng::instance_destroy(wide.id);
  eng::instance_destroy(e.id);
  const double last = s.towerDir;
  step();
  EXPECT_NEAR(s.towerDir, last + 2, 1e-9);  // the sweep goes on from the last facing
}

TEST_F(SearchlightTest, TheBeamComesTheStepAfterAndFollowsTheHeadUntilItGoes) {
  start_building(0, 0);
  auto& early = make(704, 320);
  eng::instance_destroy(early.id);  // before its beam: nothing to take, nothing left
  auto& s = make();
  EXPECT_EQ(s.light, eng::noone);
  step();
  const auto* beam = eng::as<obj_SearchlightLight>(s.light);
  ASSERT_TRUE(beam);
  EXPECT_EQ(beam->owner, s.id);
  step();
  EXPECT_EQ(beam->x, s.x);
  EXPECT_EQ(beam->image_angle, s.image_angle);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_SearchlightLight>()), 1);
  const eng::InstanceId light = s.light;
  eng::instance_destroy(s.id);
  EXPECT_FALSE(eng::instance_exists(light));  // at once, not a step later when the beam looks
  auto& worn = make(768, 320);
  worn.hp = 0;
  const eng::InstanceId worn_id = worn.id;
  step();
  EXPECT_FALSE(eng::instance_exists(worn_id));
}

}  // namespace
}  // namespace game::test
