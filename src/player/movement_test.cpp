// Walking, sprinting and the dodge roll against blockers, friendly units and the stamina they cost.
#include "player/movement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/collision.h"
#include "engine/input.h"
#include "player/player_test_support.h"
#include "session/console.h"
#include "soldiers/soldiers.h"
#include "world/barrier.h"

namespace game::test {
namespace {

constexpr double kX = 400, kY = 400;
constexpr int kRollSteps = 26;  // 13 frames at half speed
constexpr double kRollDistance = 104;

class MovementTest : public GameTest {
 protected:
  /// Whether the commander's box overlaps any blocker now.
  static bool inside_blocker() {
    return eng::collision_rectangle(me().bbox_left(), me().bbox_top(), me().bbox_right(),
                                    me().bbox_bottom(), eng::object_index_of<obj_Barrier>(), false,
                                    false) != eng::noone;
  }
};

TEST_F(MovementTest, WalksAtHisSpeedUntilABlockStopsHimShortOfIt) {
  // The block's left edge is at x = 460.
  obj_Player& p = start_commander(kX, kY, {at("obj_Block", 460, kY - 16)});
  hold('D');
  step();
  EXPECT_NEAR(p.x, kX + p.moveSpeed, 1e-9);
  step(40);
  const double stopped = p.x;
  step(5);
  EXPECT_EQ(p.x, stopped);
  EXPECT_LT(p.x + 10, 460);
  // A blocked sub-step is skipped whole: he stops within one step of the block.
  EXPECT_GT(p.x + 10 + p.moveSpeed, 460 - 1);
  EXPECT_FALSE(inside_blocker());
}

TEST_F(MovementTest, DiagonalInputSlidesAlongAWall) {
  obj_Player& p = start_commander(kX, kY, {at("obj_Block", 411, kY - 16)});
  hold('D');
  hold('S');
  step();
  const double x0 = p.x, y0 = p.y;
  step(10);
  EXPECT_EQ(p.x, x0);
  // Two direction groups walk at the speed divided by the square root of two.
  EXPECT_NEAR(p.y - y0, 10 * p.startSpeed / std::sqrt(2.0), 1e-9);
}

TEST_F(MovementTest, OppositeKeysCancelOut) {
  obj_Player& p = start_commander(kX, kY);
  hold('A');
  hold(eng::vk_right);
  step(10);
  EXPECT_NEAR(p.x, kX, 1e-9);
  EXPECT_EQ(p.y, kY);
}

TEST_F(MovementTest, WithTheConsoleOpenHeAnimatesButStaysPut) {
  obj_Player& p = start_commander(kX, kY);
  eng::first<obj_Console>()->console_enabled = 1;
  hold('W');
  step(5);
  EXPECT_EQ(p.y, kY);
  EXPECT_EQ(p.sprite_index, p.sprite_walking);
  EXPECT_EQ(p.image_speed, 0.5);
}

TEST_F(MovementTest, FriendlyUnitsDoNotBlockTheWalkButBlockTheRoll) {
  obj_Player& p = start_commander(kX, kY, {at("obj_PlayerSoldier", kX + 40, kY)});
  hold('D');
  step(40);
  EXPECT_GT(p.x, kX + 80);  // walked through the soldier
  let_go('D');
  step();

  // Facing left with nothing held is a right roll, which goes up the screen into the soldier.
  eng::first<obj_PlayerSoldier>()->y = p.y - 40;
  eng::first<obj_PlayerSoldier>()->x = p.x;
  face(180);
  const double y0 = p.y;
  tap('V');
  step(kRollSteps);
  EXPECT_GT(p.y, y0 - 40);
  EXPECT_LT(y0 - p.y, kRollDistance);
}

TEST_F(MovementTest, ARollCosts25StaminaCovers104PixelsAndEndsWithItsAnimation) {
  obj_Player& p = start_commander(kX, kY);
  face(0);  // facing right: a right roll goes down the screen
  tap('V');
  EXPECT_EQ(controller().playerMode, kModeRoll);
  EXPECT_EQ(p.sprite_index, p.sprite_dodge_right);
  step(kRollSteps - 1);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_NEAR(p.y - kY, kRollDistance, 1e-9);
  EXPECT_EQ(p.x, kX);
  EXPECT_EQ(p.sprite_index, p.sprite_walking);
  // 25 spent, then one regained in each step of the roll.
  EXPECT_EQ(p.stamina, p.maxStamina);
}

TEST_F(MovementTest, ARollIntoAWallStopsShortOfItAndStillLastsItsAnimation) {
  // Rolls towards each side of a block; none may end inside it.
  struct Case {
    double facing;
    double block_x, block_y;  // the block's top-left corner
  };
  const Case cases[] = {
      {0, kX - 16, kY + 40},    // a right roll goes down
      {180, kX - 16, kY - 72},  // up
      {90, kX + 40, kY - 16},   // right
      {270, kX - 72, kY - 16},  // left
  };
  obj_Player& p = start_commander(kX, kY, {at("obj_Block", 0, 0)});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing);
    p.x = kX;
    p.y = kY;
    eng::first<obj_Block>()->x = c.block_x;
    eng::first<obj_Block>()->y = c.block_y;
    face(c.facing);
    tap('V');
    step(10);
    EXPECT_EQ(controller().playerMode, kModeRoll);
    EXPECT_FALSE(inside_blocker());
    EXPECT_LT(std::abs(p.x - kX) + std::abs(p.y - kY), 40);
    step(kRollSteps - 11);
    EXPECT_EQ(controller().playerMode, 0);
    EXPECT_FALSE(inside_blocker());
  }
}

TEST_F(MovementTest, TheRollSideComesFromTheKeysAgainstTheFacing) {
  struct Case {
    double facing;
    int key;  // 0 for none
    bool left_roll;
    double dx, dy;  // the first step of the roll
  };
  const Case cases[] = {
      {0, 0, false, 0, 4},       // no key: a right roll, down the screen
      {0, 'W', true, 0, -4},     // up is to the left of the facing
      {270, 'D', false, -4, 0},  // -270 is not wrapped: a right roll, to the left of the screen
      {90, 'A', true, -4, 0},
  };
  obj_Player& p = start_commander(kX, kY);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing << " key " << c.key);
    face(c.facing);
    const double x0 = p.x, y0 = p.y;
    if (c.key) hold(c.key);  // down in the step of V, so he does not walk first
    tap('V');
    EXPECT_EQ(p.sprite_index, c.left_roll ? p.sprite_dodge_left : p.sprite_dodge_right);
    EXPECT_NEAR(p.x - x0, c.dx, 1e-4);
    EXPECT_NEAR(p.y - y0, c.dy, 1e-4);
    if (c.key) let_go(c.key);
    step(kRollSteps);
    ASSERT_EQ(controller().playerMode, 0);
  }
}

TEST_F(MovementTest, ARollCostsExactly25StaminaAndNeedsAtLeastThat) {
  struct Case {
    double stamina;
    bool rolls;
    double after;  // read in the step of V, with Shift held so nothing comes back
  };
  const Case cases[] = {{24, false, 24}, {25, true, 0}, {25.5, true, 0.5}, {50, true, 25}};
  obj_Player& p = start_commander(kX, kY);
  hold(eng::vk_shift);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamina);
    p.y = kY;
    step();
    p.stamina = c.stamina;
    tap('V');
    EXPECT_EQ(controller().playerMode, c.rolls ? kModeRoll : 0);
    EXPECT_EQ(p.stamina, c.after);
    step(kRollSteps);
    if (!c.rolls) {
      EXPECT_EQ(p.y, kY);
    }
  }
}

TEST_F(MovementTest, SprintDoublesTheSpeedOnceHeHasMovedAndSpendsStamina) {
  obj_Player& p = start_commander(kX, kY);
  hold(eng::vk_shift);
  hold('D');
  step();
  // Still where the last footstep was: a walking step, no stamina spent.
  EXPECT_NEAR(p.x, kX + p.startSpeed, 1e-9);
  EXPECT_EQ(p.stamina, 50);
  double x = p.x;
  step();
  EXPECT_NEAR(p.x - x, 2 * p.startSpeed, 1e-9);
  EXPECT_EQ(p.stamina, 49);
  // A footstep tick puts stepX under him, so the step right after it is walked, unspent.
  p.alarm[1] = 1;
  x = p.x;
  step();
  EXPECT_NEAR(p.x - x, p.startSpeed, 1e-9);
  EXPECT_EQ(p.stamina, 49);
  for (int i = 0; i < 100 && p.stamina > 0; ++i) step();
  EXPECT_EQ(p.stamina, 0);
  x = p.x;
  step();
  EXPECT_NEAR(p.x - x, p.startSpeed, 1e-9);  // out of breath
  EXPECT_EQ(p.stamina, 0);

  let_go(eng::vk_shift);
  step(10);
  EXPECT_EQ(p.stamina, 10);
}

TEST_F(MovementTest, NoSprintWhilePlacingABuilding) {
  obj_Player& p = start_commander(kX, kY);
  controller().buildMode = "obj_Wall";
  hold(eng::vk_shift);
  hold('D');
  step(5);
  EXPECT_NEAR(p.x, kX + 5 * p.startSpeed, 1e-9);
  EXPECT_EQ(p.stamina, 50);
}

TEST_F(MovementTest, StandingStillWithShiftHeldRegainsNothing) {
  obj_Player& p = start_commander(kX, kY);
  p.stamina = 30;
  hold(eng::vk_shift);
  step(5);
  EXPECT_EQ(p.stamina, 30);
  EXPECT_EQ(p.x, kX);
}

}  // namespace
}  // namespace game::test
