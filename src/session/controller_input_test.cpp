// The game controller's input through the window: the weapon keys, selection by left click with
// the info box shown and hidden, pending target and home orders, right-click orders, Page Down
// and Escape's order of precedence.
#include <gtest/gtest.h>

#include "defences/barrel.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "hud/info_box.h"
#include "hud/target_marker.h"
#include "hud_panels/build_panel.h"
#include "menus/panels/pause_menu.h"
#include "menus/panels/save_panel.h"
#include "session/console.h"
#include "settlers/player_npc.h"
#include "soldiers/soldiers.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 600, kY = 500;

class ControllerInputTest : public GameTest {
 protected:
  /// Down in one step, released (its Key Release runs) in the next. Two steps.
  void press(int key) {
    tap(key);
    step();
  }
  /// A soldier standing on the corner of a barrel, each with an info box holding one button. The
  /// barrel's object comes first in the object order, so a search of every structure would find
  /// it before the soldier.
  void start_with_selectables() {
    start_commander(kX, kY, {at("obj_Barrel", 900, 400), at("obj_PlayerSoldier", 948, 448)});
    for (obj_Structure* s : {static_cast<obj_Structure*>(&the<obj_Barrel>()),
                             static_cast<obj_Structure*>(&the<obj_PlayerSoldier>())}) {
      auto* box = eng::as<obj_SelectedInfoBox>(eng::instance_create<obj_SelectedInfoBox>(0, 0));
      box->visible = false;
      box->btnlist = eng::ds_list_create();
      eng::ds_list_add(box->btnlist,
                       eng::instance_create(0, 0, eng::objects().find("obj_BtnSquare")));
      s->infoBox = box->id;
    }
    step();
  }
  static obj_SelectedInfoBox& box_of(const obj_Structure& s) {
    return *eng::as<obj_SelectedInfoBox>(s.infoBox);
  }
  static bool button_shown(const obj_Structure& s) {
    return eng::instance_exists(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(box_of(s).btnlist, 0).real()));
  }
};

TEST_F(ControllerInputTest, NumberKeysPickWeaponsWhileTheBuildPanelAndConsoleAreClosed) {
  obj_Player& p = start_commander(kX, kY);
  for (const char* key : {"assaultRifle", "shotgun", "rifle"})
    eng::ds_map_replace(p.weaponMap, key, 5);
  const struct {
    int key;
    double weapon;
  } cases[] = {
      {'3', kAssaultRifle}, {'1', kSword}, {'4', kShotgun}, {'5', kSniperRifle}, {'2', kPistol}};
  for (const auto& c : cases) {
    press(c.key);
    EXPECT_EQ(p.weapon, c.weapon) << static_cast<char>(c.key);
  }
  the<obj_BuildPanel>().leftX = 0;  // open
  press('3');
  EXPECT_EQ(p.weapon, kPistol);
  the<obj_BuildPanel>().leftX = -200;
  the<obj_Console>().console_enabled = 1;
  press('3');
  EXPECT_EQ(p.weapon, kPistol);
  the<obj_Console>().console_enabled = 0;
  press('3');
  EXPECT_EQ(p.weapon, kAssaultRifle);
}

TEST_F(ControllerInputTest, ALeftClickSelectsTheUnitBeforeTheBuildingAndShowsItsBox) {
  start_with_selectables();
  obj_PlayerSoldier& soldier = the<obj_PlayerSoldier>();
  obj_Barrel& building = the<obj_Barrel>();
  click_at(928, 428);  // where the soldier stands on the barrel
  EXPECT_EQ(controller().infoBoxTarget, soldier.id);
  EXPECT_TRUE(box_of(soldier).visible);
  EXPECT_TRUE(button_shown(soldier));

  click_at(905, 405);  // the barrel's corner, away from the soldier
  EXPECT_EQ(controller().infoBoxTarget, building.id);
  EXPECT_FALSE(box_of(soldier).visible);
  EXPECT_FALSE(button_shown(soldier));
  EXPECT_TRUE(box_of(building).visible);

  hold(eng::vk_control);  // Ctrl leaves the selection as it was
  click_at(soldier.x, soldier.y);
  let_go(eng::vk_control);
  EXPECT_EQ(controller().infoBoxTarget, building.id);

  click_at(300, 900);  // empty ground closes the box
  EXPECT_EQ(controller().infoBoxTarget, eng::noone);
  EXPECT_FALSE(box_of(building).visible);
}

TEST_F(ControllerInputTest, PendingOrdersEndWithTheNextClickEvenForAUnitThatIsGone) {
  start_with_selectables();
  const eng::InstanceId soldier = the<obj_PlayerSoldier>().id;
  const eng::ObjectIndex marker = eng::object_index_of<obj_SetTarget>();
  controller().cursorMode = 2;
  controller().targetFor = soldier;
  click_at(300, 900);
  EXPECT_EQ(controller().cursorMode, 0);
  EXPECT_EQ(eng::instance_number(marker), 1);
  EXPECT_EQ(controller().infoBoxTarget, eng::noone);
  click_at(940, 440);  // the click after it selects again
  EXPECT_EQ(controller().infoBoxTarget, soldier);

  controller().cursorMode = 3;
  controller().targetFor = soldier;
  eng::instance_destroy(soldier);
  click_at(300, 900);
  EXPECT_EQ(controller().cursorMode, 0);

  // A right click with a building shown gives no order: no marker, the order mode stays.
  click_at(905, 405);
  const int markers = eng::instance_number(marker);
  controller().cursorMode = 2;
  click_at(300, 900, eng::mb_right);
  EXPECT_EQ(eng::instance_number(marker), markers);
  EXPECT_EQ(controller().cursorMode, 2);
}

TEST_F(ControllerInputTest, EscapeLeavesBuildModeThenClosesTheBoxThenPausesAndResumes) {
  start_with_selectables();
  click_at(905, 405);
  the<obj_BuildPanel>().leftX = 0;
  controller().playerMode = 7;
  controller().buildMode = "obj_Wall";
  press(eng::vk_escape);
  EXPECT_EQ(controller().buildMode, "none");
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_NE(the<obj_BuildPanel>().leftX, 0);
  EXPECT_EQ(controller().infoBoxTarget, the<obj_Barrel>().id);

  press(eng::vk_escape);
  EXPECT_EQ(controller().infoBoxTarget, eng::noone);
  EXPECT_EQ(global.Paused, 0);

  press(eng::vk_escape);
  EXPECT_EQ(global.Paused, 1);
  EXPECT_EQ(the<obj_PauseMenuPanel>().settingsActive, 1);
  press(eng::vk_escape);
  EXPECT_EQ(global.Paused, 0);
  EXPECT_EQ(the<obj_PauseMenuPanel>().settingsActive, 0);

  // The console or a tutorial pane keeps Escape for itself; Page Down works even so.
  the<obj_Console>().console_enabled = 1;
  press(eng::vk_escape);
  EXPECT_EQ(global.Paused, 0);
  press(eng::vk_pagedown);
  EXPECT_EQ(the<obj_SavegamePanel>().settingsActive, 1);
  the<obj_Console>().console_enabled = 0;
  eng::instance_create(0, 0, eng::objects().find("obj_TutorialPane"));
  press(eng::vk_escape);
  EXPECT_EQ(global.Paused, 0);
}

}  // namespace
}  // namespace game::test
