// Recruitment: a recruit button's command pays and queues, the queue delivers the settler at its
// building, and full, sleeping or missing buildings take no one.
#include "construction/recruitment.h"

#include "economy/hubs.h"
#include "economy/training_queue.h"
#include "engine/ds.h"
#include "game/globals.h"
#include "game/stock.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "menus/commands/game_gui.h"
#include "settlers/settler_test_support.h"

namespace game::test {
namespace {

constexpr double kCampX = 800, kCampY = 800;

class RecruitmentTest : public SettlerTest {
 protected:
  /// The camp with its recruit button, and a stock of 500 gold and 500 wood.
  obj_Btn& camp_with_button() {
    start_commander(200, 200, {at("obj_LumberCamp", kCampX, kCampY)});
    add_to_stock("gold", 500);
    add_to_stock("wood", 500);
    auto& button = *eng::as<obj_Btn>(eng::instance_create<obj_BtnSquare>(400, 200));
    button.uiControlName = "btnRecruitLumberjack";
    button.master = the<obj_LumberCamp>().infoBox;
    return button;
  }
  /// The player's left click on the button through the window; two steps, after which the
  /// queue's timer has run one step.
  static void press(const obj_Btn& button) { left_click(button.id); }
  static obj_QueuedAction& queue_of(const obj_Btn& button) {
    return *eng::as<obj_QueuedAction>(button.queuedAction);
  }
  static int lumberjacks() { return eng::instance_number(eng::object_index_of<obj_Lumberjack>()); }
};

TEST_F(RecruitmentTest, AClickPaysAndQueuesAndTheQueueDeliversTheSettlerAtItsCamp) {
  obj_Btn& button = camp_with_button();
  auto& camp = the<obj_LumberCamp>();
  press(button);
  EXPECT_EQ(stock("gold"), 450);
  EXPECT_EQ(stock("wood"), 475);
  obj_QueuedAction& q = queue_of(button);
  EXPECT_EQ(q.queuedActionCount, 1);
  EXPECT_EQ(q.queuedActionTimer, 449);  // it counted down in the click's second step
  EXPECT_EQ(q.master, camp.infoBox);
  step(448);
  EXPECT_EQ(lumberjacks(), 0);
  step();
  ASSERT_EQ(lumberjacks(), 1);
  auto& s = *eng::first<obj_Lumberjack>();
  EXPECT_EQ(s.x, kCampX + 48);
  EXPECT_EQ(s.home, camp.id);
  EXPECT_EQ(eng::ds_list_size(camp.workerList), 1);
  EXPECT_TRUE(playing("sfx_LumberjackSummon01") || playing("sfx_LumberjackSummon02"));
  EXPECT_EQ(q.queuedActionActive, 0);
  EXPECT_EQ(stock("gold"), 450);  // paid once, when queued
  // The recruit walks out and goes to work like any settler.
  step(60);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCSeekResource>());
}

TEST_F(RecruitmentTest, FiveQueueAtMostAndEachComesAfterTheOneBefore) {
  obj_Btn& button = camp_with_button();
  for (int i = 0; i < 6; ++i) press(button);
  EXPECT_EQ(queue_of(button).queuedActionCount, 5);
  EXPECT_EQ(stock("gold"), 250);
  EXPECT_EQ(stock("wood"), 375);
  step(450);
  EXPECT_EQ(lumberjacks(), 1);
  EXPECT_GT(queue_of(button).queuedActionTimer, 400);  // the next one started over
  step(450 * 2);
  EXPECT_EQ(lumberjacks(), 3);
  // The camp is full: the fourth and fifth are paid for and lost.
  step(450 * 2);
  EXPECT_EQ(lumberjacks(), 3);
  EXPECT_EQ(queue_of(button).queuedActionCount, 0);
  EXPECT_EQ(stock("gold"), 250);
}

TEST_F(RecruitmentTest, ASleepingCampTakesNoRecruitAndARightClickRefundsAQueuedOne) {
  obj_Btn& button = camp_with_button();
  press(button);
  press(button);
  right_click(button.id);
  EXPECT_EQ(queue_of(button).queuedActionCount, 1);
  EXPECT_EQ(stock("gold"), 450);
  EXPECT_EQ(stock("wood"), 475);
  the<obj_LumberCamp>().sleeping = 1;
  step(450);
  EXPECT_EQ(lumberjacks(), 0);
  EXPECT_EQ(queue_of(button).queuedActionCount, 0);
}

TEST_F(RecruitmentTest, AShortStockQueuesNothingAndInstantBuildRecruitsAtOnceForFree) {
  obj_Btn& button = camp_with_button();
  add_to_stock("gold", -460);  // 40 left, short of 50
  press(button);
  EXPECT_EQ(queue_of(button).queuedActionCount, 0);
  EXPECT_EQ(stock("gold"), 40);
  EXPECT_TRUE(playing("sfx_OverlordWeDontHaveTheResources"));
  global.instantBuild = 1;
  press(button);
  EXPECT_EQ(lumberjacks(), 1);
  EXPECT_EQ(stock("gold"), 40);
}

TEST_F(RecruitmentTest, ARecruitForNoBuildingOrAGoneOneIsRefused) {
  camp_with_button();
  const RecruitKind& kind = *recruit_kind_of("btnRecruitLumberjack");
  EXPECT_EQ(scr_recruit(kind, eng::noone), -1);
  const eng::InstanceId camp = the<obj_LumberCamp>().id;
  eng::instance_destroy(camp);
  EXPECT_EQ(scr_recruit(kind, camp), -1);
  EXPECT_EQ(recruit_kind_of("btnBuildWall"), nullptr);
}

}  // namespace
}  // namespace game::test
