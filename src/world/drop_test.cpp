// Pickups: the loot roll's odds, what each kind gives the commander who walks onto it, its sprite
// by kind and grade, placed pickups and the lifetime.
#include "world/drop.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "hud/message_log_test_support.h"
#include "hud/text_emitter.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 640, kY = 640;

class DropTest : public GameTest {
 protected:
  // Reads the commander's weaponMap, the map that picked_up() writes to; body armour has its key
  // there too.
  static double ammo(const std::string& key) {
    return eng::ds_map_find_value(me().weaponMap, key).real();
  }
  static std::vector<std::string> log_lines() { return logged(); }
  static eng::AssetIndex spr(const char* name) { return eng::asset_get_index(name); }
};

TEST_F(DropTest, NineRollsInSixteenLeaveAPickupOfAnyKindAlike) {
  start_commander(kX, kY);
  LootRoller roller;
  // A fixed seed makes the rolls the same on every run, so the tolerances below cannot fail by
  // chance.
  eng::random_set_seed(7);
  constexpr int kRolls = 8000;
  int left = 0;
  std::array<int, 5> by_type{};
  for (int i = 0; i < kRolls; ++i) {
    // The pickups are made far from the commander and no step runs in the loop, so none is
    // collected before it is counted.
    const eng::InstanceId id = drop_item(roller, 100, 100, 1);
    // irandom(15) gives 16 values; 0 to 6 leave nothing and the nine from 7 to 15 leave a pickup.
    EXPECT_EQ(id != eng::noone, roller.dropChoice >= 7) << "roll " << roller.dropChoice;
    ASSERT_GE(roller.dropChoice, 0);
    ASSERT_LE(roller.dropChoice, 15);
    if (id == eng::noone) continue;
    ++left;
    const auto* drop = eng::as<obj_Drop>(id);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->x, 100);
    // at() throws on a type past 4, so a kind outside the table fails the test instead of writing
    // out of bounds.
    ++by_type.at(static_cast<std::size_t>(drop->type));
    eng::instance_destroy(id);
  }
  // 9/16 of 8000 is 4500 pickups, and the tolerance allows 160 either way.
  EXPECT_NEAR(left / double(kRolls), 9.0 / 16, 0.02);
  // Five equally likely kinds share the 9/16, which makes 9/80 each: about 900 pickups, give or
  // take 120.
  for (int n : by_type) EXPECT_NEAR(n / double(kRolls), 9.0 / 80, 0.015);
}

TEST_F(DropTest, WalkingOntoAPickupGivesItsKindOnceWithItsLogLine) {
  struct Case {
    double type;
    const char* key;  // weaponMap key, nullptr: the medkits of the stock
    // The amount held after the pickup. The ammunition counts start at -1, so 75 rounds give 74
    // and 15 give 14.
    double after;
    const char* log;
  };
  const Case cases[] = {
      {kDropMedkit, nullptr, 4, "+1 Healthpack (E)"},  // the stock starts with 3
      {kDropAssaultRifleAmmo, "assaultRifle", 74, "+75 Assault Rifle Ammo (R)"},
      {kDropShotgunAmmo, "shotgun", 14, "+15 Shotgun Ammo (R)"},
      {kDropRifleAmmo, "rifle", 14, "+15 Sniper Rifle Ammo (R)"},
  };
  start_commander(kX, kY);
  std::size_t lines = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    // Silences the previous case's pickup sound, so the check below can only hear this one.
    eng::audio_stop_all();
    // Created right on the commander, so the next step brings the contact that collects it.
    const eng::InstanceId id = scr_create_drop(kX, kY, c.type, 1);
    step();
    EXPECT_FALSE(eng::instance_exists(id));
    EXPECT_EQ(c.key ? ammo(c.key) : stock("medkits"), c.after);
    // The log is never cleared between cases; the running count proves that each pickup adds
    // exactly one line.
    ASSERT_EQ(log_lines().size(), ++lines);
    EXPECT_EQ(log_lines().back(), c.log);
    EXPECT_TRUE(playing("sfx_PickupItem"));
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_TextEmitter>()), 0)
        << "a pickup writes no floating text";
  }
}

TEST_F(DropTest, BodyArmourWaitsWhileHealthIsAtTwoHundred) {
  start_commander(kX, kY);
  global.Health = 200;
  const eng::InstanceId id = scr_create_drop(kX, kY, kDropBodyArmor, 2);
  // Contact is tested at every step, so the armour is refused three times over and must survive
  // each refusal.
  step(3);
  EXPECT_TRUE(eng::instance_exists(id)) << "refused, it stays where it lies";
  EXPECT_TRUE(log_lines().empty());
  EXPECT_FALSE(playing("sfx_PickupItem"));
  // The key may be present with another value; only a 0 would show that the armour had been put
  // on, since that is what picked_up() stores.
  EXPECT_FALSE(eng::ds_map_exists(me().weaponMap, "bodyArmor") &&
               eng::ds_map_find_value(me().weaponMap, "bodyArmor").real() == 0);

  // One point below the limit is enough for the waiting armour to be accepted.
  global.Health = 199;
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  // Health is set to 200, not raised by 200.
  EXPECT_EQ(global.Health, 200);
  EXPECT_EQ(me().maxHealth, 200);
  EXPECT_EQ(ammo("bodyArmor"), 0);
  ASSERT_EQ(log_lines().size(), 1u);
  EXPECT_EQ(log_lines()[0], "Body armor aquired!");
}

TEST_F(DropTest, APickupOfNoKnownKindGoesWithoutEffect) {
  start_commander(kX, kY);
  const double medkits = stock("medkits");
  // Type 7 has no entry in the table of kinds, so picked_up() skips sound, effect and log line but
  // still destroys the pickup.
  const eng::InstanceId id = scr_create_drop(kX, kY, 7, 1);
  step();
  EXPECT_FALSE(eng::instance_exists(id));
  EXPECT_EQ(stock("medkits"), medkits);
  EXPECT_TRUE(log_lines().empty());
  EXPECT_FALSE(playing("sfx_PickupItem"));
}

TEST_F(DropTest, APickupShowsItsKindAtOnceOrFromItsSecondStep) {
  struct Case {
    double type, grade;
    // Body armour of grade 1 is the one case that scr_create_drop() leaves without its kind's
    // sprite, so the object's default still shows.
    const char* first;  // its sprite before any step
    const char* later;  // from its second step on
  };
  const Case cases[] = {
      {kDropBodyArmor, 1, "spr_Pistol", "spr_ArmorDrop"},  // a crate's roll
      {kDropBodyArmor, 2, "spr_ArmorDrop", "spr_ArmorDrop"},
      {kDropShotgunAmmo, 1, "spr_Shotgun", "spr_Shotgun"},
      {kDropMedkit, 4, "spr_Health", "spr_Health"},
  };
  start_commander(kX, kY);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.later) + " grade " + std::to_string(c.grade));
    // 400 pixels away from the commander, so the step below does not collect it.
    const eng::InstanceId id = scr_create_drop(kX + 400, kY, c.type, c.grade);
    const auto* drop = eng::as<obj_Drop>(id);
    EXPECT_EQ(drop->sprite_index, spr(c.first));
    // create() sets alarm 1 to one step, so show_kind() runs here and corrects the late sprite.
    step();
    EXPECT_EQ(drop->sprite_index, spr(c.later));
    eng::instance_destroy(id);
  }
}

TEST_F(DropTest, APlacedPickupTakesItsKindFromTheRoomAndLiesTurned) {
  eng::PlacedInstance shotgun = at("obj_Drop", kX + 300, kY);
  // The room's value has to be applied after create(), which resets type to medkit. The second
  // pickup carries no field and keeps that default.
  shotgun.fields.emplace_back("type", eng::Value(3.0));
  start_room(play_room({at("obj_Player", kX, kY), shotgun, at("obj_Drop", kX + 400, kY)}));
  const auto drops = all_of<obj_Drop>();
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0]->type, kDropShotgunAmmo);
  EXPECT_EQ(drops[1]->type, kDropMedkit);
  // Placed pickups do not pass through scr_create_drop(), so even the shotgun ammunition shows the
  // default sprite until alarm 1.
  EXPECT_EQ(drops[0]->sprite_index, spr("spr_Pistol"));
  EXPECT_EQ(drops[0]->range, 64);
  step();
  EXPECT_EQ(drops[0]->sprite_index, spr("spr_Shotgun"));
  EXPECT_EQ(drops[1]->sprite_index, spr("spr_Health"));
  for (const obj_Drop* d : drops) {
    EXPECT_GE(d->image_angle, 0);
    EXPECT_LE(d->image_angle, 360);
    // irandom() yields whole degrees only, so rounding down must change nothing.
    EXPECT_EQ(d->image_angle, std::floor(d->image_angle));
  }
}

TEST_F(DropTest, APickupNobodyCollectsIsGoneAfterTwentyMinutes) {
  start_commander(kX, kY);
  const eng::InstanceId id = scr_create_drop(kX + 400, kY, kDropMedkit, 1);
  auto* drop = eng::as<obj_Drop>(id);
  // 20 minutes of 60 seconds at 30 steps a second: 20 * 60 * 30 = 36000.
  EXPECT_EQ(drop->alarm[0], 36000);
  // The alarm is shortened to avoid running all those steps: the first step counts it down to 1,
  // the second to 0, where expire() destroys the pickup.
  drop->alarm[0] = 2;  // the last two steps of its life
  step();
  EXPECT_TRUE(eng::instance_exists(id));
  step();
  EXPECT_FALSE(eng::instance_exists(id));
}

}  // namespace
}  // namespace game::test
