// The fog of war in a save: each cell's opacity through a save and a load, into a fresh room and
// into the running one, and the check that refuses a grid text the load could not use.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ds.h"
#include "engine/tiles.h"
#include "render/fog_of_war.h"
#include "save/fixed_records.h"
#include "save/grid_text_test_support.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

class FogRecordTest : public SaveRecordTest {
 protected:
  static eng::IniFile save_fog() {
    eng::IniFile f;
    save::fog_record().write(f);
    return f;
  }
  static void load_fog(const eng::IniFile& f) { save::fog_record().read(f); }
  static std::vector<std::string> check_fog(const eng::IniFile& f) {
    save::Problems p;
    save::fog_record().check(f, p);
    return p.found;
  }
  /// The fog tile on cell (i, j), or -1 where it has been cleared.
  static eng::TileId fog_tile(int i, int j) {
    return eng::tile_layer_find(fog.FOW_Depth, i * fog.FOW_TSize, j * fog.FOW_TSize);
  }
  /// The alpha of cell (i, j)'s fog tile; -1 when it has none.
  static double alpha(int i, int j) {
    const eng::TileId t = fog_tile(i, j);
    return t < 0 ? -1 : eng::tile_get_alpha(t);
  }
  /// Clears a cell as the fog does: its tile goes and its table entry with it.
  static void clear_cell(int i, int j) {
    eng::tile_delete(fog.FOW[i][j]);
    fog.FOW[i][j] = eng::noone;
  }
};

TEST_F(FogRecordTest, EachCellsOpacityComesBackInAFreshRoom) {
  start_room(play_room());
  ASSERT_EQ(fog.FOW_AreaW, 64);
  eng::tile_set_alpha(fog_tile(1, 0), 0.4);
  eng::tile_set_alpha(fog_tile(2, 3), 0.7071067811865476);
  eng::tile_set_alpha(fog_tile(3, 0), 0);
  clear_cell(63, 63);
  const eng::IniFile first = save_fog();

  fresh();
  start_room(play_room());
  load_fog(first);
  EXPECT_EQ(alpha(0, 0), 1) << "never seen";
  EXPECT_EQ(alpha(1, 0), 0.4) << "partly seen";
  EXPECT_EQ(alpha(2, 3), 0.7071067811865476);
  EXPECT_EQ(alpha(3, 0), 0);
  EXPECT_EQ(alpha(63, 63), 0) << "a cleared cell's new tile is invisible";
  EXPECT_EQ(eng::tile_get_ids_at_depth(fog.FOW_Depth).size(), 64u * 64u) << "none laid or taken";
  EXPECT_EQ(dump(save_fog(), "fow"), dump(first, "fow"));
}

TEST_F(FogRecordTest, WhatTheCommanderSawOfAMissionMapStaysSeen) {
  ASSERT_TRUE(start_room("rm_P01M01"));
  step(10);
  const eng::IniFile first = save_fog();
  int thinned = 0;
  for (eng::TileId t : eng::tile_get_ids_at_depth(fog.FOW_Depth))
    thinned += eng::tile_get_alpha(t) < 1 ? 1 : 0;
  ASSERT_GT(thinned, 0) << "he has thinned the fog round him";
  fresh();
  ASSERT_TRUE(start_room("rm_P01M01"));
  load_fog(first);
  EXPECT_EQ(dump(save_fog(), "fow"), dump(first, "fow"));
}

TEST_F(FogRecordTest, InTheRunningRoomOnlyTheTilesStillThereTakeTheSavedOpacity) {
  start_room(play_room());
  eng::tile_set_alpha(fog_tile(5, 5), 0);
  const eng::IniFile file = save_fog();  // (4, 4) fogged, (5, 5) clear
  clear_cell(4, 4);
  eng::tile_set_alpha(fog_tile(5, 5), 1);
  load_fog(file);
  EXPECT_EQ(fog_tile(4, 4), -1) << "a cleared cell stays clear whatever the file holds";
  EXPECT_EQ(alpha(5, 5), 0) << "a cell the file holds clear turns invisible";
  EXPECT_EQ(alpha(6, 6), 1);
}

TEST_F(FogRecordTest, TheGridHasACellForEveryWholeFogCell) {
  start_room(play_room(), 1000, 1000);  // 31.25 cells a side: the fog lays 31
  const eng::IniFile file = save_fog();
  const eng::DsId g = eng::ds_grid_create(0, 0);
  ASSERT_TRUE(eng::ds_grid_read(g, file.read_string("fow", "fow", "")));
  EXPECT_EQ(eng::ds_grid_width(g), fog.FOW_AreaW);
  EXPECT_EQ(eng::ds_grid_height(g), fog.FOW_AreaH);
  EXPECT_EQ(eng::ds_grid_width(g), 31);
  EXPECT_EQ(eng::ds_grid_get(g, 30, 30).real(), 1);
  eng::ds_grid_destroy(g);
  EXPECT_TRUE(check_fog(file).empty());
}

TEST_F(FogRecordTest, AMissingFogClearsEveryTile) {
  start_room(play_room());
  eng::IniFile file = save_fog();
  file.section_delete("fow");
  EXPECT_TRUE(check_fog(file).empty()) << "a missing key is no damage";
  load_fog(file);
  double most = 0;
  for (eng::TileId t : eng::tile_get_ids_at_depth(fog.FOW_Depth))
    most = std::max(most, eng::tile_get_alpha(t));
  EXPECT_EQ(most, 0);
  EXPECT_EQ(eng::tile_get_ids_at_depth(fog.FOW_Depth).size(), 64u * 64u);
}

TEST_F(FogRecordTest, TheCheckRefusesAGridTextTheLoadCouldNotUse) {
  start_room(play_room());  // 64 x 64 cells
  const eng::IniFile good = save_fog();
  EXPECT_TRUE(check_fog(good).empty());
  const std::string cases[] = {
      "",
      "G1,64,64,1,",
      "G1,64,64,junk",
      grid_text(64, 63, 1),
      grid_text(65, 64, 1),
      grid_text(64, 65, 1),
      grid_text(64, 64, 1, 2, 2, eng::Value("dark")),
      grid_text(64, 64, 1, 63, 63, INFINITY),
  };
  for (const std::string& text : cases) {
    eng::IniFile damaged = good;
    damaged.write_string("fow", "fow", text);
    EXPECT_EQ(check_fog(damaged).size(), 1u) << text.substr(0, 40);
    load_fog(damaged);  // should a load go ahead all the same, it changes only tiles there
  }
}

}  // namespace
}  // namespace game::test
