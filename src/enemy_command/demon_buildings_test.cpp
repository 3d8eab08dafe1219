// The demons' buildings in the commander's room: the oxygen collector's cell, light, wear and
// count; the vent's steam; the demon tower's pulse check, its pulse and the wall it stands on.
#include "enemy_command/demon_buildings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "construction/construction_test_support.h"
#include "defences/wall.h"
#include "dialogue/dialog_controller.h"
#include "enemy_command/demon_test_support.h"
#include "enemy_command/enemy_walls.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "game/globals.h"
#include "game/pause.h"
#include "lighting/glr.h"
#include "lighting/lights.h"
#include "missions/objective_panel.h"
#include "player/area_effects.h"
#include "player/projectile.h"

namespace game::test {
namespace {

class DemonBuildingTest : public DemonStructureTest {
 protected:
  /// A swing held still just inside the 4-pixel margin to the right of a 32-pixel cell at
  /// (x, y), clear of what stands on the cell.
  static obj_PlayerMeleeCone& swing_beside(double x, double y) {
    auto& cone = make<obj_PlayerMeleeCone>(0, 0);
    cone.speed = 0;
    cone.alarm[0] = -1;
    cone.x = x + 35 - (cone.bbox_left() - cone.x);
    cone.y = y;
    return cone;
  }
  static int count(const char* object) {
    return eng::instance_number(eng::objects().find(object));
  }
  static obj_ObjectivePanel& panel() { return *eng::first<obj_ObjectivePanel>(); }
};

TEST_F(DemonBuildingTest, AnOxygenCollectorTakesItsCellShinesAndClosesItToEveryBattalion) {
  auto& c = make<obj_DemonOxygenTower>(650, 330);
  EXPECT_EQ(c.x, 640);
  EXPECT_EQ(c.y, 320);
  EXPECT_EQ(c.hp, 150);
  EXPECT_EQ(c.faction, 1);
  EXPECT_EQ(c.hasShadow, 1);
  EXPECT_EQ(c.shadSize, 30);
  EXPECT_EQ(c.title, "Oxygen Collector");
  EXPECT_TRUE(closed_at(640, 320).enemies_all);
  EXPECT_TRUE(closed_at(640, 320).enemies_walls);
  const auto* lamp = eng::as<obj_Light>(c.light);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->x, 656);
  EXPECT_EQ(lamp->y, 336);
  EXPECT_DOUBLE_EQ(lamp->fogMod, 0.5);
  EXPECT_DOUBLE_EQ(glr_light_get_intensity(lamp->light), 0.15);
}

TEST_F(DemonBuildingTest, ShotsOfEverySideButTheDemonsHurtACollectorAndNoneAlertsTheZezeru) {
  auto& c = make<obj_DemonOxygenTower>(640, 320);
  obj_ZezeruController& zezeru = *eng::first<obj_ZezeruController>();
  struct Shot {
    double faction;
    double hp_after;
    bool stopped;
  };
  for (const Shot& s : {Shot{1, 150, false}, Shot{0, 125, true}, Shot{2, 100, true}}) {
    SCOPED_TRACE(s.faction);
    zezeru.alarm[0] = 300;
    const eng::InstanceId shot = shot_at(656, 336, s.faction, 25);
    step();
    EXPECT_EQ(c.hp, s.hp_after);
    EXPECT_EQ(eng::instance_exists(shot), !s.stopped);
    EXPECT_EQ(zezeru.alarm[0], 299);  // only counted down
    if (!s.stopped) eng::instance_destroy(shot);
  }
}

TEST_F(DemonBuildingTest, EachFallenCollectorCountsAndOnlyTheFirstIsAnnounced) {
  const obj_DialogController& dialog = *eng::first<obj_DialogController>();
  const int waiting = eng::ds_queue_size(dialog.queue);
  ASSERT_EQ(dialog.text, kNoLine);
  // What the dialogue holds: the lines waiting and the one showing.
  const auto held = [&] { return std::make_pair(eng::ds_queue_size(dialog.queue), dialog.text); };
  std::pair<int, std::string> after_first;
  for (double destroyed = 1; destroyed <= 3; ++destroyed) {
    SCOPED_TRACE(destroyed);
    const double x = 640 + 64 * destroyed;
    auto& c = make<obj_DemonOxygenTower>(x, 320);
    const eng::InstanceId id = c.id, lamp = c.light;
    shot_at(x + 16, 336, 0, 150);
    step();
    EXPECT_TRUE(eng::instance_exists(id));  // at 0 it falls in its next step
    step();
    EXPECT_FALSE(eng::instance_exists(id));
    EXPECT_FALSE(eng::instance_exists(lamp));
    EXPECT_FALSE(closed_at(x, 320).enemies_all);
    EXPECT_EQ(panel().oxygenTowersDestroyed, destroyed);
    if (destroyed == 1) {
      after_first = held();
      const std::string line = dialog.text != kNoLine
                                   ? dialog.text
                                   : eng::ds_queue_tail(dialog.queue).str();
      EXPECT_EQ(line.rfind("Elswerth: ", 0), 0u) << line;
      EXPECT_NE(line.find("oxygen"), std::string::npos) << line;
      EXPECT_NE(after_first, std::make_pair(waiting, std::string(kNoLine)));
    } else {
      EXPECT_EQ(held(), after_first);  // the first line still plays; nothing more is queued
    }
  }
}

TEST_F(DemonBuildingTest, ASwingAtACollectorsEdgeTakesTwentyAStepAndEndsItAtOnce) {
  struct Case {
    double hp_before;
    bool stands;
  };
  double x = 640;
  for (const Case& k : {Case{21, true}, Case{20, false}}) {
    SCOPED_TRACE(k.hp_before);
    auto& c = make<obj_DemonOxygenTower>(x, 320);
    c.hp = k.hp_before;
    const eng::InstanceId id = c.id;
    auto& cone = swing_beside(c.x, c.y);
    step();
    EXPECT_EQ(eng::instance_exists(id), k.stands);
    if (k.stands) {
      EXPECT_EQ(c.hp, 1);
    }
    cone.instance_destroy();
    x += 128;
  }
}

TEST_F(DemonBuildingTest, AVentStreamsSteamUntilItGoesAndLeavesNothingWhenTheRoomEnds) {
  auto& v = make<obj_DemonVent>(640, 320);
  const eng::PartEmitterId emitter = v.smokeEmitter;
  const eng::PartSystemId system = global.P_System;
  ASSERT_TRUE(eng::part_emitter_exists(system, emitter));
  const int before = eng::part_particles_count(system);
  step();
  EXPECT_GE(eng::part_particles_count(system), before + 2);
  v.instance_destroy();
  EXPECT_FALSE(eng::part_emitter_exists(system, emitter));

  // The controller's room end tears the system down before the vent's room end frees its
  // emitter.
  const auto& stays = make<obj_DemonVent>(704, 320);
  const eng::PartEmitterId second = stays.smokeEmitter;
  eng::RoomData r;
  r.name = "rm_VentTestEmpty";
  eng::room_goto(eng::room_add(std::move(r)));
  step();
  EXPECT_FALSE(eng::part_system_exists(system));
  EXPECT_FALSE(eng::part_emitter_exists(system, second));
}

/// A demon tower on a demon wall far from the commander, off screen.
class DemonTowerTest : public DemonBuildingTest {
 protected:
  static constexpr double kCellX = 1600, kCellY = 1600;
  obj_TowerEnemy& tower_on(const char* wall) {
    if (wall) eng::instance_create(kCellX, kCellY, eng::objects().find(wall));
    return make<obj_TowerEnemy>(kCellX + 3, kCellY - 2);
  }
};

TEST_F(DemonTowerTest, ATowerSitsInTheMiddleOfItsCellAndStandsOnEitherDemonWall) {
  struct Case {
    const char* wall;
    bool stands;
  };
  for (const Case& c : {Case{"obj_DemonWall", true}, Case{"obj_WallEnemy", true},
                        Case{"obj_ZezeruWall", false}, Case{nullptr, false}}) {
    SCOPED_TRACE(c.wall ? c.wall : "no wall");
    fresh();
    auto& t = tower_on(c.wall);
    EXPECT_EQ(t.x, kCellX + 8);
    EXPECT_EQ(t.y, kCellY + 8);
    EXPECT_EQ(t.hp, 100);
    const eng::InstanceId id = t.id;
    step();
    EXPECT_EQ(eng::instance_exists(id), c.stands);
  }
}

TEST_F(DemonTowerTest, ATowerFallsWithItsWallOrAtNoHealthAndShotsPassItBy) {
  auto& t = tower_on("obj_DemonWall");
  const eng::InstanceId id = t.id;
  // The player's shot over the tower is the wall's to take: the tower neither stops it nor is hurt.
  auto& wall = *eng::as<obj_DemonWall>(
      eng::instance_nearest(kCellX, kCellY, eng::objects().find("obj_DemonWall")));
  const double wallHp = wall.hp;
  shot_at(t.x + 8, t.y + 8, 0, 50);
  step();
  EXPECT_EQ(t.hp, 100);
  EXPECT_EQ(wall.hp, wallHp - 50);
  eng::instance_destroy(eng::instance_nearest(kCellX, kCellY, eng::objects().find("obj_DemonWall")));
  ASSERT_TRUE(eng::instance_exists(id));
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  // Damage dealt outside its events ends it in its next step.
  auto& hurt = tower_on("obj_DemonWall");
  hurt.hp = 0;
  const eng::InstanceId hurt_id = hurt.id;
  step();
  EXPECT_FALSE(eng::instance_exists(hurt_id));
}

TEST_F(DemonTowerTest, APulseComesEveryFourSecondsWhenAStructureIsCloserThan64Pixels) {
  struct Case {
    double gap;  // pixels between the boxes
    bool pulses;
  };
  for (const Case& c : {Case{63, true}, Case{64, false}}) {
    SCOPED_TRACE(c.gap);
    fresh();
    auto& t = tower_on("obj_DemonWall");
    auto& wall = make<obj_Wall>(kCellX + 96, kCellY);
    wall.x = wall.x + c.gap - t.distance_to_object(wall.id);
    ASSERT_EQ(t.distance_to_object(wall.id), c.gap);
    const double hp = wall.hp;
    step(119);
    EXPECT_EQ(count("obj_TowerPulseEnemy"), 0);
    step();
    ASSERT_EQ(count("obj_TowerPulseEnemy"), c.pulses ? 1 : 0);
    EXPECT_FALSE(playing("sfx_TowerPulse"));  // off screen: no ring, flash or sound
    if (c.pulses) {
      // A disc of radius 64 round the tower's corner, for three steps.
      const eng::ObjectIndex pulse = eng::objects().find("obj_TowerPulseEnemy");
      const auto* p = eng::as<obj_TowerPulseEnemy>(eng::instance_nearest(t.x, t.y, pulse));
      EXPECT_EQ(p->x, t.x);
      EXPECT_EQ(p->y, t.y);
      EXPECT_NE(eng::collision_point(t.x + 62, t.y, pulse, true, false), eng::noone);
      EXPECT_NE(eng::collision_point(t.x, t.y - 62, pulse, true, false), eng::noone);
      EXPECT_EQ(eng::collision_point(t.x + 46, t.y + 46, pulse, true, false), eng::noone);
      step(2);
      EXPECT_EQ(count("obj_TowerPulseEnemy"), 1);
      step();
      EXPECT_EQ(count("obj_TowerPulseEnemy"), 0);
    }
    EXPECT_EQ(wall.hp, hp);  // the disc never reached it
    step(116);
    EXPECT_EQ(count("obj_TowerPulseEnemy"), 0);
    step();
    EXPECT_EQ(count("obj_TowerPulseEnemy"), c.pulses ? 1 : 0);  // four seconds on
  }
}

TEST_F(DemonTowerTest, InViewThePulseShowsItsRingAndSoundAndTheCommanderSetsItOff) {
  // No structure on the map: the commander alone, 40 pixels from a tower in the view.
  auto& wall = make<obj_DemonWall>(448, 384);
  auto& t = make<obj_TowerEnemy>(wall.x, wall.y);
  ASSERT_LT(t.distance_to_object(me().id), 64);
  const eng::PartSystemId room_system = global.P_System;
  step(119);
  global.P_System = eng::part_system_create();
  step();
  EXPECT_EQ(eng::part_particles_count(global.P_System), 50);
  eng::part_system_destroy(global.P_System);
  global.P_System = room_system;
  EXPECT_EQ(count("obj_TowerPulseEnemy"), 1);
  EXPECT_TRUE(playing("sfx_TowerPulse"));
}

TEST_F(DemonTowerTest, APauseFreezesTheTowersTimer) {
  auto& t = tower_on("obj_DemonWall");
  make<obj_Wall>(t.x + 40, t.y);
  step(100);
  scr_toggle_pause_game(1);
  step(100);
  EXPECT_EQ(count("obj_TowerPulseEnemy"), 0);
  scr_toggle_pause_game(0);
  step(19);
  EXPECT_EQ(count("obj_TowerPulseEnemy"), 0);
  step();
  EXPECT_EQ(count("obj_TowerPulseEnemy"), 1);
}

}  // namespace
}  // namespace game::test
