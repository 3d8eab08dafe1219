// The deep dwellers: the spreading (the spot drawn around the caller, the four tests that refuse
// it, the timers and the tree's cap), the mother tree's battalions, hits and death, the growths'
// prey, strikes, wounds and bounty, the roots' tiles and the pulse's drain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "enemies/battalion.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/enemy_turrets.h"
#include "enemy_command/enemy_walls.h"
#include "enemy_command/portals.h"
#include "enemy_command/zezeru_building_plot.h"
#include "enemy_command/zezeru_buildings.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/controller.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "hud/health_bar.h"
#include "player/area_effects.h"
#include "player/player.h"
#include "player/projectile.h"
#include "soldiers/skill.h"
#include "world/fish.h"

namespace game::test {
namespace {

// Both coordinates are multiples of 32, so the spots drawn around the tree land on cell corners.
// The position is the sprite's top left corner: its middle is (1088, 1088) and its bottom edge is
// at y = 1152.
constexpr double kTreeX = 1024, kTreeY = 1024;  // the tree's sprite is 128 x 128
// The depth at which the spreading must find a ground tile; the roots lay theirs at depth 100000
// instead.
constexpr double kGround = 300000;

// Makes random spreading predictable: a test picks the two draws it wants, looks up a seed that
// gives them and sets that seed just before the try.
class GrowthSpreadingTest : public GameTest {
 protected:
  /// A seed whose next two draws of irandom(8) are `a` and `b`.
  static double seed_for(double a, double b) {
    // A seed fits about once in 81 tries, nine values for either draw, so the bound leaves ample
    // room. Failing the search marks the test as failed but still returns 0, so the test runs on.
    for (double s = 0; s < 100000; ++s) {
      eng::random_set_seed(s);
      const double da = eng::irandom(8);
      // The generator has moved past the wanted draws when this returns, so callers must set the
      // returned seed again.
      if (da == a && eng::irandom(8) == b) return s;
    }
    ADD_FAILURE() << "no seed for " << a << ", " << b;
    return 0;
  }
  static int growths() {
    return eng::instance_number(eng::object_index_of<obj_DeepDwellerGrowth>());
  }
  static eng::InstanceId make(const std::string& object, double x, double y) {
    return eng::instance_create(x, y, eng::objects().find(object));
  }
};

TEST_F(GrowthSpreadingTest, ASpotOfTheNineByNineGridBecomesAGrowthUnlessOneOfFourTestsRefusesIt) {
  struct Case {
    std::string what;
    // Draws run from 0 to 8, giving offsets from -128 to 128; a draw of 4 is no offset at all.
    double a, b;  ///< the two draws: the spot is 32 x draw - 128 from the caller
    std::string blocker;  ///< placed at `bx`, `by`
    double bx = 0, by = 0;
    // A negative left edge means that no tile is laid, and the tile checks below are then skipped.
    double tile_left = -1, tile_top = -1;  ///< a ground tile laid on the spot
    bool grows;
  };
  // The spot for draws 8 and 6, written out so that the blockers can be placed relative to it.
  const double sx = kTreeX + 32 * 8 - 128, sy = kTreeY + 32 * 6 - 128;  // (1152, 1088)
  // The two growth cases lie either side of the one-cell limit of 32 pixels: measured from the
  // spot shifted by 64 both ways, one stands 28 pixels off and refuses, the other 40 and does not.
  // The tile cases show that both tile coordinates count: (32, 0) refuses, while (32, 64) and (0,
  // 0) do not.
  const std::vector<Case> cases{
      {"open ground", 8, 6, "", 0, 0, -1, -1, true},
      {"the far corner of the grid", 8, 8, "", 0, 0, -1, -1, true},
      {"the nearest corner", 0, 0, "", 0, 0, -1, -1, true},
      {"the tree's own place: the tree blocks nothing", 4, 4, "", 0, 0, -1, -1, true},
      {"a rock on the spot", 8, 6, "obj_Block", sx, sy, -1, -1, false},
      {"a rock on the way from the tree's middle", 8, 6, "obj_Block", sx, sy + 32, -1, -1, false},
      {"a growth within a cell of the offset spot", 8, 6, "obj_DeepDwellerGrowth", sx + 64 + 28,
       sy + 64, -1, -1, false},
      {"a growth farther away", 8, 6, "obj_DeepDwellerGrowth", sx + 64 + 40, sy + 64, -1, -1,
       true},
      {"the barren ground tile", 8, 6, "", 0, 0, 32, 0, false},
      {"another tile of its column", 8, 6, "", 0, 0, 32, 64, true},
      {"the first tile", 8, 6, "", 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::reset_runtime();
    // Ground tiles are removed too, so that a tile laid for one case cannot decide the next.
    for (eng::TileId t : eng::tile_get_ids()) eng::tile_delete(t);
    start_room({at("obj_DeepDwellerTree", kTreeX, kTreeY)});
    auto& tree = *eng::first<obj_DeepDwellerTree>();
    if (!c.blocker.empty()) make(c.blocker, c.bx, c.by);
    const double spotX = kTreeX + 32 * c.a - 128, spotY = kTreeY + 32 * c.b - 128;
    if (c.tile_left >= 0)
      eng::tile_add(eng::assets().find(eng::AssetKind::Background, "bgd_EnvironmentTiles"),
                    c.tile_left, c.tile_top, 32, 32, spotX, spotY, kGround);
    // Counted after the blocker is placed, since the blocker may itself be a growth.
    const int before = growths();
    // Must stay directly before the try: anything that draws a random number in between would
    // shift the spot.
    eng::random_set_seed(seed_for(c.a, c.b));
    scr_deep_dweller_expand_growths(tree, tree.minDistanceFromNeighbors);
    // The spot is recorded even when the try is refused, so this holds for every case.
    EXPECT_EQ(tree.spawnX, spotX);
    EXPECT_EQ(tree.spawnY, spotY);
    EXPECT_EQ(growths() - before, c.grows ? 1 : 0);
    if (c.tile_left >= 0) {
      EXPECT_EQ(tree.tx, c.tile_left);
      EXPECT_EQ(tree.ty, c.tile_top);
    }
    if (c.grows) {
      // A count alone would not show where the growth went. The point query finds what covers the
      // spot, and the comparison of x rules out a neighbour that merely overlaps it.
      const eng::InstanceId grown = eng::collision_point(
          spotX, spotY, eng::object_index_of<obj_DeepDwellerGrowth>(), false, false);
      ASSERT_NE(grown, eng::noone);
      EXPECT_EQ(eng::as<eng::Instance>(grown)->x, spotX);
    }
  }
}

TEST_F(GrowthSpreadingTest, AGrowthNeverSpreadsOntoItsOwnPlace) {
  start_room({at("obj_DeepDwellerTree", kTreeX, kTreeY)});
  auto& growth = *eng::as<obj_DeepDwellerGrowth>(make("obj_DeepDwellerGrowth", 512, 512));
  // Draws of 4 and 4 give 32 x 4 - 128 = 0 both ways, the growth's own place. The tree accepts
  // that spot in the test above, whereas a growth is itself the neighbour that refuses it.
  eng::random_set_seed(seed_for(4, 4));
  scr_deep_dweller_expand_growths(growth, growth.minDistanceFromNeighbors);
  EXPECT_EQ(growth.spawnX, 512);
  EXPECT_EQ(growth.spawnY, 512);
  EXPECT_EQ(growths(), 1);
  // 32 x 7 - 128 = 96, so this spot is (512, 608), far enough below for the same growth to accept
  // it.
  eng::random_set_seed(seed_for(4, 7));
  scr_deep_dweller_expand_growths(growth, growth.minDistanceFromNeighbors);
  EXPECT_EQ(growths(), 2);
}

TEST_F(GrowthSpreadingTest, GrowthsSpreadOnTheirTimerWhileATreeStandsAndTheRoomIsBelowItsCap) {
  start_room({at("obj_DeepDwellerTree", kTreeX, kTreeY)});
  auto& tree = *eng::first<obj_DeepDwellerTree>();
  EXPECT_EQ(tree.alarm[1], -1);  // nothing arms the tree's spreading but an outside call
  // An alarm set to 1 fires in the next step, which spares the tests the long waits.
  tree.alarm[1] = 1;
  eng::random_set_seed(seed_for(8, 6));
  step();
  ASSERT_EQ(growths(), 1);
  EXPECT_EQ(tree.alarm[1], -1);  // once a setting
  auto& growth = *eng::first<obj_DeepDwellerGrowth>();
  EXPECT_EQ(growth.expansionSpeed, 450);
  // The first wait varies by up to 300 steps; later ones are exactly 450, as the loop below
  // checks.
  EXPECT_GE(growth.alarm[1], 450);
  EXPECT_LE(growth.alarm[1], 750);
  // Its timer spreads and re-arms; left alone, the field grows and keeps its spacing.
  for (int i = 0; i < 30; ++i) {
    // Hurries this one growth only, so the field spreads out from a single parent, by at most one
    // growth a step.
    growth.alarm[1] = 1;
    step();
    EXPECT_EQ(growth.alarm[1], 450);
  }
  const int grown = growths();
  EXPECT_GT(grown, 5);
  // No two growths on touching cells.
  std::vector<std::pair<double, double>> at;
  // From here on the name `at` is this list and hides the helper that places instances in a room.
  eng::each<obj_DeepDwellerGrowth>([&](obj_DeepDwellerGrowth& g) { at.emplace_back(g.x, g.y); });
  // Compares the larger of the two axis distances. Spots are whole cells apart, so 64 means one
  // free cell between: offsets of (32, 64) pass, (32, 32) would not.
  for (size_t i = 0; i < at.size(); ++i)
    for (size_t j = i + 1; j < at.size(); ++j)
      EXPECT_GE(std::max(std::abs(at[i].first - at[j].first), std::abs(at[i].second - at[j].second)),
                64);
  // Removed directly rather than brought to 0 hit points, because a dying tree takes the growths
  // with it and the count below would then say nothing about spreading.
  tree.instance_destroy();
  growth.alarm[1] = 1;
  step();
  EXPECT_EQ(growths(), grown);  // no tree, no spreading
  // The timer re-arms although nothing could spread, so the growth keeps trying.
  EXPECT_EQ(growth.alarm[1], 450);
}

TEST_F(GrowthSpreadingTest, AFallenTreeNoLongerSpreads) {
  start_room({at("obj_DeepDwellerTree", kTreeX, kTreeY)});
  auto& tree = *eng::first<obj_DeepDwellerTree>();
  tree.hp = 0;
  tree.alarm[1] = 1;
  // The same draws gave a growth on open ground in the test above, so the count of 0 comes from
  // the tree's hit points.
  eng::random_set_seed(seed_for(8, 6));
  step();
  EXPECT_EQ(growths(), 0);
}

// ---- the tree, the growths, the roots and the pulse in a play room ------------------------------

class DeepDwellerTest : public GrowthSpreadingTest {
 protected:
  // The commander is always placed first, at (300, 300) unless told otherwise, well away from the
  // tree.
  void start(double px = 300, double py = 300, std::vector<eng::PlacedInstance> rest = {}) {
    std::vector<eng::PlacedInstance> placed{at("obj_Player", px, py)};
    for (auto& p : rest) placed.push_back(std::move(p));
    start_room(play_room(std::move(placed)), 2048, 2048);
    // One step has already run when a test begins, so timers armed at room start read one less
    // than their full length.
    step();
  }
  // Dereferences without a check: a tree must stand in the room.
  static obj_DeepDwellerTree& tree() { return *eng::first<obj_DeepDwellerTree>(); }
  static obj_DeepDwellerGrowth& growth_at(double x, double y) {
    return *eng::as<obj_DeepDwellerGrowth>(make("obj_DeepDwellerGrowth", x, y));
  }
  static double gold() {
    return eng::ds_map_find_value(eng::first<obj_Controller>()->itemMap, "gold").real();
  }
  /// A sword cone at (x, y) that stays for the test instead of one collision pass.
  static eng::InstanceId held_cone(double x, double y) {
    const eng::InstanceId cone = make("obj_PlayerMeleeCone", x, y);
    // Switching off the alarm and the speed keeps the cone alive and in place, so that it still
    // overlaps its target when the test steps.
    eng::find_active(cone)->alarm[0] = -1;
    eng::find_active(cone)->speed = 0;
    return cone;
  }
  static int battalions() { return eng::instance_number(eng::object_index_of<obj_Battalion>()); }
};

// The cap is the tree's count of growths: a play room holds far more instances than that of
// other kinds, and its growths still spread, up to the cap and no further.
TEST_F(DeepDwellerTest, GrowthsSpreadInARoomFullOfOtherInstancesUpToTheTreesCap) {
  start(300, 300, {at("obj_DeepDwellerTree", kTreeX, kTreeY)});
  // Twelve columns by ten rows from (1600, 1600) to (1952, 1888), far from the growth. They push
  // the number of instances past 100 while the number of growths stays at 1.
  for (int i = 0; i < 120; ++i) make("obj_Block", 1600 + 32 * (i % 12), 1600 + 32 * (i / 12));
  growth_at(kTreeX - 256, kTreeY);
  ASSERT_EQ(tree().maxRoots, 100);
  ASSERT_GT(eng::instance_count(), 100);
  // One spreading try of every growth.
  const auto spread_all = [] {
    // All growths fire in the same step, so the cap has to be checked at each try. With 5 growths
    // and a cap of 6, a count taken once for the step could let several through.
    eng::each<obj_DeepDwellerGrowth>([](obj_DeepDwellerGrowth& g) { g.alarm[1] = 1; });
    step();
  };
  // A single try may draw a refused spot, so the loop allows 50 rounds and stops at the first
  // success.
  for (int i = 0; i < 50 && growths() == 1; ++i) spread_all();
  ASSERT_GT(growths(), 1) << "no growth spread under the tree's cap of 100";
  // Lowered so that the field reaches its cap within a few rounds.
  tree().maxRoots = 6;
  for (int i = 0; i < 200 && growths() < 6; ++i) spread_all();
  EXPECT_EQ(growths(), 6);
  // Thirty more rounds at the cap, since one round without a new growth could be mere chance.
  for (int i = 0; i < 30; ++i) spread_all();
  EXPECT_EQ(growths(), 6) << "spread past the cap";
}

TEST_F(DeepDwellerTest, TheTreeSendsThreeDeepDwellersEveryNinetySecondsWhileAWayIsOpen) {
  start(300, 300, {at("obj_DeepDwellerTree", kTreeX, kTreeY)});
  EXPECT_EQ(tree().alarm[3], 2700 - 1);  // armed at its creation, counted down once since
  EXPECT_EQ(tree().hp, 150);
  EXPECT_EQ(tree().faction, 3);
  const int before = battalions();
  tree().alarm[3] = 1;
  step();
  ASSERT_EQ(battalions(), before + 1);
  const auto* bat = eng::as<obj_Battalion>(tree().newBat);
  ASSERT_NE(bat, nullptr);
  ASSERT_EQ(eng::ds_list_size(bat->unitList), 3);
  for (int i = 0; i < 3; ++i) {  // below the middle of its bottom edge, half its height down
    const auto* unit = eng::find_active(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(bat->unitList, i).real()));
    ASSERT_NE(unit, nullptr);
    // The starting position is compared because a unit may already have moved. The tree's bottom
    // edge is at y = 1152, so units start 64 pixels below it, at (1088, 1216).
    EXPECT_EQ(unit->xstart, kTreeX + 64);
    EXPECT_EQ(unit->ystart, kTreeY + 192);
  }
  EXPECT_EQ(tree().alarm[3], 2700);
  // The target is the commander's object index, not the id of his instance.
  EXPECT_EQ(tree().target, eng::object_index_of<obj_Player>());

  // Walled in by rock, the commander is out of reach: no battalion, and the timer runs on.
  for (double dx = -32; dx <= 32; dx += 32)
    for (double dy = -32; dy <= 32; dy += 32)
      if (dx != 0 || dy != 0) make("obj_Block", 288 + dx, 288 + dy);
  // The commander at (300, 300) stands in the cell from 288 to 320; the eight rocks fill the cells
  // around it, diagonals included.
  tree().alarm[3] = 1;
  step();
  EXPECT_EQ(battalions(), before + 1);
  // A blocked way skips one battalion but re-arms the timer, so the tree tries again 2700 steps
  // later.
  EXPECT_EQ(tree().alarm[3], 2700);
}

TEST_F(DeepDwellerTest, TheHealthBarsOfTheTreeAndTheGrowthsReadTheirHealth) {
  start(300, 300, {at("obj_DeepDwellerTree", kTreeX, kTreeY)});
  obj_DeepDwellerGrowth& g = growth_at(512, 512);
  // Differs from the full 15, so that swapping current and full health would show.
  g.hp = 6;
  for (const auto& [owner, hp, full] :
       {std::tuple<const eng::Instance*, double, double>{&tree(), 150, 150}, {&g, 6, 15}}) {
    double h = -1, f = -1;
    ASSERT_TRUE(scr_health_of(owner, h, f));
    EXPECT_EQ(h, hp);
    EXPECT_EQ(f, full);
    // The bar's id lives in the mixin, not in the engine's instance, hence the cast across base
    // classes; on an object without the mixin it would throw.
    const auto* bar = eng::as<obj_HealthBar>(dynamic_cast<const DeepDwellerFields&>(*owner).healthBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->master, owner->id);
    EXPECT_FALSE(bar->visible);
  }
}

TEST_F(DeepDwellerTest, ADeadTreesPendingTimerFiresOnceAndSendsNothing) {
  start(300, 300, {at("obj_DeepDwellerTree", kTreeX, kTreeY)});
  tree().hp = 0;
  step();
  EXPECT_EQ(tree().alive, 0);
  tree().alarm[3] = 1;
  const int before = battalions();
  step();
  EXPECT_EQ(battalions(), before);
  // Unlike the walled-in case, death ends the cycle: the alarm has fired and is not set again.
  EXPECT_EQ(tree().alarm[3], -1);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_DeepDwellerTree>()), 1);  // it stays
}

TEST_F(DeepDwellerTest, TheSwordAndOtherSidesShotsHurtTheTreeAndTheGrowths) {
  struct Case {
    std::string what;
    bool sword;
    double faction;  ///< of the shot
    bool paused;
    bool hurts;
  };
  const std::vector<Case> cases{
      {"the sword", true, 0, false, true},
      {"the sword while paused: its rounds only", true, 0, true, true},
      {"a player's shot", false, 0, false, true},
      {"a demon shot", false, 1, false, true},
      {"a deep dwellers' shot passes", false, 3, false, false},
  };
  for (const std::string target : {"obj_DeepDwellerTree", "obj_DeepDwellerGrowth"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(target + ": " + c.what);
      eng::reset_runtime();
      start();
      eng::Instance& t = *eng::find_active(make(target, kTreeX, kTreeY));
      // Hit points are not reachable through the plain instance, so the cast follows the object's
      // name. The reference stays valid only while the target exists.
      double& hp = target == "obj_DeepDwellerTree" ? dynamic_cast<obj_DeepDwellerTree&>(t).hp
                                                   : dynamic_cast<obj_DeepDwellerGrowth&>(t).hp;
      // Set high so that the target outlives the blow and the whole loss can be read.
      hp = 1000;
      const eng::InstanceId hit = c.sword ? held_cone(kTreeX + 16, kTreeY + 16)
                                          : scr_create_projectile_simple(kTreeX + 16, kTreeY + 16,
                                                                         c.faction, 0, 100, 0, 7);
      // Read before the step because a shot that hurts is gone afterwards. A sword cone is an
      // obj_Projectile as well, so it carries damage of its own.
      const double damage = eng::as<obj_Projectile>(hit)->damage;
      global.Paused = c.paused ? 1 : 0;
      step();
      global.Paused = 0;
      double expected = 1000;
      // A swing takes 50 for the step plus three rounds of the cone's damage, and the pause stops
      // only the 50. With a damage of 10, hit points would fall to 920, or to 970 while paused.
      if (c.hurts) expected -= c.sword ? (c.paused ? 0 : 50) + 3 * damage : damage;
      EXPECT_EQ(hp, expected);
      // A shot that hurts is used up; the cone stays, held for the test.
      EXPECT_EQ(eng::instance_exists(hit), c.sword || !c.hurts);
    }
  }
}

TEST_F(DeepDwellerTest, GrowthsAnywhereDieWithTheTreeAndEachPaysItsBounty) {
  start(300, 300, {at("obj_DeepDwellerTree", kTreeX, kTreeY)});
  obj_DeepDwellerGrowth& near = growth_at(kTreeX + 160, kTreeY);
  // In the far corner of the room, to show that the tree's death reaches growths at any distance.
  obj_DeepDwellerGrowth& far = growth_at(64, 1900);
  // Summed now, because the growths no longer exist when the gold is compared.
  const double bounty = near.goldGive + far.goldGive;
  for (const obj_DeepDwellerGrowth* g : {&near, &far}) {
    EXPECT_GE(g->goldGive, 4);
    EXPECT_LE(g->goldGive, 12);
    // The bounty varies from growth to growth but is a whole number from 4 to 12.
    EXPECT_EQ(g->goldGive, eng::round(g->goldGive));
  }
  step(16);  // grown, holding their last frame
  const double before = gold();
  // Below zero counts as dead too, not just exactly zero.
  tree().hp = -1;
  step();
  EXPECT_EQ(tree().alive, 0);
  EXPECT_EQ(near.hp, 0);
  EXPECT_EQ(far.hp, 0);
  // The id outlives the instance, so it can be asked about where the reference could not.
  const eng::InstanceId nearId = near.id;
  step();
  ASSERT_TRUE(eng::instance_exists(nearId));  // dying from its first frame, not its held last
  EXPECT_EQ(near.sprite_index, near.deathSprite);
  // The animation restarts at 0 and has advanced once within this step. Had it kept frame 14, the
  // growth would have ended at once.
  EXPECT_EQ(near.image_index, 1);
  step(16);  // fifteen frames of dying at one a step
  EXPECT_EQ(growths(), 0);
  // The gold arrives when the dying animation is over, with one text emitter for each growth.
  EXPECT_EQ(gold(), before + bounty);
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_TextEmitter")), 2);
  // A dead tree brought below 0 again changes nothing.
  obj_DeepDwellerGrowth& late = growth_at(kTreeX + 200, kTreeY);
  // The death runs once, guarded by `alive`, so a growth made afterwards is not swept away.
  tree().hp = -50;
  step();
  EXPECT_GT(late.hp, 0);
}

TEST_F(DeepDwellerTest, AGrowthRemovedWithHitPointsLeftPaysNothingAndPausedItDoesNotDie) {
  start();
  obj_DeepDwellerGrowth& g = growth_at(kTreeX, kTreeY);
  const double before = gold();
  global.Paused = 1;
  g.hp = 0;
  step(3);
  EXPECT_NE(g.sprite_index, g.deathSprite);
  global.Paused = 0;
  // Hit points are restored before any unpaused step runs, so the dying never starts. The removal
  // that follows then finds hit points above 0 and pays nothing.
  g.hp = 5;
  g.instance_destroy();
  EXPECT_EQ(gold(), before);
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_TextEmitter")), 0);
}

TEST_F(DeepDwellerTest, AGrowthPlaysItsGrowingOnceAndTheTowerPulseWearsItUnlessPaused) {
  start();
  obj_DeepDwellerGrowth& g = growth_at(kTreeX, kTreeY);
  EXPECT_EQ(g.sprite_index, g.standingSprite);
  // Fifteen steps play frames 0 to 14; the animation then stops on the last one instead of
  // looping.
  step(15);
  EXPECT_EQ(g.image_speed, 0);
  EXPECT_EQ(g.image_index, 14);
  step(5);
  EXPECT_EQ(g.image_index, 14);
  const eng::InstanceId pulse = make("obj_TowerPulse", kTreeX + 16, kTreeY + 16);
  // Stopping both timer and animation keeps this one pulse touching the growth through both steps,
  // so the pause alone accounts for the difference.
  eng::find_active(pulse)->alarm[0] = -1;
  eng::find_active(pulse)->image_speed = 0;
  const double hp = g.hp;
  step();
  EXPECT_EQ(g.hp, hp - 1);
  global.Paused = 1;
  step();
  global.Paused = 0;
  EXPECT_EQ(g.hp, hp - 1);
}

TEST_F(DeepDwellerTest, AGrowthPicksTheNearestPreyWithTiesGoingAgainstTheCommander) {
  // The growth's middle is (kTreeX + 16, kTreeY + 16).
  const double cx = kTreeX + 16, cy = kTreeY + 16;
  struct Case {
    std::string what;
    double px, py;           ///< the commander
    double wx = -1, wy = -1;  ///< a player's wall on a cell corner when wx >= 0
    bool commander;
  };
  // Distances run between middles: a wall at 832 has its middle at 848, which is 192 from the
  // growth's 1040 and so ties with a commander at cx + 192. The wall at 928 is 96 away.
  const std::vector<Case> cases{
      {"the commander alone, however far", cx + 900, cy, -1, -1, true},
      {"the commander nearer than a wall", cx + 100, cy, 832, kTreeY, true},
      {"a wall nearer than the commander", cx + 300, cy, 928, kTreeY, false},
      {"a wall exactly as far", cx + 192, cy, 832, kTreeY, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::reset_runtime();
    start(c.px, c.py);
    const eng::InstanceId wall = c.wx >= 0 ? make("obj_Wall", c.wx, c.wy) : eng::noone;
    obj_DeepDwellerGrowth& g = growth_at(kTreeX, kTreeY);
    // A new growth has no prey until its first scan.
    EXPECT_EQ(g.target, eng::noone);
    g.alarm[2] = 1;
    step();
    // The commander by his object, which stands for his one instance.
    EXPECT_EQ(g.target, c.commander ? eng::object_index_of<obj_Player>() : wall);
    EXPECT_EQ(g.alarm[2], 120);
  }
}

TEST_F(DeepDwellerTest, AGrowthStrikesPreyWithinItsReachOnceASecondAndTheRollDodgesIt) {
  // The commander stands 60 pixels from the growth's middle, just inside the reach of 64.
  start(kTreeX + 16 + 60, kTreeY + 16);
  obj_DeepDwellerGrowth& g = growth_at(kTreeX, kTreeY);
  EXPECT_EQ(g.alarm[0], 90);
  // The scan has to come first, as a growth without a target has nothing to strike.
  g.alarm[2] = 1;
  step();
  ASSERT_EQ(g.target, eng::object_index_of<obj_Player>());
  auto& skill = *eng::as<obj_Skill>(g.skill0);
  EXPECT_EQ(skill.range, 64);
  EXPECT_EQ(skill.recharge, 15);

  const double health = global.Health;
  g.alarm[0] = 1;
  step();
  EXPECT_EQ(global.Health, health - 2);
  EXPECT_EQ(g.sprite_index, g.skillSprite0);
  // After a strike the next check comes in 30 steps, longer than the skill's recharge of 15, so
  // the skill is ready again by then.
  EXPECT_EQ(g.alarm[0], 30);
  EXPECT_EQ(skill.canUse, 0);

  // In his dodge roll the strike still comes and uses up the skill, and misses.
  g.alarm[0] = -1;
  // With the attack check switched off, these steps let the skill recharge without another strike.
  step(16);
  ASSERT_EQ(skill.canUse, 1);
  eng::first<obj_Controller>()->playerMode = 9;
  g.alarm[0] = 1;
  step();
  EXPECT_EQ(global.Health, health - 2);
  EXPECT_EQ(skill.canUse, 0);
  EXPECT_EQ(g.alarm[0], 30);
  eng::first<obj_Controller>()->playerMode = 0;

  // Out of reach it looks again twice a second.
  eng::first<obj_Player>()->x = kTreeX + 300;
  // Long enough for the skill to recharge, so that distance alone prevents the strike.
  step(30);
  g.alarm[0] = 1;
  step();
  EXPECT_EQ(g.alarm[0], 15);
  EXPECT_EQ(global.Health, health - 2);
}

TEST_F(DeepDwellerTest, ARootLaysItsTileOnceGrownAndItsWitheringTakesItAway) {
  start();
  const double rx = 640, ry = 640;
  const eng::InstanceId root = make("obj_DeepDwellerRoot", rx, ry);
  EXPECT_EQ(eng::find_active(root)->alarm[0], 300);
  // One step short of the fifteen that the growing takes, so the tile must not be there yet.
  step(14);
  // Probes a little inside the cell rather than on its corner.
  EXPECT_EQ(eng::tile_layer_find(100000, rx + 5, ry + 5), -1);
  step();
  const eng::TileId tile = eng::tile_layer_find(100000, rx + 5, ry + 5);
  ASSERT_NE(tile, -1);
  EXPECT_EQ(eng::tile_get_background(tile),
            eng::assets().find(eng::AssetKind::Background, "bgd_DeepDwellerRoot"));
  EXPECT_EQ(eng::tile_get_x(tile), rx);
  EXPECT_EQ(eng::find_active(root)->image_index, 14);
  step(20);
  EXPECT_EQ(eng::tile_get_ids_at_depth(100000).size(), 1u);  // laid once
  // 35 steps have passed since the root was made, so this brings its age to 300, when the
  // withering alarm fires.
  step(300 - 35);
  EXPECT_FALSE(eng::instance_exists(root));
  const auto* dead = eng::first<obj_DeepDwellerRootDeath>();
  ASSERT_NE(dead, nullptr);
  EXPECT_EQ(eng::tile_layer_find(100000, rx + 5, ry + 5), -1);
  step(100);
  EXPECT_EQ(dead->image_index, 14);  // withered, and staying
  EXPECT_EQ(dead->image_speed, 0);

  // A withering root takes whatever ground tile lies at its place.
  eng::tile_add(eng::assets().find(eng::AssetKind::Background, "bgd_DeepDwellerRoot"), 0, 0, 32,
                32, 960, 960, 100000);
  make("obj_DeepDwellerRootDeath", 960, 960);
  // No step has run since the withering root was made, so its creation alone takes the tile.
  EXPECT_EQ(eng::tile_layer_find(100000, 965, 965), -1);
}

TEST_F(DeepDwellerTest, APulseDrainsWhatItTouchesByOneEveryStepOfItsLife) {
  // Commander, fish and wall are set apart so that each meets one pulse; two pulses on one of them
  // would double its loss.
  start(kTreeX + 16, kTreeY + 16);
  auto& fish = *eng::as<obj_Fish>(make("obj_Fish", kTreeX + 64, kTreeY));
  const eng::InstanceId wall = make("obj_Wall", kTreeX - 64, kTreeY);
  auto& w = *eng::as<obj_Structure>(wall);
  // Enough hit points that the wall outlasts the drain.
  w.hp = w.startHealth = 500;
  const double health = global.Health, food = fish.foodBank;
  std::vector<eng::InstanceId> pulses;
  for (double x : {kTreeX, kTreeX + 64, kTreeX - 64})
    pulses.push_back(make("obj_DeepDwellerPulse", x, kTreeY));
  // Three quarters of a second at 30 steps a second is 22.5, and the alarm holds 22.
  EXPECT_EQ(eng::find_active(pulses[0])->alarm[0], 22);
  int lived = 0;
  while (eng::instance_exists(pulses[0])) {
    step();
    // Counts only the steps the pulse survives. In the 22nd its alarm removes it before it can
    // drain, which leaves 21 steps and a loss of 21.
    if (eng::instance_exists(pulses[0])) ++lived;
  }
  EXPECT_EQ(lived, 21);
  EXPECT_EQ(global.Health, health - lived);
  EXPECT_EQ(fish.foodBank, food - lived);
  EXPECT_EQ(w.hp, 500 - lived);
}

}  // namespace
}  // namespace game::test
