// Demon portals and their anchors in the commander's room: the landing ring, the hum, the first
// battalion, the health that follows the anchors, the closing with and without a spot, the cloud,
// and what wears an anchor down. Last, a night's portal on the survival-size map.
#include "enemy_command/portals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construction/construction_test_support.h"
#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "enemy_command/demon_test_support.h"
#include "enemy_command/portal_controller.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "lighting/glr.h"
#include "lighting/lights.h"
#include "missions/objective_panel.h"
#include "player/projectile.h"
#include "session/day_cycle.h"
#include "world/trees.h"

namespace game::test {
namespace {

constexpr double kPortalX = 640, kPortalY = 320;  // in view of the commander at (400, 400)

class PortalTest : public DemonStructureTest {
 protected:
  static obj_MobSpawner& open_portal_at(double x = kPortalX, double y = kPortalY) {
    return make<obj_MobSpawner>(x, y);
  }
  static std::vector<eng::InstanceId> anchors_of(const obj_MobSpawner& p) {
    std::vector<eng::InstanceId> out;
    for (int i = 0; i < eng::ds_list_size(p.anchorList); ++i)
      out.push_back(static_cast<eng::InstanceId>(eng::ds_list_find_value(p.anchorList, i).real()));
    return out;
  }
  static obj_DemonPortalAnchor& anchor(eng::InstanceId id) {
    return *eng::as<obj_DemonPortalAnchor>(id);
  }
  static int count(const char* object) {
    return eng::instance_number(eng::objects().find(object));
  }
  static obj_ObjectivePanel& panel() { return *eng::first<obj_ObjectivePanel>(); }
  /// The particles made in the next step, counted in a system of their own.
  static int cloud_in_a_step() {
    const eng::PartSystemId room_system = global.P_System;
    global.P_System = eng::part_system_create();
    step();
    const int made = eng::part_particles_count(global.P_System);
    eng::part_system_destroy(global.P_System);
    global.P_System = room_system;
    return made;
  }
  /// Steps until the anchor's landing is over.
  static void land() { step(30); }
};

TEST_F(PortalTest, APortalLandsOnARingOfThreeAnchorsHumsAndSendsItsFirstBattalionAfterFiveSeconds) {
  const int battalions = count("obj_Battalion");
  auto& p = open_portal_at();
  EXPECT_EQ(p.hp, 300);
  EXPECT_EQ(p.anchorCount, 3);
  EXPECT_EQ(p.anchorAngle[1], p.anchorAngle[0] + 120);
  EXPECT_EQ(p.anchorAngle[2], p.anchorAngle[0] + 240);
  EXPECT_TRUE(playing("sfx_PortalHum"));
  EXPECT_TRUE(playing("sfx_PortalAnchor"));
  EXPECT_FALSE(p.visible);
  for (eng::InstanceId a : anchors_of(p)) {
    const auto& an = anchor(a);
    EXPECT_EQ(an.connectedPortal, p.id);
    EXPECT_EQ(an.hp, 60);
    EXPECT_EQ(eng::real_mod(an.x, 32), 0);
    EXPECT_EQ(eng::real_mod(an.y, 32), 0);
    // Snapped down from a point 96 pixels from the middle of the portal's cell.
    EXPECT_NEAR(eng::point_distance(an.x + 16, an.y + 16, p.x + 16, p.y + 16), 96, 24);
    EXPECT_TRUE(closed_at(an.x, an.y).enemies_all);
    EXPECT_TRUE(closed_at(an.x, an.y).enemies_walls);
    EXPECT_EQ(an.depth, -1000);  // landing over everything
  }
  // The landing: the anchors settle and light up, then stand as sensors.
  step(6);
  for (eng::InstanceId a : anchors_of(p)) {
    const auto& an = anchor(a);
    EXPECT_EQ(an.depth, 100);
    const auto* lamp = eng::as<obj_Light>(an.light);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->x, an.x + 16);
    EXPECT_DOUBLE_EQ(lamp->fogMod, 0.5);
    EXPECT_DOUBLE_EQ(glr_light_get_intensity(lamp->light), 0.45);
    EXPECT_EQ(glr_light_get_color(lamp->light), eng::make_colour_hsv(27, 128, 255));
  }
  land();
  for (eng::InstanceId a : anchors_of(p)) {
    EXPECT_EQ(anchor(a).sprite_index, eng::asset_get_index("spr_DemonSensor"));
    EXPECT_EQ(anchor(a).image_speed, 0);
  }
  // Created at step 0: the battalion comes out of the portal's lower edge at step 150.
  step(150 - 36 - 1);
  EXPECT_EQ(count("obj_Battalion"), battalions);
  step();
  ASSERT_EQ(count("obj_Battalion"), battalions + 1);
  int demons = 0;
  eng::each<obj_GenericEnemy>([&](obj_GenericEnemy& e) {
    ++demons;
    EXPECT_NEAR(e.x, p.x + 16, 48);
    EXPECT_NEAR(e.y, p.y + 32, 48);
  });
  EXPECT_EQ(demons, 3);
  step(60);
  EXPECT_EQ(count("obj_GenericEnemy"), 3);  // only once
}

TEST_F(PortalTest, EachFallingAnchorTakesItsShareOfTheHealthAndTheLastClosesThePortal) {
  // Rock round the portal but for its east side leaves room for three anchors or two, by the
  // draw of the ring's start.
  const double px = kPortalX + 32, py = kPortalY;
  for (double dx = -128; dx <= 32; dx += 32)
    for (double dy = -128; dy <= 160; dy += 32)
      if (dx != 0 || dy != 0) make<obj_Block>(px + dx, py + dy);
  struct Case {
    double placed;
    std::vector<double> health;  // after each anchor falls
  };
  for (const Case& c : {Case{3, {200, 100, 0}}, Case{2, {150, 0}}}) {
    SCOPED_TRACE(c.placed);
    obj_MobSpawner* p = nullptr;
    for (double seed = 0; seed < 200 && !p; ++seed) {
      eng::random_set_seed(seed);
      auto& tried = open_portal_at(px, py);
      if (eng::real_eq(tried.anchorCount, c.placed)) {
        p = &tried;
      } else {
        tried.instance_destroy();
      }
    }
    ASSERT_NE(p, nullptr) << "no draw places " << c.placed;
    const double counted = panel().portalsDestroyed;
    const eng::InstanceId portal = p->id;
    const std::vector<eng::InstanceId> anchors = anchors_of(*p);
    for (size_t i = 0; i < anchors.size(); ++i) {
      const double ax = anchor(anchors[i]).x, ay = anchor(anchors[i]).y;
      shot_at(ax + 16, ay + 16, 0, 60);
      step();  // the shot lands
      step();  // the anchor falls
      ASSERT_TRUE(eng::instance_exists(portal));
      EXPECT_EQ(p->hp, c.health[i]);
      EXPECT_FALSE(eng::instance_exists(anchors[i]));
      EXPECT_FALSE(closed_at(ax, ay).enemies_all);
    }
    // It closed in the portal's step after the last anchor's; without a spot it stays.
    EXPECT_EQ(p->alive, 0);
    EXPECT_EQ(p->image_index, 1);
    EXPECT_EQ(panel().portalsDestroyed, counted + 1);
    eng::instance_destroy(portal);
  }
}

TEST_F(PortalTest, APortalWithoutASpotReopensADayLaterWithNoAnchorsAndCountsEachClosing) {
  auto& p = open_portal_at();
  for (eng::InstanceId a : anchors_of(p)) eng::instance_destroy(a);
  EXPECT_EQ(p.hp, 0);
  step();
  EXPECT_EQ(p.alive, 0);
  EXPECT_EQ(panel().portalsDestroyed, 1);
  EXPECT_EQ(p.alarm[1], 2 * global.DayLength);
  step(50);
  EXPECT_EQ(panel().portalsDestroyed, 1);  // once for each closing
  EXPECT_EQ(p.hasLanded, 1);
  EXPECT_EQ(cloud_in_a_step(), 0);  // no cloud while closed
  p.alarm[1] = 1;
  step();
  EXPECT_EQ(p.alive, 1);
  EXPECT_EQ(p.hp, 300);
  EXPECT_EQ(p.image_index, 0);
  EXPECT_EQ(eng::ds_list_size(p.anchorList), 0);
  p.hp = 0;  // only direct damage closes it now
  step();
  EXPECT_EQ(p.alive, 0);
  EXPECT_EQ(panel().portalsDestroyed, 2);
}

TEST_F(PortalTest, APortalOnASpotFreesItAndGoesInTheStepItCloses) {
  auto& node = make<obj_PortalNode>(kPortalX, kPortalY);
  const eng::InstanceId portal = open_portal(node);
  auto& p = *eng::as<obj_MobSpawner>(portal);
  EXPECT_EQ(p.master, node.id);
  EXPECT_EQ(node.port, portal);
  const std::vector<eng::InstanceId> anchors = anchors_of(p);
  for (eng::InstanceId a : anchors) eng::instance_destroy(a);
  step();
  EXPECT_FALSE(eng::instance_exists(portal));
  EXPECT_EQ(node.port, eng::noone);
  EXPECT_EQ(panel().portalsDestroyed, 1);
  EXPECT_FALSE(playing("sfx_PortalHum"));
}

TEST_F(PortalTest, ShotsOfEverySidePassThroughThePortalUnharmed) {
  auto& p = open_portal_at();
  for (double faction : {0, 1, 2, 3}) {
    SCOPED_TRACE(faction);
    const eng::InstanceId shot = shot_at(p.x + 16, p.y + 16, faction, 50);
    step();
    EXPECT_TRUE(eng::instance_exists(shot));
    EXPECT_EQ(p.hp, 300);
    eng::instance_destroy(shot);
  }
}

TEST_F(PortalTest, TheCloudShowsOnlyOnceLandedAndInViewAndThinsWithTheHealth) {
  auto& near = open_portal_at();
  const auto& far = open_portal_at(1900, 1900);
  ASSERT_TRUE(eng::is_true(in_view(near)));
  ASSERT_FALSE(eng::is_true(in_view(far)));
  EXPECT_EQ(cloud_in_a_step(), 0);  // landing
  step(43);
  EXPECT_EQ(near.hasLanded, 0);
  step();
  EXPECT_EQ(near.hasLanded, 1);
  EXPECT_EQ(far.hasLanded, 1);
  EXPECT_EQ(cloud_in_a_step(), 10 + 20);  // the near one's hole and its sparks at full health
  near.hp = 100;
  EXPECT_EQ(cloud_in_a_step(), 10 + 6);
  global.Paused = 1;
  EXPECT_EQ(cloud_in_a_step(), 0);
  global.Paused = 0;
}

TEST_F(PortalTest, DestroyingAPortalStopsItsHumAndTakesItsAnchorsInTheSameStep) {
  const int lights = count("obj_Light");
  auto& p = open_portal_at();
  const std::vector<eng::InstanceId> anchors = anchors_of(p);
  step(10);
  EXPECT_EQ(count("obj_Light"), lights + 3);
  p.instance_destroy();
  EXPECT_FALSE(playing("sfx_PortalHum"));
  for (eng::InstanceId a : anchors) EXPECT_FALSE(eng::instance_exists(a));
  EXPECT_EQ(count("obj_Light"), lights);
}

TEST_F(PortalTest, LeavingTheRoomFreesThePortalsHumAndItsList) {
  auto& p = open_portal_at();
  const eng::DsId list = p.anchorList;
  const eng::AudioEmitterId hum = p.audioEmitter;
  eng::RoomData r;
  r.name = "rm_PortalTestEmpty";
  eng::room_goto(eng::room_add(std::move(r)));
  step();
  EXPECT_FALSE(playing("sfx_PortalHum"));
  EXPECT_FALSE(eng::audio_emitter_exists(hum));
  EXPECT_FALSE(eng::ds_exists(list, eng::ds_type_list));
}

TEST_F(PortalTest, ShotsOfEverySideButTheDemonsWearAnAnchorDownAndItFallsTheStepAfter) {
  auto& a = make<obj_DemonPortalAnchor>(kPortalX, kPortalY);
  const eng::InstanceId id = a.id;
  land();
  struct Shot {
    double faction;
    double hp_after;
    bool stopped;
  };
  for (const Shot& s : {Shot{1, 60, false}, Shot{0, 35, true}, Shot{2, 10, true}}) {
    SCOPED_TRACE(s.faction);
    const eng::InstanceId shot = shot_at(a.x + 16, a.y + 16, s.faction, 25);
    step();
    ASSERT_TRUE(eng::instance_exists(id));
    EXPECT_EQ(a.hp, s.hp_after);
    EXPECT_EQ(eng::instance_exists(shot), !s.stopped);
    if (!s.stopped) eng::instance_destroy(shot);
  }
  shot_at(a.x + 16, a.y + 16, 0, 25);
  step();
  EXPECT_TRUE(eng::instance_exists(id));  // at -15, it falls in its next step
  EXPECT_EQ(a.hp, -15);
  step();
  EXPECT_FALSE(eng::instance_exists(id));
}

TEST_F(PortalTest, AnAnchorTakesTheNearestCellAndWhileLandingIsHitOnItsWholeLandingPicture) {
  auto& a = make<obj_DemonPortalAnchor>(kPortalX + 10, kPortalY + 17);
  EXPECT_EQ(a.x, kPortalX);  // on the nearest cell corner
  EXPECT_EQ(a.y, kPortalY + 32);
  const eng::InstanceId early = shot_at(a.x - 20, a.y - 20, 0, 10);
  step();
  EXPECT_FALSE(eng::instance_exists(early));
  EXPECT_EQ(a.hp, 50);
  land();
  const eng::InstanceId late = shot_at(a.x - 20, a.y - 20, 0, 10);
  step();
  EXPECT_TRUE(eng::instance_exists(late));
  EXPECT_EQ(a.hp, 50);
}

TEST_F(PortalTest, ASwingHeldAtTheAnchorsEdgeWearsItDownTwoAStepAndKillsItInThirtySteps) {
  auto& a = make<obj_DemonPortalAnchor>(kPortalX, kPortalY);
  land();
  auto& cone = make<obj_PlayerMeleeCone>(0, 0);
  cone.speed = 0;
  cone.alarm[0] = -1;  // held
  // Inside the 4-pixel margin to the anchor's right, clear of its box.
  cone.x = a.x + 35 - (cone.bbox_left() - cone.x);
  cone.y = a.y;
  const eng::InstanceId id = a.id;
  step();
  EXPECT_EQ(a.hp, 58);
  step(28);
  ASSERT_TRUE(eng::instance_exists(id));
  EXPECT_EQ(a.hp, 2);
  step();
  EXPECT_FALSE(eng::instance_exists(id));
}

TEST_F(PortalTest, AnAnchorLandingOnAThickTreesCornerFellsTheNearestThickTree) {
  auto& tree = make<obj_TreeThick>(960, 640);
  const eng::InstanceId tree_id = tree.id;
  ASSERT_NE(eng::collision_point(tree.x, tree.y, tree.id, false, false), eng::noone);
  const double tx = tree.x, ty = tree.y;
  make<obj_DemonPortalAnchor>(tx + 64, ty - 96);  // beside it: nothing on its corner
  EXPECT_TRUE(eng::instance_exists(tree_id));
  make<obj_DemonPortalAnchor>(tx, ty);
  EXPECT_FALSE(eng::instance_exists(tree_id));
}

TEST_F(PortalTest, AnAnchorOfNoPortalFallsAloneAndOpensItsCell) {
  auto& p = open_portal_at();
  auto& loose = make<obj_DemonPortalAnchor>(960, 640);
  land();
  EXPECT_TRUE(closed_at(960, 640).enemies_all);
  const eng::InstanceId lamp = loose.light;
  ASSERT_TRUE(eng::instance_exists(lamp));
  eng::instance_destroy(loose.id);
  EXPECT_FALSE(closed_at(960, 640).enemies_all);
  EXPECT_FALSE(closed_at(960, 640).enemies_walls);
  EXPECT_FALSE(eng::instance_exists(lamp));
  EXPECT_EQ(p.hp, 300);
}

/// The survival-size map's first night: the portals that dusk opens on its spots land with their
/// anchors, each sends its battalion, and one whose anchors are shot closes and frees its spot.
class PortalOnTheHordeMapTest : public GameTest {};

TEST_F(PortalOnTheHordeMapTest, OpensWithItsAnchorsSendsItsFirstBattalionAndClosesWhenTheyFall) {
  ASSERT_TRUE(start_room("rm_HordeTest"));
  step();
  const obj_ObjectivePanel& panel = *eng::first<obj_ObjectivePanel>();
  scr_toggle_day(0);
  step();
  std::vector<eng::InstanceId> portals;
  eng::InstanceId ringed = eng::noone;  // one with all three anchors
  eng::each<obj_MobSpawner>([&](obj_MobSpawner& p) {
    portals.push_back(p.id);
    if (ringed == eng::noone && eng::real_eq(p.anchorCount, 3)) ringed = p.id;
  });
  ASSERT_NE(ringed, eng::noone);
  const auto& p = *eng::as<obj_MobSpawner>(ringed);
  const eng::InstanceId spot = p.master;
  ASSERT_EQ(eng::get(spot, &obj_PortalNode::port, eng::noone), p.id);
  const std::vector<eng::InstanceId> anchors = [&] {
    std::vector<eng::InstanceId> out;
    for (int i = 0; i < eng::ds_list_size(p.anchorList); ++i)
      out.push_back(static_cast<eng::InstanceId>(eng::ds_list_find_value(p.anchorList, i).real()));
    return out;
  }();
  EXPECT_EQ(anchors.size(), 3u);
  EXPECT_EQ(p.hp, 300);

  // Five seconds after opening, each portal's battalion stands at its lower edge.
  step(eng::room_speed * 5);
  EXPECT_EQ(p.hasLanded, 1);
  for (eng::InstanceId id : portals) {
    const auto* portal = eng::as<obj_MobSpawner>(id);
    ASSERT_NE(portal, nullptr);
    EXPECT_NE(eng::collision_circle(portal->x + 16, portal->y + 32, 48,
                                    eng::objects().find("obj_GenericEnemy"), false, false),
              eng::noone);
  }

  // The player's shots bring the anchors down one by one; the portal closes after the last.
  const eng::InstanceId id = p.id;
  for (size_t i = 0; i < anchors.size(); ++i) {
    const eng::Instance* an = eng::find_active(anchors[i]);
    ASSERT_NE(an, nullptr);
    scr_create_projectile_simple(an->x + 16, an->y + 16, 0, 0, 10, 0, 60);
    step(2);
    EXPECT_FALSE(eng::instance_exists(anchors[i]));
    if (i + 1 < anchors.size()) {
      EXPECT_EQ(p.hp, 300 - 100 * (i + 1));
    }
  }
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(eng::get(spot, &obj_PortalNode::port, 0), eng::noone);
  EXPECT_EQ(panel.portalsDestroyed, 1);
}

}  // namespace
}  // namespace game::test
