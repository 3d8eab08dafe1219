// The teleporter: it joins a colour at its first tuning, and a right click beside it sends the
// commander to the member of its colour; its upgrade.
#include "construction/construction_test_support.h"
#include "construction/upgrades.h"
#include "defences/teleporter.h"
#include "defences/transporters.h"
#include "engine/assets.h"
#include "game/globals.h"

namespace game::test {
namespace {

class TeleporterTest : public GameTest {
 protected:
  static constexpr double kAX = 640, kAY = 640, kBX = 1280, kBY = 640;
  template <class T = obj_Teleporter>
  static T& make(double x, double y) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
  /// The commander `gap` pixels left of the teleporter's middle, then a right click on it.
  static void travel_from(const obj_Teleporter& t, double gap) {
    me().path_end();  // the last walk-out ends where he is put
    me().x = t.x + 48 - gap;
    me().y = t.y + 48;
    right_click(t.id);
  }
};

TEST_F(TeleporterTest, ATuningPairMovesTheCommanderFromWithinReachAndHeWalksOut) {
  start_building(0, 0);
  auto& a = make(kAX, kAY);
  auto& b = make(kBX, kBY);
  step();
  EXPECT_EQ(a.connection, eng::noone);  // a new teleporter joins no colour
  EXPECT_EQ(b.connection, eng::noone);
  travel_from(a, 40);
  EXPECT_NEAR(me().x, kAX + 8, 3);  // nowhere to go
  scr_transporter_next_tuning(a.id);
  press_button("btnTransporterChangeTuning", b.infoBox);
  EXPECT_EQ(a.colorIndex, 1);
  EXPECT_EQ(a.connection, b.id);
  EXPECT_EQ(b.connection, a.id);

  travel_from(a, 96);  // too far
  EXPECT_NEAR(me().x, kAX + 48 - 96, 3);
  travel_from(a, 95);
  EXPECT_NEAR(me().x, kBX + 48, 0.01);
  EXPECT_GT(me().y, kBY + 48);  // he walks out downwards at once
  const double arrived_y = me().y;
  step(60);
  EXPECT_NEAR(me().y, kBY + 48 + 68, 0.5);
  EXPECT_GT(me().y, arrived_y);

  global.Paused = 1;  // the pause does not hold it
  travel_from(b, 10);
  global.Paused = 0;
  EXPECT_NEAR(me().x, kAX + 48, 0.01);
}

TEST_F(TeleporterTest, ADestroyedPartnerOrAFullColourLeavesTheCommanderWhereHeStands) {
  start_building(0, 0);
  auto& a = make(kAX, kAY);
  auto& hopper = make<obj_Transporter>(kBX, kBY);  // red at once
  auto& c = make(kAX, kAY + 320);
  scr_transporter_next_tuning(a.id);
  scr_transporter_next_tuning(a.id);
  scr_transporter_next_tuning(a.id);  // round to red, beside the transporter
  EXPECT_EQ(a.connection, hopper.id);
  travel_from(a, 20);
  EXPECT_NEAR(me().x, kBX + 48, 0.01);  // a transporter is a far end like any member

  auto& d = make(kBX, kBY + 320);
  for (int i = 0; i < 3; ++i) scr_transporter_next_tuning(d.id);  // red is full
  EXPECT_EQ(d.connection, eng::noone);
  travel_from(d, 20);
  EXPECT_NEAR(me().x, kBX + 28, 3);

  eng::instance_destroy(hopper.id);
  travel_from(a, 20);
  EXPECT_NEAR(me().x, kAX + 28, 3);
  EXPECT_EQ(c.connection, eng::noone);
}

TEST_F(TeleporterTest, TheUpgradeDoublesItsHealthAndChangesItsLook) {
  start_building(0, 0);
  auto& t = make(kAX, kAY);
  EXPECT_EQ(t.upgradeWoodCost, 500);
  EXPECT_EQ(t.desc,
            "If the player's teleport tool is charged, they will teleport here when in danger.#"
            "Upgrade Cost: 500 wood");
  t.hp = 20;
  scr_perform_structure_upgrade(t.id);
  EXPECT_EQ(t.level, 2);
  EXPECT_EQ(t.startHealth, 300);
  EXPECT_EQ(t.hp, 300);
  EXPECT_EQ(t.title, "Reinforced Teleporter");
  EXPECT_EQ(t.sprite_index, eng::asset_get_index("spr_TeleporterUpgraded"));
  const eng::InstanceId id = t.id, blocker = t.buildingBlocker, light = t.light;
  t.hp = 0;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_FALSE(eng::instance_exists(blocker));
  EXPECT_FALSE(eng::instance_exists(light));
}

}  // namespace
}  // namespace game::test
