// The buff record: buffs read back with their remaining time and bonus, each bound to the
// battalion nearest its saved battalion's place and raising that battalion's bonus again; buffs
// of a destroyed battalion left out; a room without battalions; missing keys.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/battalion.h"
#include "engine/ini.h"
#include "engine/runtime.h"
#include "save/save_test_support.h"
#include "soldiers/skill.h"

namespace game::test {
namespace {

constexpr const char* kBuff = "obj_Buff";
constexpr double kNearX = 400, kNearY = 400;
constexpr double kFarX = 1600, kFarY = 1200;

class BuffRecordTest : public SaveRecordTest {
 protected:
  static obj_Battalion& battalion_at(double x, double y) {
    return *eng::as<obj_Battalion>(eng::instance_create<obj_Battalion>(x, y));
  }
  /// A buff of `type` and `mag` on `bat` for `life` steps, made where `maker` stands.
  static obj_Buff& buff_on(const obj_Battalion& bat, const eng::Instance& maker, double type,
                           double mag, double life) {
    scr_create_buff(maker, bat.id, type, mag, life);
    return *all_of<obj_Buff>().back();
  }
};

TEST_F(BuffRecordTest, ABuffRebindsToTheNearestBattalionWithItsRemainingTime) {
  start_room(play_room());
  obj_Battalion& near = battalion_at(kNearX, kNearY);
  obj_Battalion& far = battalion_at(kFarX, kFarY);
  // Made where the far battalion stands, yet on the near one.
  buff_on(near, far, 1, 0.5, 20);
  buff_on(far, near, 0, 3, 200);
  const eng::IniFile first = save_kinds({kBuff});
  EXPECT_EQ(first.read_real(kBuff, "x0", 0), kFarX);
  EXPECT_EQ(first.read_real(kBuff, "batallionX0", 0), kNearX);
  EXPECT_EQ(first.read_real(kBuff, "batallionY0", 0), kNearY);

  fresh();
  start_room(play_room());
  // The actors stage has made the battalions again, with no bonus, a little off their places.
  obj_Battalion& far2 = battalion_at(kFarX - 30, kFarY + 10);
  obj_Battalion& near2 = battalion_at(kNearX + 20, kNearY - 20);
  load_kinds(first, {kBuff});
  const std::vector<obj_Buff*> after = all_of<obj_Buff>();
  ASSERT_EQ(after.size(), 2u);
  const obj_Buff& b = *after[0];
  EXPECT_EQ(b.batallion, near2.id);
  EXPECT_EQ(b.x, kFarX);
  EXPECT_EQ(b.alarm[0], 20) << "not the 5 seconds of its Create";
  EXPECT_EQ(b.type, 1);
  EXPECT_EQ(b.mag, 0.5);
  EXPECT_EQ(after[1]->batallion, far2.id);
  EXPECT_EQ(near2.defenseBonus, 0.5) << "the bonus holds while the buff lasts";
  EXPECT_EQ(far2.attackBonus, 3);

  // Saved again from the new battalions' places, the buffs are what they were but for those.
  const eng::IniFile second = save_kinds({kBuff});
  EXPECT_EQ(second.read_real(kBuff, "batallionX0", 0), kNearX + 20);
  EXPECT_EQ(second.read_real(kBuff, "alarm01", 0), 200);
  EXPECT_EQ(second.read_real(kBuff, "mag1", 0), 3);

  step(20);  // before an empty battalion goes, a second after it is made
  EXPECT_EQ(all_of<obj_Buff>().size(), 1u);
  EXPECT_EQ(near2.defenseBonus, 0) << "its end takes the bonus off again";
}

TEST_F(BuffRecordTest, ReloadingOverTheSameBuffsCountsNoBonusTwice) {
  start_room(play_room());
  obj_Battalion& bat = battalion_at(kNearX, kNearY);
  buff_on(bat, bat, 0, 2, 90);
  const eng::IniFile file = save_kinds({kBuff});
  load_kinds(file, {kBuff});
  ASSERT_EQ(all_of<obj_Buff>().size(), 1u);
  EXPECT_EQ(bat.attackBonus, 2);
}

// A buff whose battalion has gone is left out and the next buff takes its index, so the count
// is what the section's keys hold; a file saved when a left-out buff still used up its index,
// with no keys at it, loads the others all the same.
TEST_F(BuffRecordTest, ABuffOfADestroyedBattalionIsLeftOutAndTheNextTakesItsIndex) {
  start_room(play_room());
  obj_Battalion& a = battalion_at(kNearX, kNearY);
  obj_Battalion& gone = battalion_at(800, 800);
  obj_Battalion& c = battalion_at(kFarX, kFarY);
  buff_on(a, a, 0, 1, 60);
  buff_on(gone, gone, 2, 1, 60);
  buff_on(c, c, 3, 1, 60);
  eng::instance_destroy(gone.id);
  const eng::IniFile file = save_kinds({kBuff});
  EXPECT_EQ(file.read_real(kBuff, "count", 0), 2);
  EXPECT_EQ(file.read_real(kBuff, "type0", -1), 0);
  EXPECT_EQ(file.read_real(kBuff, "type1", -1), 3);
  EXPECT_FALSE(file.key_exists(kBuff, "x2"));

  load_kinds(file, {kBuff});
  std::vector<obj_Buff*> after = all_of<obj_Buff>();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0]->batallion, a.id);
  EXPECT_EQ(after[1]->batallion, c.id);

  eng::IniFile older;
  for (const char* key : {"x", "y", "alarm0", "type", "mag", "batallionX", "batallionY"}) {
    older.write_string(kBuff, std::string(key) + "0", *file.find(kBuff, std::string(key) + "0"));
    older.write_string(kBuff, std::string(key) + "2", *file.find(kBuff, std::string(key) + "1"));
  }
  older.write_real(kBuff, "count", 3);
  load_kinds(older, {kBuff});
  after = all_of<obj_Buff>();
  ASSERT_EQ(after.size(), 2u) << "the index without keys is passed over";
  EXPECT_EQ(after[1]->batallion, c.id);
}

TEST_F(BuffRecordTest, WithoutABattalionNoBuffIsRestoredAndTheRoomsBuffsGo) {
  start_room(play_room());
  obj_Battalion& bat = battalion_at(kNearX, kNearY);
  buff_on(bat, bat, 0, 2, 90);
  const eng::IniFile file = save_kinds({kBuff});
  eng::instance_destroy(bat.id);
  capture_debug();
  load_kinds(file, {kBuff});
  EXPECT_TRUE(all_of<obj_Buff>().empty());
  EXPECT_FALSE(debug_lines.empty());

  const eng::IniFile none = save_kinds({kBuff});
  EXPECT_EQ(dump(none, kBuff), "count=\"0.000000\"\n");
}

TEST_F(BuffRecordTest, MissingKeysGiveZeroAndTheBattalionNearestTheCorner) {
  start_room(play_room());
  const obj_Battalion& corner = battalion_at(100, 100);
  battalion_at(kFarX, kFarY);
  load_kinds(eng::IniFile::parse("[obj_Buff]\ncount=1\nx0=64\n"), {kBuff});
  ASSERT_EQ(all_of<obj_Buff>().size(), 1u);
  const obj_Buff& b = *all_of<obj_Buff>()[0];
  EXPECT_EQ(b.x, 64);
  EXPECT_EQ(b.type, 0);
  EXPECT_EQ(b.mag, 0);
  EXPECT_EQ(b.batallion, corner.id);
}

}  // namespace
}  // namespace game::test
