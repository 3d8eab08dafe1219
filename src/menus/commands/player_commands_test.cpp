// The action bar's and the HUD's commands in a play room, given by clicking buttons that carry
// them: the action bar's own where it has one.
#include <gtest/gtest.h>

#include <string>

#include "construction/construction_test_support.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "hud/info_box.h"
#include "hud/message_log.h"
#include "hud_panels/action_buttons.h"
#include "hud_panels/build_panel.h"
#include "hud_panels/top_panel.h"

namespace game::test {
namespace {

class PlayerCommandTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_building(0, 0);
  }
  /// The action bar slid into sight, so its buttons can be clicked.
  void open_action_bar() {
    tap('Q');
    step(20);
  }
  /// A click on the action bar's button of `command`.
  static void press_bar_button(const std::string& command) {
    obj_Btn* found = nullptr;
    eng::each<obj_BtnCircle>([&](obj_BtnCircle& b) {
      if (b.uiControlName == command) found = &b;
      return !found;
    });
    ASSERT_NE(found, nullptr) << command;
    left_click(found->id);
  }
  static double medkits() { return eng::ds_map_find_value(controller().itemMap, "medkits").real(); }
  static void give_rounds(double assault, double shotgun, double rifle) {
    eng::ds_map_set(me().weaponMap, "assaultRifle", assault);
    eng::ds_map_set(me().weaponMap, "shotgun", shotgun);
    eng::ds_map_set(me().weaponMap, "rifle", rifle);
  }
};

// +50 up to 50, else back to 100; nothing at full health or without a medkit.
TEST_F(PlayerCommandTest, TheMedkitButtonHealsAndSpendsOneOnlyWhenItCan) {
  struct Case {
    double medkits, health, healthAfter, medkitsAfter;
  };
  open_action_bar();
  for (const Case& c : {Case{3, 40, 90, 2}, Case{3, 50, 100, 2}, Case{3, 70, 100, 2},
                        Case{3, 100, 100, 3}, Case{0, 40, 40, 0}}) {
    SCOPED_TRACE(std::to_string(c.medkits) + " medkits at " + std::to_string(c.health));
    eng::ds_map_set(controller().itemMap, "medkits", c.medkits);
    global.Health = c.health;
    press_bar_button("btnUseMedkit");
    EXPECT_EQ(global.Health, c.healthAfter);
    EXPECT_EQ(medkits(), c.medkitsAfter);
    EXPECT_EQ(shown("Medkit used"), c.medkits != c.medkitsAfter);
    eng::each<obj_TextEmitter>([](obj_TextEmitter& t) { t.instance_destroy(); });
  }
}

// Each swap button takes its weapon while it has rounds; an empty firearm is refused and the
// weapon in hand stays.
TEST_F(PlayerCommandTest, EachSwapButtonTakesItsWeaponUnlessItHasNoRounds) {
  struct Case {
    const char* command;
    double shotgunRounds, weaponAfter;
    const char* text;
  };
  open_action_bar();
  for (const Case& c :
       {Case{"btnSwapKnife", 20, 0, "Sword"}, Case{"btnSwapPistol", 20, 1, "Pistol"},
        Case{"btnSwapAssault", 20, 2, "Assault Rifle"}, Case{"btnSwapShotgun", 20, 3, "Shotgun"},
        Case{"btnSwapSniper", 20, 4, "Sniper Rifle"}, Case{"btnSwapShotgun", 0, 1, "No ammo!"}}) {
    SCOPED_TRACE(c.command + std::string(" with ") + std::to_string(c.shotgunRounds));
    give_rounds(100, c.shotgunRounds, 20);
    me().weapon = 1;
    eng::audio_stop_all();
    press_bar_button(c.command);
    EXPECT_EQ(me().weapon, c.weaponAfter);
    EXPECT_TRUE(shown(c.text));
    EXPECT_EQ(playing("sfx_NoAmmo"), c.weaponAfter == 1 && c.shotgunRounds == 0);
    eng::each<obj_TextEmitter>([](obj_TextEmitter& t) { t.instance_destroy(); });
  }
}

// The cycling command skips the firearms without rounds: from the pistol past the empty assault
// rifle to the shotgun, and from the sniper rifle back to the sword.
TEST_F(PlayerCommandTest, TheNextWeaponCommandSkipsEmptyFirearms) {
  give_rounds(0, 20, 20);
  me().weapon = 1;
  press_button("btnSwapWeapon");
  EXPECT_EQ(me().weapon, 3);
  me().weapon = 4;
  press_button("btnSwapWeapon");
  EXPECT_EQ(me().weapon, 0);
}

TEST_F(PlayerCommandTest, TheFlashlightButtonSwitchesTheLightAndBack) {
  open_action_bar();
  auto& bar = the<obj_TopPanel>();
  const double start = bar.flashIndex;
  press_bar_button("btnToggleFlashlight");
  EXPECT_EQ(bar.flashIndex, start == 11 ? 10 : 11);
  EXPECT_TRUE(playing(start == 11 ? "sfx_FlashlightOff" : "sfx_FlashlightOn"));
  press_bar_button("btnToggleFlashlight");
  EXPECT_EQ(bar.flashIndex, start);
}

// The log is hidden and shown again; its entries are not touched.
TEST_F(PlayerCommandTest, TheLogCommandHidesAndShowsTheLog) {
  auto& log = the<obj_LogBox>();
  const bool shown = log.visible;
  scr_add_to_log("kept", 0);
  press_button("btnToggleLog");
  EXPECT_EQ(log.visible, !shown);
  press_button("btnToggleLog");
  EXPECT_EQ(log.visible, shown);
  EXPECT_EQ(eng::ds_list_size(log.logAll), 1);
}

// The build panel pages through its three categories, round to the first.
TEST_F(PlayerCommandTest, TheNextCategoryCommandPagesThroughTheBuildPanel) {
  auto& panel = the<obj_BuildPanel>();
  for (const double next : {1, 2, 0, 1}) {
    press_button("btnNextConstCategory");
    EXPECT_EQ(panel.activeCategory, next);
  }
}

TEST_F(PlayerCommandTest, TheGarrisonButtonDoesNothingWithoutATownHall) {
  open_action_bar();
  press_bar_button("btnGarrison");
  EXPECT_EQ(controller().garrisonNPCs, 0);
  EXPECT_FALSE(playing("sfx_Alarm"));
}

}  // namespace
}  // namespace game::test
