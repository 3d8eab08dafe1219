// The biome's tile set and the silver ore marked at room start.
#include "session/biome.h"

#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/game_test_support.h"
#include "game/music.h"
#include "game/sound.h"
#include "world/mineable_block.h"

namespace game {
namespace {

// Starts play rooms with chosen rocks and looks at their sprites and gold, then at the
// controller's tile set and the ambience tracks. Starting the room already marks the silver, so
// most checks need no call of their own; the test that calls scr_generate_silver directly first
// undoes that marking.
class BiomeTest : public test::GameTest {
 protected:
  static int silver_rocks() {
    const eng::AssetIndex silver = eng::asset_get_index("spr_MineableBlockSilver");
    int n = 0;
    // The comparison adds 1 for each rock with the silver sprite. The walk takes in gold rocks as
    // well as plain ones.
    eng::each<obj_MineableBlock>([&](obj_MineableBlock& r) { n += r.sprite_index == silver; });
    return n;
  }
};

TEST_F(BiomeTest, OneRockInEightRoundedUpTurnsSilver) {
  struct Case {
    int plain, gold;
    int marked;
  };
  // The count is the total divided by 8, rounded up: 7 + 2 = 9 rocks give 1.125, so 2, and 13 + 4
  // = 17 give 2.125, so 3.
  for (const Case& c :
       {Case{0, 0, 0}, Case{1, 0, 1}, Case{8, 0, 1}, Case{7, 2, 2}, Case{13, 4, 3}}) {
    eng::reset_runtime();
    std::vector<eng::PlacedInstance> rocks;
    for (int i = 0; i < c.plain; ++i) rocks.push_back(at("obj_MineableBlock", 32.0 * i, 0));
    for (int i = 0; i < c.gold; ++i) rocks.push_back(at("obj_MineableBlockGold", 32.0 * i, 64));
    start_room(play_room(rocks));
    EXPECT_EQ(silver_rocks(), c.marked) << c.plain + c.gold << " rocks";
  }
}

// A gold rock's own 40 to 70 lies wholly above silver's 20 to 35, so a yield overwritten by the
// marking would fall out of the range.
TEST_F(BiomeTest, SilverKeepsTheRocksGoldYield) {
  std::vector<eng::PlacedInstance> rocks;
  for (int i = 0; i < 8; ++i) rocks.push_back(at("obj_MineableBlockGold", 32.0 * i, 0));
  start_room(play_room(rocks));
  eng::each<obj_MineableBlock>([](obj_MineableBlock& r) {
    EXPECT_GE(r.goldGive, 40);
    EXPECT_LE(r.goldGive, 70);
  });
  EXPECT_EQ(silver_rocks(), 1);
}

TEST_F(BiomeTest, SilverGivesGoldOnlyToARockWithoutAny) {
  std::vector<eng::PlacedInstance> rocks;
  for (int i = 0; i < 8; ++i) rocks.push_back(at("obj_MineableBlock", 32.0 * i, 0));
  start_room(play_room(rocks));
  // Wipes the sprite and gold left by the room's start, so that the single silver rock found later
  // comes from the call below.
  eng::each<obj_MineableBlock>([](obj_MineableBlock& r) {
    r.goldGive = 0;
    r.sprite_index = eng::asset_get_index("spr_MineableBlock");
  });
  scr_generate_silver();
  const eng::AssetIndex silver = eng::asset_get_index("spr_MineableBlockSilver");
  eng::each<obj_MineableBlock>([&](obj_MineableBlock& r) {
    if (r.sprite_index != silver) {
      EXPECT_EQ(r.goldGive, 0);
      return;
    }
    EXPECT_GE(r.goldGive, 20);
    EXPECT_LE(r.goldGive, 35);
    // The random yield is rounded, so it must be a whole number.
    EXPECT_EQ(r.goldGive, eng::round(r.goldGive));
  });
  EXPECT_EQ(silver_rocks(), 1);
}

TEST_F(BiomeTest, EveryBiomePlaysTheGrasslandAmbienceFromOneList) {
  start_room(play_room());
  const auto& ambience = *eng::first<obj_AmbientMusicController>();
  EXPECT_EQ(ambience.ambTrackDay, sound_asset("sfx_AmbientGrassLandLoopTrack"));
  EXPECT_EQ(ambience.ambTrackNight, ambience.ambTrackDay);
  EXPECT_EQ(ambience.amblistNight, ambience.amblistDay);
  // The search gives -1 for a sound that is not in the list, so 0 or more means it is there.
  EXPECT_GE(
      eng::ds_list_find_index(ambience.amblistDay, sound_asset("sfx_AmbientGrassLandVoice001")), 0);
}

TEST_F(BiomeTest, BiomeChoosesTheGroundTileSet) {
  start_room(play_room());
  obj_Controller& c = *eng::first<obj_Controller>();
  EXPECT_EQ(c.tileset, eng::asset_get_index("bgd_EnvironmentTiles"));
  // Each entry differs from the tile set before it, so a call that did nothing would fail. 2.9 is
  // cut to 2, sand, and not rounded to 3.
  const std::pair<double, const char*> cases[] = {{1, "bgd_SnowTiles"},
                                                  {2.9, "bgd_SandTiles"},
                                                  {3, "bgd_SpaceshipTiles"},
                                                  {0, "bgd_EnvironmentTiles"}};
  for (auto [biome, tiles] : cases) {
    scr_set_biome(c, biome);
    EXPECT_EQ(c.tileset, eng::asset_get_index(tiles)) << biome;
  }
  scr_set_biome(c, 4);  // no such biome: the tile set stays
  EXPECT_EQ(c.tileset, eng::asset_get_index("bgd_EnvironmentTiles"));
}

}  // namespace
}  // namespace game
