// The fountains: what a tick heals and how far, when it ticks, and the upgrade's longer reach.
#include "construction/construction_test_support.h"
#include "construction/upgrades.h"
#include "defences/fountain.h"
#include "engine/particles.h"
#include "game/globals.h"
#include "settlers/player_npc.h"

namespace game::test {
namespace {

class FountainTest : public GameTest {
 protected:
  static constexpr double kX = 640, kY = 640;  ///< a small fountain's middle is 32 in
  template <class T = obj_HealingFountain>
  static T& make() {
    return *eng::as<T>(eng::instance_create<T>(kX, kY));
  }
  /// The commander `gap` pixels right of the fountain's middle, at `health`.
  static void commander_at(const obj_HealingFountain& f, double gap, double health) {
    me().x = f.x + f.sprite_width() / 2 + gap;
    me().y = f.y + f.sprite_height() / 2;
    global.Health = health;
  }
};

TEST_F(FountainTest, ATickHealsTwentyUpToTheCapStrictlyWithinReach) {
  start_building(0, 0);
  auto& f = make();
  auto& settler = *eng::as<obj_Miner>(eng::instance_create<obj_Miner>(kX + 32, kY + 32 + 100));
  struct Case {
    double gap, health, want;
  };
  for (const Case c : {Case{50, 85, 100}, {50, 79, 99}, {50, 100, 100}, {159, 50, 70},
                       {160, 50, 50}}) {
    commander_at(f, c.gap, c.health);
    eng::event_perform_alarm(f.id, 0);
    EXPECT_EQ(global.Health, c.want) << c.gap << " " << c.health;
  }
  const double full = settler.startHealth;
  settler.x = kX + 32;
  settler.y = kY + 32 + 100;
  for (const auto& [hp, want] : {std::pair{full - 15, full}, {full - 25, full - 5}}) {
    settler.hp = hp;
    eng::event_perform_alarm(f.id, 0);
    EXPECT_EQ(settler.hp, want) << hp;
  }
}

TEST_F(FountainTest, ItTicksAfterThreeSecondsThenEveryFiveAndTheUpgradeReachesTwiceAsFar) {
  start_building(0, 0);
  auto& f = make();
  commander_at(f, 200, 50);  // beyond the first reach of 160
  step(89);
  EXPECT_EQ(f.alarm[0], 1);
  step();
  EXPECT_EQ(f.alarm[0], 150);
  scr_perform_structure_upgrade(f.id);
  EXPECT_EQ(f.startHealth, 500);
  step(149);
  global.Health = 50;  // the commander's own regeneration aside
  step();
  EXPECT_GE(global.Health, 70);  // reach 320 now
  EXPECT_LT(global.Health, 72);
  EXPECT_EQ(f.alarm[0], 148);

  auto& large = *eng::as<obj_HealingFountainLarge>(
      eng::instance_create<obj_HealingFountainLarge>(kX + 640, kY));
  commander_at(large, 255, 50);
  eng::event_perform_alarm(large.id, 0);
  EXPECT_EQ(global.Health, 70);
  const eng::InstanceId light = large.light;
  const int emitter = large.healEmit;
  eng::instance_destroy(large.id);
  EXPECT_FALSE(eng::instance_exists(light));
  EXPECT_FALSE(eng::part_emitter_exists(global.P_System, emitter));
}

}  // namespace
}  // namespace game::test
