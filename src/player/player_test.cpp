// The commander's own step: medkits, the flashlight switch, the keys that do nothing while the
// console is open or during a roll, the reactions to lost health, the famine and the rescue.
#include "player/player.h"

#include <gtest/gtest.h>

#include <string>

#include "defences/teleporter.h"
#include "engine/ds.h"
#include "hud/text_emitter.h"
#include "hud_panels/top_panel.h"
#include "player/flashlight.h"
#include "player/health.h"
#include "player/player_test_support.h"
#include "session/console.h"

namespace game::test {
namespace {

constexpr double kX = 500, kY = 500;

class CommanderTest : public GameTest {
 protected:
  static double medkits() { return eng::ds_map_find_value(controller().itemMap, "medkits").real(); }
  static double flash_index() { return eng::first<obj_TopPanel>()->flashIndex; }
};

TEST_F(CommanderTest, AMedkitHealsFiftyUpToAHundred) {
  struct Case {
    double before, after;
    bool used;
  };
  const Case cases[] = {
      {50, 100, true},   {51, 100, true},   {20, 70, true},
      {99.5, 100, true}, {100, 100, false}, {150, 150, false},  // body armour: no medkit spent
  };
  start_commander(kX, kY);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "health " << c.before);
    eng::ds_map_replace(controller().itemMap, "medkits", 3);
    eng::audio_stop_all();
    eng::instance_destroy(eng::object_index_of<obj_TextEmitter>());
    global.Health = c.before;
    use_medkit();
    EXPECT_EQ(global.Health, c.after);
    EXPECT_EQ(medkits(), c.used ? 2 : 3);
    EXPECT_EQ(playing("sfx_MedKit"), c.used);
    EXPECT_EQ(eng::get(eng::object_index_of<obj_TextEmitter>(), &obj_TextEmitter::text),
              c.used ? "Medkit used" : "");
  }
  eng::ds_map_replace(controller().itemMap, "medkits", 0);
  global.Health = 40;
  use_medkit();
  EXPECT_EQ(global.Health, 40);
}

TEST_F(CommanderTest, TheEKeyUsesAMedkitOnItsRelease) {
  start_commander(kX, kY);
  global.Health = 60;
  hold('E');
  step();
  EXPECT_EQ(medkits(), 3);
  let_go('E');
  step();
  EXPECT_EQ(medkits(), 2);
  EXPECT_EQ(global.Health, 100);
}

TEST_F(CommanderTest, TheRoomStartsWithTheFlashlightsOffAndFTogglesThem) {
  start_commander(kX, kY);
  EXPECT_EQ(flash_index(), 10);
  EXPECT_EQ(scr_check_flashlight(), 0);
  tap('F');
  step();
  EXPECT_EQ(flash_index(), 11);
  EXPECT_EQ(scr_check_flashlight(), 1);
  EXPECT_TRUE(playing("sfx_FlashlightOn"));

  eng::audio_stop_all();
  scr_toggle_flashlight();
  scr_toggle_flashlight();  // twice in one step: as before, with both sounds
  EXPECT_EQ(flash_index(), 11);
  EXPECT_TRUE(playing("sfx_FlashlightOn"));
  EXPECT_TRUE(playing("sfx_FlashlightOff"));
}

TEST_F(CommanderTest, RAndEAndFDoNothingWithTheConsoleOpenOrDuringARoll) {
  obj_Player& p = start_commander(kX, kY);
  eng::ds_map_replace(p.weaponMap, "rifle", 5);
  global.Health = 60;
  auto press_all = [&] {
    for (int key : {'R', 'E', 'F'}) hold(key);
    step();
    for (int key : {'R', 'E', 'F'}) let_go(key);
    step();
  };
  eng::first<obj_Console>()->console_enabled = 1;
  press_all();
  eng::first<obj_Console>()->console_enabled = 0;
  p.image_angle = 0;
  tap('V');
  press_all();
  EXPECT_EQ(p.weapon, kPistol);
  EXPECT_EQ(medkits(), 3);
  EXPECT_EQ(flash_index(), 10);
}

TEST_F(CommanderTest, StaminaComesBackOneAStepUpToItsCeiling) {
  obj_Player& p = start_commander(kX, kY);
  p.stamina = 45;
  step(3);
  EXPECT_EQ(p.stamina, 48);
  step(5);
  EXPECT_EQ(p.stamina, 50);
}

TEST_F(CommanderTest, LowHealthStartsTheWarningOnceAndRecoveryStopsIt) {
  start_commander(kX, kY);
  global.Health = 20;
  step();
  EXPECT_TRUE(playing("sfx_PlayerLowHealth"));
  global.Health = 40;  // a gain alone does not stop the warning
  step();
  EXPECT_TRUE(playing("sfx_PlayerLowHealth"));
  global.Health = 35;  // the next loss that ends at 25 or more does
  step();
  EXPECT_FALSE(playing("sfx_PlayerLowHealth"));
}

TEST_F(CommanderTest, AFamineCostsTwentyHealthOnceADay) {
  obj_Player& p = start_commander(kX, kY);
  global.Famine = 1;
  step(3);
  EXPECT_EQ(global.Health, 100);  // the first day of a room is free
  p.dailyCost = 0;                // dawn
  step();
  EXPECT_EQ(global.Health, 80);
  step(3);
  EXPECT_EQ(global.Health, 80);
}

TEST_F(CommanderTest, AtZeroHealthAFullChargeCarriesHimToTheFirstTeleporter) {
  obj_Player& p =
      start_commander(kX, kY, {at("obj_Teleporter", 992, 1216), at("obj_Teleporter", 192, 192)});
  eng::first<obj_Teleporter>()->level = 1;
  p.charge = p.maxCharge;
  global.Health = 0;
  step();
  EXPECT_EQ(global.Health, 50);
  EXPECT_EQ(p.charge, 0);  // recharging from the next step
  EXPECT_EQ(controller().gameOver, 0);
  EXPECT_TRUE(playing("sfx_Teleport"));
  // He walks 68 pixels straight down out of the teleporter's centre.
  step(60);
  EXPECT_NEAR(p.x, 1040, 1e-6);
  EXPECT_NEAR(p.y, 1264 + 68, 1e-6);

  p.charge = p.maxCharge - 2;  // one short once this step's charge is in
  global.Health = -3;
  step();
  EXPECT_EQ(controller().gameOver, 1);
}

TEST_F(CommanderTest, WithoutATeleporterDeathLosesTheGameWithACryAndTheGameOverSong) {
  obj_Player& p = start_commander(kX, kY);
  p.charge = p.maxCharge;  // a full charge does not help without a teleporter
  global.Health = 0;
  step();
  EXPECT_EQ(controller().gameOver, 1);
  EXPECT_TRUE(playing("sfx_PlayerDeath1") || playing("sfx_PlayerDeath2") ||
              playing("sfx_PlayerDeath3"));
  EXPECT_TRUE(playing("sfx_GameOver"));
  EXPECT_TRUE(eng::instance_exists(controller().btnGORestart));
  EXPECT_TRUE(eng::instance_exists(controller().btnGOQuit));
  EXPECT_EQ(global.Health, 0);
}

TEST_F(CommanderTest, AnUpgradedTeleporterDoublesTheChargingRate) {
  obj_Player& p =
      start_commander(kX, kY, {at("obj_Teleporter", 992, 1216), at("obj_Teleporter", 192, 192)});
  const double before = p.charge;
  step(10);
  EXPECT_EQ(p.charge, before + 10);
  all_of<obj_Teleporter>()[1]->level = 2;
  step(10);
  EXPECT_EQ(p.charge, before + 30);
  p.charge = p.maxCharge - 1;
  step(3);
  EXPECT_EQ(p.charge, p.maxCharge + 1);  // the double rate may pass the full charge by one
}

}  // namespace
}  // namespace game::test
