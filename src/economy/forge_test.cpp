// The forge: its four upgrades bought through the queue, each once, for every human.
#include "economy/forge.h"

#include "economy/training_queue.h"
#include "game/globals.h"
#include "game/stock.h"
#include "gui/button.h"
#include "hud/info_box.h"
#include "player/player.h"
#include "settlers/settler_test_support.h"

namespace game::test {
namespace {

constexpr int kBoostSteps = 3600;

class ForgeTest : public SettlerTest {
 protected:
  static obj_SelectedInfoBox& box_of(const obj_Forge& f) {
    return *eng::as<obj_SelectedInfoBox>(f.infoBox);
  }
  /// The player selects the forge whose info box holds the button, then clicks the button.
  static void order(eng::InstanceId button) {
    const obj_Btn* b = scr_info_box_button(button);
    ASSERT_NE(b, nullptr);
    const auto* box = dynamic_cast<const obj_SelectedInfoBox*>(eng::find_instance(b->master));
    const eng::Instance* forge = eng::find_active(box->master);
    if (!box->visible) click_at(forge->x + 4, forge->y + 4);
    left_click(button);
  }
  static double gold() { return stock("gold"); }
};

TEST_F(ForgeTest, TheFourUpgradesAreBoughtOnceAndRaiseEveryHuman) {
  start_commander(200, 200, {at("obj_Forge", 800, 800), at("obj_Forge", 1100, 800)});
  add_to_stock("gold", 5000 - gold());
  obj_Farmer& farmer = make_settler<obj_Farmer>(500, 500);
  farmer.startHealth = farmer.hp = 50;
  farmer.hp = 10;
  global.Health = 20;
  const auto& upgrades = the<obj_PlayerUpgradesController>();
  auto& first = *eng::first<obj_Forge>();
  std::vector<obj_Forge*> forges;
  eng::each<obj_Forge>([&](obj_Forge& f) { forges.push_back(&f); });
  ASSERT_EQ(forges.size(), 2u);
  const eng::InstanceId hp_button = box_of(first).btnHitpointsBoost1;
  ASSERT_NE(scr_info_box_button(hp_button), nullptr);
  order(hp_button);
  order(hp_button);  // a second copy is paid and lost with the button
  EXPECT_EQ(gold(), 4000);
  const eng::InstanceId queue = eng::get(hp_button, &obj_Btn::queuedAction, eng::noone);
  step(kBoostSteps);
  EXPECT_EQ(upgrades.hasHitpointBoost1, 1);
  EXPECT_EQ(farmer.startHealth, 62);  // 62.5 to even
  EXPECT_EQ(farmer.hp, 62);
  EXPECT_EQ(the<obj_Player>().maxHealth, 125);
  EXPECT_EQ(global.Health, 125);
  EXPECT_EQ(scr_info_box_button(hp_button), nullptr);
  EXPECT_FALSE(eng::instance_exists(queue));
  EXPECT_EQ(box_of(*forges[1]).btnHitpointsBoost1, eng::noone);  // gone from both forges
  step(kBoostSteps);
  EXPECT_EQ(farmer.startHealth, 62);  // applied once
  EXPECT_EQ(gold(), 4000);

  // The other three set their flags through their own buttons.
  for (eng::InstanceId obj_SelectedInfoBox::*button :
       {&obj_SelectedInfoBox::btnDamageBoost1, &obj_SelectedInfoBox::btnSpeedBoost1,
        &obj_SelectedInfoBox::btnRegenBoost1})
    order(box_of(first).*button);
  step(kBoostSteps);
  EXPECT_EQ(upgrades.hasDamageBoost1, 1);
  EXPECT_EQ(upgrades.hasSpeedBoost1, 1);
  EXPECT_EQ(upgrades.hasRegenBoost1, 1);
  EXPECT_EQ(gold(), 2500);
  EXPECT_EQ(eng::ds_list_size(box_of(first).specialBtnList), 0);

  // A forge built afterwards offers none of them.
  const auto& late = *eng::as<obj_Forge>(eng::instance_create<obj_Forge>(1400, 800));
  EXPECT_EQ(eng::ds_list_size(box_of(late).specialBtnList), 0);
}

TEST_F(ForgeTest, AForgeDestroyedWithAPurchaseWaitingTakesItAndItsGold) {
  start_commander(200, 200, {at("obj_Forge", 800, 800)});
  add_to_stock("gold", 1000 - gold());
  auto& forge = the<obj_Forge>();
  const eng::InstanceId button = box_of(forge).btnDamageBoost1;
  order(button);
  EXPECT_EQ(gold(), 500);
  const eng::InstanceId queue = eng::get(button, &obj_Btn::queuedAction, eng::noone);
  forge.hp = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(queue));
  step(kBoostSteps);
  EXPECT_EQ(the<obj_PlayerUpgradesController>().hasDamageBoost1, 0);
  EXPECT_EQ(gold(), 500);
}

}  // namespace
}  // namespace game::test
