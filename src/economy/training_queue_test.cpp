// The training queue through a recruit button: paid when ordered, one item at a time after its
// duration, cancelled with a refund, frozen while paused, and gone with its button.
#include "economy/training_queue.h"

#include "economy/hubs.h"
#include "game/globals.h"
#include "game/stock.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "settlers/settler_test_support.h"
#include "settlers/thresk.h"

namespace game::test {
namespace {

// Drives a barracks or granary button with clicks, or calls the handler directly, and reads the
// outcome from the stock, the count of farmers and the queue's own fields. A fixture method places
// the building, sets the stock and ties a button to the building's info box; a left click then
// orders and a right click cancels. Each click runs two steps itself, so expected timers include
// them: a 450-step farmer stands at 449 after the click that first orders it.
class TrainingQueueTest : public SettlerTest {
 protected:
  /// A barracks with its soldier button and the given stock.
  obj_Btn& barracks_button(double gold, double wood) {
    start_commander(200, 200, {at("obj_Barracks", 800, 800)});
    set_stock(gold, wood);
    auto& button = *eng::as<obj_Btn>(eng::instance_create<obj_BtnSquare>(400, 200));
    button.uiControlName = "btnRecruitSoldier";
    // A control acts on its master's master, so the button must name the info box and not the
    // barracks; the box can be read only once the building has been placed.
    button.master = the<obj_Barracks>().infoBox;
    return button;
  }
  obj_Btn& granary_button() {
    start_commander(200, 200, {at("obj_Granary", 800, 800)});
    set_stock(500, 500);
    auto& button = *eng::as<obj_Btn>(eng::instance_create<obj_BtnSquare>(400, 200));
    button.uiControlName = "btnRecruitFarmer";
    button.master = the<obj_Granary>().infoBox;
    return button;
  }
  static void set_stock(double gold, double wood) {
    // The stock is changed by amounts, so the difference to the wanted level is added: from 120 to
    // 300 adds 180, from 500 to 300 adds -200.
    add_to_stock("gold", gold - stock("gold"));
    add_to_stock("wood", wood - stock("wood"));
  }
  // Dereferences without a test: call it only once the handler has made the button's queue, and
  // while the button still lives.
  static obj_QueuedAction& queue_of(const obj_Btn& button) {
    return *eng::as<obj_QueuedAction>(button.queuedAction);
  }
  static int count(const char* object) {
    return eng::instance_number(eng::objects().find(object));
  }
};

// A soldier costs 150 gold and 150 wood, so 300 of each pays for exactly two. The third order must
// leave both the stock and the count of 2 as they were.
TEST_F(TrainingQueueTest, OrdersArePaidUntilTheStockRunsShortAndAnExactStockIsEnough) {
  obj_Btn& button = barracks_button(300, 300);
  left_click(button.id);
  left_click(button.id);
  EXPECT_EQ(stock("gold"), 0);
  EXPECT_EQ(stock("wood"), 0);
  EXPECT_FALSE(playing("sfx_OverlordWeDontHaveTheResources"));
  left_click(button.id);
  EXPECT_TRUE(playing("sfx_OverlordWeDontHaveTheResources"));
  EXPECT_EQ(queue_of(button).queuedActionCount, 2);
  EXPECT_EQ(stock("gold"), 0);
  EXPECT_EQ(stock("wood"), 0);
}

TEST_F(TrainingQueueTest, ItemsRunOneAtATimeEachAfterItsWholeDuration) {
  obj_Btn& button = granary_button();
  left_click(button.id);  // the first click's two steps start the first item
  obj_QueuedAction& q = queue_of(button);
  left_click(button.id);
  left_click(button.id);
  EXPECT_EQ(q.queuedActionCount, 3);
  EXPECT_EQ(q.queuedActionTimer, 445);  // later orders leave the running item's time alone
  EXPECT_EQ(stock("gold"), 350);
  step(444);
  EXPECT_EQ(count("obj_Farmer"), 0);
  step();
  EXPECT_EQ(count("obj_Farmer"), 1);
  EXPECT_EQ(q.queuedActionCount, 2);
  EXPECT_EQ(q.queuedActionTimer, 450);  // the next starts in the completing step
  step(449);
  EXPECT_EQ(count("obj_Farmer"), 1);
  step();
  EXPECT_EQ(count("obj_Farmer"), 2);
  step(450);
  EXPECT_EQ(count("obj_Farmer"), 3);
  EXPECT_EQ(q.queuedActionCount, 0);
  EXPECT_EQ(q.queuedActionActive, 0);
  EXPECT_EQ(q.queuedActionTimer, 0);  // idle after its last completion
  EXPECT_EQ(stock("gold"), 350);      // nothing more taken on completion
}

TEST_F(TrainingQueueTest, ACancelRefundsOneItemAndKeepsTheRunningItemsTime) {
  obj_Btn& button = granary_button();
  right_click(button.id);  // never ordered: an empty queue, nothing refunded
  obj_QueuedAction& q = queue_of(button);
  EXPECT_EQ(q.queuedActionCount, 0);
  EXPECT_EQ(q.queuedActionTimer, -1);
  EXPECT_EQ(stock("gold"), 500);
  left_click(button.id);
  left_click(button.id);
  step(100);
  const double timer = q.queuedActionTimer;
  right_click(button.id);
  EXPECT_EQ(q.queuedActionCount, 1);
  // Two orders took the gold to 400 and the wood to 450; one refund gives back 50 and 25.
  EXPECT_EQ(stock("gold"), 450);
  EXPECT_EQ(stock("wood"), 475);
  EXPECT_EQ(q.queuedActionTimer, timer - 2);  // the right click's own two steps
  right_click(button.id);
  EXPECT_EQ(q.queuedActionCount, 0);
  EXPECT_EQ(q.queuedActionActive, 0);
  // Cancelling the last item resets the timer to -1, unlike a last delivery, which leaves it at 0.
  EXPECT_EQ(q.queuedActionTimer, -1);
  EXPECT_EQ(stock("gold"), 500);
  step(500);
  EXPECT_EQ(count("obj_Farmer"), 0);
}

TEST_F(TrainingQueueTest, NothingCountsWhilePausedButOrdersStillWork) {
  obj_Btn& button = granary_button();
  left_click(button.id);
  obj_QueuedAction& q = queue_of(button);
  // The click left 449, and 449 - 349 = 100.
  step(349);  // 100 steps to go
  global.Paused = 1;
  step(1000);
  left_click(button.id);
  EXPECT_EQ(q.queuedActionTimer, 100);
  EXPECT_EQ(q.queuedActionCount, 2);
  global.Paused = 0;
  step(99);
  EXPECT_EQ(count("obj_Farmer"), 0);
  step();
  EXPECT_EQ(count("obj_Farmer"), 1);
}

TEST_F(TrainingQueueTest, ADueItemWaitsForTheCommandObjectAndAsksEveryStep) {
  obj_Btn& button = granary_button();
  left_click(button.id);
  obj_QueuedAction& q = queue_of(button);
  const eng::InstanceId gui = eng::instance_find(eng::objects().find("obj_GameGui"), 0);
  ASSERT_NE(gui, eng::noone);
  eng::instance_deactivate_object(gui);
  // The timer reaches 0 after 449 of these steps and must hold there for the other 151, with the
  // item still counted.
  step(600);
  EXPECT_EQ(q.queuedActionTimer, 0);
  EXPECT_EQ(q.queuedActionCount, 1);
  eng::instance_activate_object(gui);
  step();
  EXPECT_EQ(count("obj_Farmer"), 1);
  EXPECT_EQ(q.queuedActionCount, 0);
}

TEST_F(TrainingQueueTest, TheQueueGoesWithItsButtonAndItsItemsAreNotRefunded) {
  obj_Btn& button = granary_button();
  left_click(button.id);
  const eng::InstanceId q = button.queuedAction;
  eng::instance_destroy(button.id);
  EXPECT_FALSE(eng::instance_exists(q));
  step(500);
  EXPECT_EQ(count("obj_Farmer"), 0);
  EXPECT_EQ(stock("gold"), 450);
}

TEST_F(TrainingQueueTest, DurationZeroAndAMissingOwnerDoNothing) {
  obj_Btn& button = granary_button();
  // The stock covers 25 wood and 50 gold, so only the zero duration stops this call, and it does
  // so before a queue is made.
  EXPECT_EQ(scr_queued_action_handler(button.id, 0, 1, 5, 25, 50), 0);
  EXPECT_EQ(button.queuedAction, eng::noone);
  EXPECT_EQ(scr_queued_action_handler(eng::noone, 450, 1, 5, 25, 50), 0);
  EXPECT_EQ(stock("gold"), 500);
}

TEST_F(TrainingQueueTest, InstantBuildCompletesEveryRequestForFreeAndKeepsTheCountAtZero) {
  obj_Btn& button = granary_button();
  global.instantBuild = 1;
  // No item was queued before this completion, so the count must stay at 0 rather than drop to -1.
  EXPECT_EQ(scr_queued_action_handler(button.id, 450, 1, 5, 25, 50), 1);
  EXPECT_EQ(queue_of(button).queuedActionCount, 0);
  global.instantBuild = 0;
  left_click(button.id);  // a later paid order still starts its own timer
  EXPECT_EQ(queue_of(button).queuedActionTimer, 449);
  // 500 - 50: only the later order was paid for.
  EXPECT_EQ(stock("gold"), 450);
}

}  // namespace
}  // namespace game::test
