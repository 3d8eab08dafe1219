// The right click on a control that queues: one item taken back with its price, and nothing for
// a control whose goods cannot be taken back.
#include "menus/commands/recruitment_commands.h"

#include <gtest/gtest.h>

#include "construction/construction_test_support.h"
#include "economy/hubs.h"
#include "economy/training_queue.h"
#include "gui/button.h"
#include "gui/square_button.h"

namespace game::test {
namespace {

class CancelCommandTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_building(1000, 1000, {at("obj_LumberCamp", 800, 800)});
  }
  /// A square button of `command` in the camp's info box.
  static obj_Btn& camp_button(const char* command) {
    auto& b = *eng::as<obj_Btn>(eng::instance_create<obj_BtnSquare>(400, 200));
    b.uiControlName = command;
    b.master = the<obj_LumberCamp>().infoBox;
    step();
    return b;
  }
  static obj_QueuedAction* queue_of(const obj_Btn& b) {
    return eng::as<obj_QueuedAction>(b.queuedAction);
  }
};

// Of two recruits one goes back with its 50 gold and 25 wood, and the one counting goes on where
// it was; the last one leaves the queue idle.
TEST_F(CancelCommandTest, ARightClickTakesBackOneRecruitWithItsPrice) {
  obj_Btn& b = camp_button("btnRecruitLumberjack");
  left_click(b.id);
  left_click(b.id);
  ASSERT_EQ(queue_of(b)->queuedActionCount, 2);
  ASSERT_EQ(stock("gold"), 900);
  const double timer = queue_of(b)->queuedActionTimer;
  right_click(b.id);
  EXPECT_EQ(queue_of(b)->queuedActionCount, 1);
  EXPECT_EQ(stock("gold"), 950);
  EXPECT_EQ(stock("wood"), 975);
  EXPECT_EQ(queue_of(b)->queuedActionTimer, timer - 2) << "two more steps of the same countdown";
  right_click(b.id);
  EXPECT_EQ(queue_of(b)->queuedActionCount, 0);
  EXPECT_EQ(queue_of(b)->queuedActionActive, 0);
  EXPECT_EQ(queue_of(b)->queuedActionTimer, -1);
  EXPECT_EQ(stock("gold"), 1000);
  EXPECT_EQ(stock("wood"), 1000);
  step(500);
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_Lumberjack")), 0);
}

// A recruit button never clicked gets its idle queue and gives nothing back; a forge's or an
// armory's button has no queue to take from.
TEST_F(CancelCommandTest, ARightClickWithNothingQueuedGivesNothingBack) {
  struct Case {
    const char* command;
    bool makesQueue;
  };
  for (const Case& c : {Case{"btnRecruitLumberjack", true}, Case{"btnBuyDamageBoost1", false},
                        Case{"btnBuyMedkit", false}}) {
    SCOPED_TRACE(c.command);
    obj_Btn& b = camp_button(c.command);
    right_click(b.id);
    EXPECT_EQ(queue_of(b) != nullptr, c.makesQueue);
    if (c.makesQueue) {
      EXPECT_EQ(queue_of(b)->queuedActionCount, 0);
      EXPECT_EQ(queue_of(b)->queuedActionTimer, -1);
    }
    EXPECT_EQ(stock("gold"), 1000);
    EXPECT_EQ(stock("wood"), 1000);
    eng::instance_destroy(b.id);
  }
}

// A forge upgrade, once ordered, cannot be taken back.
TEST_F(CancelCommandTest, AnOrderedForgeUpgradeStaysOrdered) {
  obj_Btn& b = camp_button("btnBuyDamageBoost1");
  left_click(b.id);
  ASSERT_EQ(stock("gold"), 500);
  right_click(b.id);
  EXPECT_EQ(queue_of(b)->queuedActionCount, 1);
  EXPECT_EQ(stock("gold"), 500);
}

}  // namespace
}  // namespace game::test
