// The auto-turret and the barracks turret: their set-up, what a volley aims at, the three-shot
// upgrade (none for the barracks turret), the damage, the barrel and their fall.
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "construction/construction_test_support.h"
#include "construction/upgrades.h"
#include "defences/auto_turret.h"
#include "defences/repair_turret.h"
#include "defences/searchlight.h"
#include "economy/hubs.h"
#include "enemies/enemy.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/demon_buildings.h"
#include "enemy_command/enemy_turrets.h"
#include "enemy_command/enemy_walls.h"
#include "enemy_command/portals.h"
#include "enemy_command/zezeru_building_plot.h"
#include "enemy_command/zezeru_buildings.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/display.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "game/sound.h"
#include "hud/info_box.h"
#include "lighting/glr.h"
#include "lighting/flash.h"
#include "lighting/lights.h"
#include "player/projectile.h"

namespace game::test {
namespace {

class AutoTurretTest : public GameTest {
 protected:
  static constexpr double kAt = 656;  ///< the middle of cell (20, 20), away from the commander

  template <class T = obj_AutoTurret>
  static T& turret(double x = kAt, double y = kAt) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
  static obj_GenericEnemy& enemy(double x, double y) {
    auto& e = *eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(x, y));
    e.sprite_index = eng::asset_get_index("spr_Wall");
    e.hp = 100000;       // it outlives every volley of a test
    e.isStationary = 1;  // it holds its post: the test moves nothing but the defence
    return e;
  }
  /// The shots standing now, oldest first.
  /// The player's shots; the enemy turret the tests aim at fires back with its own.
  static std::vector<obj_Projectile*> shots() {
    std::vector<obj_Projectile*> out;
    eng::each<obj_Projectile>([&](obj_Projectile& p) {
      if (eng::real_eq(p.faction, 0)) out.push_back(&p);
    });
    return out;
  }
  static bool lamp_on(const obj_Structure& t) {
    return eng::is_true(glr_light_get_active(eng::as<obj_Light>(t.light)->light));
  }
};

TEST_F(AutoTurretTest, ItStandsInTheMiddleOfItsCellWithItsLampOffAndFiresTenStepsAfterCreation) {
  start_building(0, 0);
  auto& t = turret(650, 641);
  EXPECT_EQ(t.x, kAt);
  EXPECT_EQ(t.y, kAt);
  // Made again where it stood, in its cell's middle, as a saved turret is: it keeps its cell.
  auto& again = turret(t.x + 64 + 32, t.y);
  EXPECT_EQ(again.x, t.x + 96);
  eng::instance_destroy(again.id);
  EXPECT_EQ(t.hp, 50);
  EXPECT_EQ(t.range, 275);
  EXPECT_EQ(t.targetPriority, 10);
  EXPECT_EQ(t.title, "Auto-Turret");
  EXPECT_EQ(t.desc, "Ranged still-standing weapon.#Upgrade cost: 100 gold, 400 wood");
  EXPECT_EQ(eng::get(t.infoBox, &obj_SelectedInfoBox::upgradeText, std::string()),
            "Upgrade to give the turret higher damage output (U)");
  EXPECT_FALSE(lamp_on(t));
  enemy(kAt + 250, kAt - 16);  // far enough for the first shots to be still flying
  step(9);
  EXPECT_TRUE(shots().empty());
  step();
  EXPECT_EQ(shots().size(), 1u);
  step(9);
  EXPECT_EQ(shots().size(), 1u);  // the first shot is still flying
  step();
  EXPECT_EQ(shots().size(), 2u);
}

TEST_F(AutoTurretTest,
       AVolleyGoesToTheNearestUnitInRangeAndSightElseTheNearestBuildingElseNowhere) {
  // Along the turret's row to the right: the nearest unit N (box gap `gap`), a blocker between;
  // a second unit F 200 pixels down in clear sight; an enemy building S 200 pixels to the left.
  enum Target { kNone, kNearest, kBuilding };
  struct Case {
    const char* name;
    bool nearest;         ///< N is there
    double gap;           ///< N's box distance
    const char* blocker;  ///< on the line to N, or nullptr
    bool building;        ///< S is there
    Target expected;
  };
  const Case cases[] = {
      {"buildings only, no unit anywhere", false, 0, nullptr, true, kNone},
      {"the nearest unit in clear sight", true, 150, nullptr, true, kNearest},
      {"a gap of exactly the range", true, 275, nullptr, false, kNearest},
      {"one pixel beyond the range", true, 276, nullptr, true, kBuilding},
      {"behind rock: the building, not the other unit", true, 150, "obj_Block", true, kBuilding},
      {"behind rock and no building", true, 150, "obj_Block", false, kNone},
      {"behind a city wall", true, 150, "obj_HumanWallLarge", true, kBuilding},
      {"behind the economy's building", true, 150, "obj_StreetLamp", true, kBuilding},
      {"the player's own wall lets it through", true, 150, "obj_Wall", true, kNearest},
  };
  for (const Case& c : cases) {
    fresh();
    start_building(0, 0);
    auto& t = turret();
    eng::InstanceId target = eng::noone;
    if (c.nearest) {
      target = enemy(t.bbox_right() + c.gap, kAt - 16).id;
      ASSERT_EQ(t.distance_to_object(target), c.gap) << c.name;
    }
    if (c.blocker) eng::instance_create(kAt + 64, kAt - 16, eng::objects().find(c.blocker));
    if (c.nearest) enemy(kAt, kAt + 200 + (c.gap > 200 ? c.gap : 0));
    const eng::InstanceId building =
        c.building ? eng::instance_create<obj_AutoTurretEnemy>(kAt - 200, kAt) : eng::noone;
    if (c.expected == kBuilding) target = building;
    step(10);
    const auto volley = shots();
    if (c.expected == kNone) {
      EXPECT_TRUE(volley.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(volley.size(), 1u) << c.name;
    const auto* aim = eng::as<eng::Instance>(target);
    EXPECT_NEAR(volley[0]->direction,
                eng::point_direction(volley[0]->xstart, volley[0]->ystart, aim->x, aim->y), 1e-9)
        << c.name;
    EXPECT_EQ(volley[0]->faction, 0) << c.name;
    EXPECT_EQ(volley[0]->speed, 12) << c.name;
    EXPECT_EQ(volley[0]->alarm[0], 26) << c.name;  // long enough to fly past the range
    EXPECT_EQ(volley[0]->sprite_index, eng::asset_get_index("spr_BulletRed")) << c.name;
  }
}

// What the turret aims at, it hits: a unit near the far edge of its range, and one beyond the
// colony's own walls, which its shots fly through untouched.
TEST_F(AutoTurretTest, ItsShotsReachWhatItAimsAtUpToItsRangeAndFlyThroughTheColonysWalls) {
  struct Case {
    const char* name;
    double gap;        ///< the unit's box distance
    const char* wall;  ///< the colony's own structure on the line to it, or nullptr
  };
  const Case cases[] = {
      {"well within the range", 150, nullptr},
      {"near the range's edge", 250, nullptr},
      {"at the range's edge", 275, nullptr},
      {"behind the colony's wall", 150, "obj_Wall"},
      {"behind the colony's wall, near the edge", 250, "obj_Wall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    start_building(0, 0);
    auto& t = turret();
    obj_GenericEnemy& e = enemy(t.bbox_right() + c.gap, kAt - 16);
    ASSERT_EQ(t.distance_to_object(e.id), c.gap);
    const double full = e.hp;
    obj_Structure* wall = nullptr;
    double wall_hp = 0;
    if (c.wall) {
      wall = eng::as<obj_Structure>(
          eng::instance_create(kAt + 64, kAt - 16, eng::objects().find(c.wall)));
      ASSERT_TRUE(wall->solid);
      wall_hp = wall->hp;
    }
    step(10 + 30);  // the first volley and its flight
    EXPECT_LT(e.hp, full);
    if (wall) {
      EXPECT_EQ(wall->hp, wall_hp);
    }
  }
}

TEST_F(AutoTurretTest, TheUpgradeMakesEachVolleyThreeShotsOfOneDamageAtTheAimAndFourDegreesOff) {
  start_building(0, 0);
  auto& t = turret();
  const auto& e = enemy(kAt + 120, kAt + 40);
  scr_perform_structure_upgrade(t.id);
  EXPECT_EQ(t.level, 2);
  EXPECT_EQ(t.startHealth, 75);
  EXPECT_EQ(t.hp, 75);
  EXPECT_EQ(t.sprite_index, eng::asset_get_index("spr_AutoTurretUpgraded"));
  EXPECT_EQ(t.title, "Reinforced Auto-Turret");
  EXPECT_EQ(t.desc, "Improved ranged still-standing weapon.");
  EXPECT_TRUE(lamp_on(t));
  std::set<double> damages;
  for (int volley = 0; volley < 40; ++volley) {
    for (auto* s : shots()) eng::instance_destroy(s->id);
    step(10);
    const auto three = shots();
    ASSERT_EQ(three.size(), 3u);
    const double aim = eng::point_direction(three[0]->xstart, three[0]->ystart, e.x, e.y);
    EXPECT_NEAR(three[0]->direction, aim, 1e-9);
    EXPECT_NEAR(
        three[1]->direction,
        eng::point_direction(0, 0, eng::lengthdir_x(1, aim + 4), eng::lengthdir_y(1, aim + 4)),
        1e-4);
    EXPECT_NEAR(
        three[2]->direction,
        eng::point_direction(0, 0, eng::lengthdir_x(1, aim - 4), eng::lengthdir_y(1, aim - 4)),
        1e-4);
    for (const auto* s : three) {
      EXPECT_EQ(s->xstart, three[0]->xstart);
      EXPECT_EQ(s->damage, three[0]->damage);
    }
    damages.insert(three[0]->damage);
  }
  EXPECT_EQ(damages, (std::set<double>{4, 6, 8, 10, 12}));  // 2 x (2 to 6)
}

TEST_F(AutoTurretTest, AShotDoesTwoToSixAtLevelOneAndTheBarracksTurretAlwaysEight) {
  start_building(0, 0);
  auto& t = turret();
  auto& gun = turret<obj_BarracksTurret>(kAt + 7, kAt + 200);
  EXPECT_EQ(gun.x, kAt + 7);  // where its barracks put it
  EXPECT_EQ(gun.y, kAt + 200);
  EXPECT_EQ(gun.title, "Barracks Turret");
  EXPECT_EQ(gun.desc, "Ranged still-standing weapon.");
  EXPECT_EQ(gun.upgradeWoodCost, 500);
  EXPECT_EQ(gun.upgradeGoldCost, 100);
  enemy(kAt + 120, kAt + 100);
  std::set<double> level1, barracks;
  for (int volley = 0; volley < 60; ++volley) {
    for (auto* s : shots()) eng::instance_destroy(s->id);
    step(10);
    for (const auto* s : shots()) {
      const bool mine = eng::point_distance(s->xstart, s->ystart, t.x, t.y) < 17;
      (mine ? level1 : barracks).insert(s->damage);
    }
  }
  EXPECT_EQ(level1, (std::set<double>{2, 3, 4, 5, 6}));
  EXPECT_EQ(barracks, (std::set<double>{8}));
}

TEST_F(AutoTurretTest, TheBarrelFollowsTheNearestUnitWithin350AndTheShotLeavesFromIt) {
  start_building(0, 0);
  auto& t = turret();
  step();
  const double idle = t.towerDir;
  step(5);
  EXPECT_EQ(t.towerDir, idle + 10);  // two degrees a drawn frame, never wrapped
  // A unit whose box is 350 pixels off leaves the barrel turning; at 349 it points at it.
  auto& far = enemy(t.bbox_right() + 350, kAt - 16);
  step();
  EXPECT_EQ(t.towerDir, idle + 12);
  far.x -= 1;
  step();
  EXPECT_NEAR(t.towerDir, eng::point_direction(t.x, t.y, far.x, far.y), 1e-9);
  // A unit behind rock draws the barrel; the volley goes to the building from the barrel's tip.
  const auto& hidden = enemy(kAt + 100, kAt - 16);
  eng::instance_create(kAt + 40, kAt - 16, eng::objects().find("obj_Block"));
  const auto& building =
      *eng::as<eng::Instance>(eng::instance_create<obj_AutoTurretEnemy>(kAt, kAt + 150));
  step();
  const double toHidden = eng::point_direction(t.x, t.y, hidden.x, hidden.y);
  EXPECT_NEAR(t.towerDir, toHidden, 1e-9);
  step(10);
  const auto volley = shots();
  ASSERT_EQ(volley.size(), 1u);
  EXPECT_NEAR(volley[0]->xstart, t.x + eng::lengthdir_x(16, toHidden), 1e-9);
  EXPECT_NEAR(volley[0]->ystart, t.y + eng::lengthdir_y(16, toHidden), 1e-9);
  EXPECT_NEAR(volley[0]->direction,
              eng::point_direction(volley[0]->xstart, volley[0]->ystart, building.x, building.y),
              1e-9);
}

TEST_F(AutoTurretTest, BothGunsFallAtNoHitPointsWithTheirLamps) {
  start_building(0, 0);
  auto& t = turret();
  auto& gun = turret<obj_BarracksTurret>(kAt, kAt + 200);
  const eng::InstanceId ids[] = {t.id, gun.id}, lamps[] = {t.light, gun.light};
  t.hp = 0.5;
  gun.hp = 1;
  step();
  EXPECT_TRUE(eng::instance_exists(ids[0]));
  t.hp = 0;
  gun.hp = 0;
  step();
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(eng::instance_exists(ids[i]));
    EXPECT_FALSE(eng::instance_exists(lamps[i]));
  }
}

TEST_F(AutoTurretTest, TheShotSoundsOnlyWhileTheTurretIsInViewTheSmokeAndFlashComeAnyway) {
  for (const bool seen : {true, false}) {
    fresh();
    start_building(0, 0);
    const double at = seen ? kAt : 1968;
    auto& t = turret(at, at);
    enemy(at + 100, at - 16);
    step(9);
    ASSERT_EQ(in_view(t), seen ? 1 : 0);
    const int flashes = eng::instance_number(eng::object_index_of<obj_Flash>());
    const int particles = eng::part_particles_count(global.P_System);
    step();
    EXPECT_GE(eng::part_particles_count(global.P_System), particles + 10) << seen;
    EXPECT_EQ(shots().size(), 1u) << seen;
    EXPECT_EQ(eng::audio_is_playing(sound_asset("sfx_PistolShot")), seen) << seen;
    EXPECT_GT(eng::instance_number(eng::object_index_of<obj_Flash>()), flashes) << seen;
  }
}

TEST_F(AutoTurretTest, SelectedTurretsShowTheDiscOfTheirRange) {
  start_building(0, 0);
  eng::GfxOptions o;
  o.draw_log = true;
  eng::gfx_start(eng::BackendKind::Null, o);
  auto& gun = turret();
  auto& mender = *eng::as<obj_RepairTurret>(eng::instance_create<obj_RepairTurret>(kAt, 1200));
  auto& light = *eng::as<obj_Searchlight>(eng::instance_create<obj_Searchlight>(1200, 1200));
  // The widest extent of the translucent blue drawn round (cx, cy), or -1.
  auto disc = [](double cx, double cy) {
    eng::gfx_clear_draw_log();
    step();
    eng::gfx_flush();
    double reach = -1;
    for (const auto& c : eng::gfx_draw_log())
      for (const auto& v : c.vertices)
        if (v.colour == 16711680 && std::abs(v.alpha - 0.33) < 0.01 && std::abs(v.y - cy) < 300 &&
            std::abs(v.x - cx) < 600)
          reach = std::max(reach, std::abs(v.x - cx));
    return reach;
  };
  struct Case {
    const obj_Structure& turret;
    double range;
  };
  for (const Case c : {Case{gun, 275}, {mender, 64}, {light, 500}}) {
    EXPECT_EQ(disc(c.turret.x, c.turret.y), -1) << c.range;
    eng::set(c.turret.infoBox, &eng::Instance::visible, true);
    EXPECT_NEAR(disc(c.turret.x, c.turret.y), c.range, 1) << c.range;
    eng::set(c.turret.infoBox, &eng::Instance::visible, false);
  }
}

TEST_F(AutoTurretTest, ABarracksGunSleepsOnItsRoofUntilTheBarracksIsUpgraded) {
  start_building(0, 0);
  auto& home = *eng::as<obj_Barracks>(eng::instance_create<obj_Barracks>(800, 800));
  const eng::InstanceId gun = home.turret;
  enemy(900, 700);
  step(40);
  EXPECT_TRUE(shots().empty());  // asleep
  scr_perform_structure_upgrade(home.id);
  const auto* awake = eng::as<obj_BarracksTurret>(gun);
  ASSERT_TRUE(awake);
  EXPECT_EQ(awake->x, 848);  // where the barracks put it, off the cells' middles
  EXPECT_EQ(awake->y, 848);
  step(10);
  const auto volley = shots();
  ASSERT_EQ(volley.size(), 1u);
  EXPECT_EQ(volley[0]->damage, 8);
}

// The barracks turret is made anew by its barracks, so an upgrade of its own would not last: the
// player is offered none, and an upgrade order sent to its box costs nothing and changes nothing.
TEST_F(AutoTurretTest, TheWokenBarracksGunOffersNoUpgradeAndTakesNoPriceForOne) {
  start_building(2000, 2000);
  auto& home = *eng::as<obj_Barracks>(eng::instance_create<obj_Barracks>(800, 800));
  const eng::InstanceId gun_id = home.turret;
  upgrade_through(give_upgrade_button(home));
  step();
  auto* gun = eng::as<obj_BarracksTurret>(gun_id);
  ASSERT_NE(gun, nullptr);  // awake on the roof
  const double gold = stock("gold"), wood = stock("wood");
  const auto& box = *eng::as<obj_SelectedInfoBox>(gun->infoBox);
  EXPECT_EQ(box.btnUpgrade, eng::noone);
  ASSERT_NE(box.btnDestroy, eng::noone);
  ASSERT_EQ(eng::ds_list_size(box.commonBtnList), 1);
  EXPECT_EQ(eng::ds_list_find_value(box.commonBtnList, 0).real(), box.btnDestroy);
  press_button("btnUpgradeStructure", gun->infoBox);
  step(900);
  EXPECT_EQ(stock("gold"), gold);
  EXPECT_EQ(stock("wood"), wood);
  EXPECT_EQ(gun->level, 1);
  EXPECT_EQ(gun->upgradeGoldCost, 100);
  EXPECT_EQ(gun->upgradeWoodCost, 500);
  EXPECT_EQ(gun->title, "Barracks Turret");
}

}  // namespace
}  // namespace game::test
