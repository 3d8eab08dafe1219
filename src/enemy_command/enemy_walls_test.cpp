// The enemy's walls in a play room: which side's shots pass each kind, the damage frames, the
// sword's wear within the margin, the fall that frees the cell, the Zezeru wall's light, rubble
// and alert, and the soldiers' choice of a building over a wall.
#include "enemy_command/enemy_walls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construction/rubble.h"
#include "enemy_command/controllers.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/game_test_support.h"
#include "lighting/lights.h"
#include "player/projectile.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

// The fixture puts the commander far from kAt, and a test then places a wall there, sets its hit
// points or lays a shot or sword cone on it, and reads the result after a step. The walls' own
// step runs before the collisions of the same step, so sword wear can end a wall at once while a
// shot's damage ends it one step later. Tests that loop over kinds destroy the wall at the end of
// each pass, since the next one takes the same cell.
constexpr double kAt = 640;  // a cell corner: column and row 20

class EnemyWallTest : public GameTest {
 protected:
  // The commander at (100, 100) is over 700 pixels from kAt, well away from the walls under test.
  void SetUp() override {
    GameTest::SetUp();
    start_room(play_room({at("obj_Player", 100, 100)}));
    step();
  }
  // The reference is good only while the instance lives; a test that expects the fall keeps the id
  // and asks `instance_exists`.
  static eng::Instance& make(const std::string& object, double x = kAt, double y = kAt) {
    return *eng::find_active(eng::instance_create(x, y, eng::objects().find(object)));
  }
  // Returns a reference, so tests can set the hit points as well as read them. The cast throws
  // std::bad_cast for an object that is not an enemy structure.
  static double& hp(eng::Instance& wall) { return dynamic_cast<obj_EnemyStructure&>(wall).hp; }
  /// A still shot of `faction` over the wall's middle.
  static eng::InstanceId shot_at(const eng::Instance& wall, double faction, double damage) {
    return scr_create_projectile_simple(wall.x + 16, wall.y + 16, faction, 0, 100, 0, damage);
  }
  /// A sword cone stays where it is for the test, instead of flying on for one collision pass.
  static void hold(eng::InstanceId cone) {
    eng::find_active(cone)->alarm[0] = -1;
    eng::find_active(cone)->speed = 0;
  }
  // Turns pixels into a cell, 640 / 32 = 20, where a negative grid value means closed.
  static bool closed_in_both_grids(double x, double y) {
    const auto& c = *eng::first<obj_EnemyAIController>();
    const double col = eng::floor(x / 32), row = eng::floor(y / 32);
    return eng::mp_grid_get_cell(c.blockgridWalls, col, row) < 0 &&
           eng::mp_grid_get_cell(c.blockgridDontAttackWalls, col, row) < 0;
  }
  // Not the opposite of `closed_in_both_grids`: a cell closed in just one grid fails both checks,
  // so a mark that reaches one grid alone is noticed.
  static bool open_in_both_grids(double x, double y) {
    const auto& c = *eng::first<obj_EnemyAIController>();
    const double col = eng::floor(x / 32), row = eng::floor(y / 32);
    return eng::mp_grid_get_cell(c.blockgridWalls, col, row) >= 0 &&
           eng::mp_grid_get_cell(c.blockgridDontAttackWalls, col, row) >= 0;
  }
};

TEST_F(EnemyWallTest, EachKindStandsWithItsValuesAndClosesItsCellToEveryBattalion) {
  struct Case {
    std::string object;
    double health, shadSize;
    std::string title;
    double depth;
  };
  const std::vector<Case> cases{
      {"obj_DemonWall", 150, 10, "Demon Wall", 100},
      {"obj_WallEnemy", 150, 10, "Demon Wall", 100},
      {"obj_ZezeruWall", 500, 10, "Zezeru Wall", 75},
      {"obj_DestructableRubble", 15, 20, "Destructable Rubble", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    eng::Instance& wall = make(c.object);
    auto& s = dynamic_cast<obj_EnemyStructure&>(wall);
    EXPECT_EQ(s.startHealth, c.health);
    EXPECT_EQ(s.hp, c.health);
    EXPECT_EQ(s.shadSize, c.shadSize);
    EXPECT_EQ(s.hasShadow, 1);
    EXPECT_EQ(s.title, c.title);
    EXPECT_EQ(wall.depth, c.depth);
    EXPECT_EQ(wall.image_speed, 0);
    EXPECT_TRUE(closed_in_both_grids(kAt, kAt));
    // Checks that the cell opens again and also clears it, so the next kind's closed cell is its
    // own doing.
    wall.instance_destroy();
    EXPECT_TRUE(open_in_both_grids(kAt, kAt));
  }
}

TEST_F(EnemyWallTest, DemonWallsAndRubbleSnapToTheirCellTheZezeruWallStaysWhereItIsPlaced) {
  // 657 / 32 is 20.53, which rounds up to 21 and gives 672, or kAt + 32.
  EXPECT_EQ(make("obj_DemonWall", kAt + 17, kAt - 15).x, kAt + 32);
  // The y of 625 is 19.53 cells and rounds up to 20, back to kAt.
  EXPECT_EQ(make("obj_WallEnemy", kAt + 200 + 17, kAt - 15).y, kAt);
  eng::Instance& rubble = make("obj_DestructableRubble", kAt + 384 + 10, kAt + 5);
  EXPECT_EQ(rubble.x, kAt + 384);
  EXPECT_EQ(rubble.y, kAt);
  eng::Instance& zezeru = make("obj_ZezeruWall", kAt + 600 + 10, kAt + 5);
  // 1250 is no multiple of 32, so an unchanged x shows that this kind is not snapped.
  EXPECT_EQ(zezeru.x, kAt + 610);
  EXPECT_EQ(zezeru.y, kAt + 5);
}

TEST_F(EnemyWallTest, EveryKindLetsOneSidesShotsThroughAndIsHurtByTheOthers) {
  struct Case {
    std::string object;
    double faction;
    bool hurts;
  };
  const std::vector<Case> cases{
      {"obj_DemonWall", 0, true},           {"obj_DemonWall", 1, false},
      {"obj_DemonWall", 2, true},           {"obj_WallEnemy", 0, true},
      {"obj_WallEnemy", 1, true},           {"obj_WallEnemy", 2, false},
      {"obj_ZezeruWall", 0, true},          {"obj_ZezeruWall", 1, true},
      {"obj_ZezeruWall", 2, false},         {"obj_DestructableRubble", 1, true},
      {"obj_DestructableRubble", 2, false}, {"obj_DestructableRubble", 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object + " against a shot of faction " + std::to_string(c.faction));
    eng::Instance& wall = make(c.object);
    const double full = hp(wall);
    // The damage of 4 is below the rubble's 15 hit points, so even the weakest kind outlives the
    // hit and can be read afterwards.
    const eng::InstanceId shot = shot_at(wall, c.faction, 4);
    step();
    EXPECT_EQ(hp(wall), c.hurts ? full - 4 : full);
    EXPECT_EQ(eng::instance_exists(shot), !c.hurts);
    // A shot that passed through lies still on the cell and would strike the next case's wall.
    if (eng::instance_exists(shot)) eng::instance_destroy(shot);
    wall.instance_destroy();
  }
}

TEST_F(EnemyWallTest, AWallShowsItsWearInFourFramesAndTheRubbleKeepsItsOne) {
  struct Case {
    double hp;
    double frame;
  };
  // Each boundary belongs to the better frame; below 20 % the last frame stays.
  const std::vector<Case> cases{{150, 0}, {120, 0}, {119, 1}, {90, 1}, {89, 2},
                                {60, 2},  {59, 3},  {45, 3},  {29, 3}, {1, 3}};
  for (const std::string object : {"obj_DemonWall", "obj_WallEnemy"}) {
    eng::Instance& wall = make(object);
    for (const Case& c : cases) {
      SCOPED_TRACE(object + " at " + std::to_string(c.hp));
      // Set directly, since the frame is worked out anew from the hit points in each step. The
      // list stops at 1 because a wall at 0 would fall before its frame could be read.
      hp(wall) = c.hp;
      step();
      EXPECT_EQ(wall.image_index, c.frame);
    }
    wall.instance_destroy();
  }
  eng::Instance& zezeru = make("obj_ZezeruWall");
  // Half of 500 lies between the 40 % and 60 % limits, 200 and 300, hence frame 2.
  hp(zezeru) = 250;
  step();
  EXPECT_EQ(zezeru.image_index, 2);
  eng::Instance& rubble = make("obj_DestructableRubble", kAt + 64);
  // A fifth of its 15 hit points would mean frame 3 for a kind with damage frames.
  hp(rubble) = 3;
  step();
  EXPECT_EQ(rubble.image_index, 0);
}

TEST_F(EnemyWallTest, AShotThatLeavesExactlyNothingEndsTheWallInTheNextStepAndFreesItsCell) {
  eng::Instance& wall = make("obj_DemonWall");
  const eng::InstanceId id = wall.id;
  // Exactly the demon wall's full health, which tests that 0 counts as fallen and not just values
  // below it.
  shot_at(wall, 0, 150);
  step();  // the collision takes the last hit point
  // The wall's step had already checked its hit points when the shot struck, so it stands at 0
  // until the next one. The assert also guards the reads through `wall` that follow.
  ASSERT_TRUE(eng::instance_exists(id));
  EXPECT_EQ(hp(wall), 0);
  EXPECT_TRUE(closed_in_both_grids(kAt, kAt));
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_TRUE(open_in_both_grids(kAt, kAt));
}

TEST_F(EnemyWallTest, TheZezeruWallLeavesRubbleAndTakesItsLightAlong) {
  eng::Instance& wall = make("obj_ZezeruWall");
  // The id has to be taken now, as the wall that holds it is gone after the step.
  const eng::InstanceId light = dynamic_cast<obj_ZezeruWall&>(wall).light;
  ASSERT_NE(eng::as<obj_ZezeruLight>(light), nullptr);
  // The light sits at the middle of the 32-pixel sprite, 16 pixels in from the corner.
  EXPECT_EQ(eng::as<obj_ZezeruLight>(light)->x, kAt + 16);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Rubble>()), 0);
  // No shot is needed here: the wall's own step finds 0 hit points and ends it.
  hp(wall) = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(light));
  ASSERT_EQ(eng::instance_number(eng::object_index_of<obj_Rubble>()), 1);
  EXPECT_EQ(eng::first<obj_Rubble>()->x, kAt);
  EXPECT_EQ(eng::first<obj_Rubble>()->y, kAt);
  EXPECT_TRUE(open_in_both_grids(kAt, kAt));
}

TEST_F(EnemyWallTest, TheSwordWearsWallsWithinFourPixelsOfTheirCellEvenWithoutTouching) {
  // The cone's box is 48 pixels wide about its middle; at 376 its left edge is two pixels past
  // the rubble's right edge (the rubble's box is a pixel narrower), inside the margin.
  struct Case {
    std::string object;
    double coneX;
    double wearPerStep;
  };
  // The margin ends at kAt + 36. A cone at kAt + 58 has its left edge at kAt + 34, inside it; one
  // at kAt + 61 starts at kAt + 37 and wears nothing. The Zezeru wall has the cone within the
  // margin too, but its wear is 0.
  const std::vector<Case> cases{
      {"obj_DestructableRubble", kAt + 56, 5}, {"obj_DemonWall", kAt + 58, 2},
      {"obj_WallEnemy", kAt + 58, 2},          {"obj_ZezeruWall", kAt + 58, 0},
      {"obj_DemonWall", kAt + 61, 0},  // past the margin
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object + " with the cone at " + std::to_string(c.coneX));
    eng::Instance& wall = make(c.object);
    const double full = hp(wall);
    const eng::InstanceId cone =
        eng::instance_create(c.coneX, kAt + 16, eng::objects().find("obj_PlayerMeleeCone"));
    hold(cone);
    // Two steps show that the wear repeats, and leave the rubble 5 of its 15 hit points; a third
    // would end it.
    step(2);
    EXPECT_EQ(hp(wall), full - 2 * c.wearPerStep);
    EXPECT_TRUE(eng::instance_exists(cone));  // not touched, so not used up
    eng::instance_destroy(cone);
    wall.instance_destroy();
  }
  // Three steps end a fresh rubble block.
  eng::Instance& rubble = make("obj_DestructableRubble");
  const eng::InstanceId id = rubble.id;
  const eng::InstanceId cone =
      eng::instance_create(kAt + 56, kAt + 16, eng::objects().find("obj_PlayerMeleeCone"));
  hold(cone);
  // The hit points go 15, 10, 5, 0, and the third step takes the last 5 before it checks for the
  // fall.
  step(3);
  EXPECT_FALSE(eng::instance_exists(id));
  eng::instance_destroy(cone);
}

TEST_F(EnemyWallTest, ATouchingConeCostsTheWearAndItsOwnDamageAndIsUsedUp) {
  eng::Instance& rubble = make("obj_DestructableRubble");
  const eng::InstanceId cone =
      eng::instance_create(kAt + 16, kAt + 16, eng::objects().find("obj_PlayerMeleeCone"));
  const double damage = eng::as<obj_Projectile>(cone)->damage;
  // With the wear of 5 and the cone's own damage together below 15, the rubble keeps some hit
  // points.
  ASSERT_LT(damage + 5, 15);
  hold(cone);
  step();
  // Both losses fall in one step: the wear in the wall's step, then the cone's damage in the
  // collision, where the cone is destroyed like a shot.
  EXPECT_EQ(hp(rubble), 15 - 5 - damage);
  EXPECT_FALSE(eng::instance_exists(cone));
}

TEST_F(EnemyWallTest, OnlyTheZezeruWallRaisesTheZezeruAlertWhenShot) {
  auto& ai = *eng::first<obj_ZezeruController>();
  for (const std::string object :
       {"obj_ZezeruWall", "obj_DemonWall", "obj_WallEnemy", "obj_DestructableRubble"}) {
    SCOPED_TRACE(object);
    eng::Instance& wall = make(object);
    // Set anew for each kind, so an alert raised by the Zezeru wall does not carry over to the
    // others.
    ai.alarm[0] = 3000;
    const double full = hp(wall);
    shot_at(wall, 0, 1);
    step();
    EXPECT_EQ(hp(wall), full - 1);
    if (object == "obj_ZezeruWall")
      EXPECT_LT(ai.alarm[0], 3000 - 1 - 5 * 30 + 1);  // at least five seconds sooner
    else
      EXPECT_EQ(ai.alarm[0], 3000 - 1);  // only the step's own count
    wall.instance_destroy();
  }
}

// The walls and the oxygen collector stand first, nearer than the banner; the soldier still
// takes the banner, since walls rank last whatever their side.
TEST_F(EnemyWallTest, ASoldierShootsTheBuildingBesideAWallOfAnyKind) {
  for (const char* wall_kind : {"obj_DemonWall", "obj_WallEnemy", "obj_ZezeruWall",
                                "obj_DestructableRubble", "obj_DemonOxygenTower"}) {
    SCOPED_TRACE(wall_kind);
    // Each kind needs a new room, so the fixture is closed and opened by hand. GameTest::SetUp is
    // called in place of this class's own, which would start a room without the wall and the
    // banner. The framework's TearDown then closes the last one.
    TearDown();
    GameTest::SetUp();
    // The wall is 64 pixels to the soldier's left and the banner 96 to his right, so a choice by
    // distance alone would take the wall.
    start_room(play_room({at("obj_Player", 100, 100), at(wall_kind, kAt - 64, kAt),
                          at("obj_ZezeruBanner", kAt + 96, kAt)}));
    const eng::InstanceId wall = eng::instance_find(eng::objects().find(wall_kind), 0);
    const eng::InstanceId banner = eng::instance_find(eng::objects().find("obj_ZezeruBanner"), 0);
    ASSERT_NE(wall, eng::noone);
    ASSERT_NE(banner, eng::noone);
    auto& soldier = *eng::as<obj_PlayerSoldier>(eng::instance_create<obj_PlayerSoldier>(kAt, kAt));
    step(2);
    EXPECT_EQ(soldier.target, banner);
  }
}

}  // namespace
}  // namespace game::test
