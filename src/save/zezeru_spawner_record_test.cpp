// The Zezeru spawner record: spawners read back with the time to their next battalion and their
// intervals, not a fresh random delay; a stopped alarm stays stopped; missing keys.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ini.h"
#include "mission_scripting/zezeru_spawner.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

// Saves spawners from one room and loads them into another, or feeds the loader a short
// hand-written section, then looks at what stands there. The loaded spawners take the place of
// those the room put down, so their number afterwards is the section's count, even when that is 0.
constexpr const char* kSpawner = "obj_ZezeruSpawner";

class ZezeruSpawnerRecordTest : public SaveRecordTest {};

TEST_F(ZezeruSpawnerRecordTest, SpawnersKeepTheirNextSpawnTimeAndIntervals) {
  start_room(play_room({at(kSpawner, 1800, 200), at(kSpawner, 200, 1800)}));
  std::vector<obj_ZezeruSpawner*> before = all_of<obj_ZezeruSpawner>();
  ASSERT_EQ(before.size(), 2u);
  before[0]->alarm[0] = 37;
  before[0]->spawnFrequency = 900;
  before[0]->spawnFrequencyVariation = 120;
  before[1]->alarm[0] = -1;
  const eng::IniFile first = save_kinds({kSpawner});
  // The key is alarm0 followed by the index 1. The fallback is 0, so -1 shows that the stopped
  // alarm was written.
  EXPECT_EQ(first.read_real(kSpawner, "alarm01", 0), -1);

  fresh();
  start_room(play_room({at(kSpawner, 1000, 1000)}));  // its spawner is replaced
  load_kinds(first, {kSpawner});
  const std::vector<obj_ZezeruSpawner*> after = all_of<obj_ZezeruSpawner>();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0]->x, 1800);
  EXPECT_EQ(after[0]->alarm[0], 37) << "not a fresh random delay";
  EXPECT_EQ(after[0]->spawnFrequency, 900);
  EXPECT_EQ(after[0]->spawnFrequencyVariation, 120);
  EXPECT_EQ(after[1]->y, 1800);
  EXPECT_EQ(after[1]->alarm[0], -1);
  // Equal text also shows that the spawners kept their order in the section.
  const eng::IniFile second = save_kinds({kSpawner});
  EXPECT_EQ(dump(second, kSpawner), dump(first, kSpawner));
}

TEST_F(ZezeruSpawnerRecordTest, NoSpawnerSavedRemovesTheRoomsSpawners) {
  start_room(play_room());
  const eng::IniFile file = save_kinds({kSpawner});
  // The count is written even for no spawners.
  EXPECT_EQ(dump(file, kSpawner), "count=\"0.000000\"\n");
  fresh();
  start_room(play_room({at(kSpawner, 1000, 1000)}));
  load_kinds(file, {kSpawner});
  EXPECT_TRUE(all_of<obj_ZezeruSpawner>().empty());
}

TEST_F(ZezeruSpawnerRecordTest, MissingKeysGiveZero) {
  start_room(play_room());
  load_kinds(eng::IniFile::parse("[obj_ZezeruSpawner]\ncount=1\nx0=64\n"), {kSpawner});
  ASSERT_EQ(all_of<obj_ZezeruSpawner>().size(), 1u);
  const obj_ZezeruSpawner& s = *all_of<obj_ZezeruSpawner>()[0];
  EXPECT_EQ(s.x, 64);
  EXPECT_EQ(s.y, 0);
  EXPECT_EQ(s.spawnFrequency, 0);
  EXPECT_EQ(s.spawnFrequencyVariation, 0);
  // Create starts a spawner on a random delay, so a missing alarm key has to override that delay
  // too; 0 and -1 are both accepted.
  EXPECT_LE(s.alarm[0], 0) << "no battalion is due";
}

}  // namespace
}  // namespace game::test
