// Scenery: which props stop shots, the enemy-grid cells wall props close, prop lights, fires that
// go out with their rubble, the jeep that drives and blows up, and bodies lying on their last frame.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "enemy_command/enemy_walls.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/runtime.h"
#include "lighting/lights.h"
#include "player/explosion.h"
#include "player/projectile.h"
#include "world/caches.h"
#include "world/fire.h"
#include "world/props.h"
#include "world/remains.h"
#include "world/vehicles.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

class SceneryTest : public GameTest {
 protected:
  // Kinds are looked up by name so that tables can list them as strings. The id returned, unlike a
  // pointer, can still be asked about after the instance is destroyed.
  static eng::InstanceId make(const char* object, double x, double y) {
    return eng::instance_create(x, y, eng::objects().find(object));
  }
};

TEST_F(SceneryTest, ShotsStopAtWallsHousesAndCargoCratesAndPassEveryOtherProp) {
  struct Case {
    const char* object;
    bool stops;
  };
  const Case cases[] = {
      {"obj_PropHumanCityWall", true}, {"obj_PropHumanCityTower", true},
      {"obj_PropCastleWallSnowy", true}, {"obj_PropCastleWallSnowyGate", true},
      {"obj_PropMarbleWall", true}, {"obj_CargoCrate01", true}, {"obj_CargoCrate02", true},
      {"obj_FarmhouseProp", true}, {"obj_CityhouseProp", true}, {"obj_Mansion", true},
      {"obj_MarigoldMoxysProp", false}, {"obj_ZorbelBankProp", false}, {"obj_HumanVent", false},
      {"obj_PropTent", false}, {"obj_Campfire", false}, {"obj_PortalLab", false},
      {"obj_BenchProp", false}, {"obj_GardenWallLeft", false}, {"obj_FestivalLights", false},
  };
  // The commander stands far from the props at 640, so he takes no part in the collisions.
  start_commander(100, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    const eng::InstanceId prop = make(c.object, 640, 640);
    // The shot starts 16 pixels right of and below the prop's position, already over it, so one
    // step is enough to decide whether it is stopped.
    const eng::InstanceId shot = scr_create_projectile_simple(656, 656, 1, 0, 30, 0, 5);
    step();
    EXPECT_EQ(eng::instance_exists(shot), !c.stops);
    EXPECT_TRUE(eng::instance_exists(prop)) << "the prop is unchanged";
    // Each row uses the same spot, so a shot or prop left behind would disturb the next row.
    eng::instance_destroy(shot);
    eng::instance_destroy(prop);
  }
}

TEST_F(SceneryTest, WallPropsCloseTheirCellsFromTheirPositionAndKeepThemClosed) {
  start_commander(100, 100);
  // The 108-pixel gate, drawn from 6 pixels up and left, closes 4 x 4 cells from its position.
  const eng::InstanceId gate = make("obj_PropCastleWallSnowyGate", 640, 640);
  // Steps of 32 pixels visit one point per cell: 640, 672, 704 and 736 on each axis.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      EXPECT_TRUE(closed_at(640 + 32 * i, 640 + 32 * j).enemies_all) << i << "," << j;
      EXPECT_TRUE(closed_at(640 + 32 * i, 640 + 32 * j).enemies_walls) << i << "," << j;
    }
  // 768 is the first column past the four closed ones, so the gate must not round up to a fifth.
  EXPECT_FALSE(closed_at(640 + 128, 640).enemies_all);
  // The marble wall counts as a wall: only battalions that go round walls plan around it.
  make("obj_PropMarbleWall", 1024, 640);
  // The three points, 1024, 1056 and 1088, lie in the wall's third row, 64 pixels below its
  // position. Both grids are read because only their difference tells a wall from solid rock.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(closed_at(1024 + 32 * i, 640 + 64).enemies_all);
    EXPECT_FALSE(closed_at(1024 + 32 * i, 640 + 64).enemies_walls);
  }
  // Destroying the gate must not reopen its cells, unlike a cliff, whose destroy clears its
  // enemy-grid cell.
  eng::instance_destroy(gate);
  EXPECT_TRUE(closed_at(640, 640).enemies_all) << "a wall prop's cells stay closed";
  // A prop without a grid mark closes nothing.
  make("obj_PropTent", 1400, 640);
  EXPECT_FALSE(closed_at(1400, 640).enemies_all);
}

TEST_F(SceneryTest, WallPropsShowTheirJoinedFrameOnlyBesideTheirOwnFamily) {
  // Each group is several hundred pixels from the next, so a piece can only join within its own
  // group. The last two pairs put a foreign piece 64 pixels below a city wall, close enough to
  // tempt a check that ignores the family.
  start_commander(100, 100,
                  {at("obj_PropCastleWallSnowy", 640, 400), at("obj_PropCastleWallSnowyGate", 640, 496),
                   at("obj_PropCastleWallSnowy", 1000, 400),  // alone
                   at("obj_PropHumanCityWall", 1400, 336), at("obj_PropCastleWallSnowy", 1384, 400),
                   at("obj_PropHumanCityWall", 1700, 336), at("obj_HumanWallLarge", 1700, 400)});
  // Looks 8 pixels inside the piece rather than on its corner. A missing piece gives -1, which
  // matches neither frame 0 nor frame 1, so it fails the check instead of passing as unjoined.
  auto frame_at = [](double x, double y) {
    const eng::InstanceId id =
        eng::instance_position(x + 8, y + 8, eng::objects().find("obj_Barrier"));
    return eng::as<eng::Instance>(id) ? eng::as<eng::Instance>(id)->image_index : -1;
  };
  EXPECT_EQ(frame_at(640, 400), 1);
  EXPECT_EQ(frame_at(640, 496), 1) << "the gate counts as a castle wall";
  EXPECT_EQ(frame_at(1000, 400), 0);
  EXPECT_EQ(frame_at(1400, 336), 0) << "a castle wall is no city wall";
  EXPECT_EQ(frame_at(1700, 336), 0) << "a wall structure is no wall prop";
}

TEST_F(SceneryTest, APropsLightStandsWhereItsKindSaysAndGoesWithIt) {
  start_commander(100, 100);
  const auto* house = eng::as<DecorativeProp>(make("obj_CityhouseProp", 640, 640));
  const auto* l = eng::as<obj_Light>(house->light);
  ASSERT_NE(l, nullptr);
  // The expected offsets are from the house's position, 48 right and 96 down, which puts the light
  // at (688, 736).
  EXPECT_EQ(l->x, 640 + 48);
  EXPECT_EQ(l->y, 640 + 96) << "bottom centre";
  EXPECT_EQ(l->fogMod, 0.5);
  const auto* fire = eng::as<DecorativeProp>(make("obj_Campfire", 1000, 640));
  const auto* fl = eng::as<obj_Light>(fire->light);
  ASSERT_NE(fl, nullptr);
  // Here the light is 16 pixels in on both axes, so the anchor differs by kind and is not one
  // shared rule.
  EXPECT_EQ(fl->x, 1016);
  EXPECT_EQ(fl->y, 656) << "centre";
  EXPECT_EQ(fl->scale, 0.5);
  EXPECT_EQ(fl->shouldPulse, 1);
  EXPECT_EQ(fire->image_speed, 1);
  EXPECT_EQ(eng::as<DecorativeProp>(make("obj_PropTent", 1200, 640))->light, eng::noone);
  // The light's id is copied first because the house, and the pointer to it, cannot be relied on
  // after the destroy.
  const eng::InstanceId light = house->light;
  eng::instance_destroy(house->id);
  EXPECT_FALSE(eng::instance_exists(light));
}

TEST_F(SceneryTest, FestivalLightsAndTheFarmFieldAreNoBarriers) {
  start_commander(100, 100, {at("obj_FestivalLights", 640, 640), at("obj_PropFarm", 1000, 640)});
  // Both points are 10 pixels inside the placed props, where a barrier would have closed the
  // soldier grid.
  EXPECT_FALSE(closed_at(650, 650).soldiers);
  EXPECT_FALSE(closed_at(1010, 650).soldiers);
  EXPECT_EQ(the<obj_FestivalLights>().hasShadow, 1);
  EXPECT_EQ(the<obj_PropFarm>().image_index, 4);
  const eng::InstanceId wall = make("obj_GardenWallLeft", 1400, 640);
  EXPECT_TRUE(closed_at(1400, 640).soldiers) << "a garden wall is a barrier";
  EXPECT_EQ(eng::as<DecorativeProp>(wall)->shadSize, 5);
}

TEST_F(SceneryTest, AFireGoesOutWithinASecondOfItsRubbleAndOnlyThen) {
  start_commander(100, 100);
  // Both kinds of rubble under one fire: it keeps the enemy's.
  const eng::InstanceId searchable = make("obj_RubbleSearchable", 640, 640);
  const eng::InstanceId enemy = make("obj_DestructableRubble", 640, 640);
  // The rubble has to be there before the fire: the fire's choice is read straight after its
  // creation, with no step between.
  const eng::InstanceId both = make("obj_FireEmitter", 640, 640);
  EXPECT_EQ(eng::as<obj_FireEmitter>(both)->rubble, enemy);
  const eng::InstanceId lone_rubble = make("obj_RubbleSearchable", 1000, 640);
  const eng::InstanceId on_rubble = make("obj_FireEmitter", 1000, 640);
  EXPECT_EQ(eng::as<obj_FireEmitter>(on_rubble)->rubble, lone_rubble);
  const eng::InstanceId bare = make("obj_FireEmitter", 1400, 640);
  EXPECT_EQ(eng::as<obj_FireEmitter>(bare)->rubble, eng::noone);
  // The first alarm is random, so only its range can be checked. Its upper end, 31, sets the
  // length of the waits below.
  for (const eng::InstanceId f : {both, on_rubble, bare}) {
    EXPECT_GE(eng::as<obj_FireEmitter>(f)->alarm[0], 1);
    EXPECT_LE(eng::as<obj_FireEmitter>(f)->alarm[0], 31);
  }
  // The searchable rubble under the first fire goes too, which must not matter to a fire that
  // holds the enemy's.
  eng::instance_destroy(searchable);
  eng::instance_destroy(lone_rubble);
  // 31 steps cover even the longest first alarm, so the fire that lost its rubble has had its
  // check whatever it rolled.
  step(31);
  EXPECT_TRUE(eng::instance_exists(both)) << "its own rubble still stands";
  EXPECT_FALSE(eng::instance_exists(on_rubble));
  eng::instance_destroy(enemy);
  // The fire's first alarm found its rubble standing, so it must have set another; a second wait
  // of 31 steps covers that one.
  step(31);
  EXPECT_FALSE(eng::instance_exists(both));
  // 300 steps span more than nine of the longest waits, enough to catch a fire that goes out at a
  // later check.
  step(300);
  EXPECT_TRUE(eng::instance_exists(bare)) << "a fire without rubble burns on";
}

TEST_F(SceneryTest, AStartedJeepBlowsUpNearItsHeightIntoABurningImpassableWreck) {
  start_commander(100, 100);
  auto* jeep = eng::as<obj_JeepDriveAndExplode>(make("obj_JeepDriveAndExplode", 640, 400));
  // The height is set before driving starts, so the first moving step already measures against
  // 450.
  jeep->explodeAtY = 450;
  jeep->driving = 1;
  step();  // 410: 40 pixels short
  EXPECT_EQ(jeep->driving, 1);
  EXPECT_EQ(jeep->y, 410);
  // The jeep moves 10 pixels a step. At 430 it is exactly 20 short of 450, and the limit is
  // strict, so it must still be driving.
  step(2);  // 420, then 430: 20 pixels short is not yet within 20
  EXPECT_EQ(jeep->driving, 1);
  // At 440 the gap is 10, below the limit, so it blows up here, short of 450 itself.
  step();  // 440
  EXPECT_EQ(jeep->driving, 0);
  EXPECT_EQ(jeep->y, 440);
  const auto fires = all_of<obj_FireEmitter>();
  ASSERT_EQ(fires.size(), 1u);
  // The start position records where the fire was created, 48 pixels right of and below the jeep,
  // even if its x and y change later.
  EXPECT_EQ(fires[0]->xstart, 640 + 48);
  EXPECT_EQ(fires[0]->ystart, 440 + 48);
  EXPECT_EQ(all_of<obj_InvisibleBlock>().size(), 9u);
  // The point (704, 504) is inside the wreck rather than at its corner, so it tests that the
  // blocks cover the body.
  EXPECT_TRUE(closed_at(640 + 64, 440 + 64).soldiers);
  // Five more driving steps would have taken it to 490.
  step(5);
  EXPECT_EQ(jeep->y, 440) << "the wreck stays";

  // With the default height, a jeep below it drives off without blowing up.
  auto* away = eng::as<obj_JeepDriveAndExplode>(make("obj_JeepDriveAndExplode", 1200, 9));
  away->driving = 1;
  step(10);
  EXPECT_EQ(away->driving, 1);
  // The one fire counted is the first jeep's; a second explosion would make it two.
  EXPECT_EQ(all_of<obj_FireEmitter>().size(), 1u);
}

TEST_F(SceneryTest, BodiesLieOnTheirLastFrameTurnedTheirOwnWay) {
  start_commander(100, 100);
  // Sets drop repeats, so their sizes tell how varied the forty bodies are.
  std::set<double> angles;
  std::set<std::string> zezeru;
  for (int i = 0; i < 40; ++i) {
    const auto* body = eng::as<eng::Instance>(make("obj_ZezeruCorpse", 640, 640));
    zezeru.insert(eng::sprite_get_name(body->sprite_index));
    // The last frame is taken from each body's own sprite, since the three deaths need not be
    // equally long.
    EXPECT_EQ(body->image_index, body->image_number() - 1);
    EXPECT_EQ(body->image_speed, 0);
    angles.insert(body->image_angle);
  }
  // The two rarer sprites each have one chance in four per body, so forty bodies miss a given one
  // about once in 100,000 runs.
  EXPECT_EQ(zezeru, (std::set<std::string>{"spr_ZezeruMeleeDeath", "spr_ZezeruRangedDie",
                                           "spr_ZezeruShamanDie"}));
  // Angles are whole degrees and may repeat, so the test asks for more than ten different ones,
  // not forty.
  EXPECT_GT(angles.size(), 10u);
  const auto* farmer = eng::as<eng::Instance>(make("obj_CorpseFarmer", 900, 640));
  // Frames count from 0, so 7 is the last of eight. This kind picks no sprite and goes through
  // Corpse's own Create.
  EXPECT_EQ(farmer->image_index, 7);
  // The plain shadow caster casts none, with a size of 10: only the remains' own Create casts it.
  const struct {
    const char* object;
    double shadSize;
  } remains[] = {
      {"obj_SkeletonHuman", 5}, {"obj_StoneFenceVertical", 10}, {"obj_StoneFenceHorizontal", 10}};
  for (const auto& r : remains) {
    SCOPED_TRACE(r.object);
    const auto* low = eng::as<obj_Shadowable>(make(r.object, 1000, 640));
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->shadSize, r.shadSize);
    // For the fences the size alone proves nothing, as it equals the base's 10; the shadow being
    // on is what shows their Create ran.
    EXPECT_EQ(low->hasShadow, 1);
  }
}

}  // namespace
}  // namespace game::test
