// The barracks: its battalion holds its soldiers, its roof turret sleeps until the upgrade, and
// what goes and what stays when it falls.
#include "construction/recruitment.h"
#include "construction/upgrades.h"
#include "economy/hubs.h"
#include "economy/training_queue.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "game/stock.h"
#include "gui/button.h"
#include "gui/square_button.h"
#include "hud/info_box.h"
#include "settlers/settler_test_support.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

constexpr double kBarracksX = 805, kBarracksY = 810;  // snapped to (800, 800)

class BarracksTest : public SettlerTest {
 protected:
  void fresh() {
    TearDown();
    SetUp();
  }
  obj_Barracks& barracks() {
    start_commander(200, 200, {at("obj_Barracks", kBarracksX, kBarracksY)});
    return the<obj_Barracks>();
  }
  static int turrets() { return eng::instance_number(eng::objects().find("obj_BarracksTurret")); }
  /// Every turret still alive, asleep or awake.
  static int turrets_left() {
    eng::instance_activate_object(eng::objects().find("obj_BarracksTurret"));
    return turrets();
  }
  /// The recruit button of the barracks' info box, with 1000 gold and 1000 wood in stock.
  obj_Btn& recruit_button(const obj_Barracks& b) {
    add_to_stock("gold", 1000 - stock("gold"));
    add_to_stock("wood", 1000 - stock("wood"));
    auto& button = *eng::as<obj_Btn>(eng::instance_create<obj_BtnSquare>(400, 200));
    button.uiControlName = "btnRecruitSoldier";
    button.master = b.infoBox;
    return button;
  }
  static int soldiers() { return eng::instance_number(eng::object_index_of<obj_PlayerSoldier>()); }
};

TEST_F(BarracksTest, ItsBattalionIsMadeWithItAndItsTurretSleeps) {
  auto& b = barracks();
  EXPECT_EQ(b.x, 800);
  EXPECT_EQ(b.y, 800);
  EXPECT_EQ(b.depth, -100);
  EXPECT_EQ(b.hp, 75);
  EXPECT_EQ(b.startHealth, 75);
  EXPECT_EQ(b.targetPriority, 5);
  EXPECT_EQ(b.title, "Barracks");
  EXPECT_EQ(b.recruitBtnControl, "btnRecruitSoldier");
  EXPECT_EQ(b.upgradeGoldCost, 300);
  EXPECT_EQ(b.upgradeWoodCost, 600);
  EXPECT_EQ(eng::as<obj_SelectedInfoBox>(b.infoBox)->upgradeText,
            "Allows you to recruit 2 extra workers, adds turret (U)");
  const auto* group = eng::as<obj_PlayerSoldierBattalion>(b.battalion);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->barracks, b.id);
  EXPECT_EQ(b.workerList, group->unitList);
  EXPECT_EQ(eng::ds_list_size(b.turretList), 1);
  EXPECT_EQ(eng::ds_list_find_value(b.turretList, 0).real(), b.turret);
  EXPECT_EQ(turrets(), 0);  // made, but asleep
  // The upgrade wakes the turret over the middle of the roof.
  scr_perform_structure_upgrade(b.id);
  EXPECT_EQ(b.level, 2);
  EXPECT_EQ(b.maxWorkers, 5);
  EXPECT_EQ(b.hp, 150);
  EXPECT_EQ(b.sprite_index, eng::asset_get_index("spr_BarracksUpgraded"));
  ASSERT_EQ(turrets(), 1);
  EXPECT_EQ(eng::find_active(b.turret)->x, 848);
  EXPECT_EQ(eng::find_active(b.turret)->y, 848);
}

// The turret stands on the roof, drawn over the barracks: a click on it opens the turret's box,
// a click on the roof beside it the barracks'.
TEST_F(BarracksTest, AClickOnItsTurretSelectsTheTurretAndBesideItTheBarracks) {
  auto& b = barracks();
  scr_perform_structure_upgrade(b.id);
  step();
  const eng::Instance& turret = *eng::find_active(b.turret);
  click_at(turret.x, turret.y);
  EXPECT_EQ(eng::first<obj_Controller>()->infoBoxTarget, turret.id);
  click_at(b.bbox_left() + 4, b.bbox_bottom() - 4);
  EXPECT_EQ(eng::first<obj_Controller>()->infoBoxTarget, b.id);
}

TEST_F(BarracksTest, SoldiersBoughtThroughTheQueueJoinItsBattalionUntilItIsFull) {
  auto& b = barracks();
  obj_Btn& button = recruit_button(b);
  for (int i = 0; i < 5; ++i) left_click(button.id);
  EXPECT_EQ(stock("gold"), 1000 - 5 * 150);  // every order paid when it is made
  EXPECT_EQ(stock("wood"), 1000 - 5 * 150);
  step(5 * 900);
  ASSERT_EQ(soldiers(), 3);
  const auto& group = *eng::as<obj_PlayerSoldierBattalion>(b.battalion);
  ASSERT_EQ(eng::ds_list_size(group.unitList), 3);
  for (int i = 0; i < 3; ++i) {
    const auto& s = *eng::as<obj_PlayerSoldier>(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(group.unitList, i).real()));
    EXPECT_EQ(s.battalion, b.battalion);
    EXPECT_EQ(s.home, b.id);
    EXPECT_EQ(s.xstart, 848);
    EXPECT_EQ(s.ystart, 848);
  }
  // The two orders that came due with the barracks full made no one and gave nothing back.
  EXPECT_EQ(stock("gold"), 1000 - 5 * 150);
}

TEST_F(BarracksTest, WhenItFallsItsTurretGoesAndItsBattalionAndSoldiersStay) {
  for (const bool upgraded : {false, true}) {
    SCOPED_TRACE(upgraded ? "upgraded" : "level 1");
    auto& b = barracks();
    if (upgraded) scr_perform_structure_upgrade(b.id);
    const eng::InstanceId group = b.battalion, blocker = b.buildingBlocker;
    const eng::DsId members = b.workerList;
    scr_recruit(*recruit_kind_of("btnRecruitSoldier"), b.id);
    ASSERT_EQ(soldiers(), 1);
    b.hp = 0;
    step();
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Barracks>()), 0);
    EXPECT_EQ(turrets_left(), 0);
    EXPECT_FALSE(eng::instance_exists(blocker));
    EXPECT_TRUE(eng::instance_exists(group));
    EXPECT_TRUE(eng::ds_exists(members, eng::ds_type_list));
    EXPECT_EQ(eng::ds_list_size(members), 1);
    EXPECT_EQ(soldiers(), 1);
    fresh();
  }
}

}  // namespace
}  // namespace game::test
