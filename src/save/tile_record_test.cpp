// The ground tiles in a save: the two layers cell by cell through a save and a load, the tile
// codes, and the check that refuses grid texts the load could not lay.
#include "save/tile_record.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "enemy_command/deep_dwellers.h"
#include "engine/assets.h"
#include "engine/runtime.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/tiles.h"
#include "game/layer_depths.h"
#include "save/fixed_records.h"
#include "save/grid_text_test_support.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

constexpr double kFloor = kPathLayerDepth;  // the file's "floor"
constexpr double kDirt = kFloorLayerDepth;  // the file's "dirt"

// Each test lays tiles in a running room, saves them to an in-memory file, usually loads that into
// another room, and compares what the layers show at chosen points.
class TileRecordTest : public SaveRecordTest {
 protected:
  // At 256 pixels the added picture has 8 columns, where the manifest set used here has 4. A code
  // depends on the column count, so a codec that assumed one fixed width would fail on one of the
  // two.
  void SetUp() override {
    SaveRecordTest::SetUp();
    // A picture of eight squares a row, beside the manifest's tile sets of four.
    eng::assets().add_background({"bgd_TestWide", 256, 256, 32, 32, "tiles"});
  }
  static eng::AssetIndex ground() { return eng::asset_get_index("bgd_EnvironmentTiles"); }
  static eng::AssetIndex wide() { return eng::asset_get_index("bgd_TestWide"); }

  // Writes the tile record alone, so the file names no map. The checks on such a file expect grids
  // of the running room's size.
  static eng::IniFile save_tiles() {
    eng::IniFile f;
    save::tile_record().write(f);
    return f;
  }
  // Clears and lays tiles in whatever room is running, with the grid size taken from that room.
  static void load_tiles(const eng::IniFile& f) { save::tile_record().read(f); }
  static std::vector<std::string> check_tiles(const eng::IniFile& f) {
    save::Problems p;
    save::tile_record().check(f, p);
    return p.found;
  }

  /// What the layer shows at a point: background, left, top, width, height; empty for no tile.
  static std::vector<double> shown(double depth, double x, double y) {
    // The lookup is by a covered point, not by the tile's own corner, so the result doesn't tell
    // where the tile starts. Tests that care about the place ask for the tile's x and y as well.
    const eng::TileId t = eng::tile_layer_find(depth, x, y);
    if (t < 0) return {};
    return {static_cast<double>(eng::tile_get_background(t)), eng::tile_get_left(t),
            eng::tile_get_top(t), eng::tile_get_width(t), eng::tile_get_height(t)};
  }
  // The expected size is fixed at 32 x 32 because decoding lays tiles of that size, whatever size
  // the saved tile had.
  static std::vector<double> square(eng::AssetIndex bg, double left, double top) {
    return {static_cast<double>(bg), left, top, 32, 32};
  }
  /// A fresh program in a fresh play room of the same size.
  void fresh_room(double w = 2048, double h = 2048) {
    // The size must match the saved room's, since the reader measures its grids by the running
    // room. The default 2048 gives 2048 / 32 = 64 cells a side.
    fresh();
    start_room(play_room(), w, h);
  }
};

TEST_F(TileRecordTest, BothLayersComeBackCellByCellInAFreshRoom) {
  start_room(play_room());
  eng::tile_add(wide(), 96, 64, 32, 32, 160, 320, kFloor);  // code 19
  eng::tile_add(ground(), 0, 0, 32, 32, 0, 0, kDirt);
  // 2016 is 63 x 32, the start of cell 63 of 0 to 63, so a loop that stopped one cell early would
  // lose this tile.
  eng::tile_add(ground(), 96, 224, 32, 32, 2016, 2016, kDirt);  // the last square, the last cell
  eng::tile_add(ground(), 32, 32, 32, 32, 160, 320, kDirt);     // under the floor tile
  const eng::IniFile first = save_tiles();

  fresh_room();
  load_tiles(first);
  EXPECT_EQ(shown(kFloor, 160, 320), square(wide(), 96, 64));
  EXPECT_EQ(shown(kDirt, 160, 320), square(ground(), 32, 32));
  EXPECT_EQ(shown(kDirt, 0, 0), square(ground(), 0, 0));
  EXPECT_EQ(shown(kDirt, 2016, 2016), square(ground(), 96, 224));
  EXPECT_EQ(shown(kFloor, 0, 0), std::vector<double>{}) << "a cell without a tile stays bare";
  // The points above sample just a few cells; the counts catch a stray tile laid anywhere else.
  EXPECT_EQ(eng::tile_get_ids_at_depth(kFloor).size(), 1u);
  EXPECT_EQ(eng::tile_get_ids_at_depth(kDirt).size(), 3u);
  // Saving the loaded room again must give the same section, which compares all four grids cell by
  // cell.
  EXPECT_EQ(dump(save_tiles(), "tiles"), dump(first, "tiles"));
}

TEST_F(TileRecordTest, AMissionMapsGroundComesBackWhole) {
  ASSERT_TRUE(start_room("rm_P01M01"));
  step(10);
  // A tile that covers several cell corners comes back as several tiles, so equal counts also need
  // the map's tiles to cover one corner each.
  const std::size_t floor = eng::tile_get_ids_at_depth(kFloor).size();
  const std::size_t dirt = eng::tile_get_ids_at_depth(kDirt).size();
  ASSERT_GT(dirt, 0u) << "the map lays its ground";
  const eng::IniFile first = save_tiles();
  fresh();
  ASSERT_TRUE(start_room("rm_P01M01"));
  // The restarted map has already laid its own ground. The reader must clear that first, or the
  // tiles would pile up and the counts would be too high.
  load_tiles(first);
  EXPECT_EQ(eng::tile_get_ids_at_depth(kFloor).size(), floor);
  EXPECT_EQ(eng::tile_get_ids_at_depth(kDirt).size(), dirt);
  EXPECT_EQ(dump(save_tiles(), "tiles"), dump(first, "tiles"));
}

TEST_F(TileRecordTest, TheFileHoldsEachLayersCodesAndBackgroundsByCell) {
  start_room(play_room());
  eng::tile_add(wide(), 96, 64, 32, 32, 160, 320, kFloor);
  eng::tile_add(ground(), 32, 0, 32, 32, 0, 0, kDirt);
  const eng::IniFile file = save_tiles();
  // Decodes the text with the engine's own grid reader instead of the record's, so the stored
  // format is tested apart from the load. The grid starts at 0 x 0 and takes its size from the
  // text.
  const auto cell = [&](const char* key, int i, int j) {
    const eng::DsId g = eng::ds_grid_create(0, 0);
    eng::ds_grid_read(g, file.read_string("tiles", key, ""));
    const eng::Value v = eng::ds_grid_get(g, i, j);
    EXPECT_EQ(eng::ds_grid_width(g), 64);
    EXPECT_EQ(eng::ds_grid_height(g), 64);
    eng::ds_grid_destroy(g);
    return v.real();
  };
  // The tile at (160, 320) falls in cell (160 / 32, 320 / 32) = (5, 10), and its code is 96 / 32 +
  // (64 / 32) x 8 = 19.
  EXPECT_EQ(cell("floor", 5, 10), 19);
  EXPECT_EQ(cell("floorBgd", 5, 10), wide());
  EXPECT_EQ(cell("dirt", 5, 10), -1) << "no tile";
  // Background 0 is the fill value and also a possible index, so a bare cell is known by its code
  // of -1, not by its background.
  EXPECT_EQ(cell("dirtBgd", 5, 10), 0);
  EXPECT_EQ(cell("dirt", 0, 0), 1);
  EXPECT_EQ(cell("dirtBgd", 0, 0), ground());
  EXPECT_EQ(cell("floor", 0, 0), -1);
}

TEST_F(TileRecordTest, ATileCodeCountsSquaresRowByRowAndKeepsAFractionAcross) {
  start_room(play_room());
  struct Case {
    bool wide;
    double left, top;
    double code;
    double back_left, back_top;
  };
  // With 4 columns, (40, 64) encodes to 1.25 + 2 x 4 = 9.25; decoding gives 1.25 x 32 = 40 across
  // and row floor(9.25 / 4) = 2, so 64 down. (0, 48) encodes to 1.5 x 4 = 6, which reads back as
  // column 2 of row 1, or (64, 32).
  const Case cases[] = {
      {true, 96, 64, 19, 96, 64},     // 3 + 2 rows of 8
      {false, 0, 0, 0, 0, 0},         // the top-left square
      {false, 96, 224, 31, 96, 224},  // the last of 4 x 8
      {false, 40, 64, 9.25, 40, 64},  // off the grid across: the fraction comes back
      {false, 0, 48, 6, 64, 32},      // off the grid down: decoding takes the row whole
  };
  for (const Case& c : cases) {
    const eng::AssetIndex bg = c.wide ? wide() : ground();
    const eng::TileId t = eng::tile_add(bg, c.left, c.top, 32, 32, 0, 0, kDirt);
    // Exact comparison works here because dividing these whole pixel values by 32 leaves fractions
    // that a double holds exactly.
    EXPECT_EQ(save::scr_tile_encode(t), c.code) << c.left << ", " << c.top;
    const eng::TileId back = save::scr_add_tile_decode(bg, 64, 96, kFloor, c.code);
    EXPECT_EQ(eng::tile_get_left(back), c.back_left) << c.code;
    EXPECT_EQ(eng::tile_get_top(back), c.back_top) << c.code;
    EXPECT_EQ(eng::tile_get_x(back), 64);
    EXPECT_EQ(eng::tile_get_y(back), 96);
    EXPECT_EQ(eng::tile_get_depth(back), kFloor);
    eng::tile_delete(t);
    eng::tile_delete(back);
  }
  EXPECT_EQ(save::scr_tile_encode(-1), -1) << "no tile";
  // Code 3 is a valid number, so the refusal must come from the background.
  EXPECT_EQ(save::scr_add_tile_decode(-1, 0, 0, kFloor, 3), -1) << "no background";
  // A code that is not finite is turned away before any column or row is worked out from it.
  EXPECT_EQ(save::scr_add_tile_decode(ground(), 0, 0, kFloor, NAN), -1);
}

TEST_F(TileRecordTest, AFractionalCodeComesBackThroughTheFile) {
  start_room(play_room());
  // The code 9.25 has to survive being written as text, which the direct round trip of the
  // previous test does not cover.
  eng::tile_add(ground(), 40, 64, 32, 32, 96, 96, kFloor);
  const eng::IniFile first = save_tiles();
  fresh_room();
  load_tiles(first);
  EXPECT_EQ(shown(kFloor, 96, 96), square(ground(), 40, 64));
}

TEST_F(TileRecordTest, EveryCornerATileCoversComesBackAsOneSquareThere) {
  start_room(play_room());
  // The tile spans 320 to 384 both ways, so cells 10 and 11 each find it. All four store its
  // top-left code, 64 / 32 = 2, and therefore show the same square, not the four quarters of the
  // picture.
  eng::tile_add(ground(), 64, 0, 64, 64, 320, 320, kDirt);  // four corners
  // Spanning 40 to 72, the tile covers a single multiple of 32 each way. It is saved under cell
  // (2, 2) and comes back at (64, 64), not at (40, 40).
  eng::tile_add(ground(), 0, 32, 32, 32, 40, 40, kFloor);   // covers the corner (64, 64) only
  const eng::IniFile first = save_tiles();
  fresh_room();
  load_tiles(first);
  for (double x : {320, 352})
    for (double y : {320, 352}) EXPECT_EQ(shown(kDirt, x, y), square(ground(), 64, 0)) << x << y;
  EXPECT_EQ(eng::tile_get_ids_at_depth(kDirt).size(), 4u);
  EXPECT_EQ(shown(kFloor, 64, 64), square(ground(), 0, 32));
  EXPECT_EQ(eng::tile_get_x(eng::tile_layer_find(kFloor, 64, 64)), 64);
  EXPECT_EQ(eng::tile_get_ids_at_depth(kFloor).size(), 1u);
}

TEST_F(TileRecordTest, OfTwoTilesOnOneCornerTheNearerIsKeptAndOnlyItIsCleared) {
  start_room(play_room());
  const eng::TileId far = eng::tile_add(ground(), 0, 0, 32, 32, 32, 32, kDirt);
  // Spanning 8 to 40, this tile also covers the corner (32, 32). The save and the clearing use the
  // same lookup, so the tile that was saved is the one that gets deleted.
  const eng::TileId near = eng::tile_add(ground(), 64, 0, 32, 32, 8, 8, kDirt);
  const eng::IniFile file = save_tiles();
  load_tiles(file);  // into the running room
  EXPECT_TRUE(eng::tile_exists(far)) << "the farther tile stays";
  EXPECT_FALSE(eng::tile_exists(near));
  const std::vector<eng::TileId> now = eng::tile_get_ids_at_depth(kDirt);
  ASSERT_EQ(now.size(), 2u);
  // Picks the tile that is not the far one, so the test doesn't depend on the order in which ids
  // are listed.
  const eng::TileId laid = now[0] == far ? now[1] : now[0];
  EXPECT_NE(laid, near) << "a fresh tile, with a new id";
  EXPECT_EQ(eng::tile_get_x(laid), 32);
  EXPECT_EQ(eng::tile_get_left(laid), 64);
}

// A deep dwellers' growth notes the ground tile at the spot it last tried; the load lays the
// ground afresh, and the growth then notes the tile laid there, not the one that went.
TEST_F(TileRecordTest, TheDeepDwellersSpreadingNotesTheTileLaidAtItsSpot) {
  start_room(play_room());
  auto& growth =
      *eng::as<obj_DeepDwellerGrowth>(eng::instance_create<obj_DeepDwellerGrowth>(640, 640));
  growth.spawnX = 704;
  growth.spawnY = 672;
  growth.tile = eng::tile_add(ground(), 32, 32, 32, 32, 704, 672, kDirt);
  // The load overwrites the growth's note, so the old id is kept here to prove that its tile went.
  const eng::TileId before = growth.tile;
  // The save is taken before the load begins, and the load goes into the same room, where the
  // growth still lives. Its note is looked up again because it held a tile id, not -1.
  load_tiles(save_tiles());
  EXPECT_FALSE(eng::tile_exists(before));
  ASSERT_TRUE(eng::tile_exists(growth.tile));
  EXPECT_EQ(eng::tile_get_x(growth.tile), 704);
  EXPECT_EQ(eng::tile_get_y(growth.tile), 672);
  EXPECT_EQ(eng::tile_get_left(growth.tile), 32);
}

TEST_F(TileRecordTest, AMissingGridLeavesItsLayerBare) {
  struct Case {
    std::initializer_list<const char*> missing;
    bool floor_back, dirt_back;
  };
  // A layer needs both its codes and its backgrounds: losing either one leaves that layer bare and
  // the other layer untouched.
  const Case cases[] = {
      {{}, true, true},
      {{"floorBgd"}, false, true},
      {{"dirt"}, true, false},
      {{"dirt", "floor", "dirtBgd", "floorBgd"}, false, false},
  };
  for (const Case& c : cases) {
    fresh();
    start_room(play_room());
    eng::tile_add(ground(), 32, 0, 32, 32, 64, 64, kFloor);
    eng::tile_add(ground(), 64, 0, 32, 32, 64, 64, kDirt);
    eng::IniFile file = save_tiles();
    for (const char* key : c.missing) file.key_delete("tiles", key);
    EXPECT_TRUE(check_tiles(file).empty()) << "a missing key is no damage";
    fresh_room();
    // Cut at 96, unlike the saved tiles at 32 and 64, so a leftover tile can't pass for a loaded
    // one. Both layers are cleared even when their grids are missing.
    eng::tile_add(ground(), 96, 0, 32, 32, 64, 64, kFloor);  // the fresh room's own
    eng::tile_add(ground(), 96, 0, 32, 32, 64, 64, kDirt);
    load_tiles(file);
    EXPECT_EQ(shown(kFloor, 64, 64),
              c.floor_back ? square(ground(), 32, 0) : std::vector<double>{});
    EXPECT_EQ(shown(kDirt, 64, 64), c.dirt_back ? square(ground(), 64, 0) : std::vector<double>{});
    EXPECT_EQ(eng::tile_get_ids_at_depth(kFloor).size() + eng::tile_get_ids_at_depth(kDirt).size(),
              (c.floor_back ? 1u : 0u) + (c.dirt_back ? 1u : 0u))
        << "nothing laid on a bare layer";
  }
}

TEST_F(TileRecordTest, APartCellAtTheEdgeKeepsItsTile) {
  start_room(play_room(), 1000, 1000);  // 31.25 cells a side
  // 992 is 31 x 32, the corner of the part cell. Rounding 31.25 up gives 32 cells; rounding down
  // would stop at cell 30 and drop this tile.
  eng::tile_add(ground(), 0, 64, 32, 32, 992, 992, kDirt);
  const eng::IniFile first = save_tiles();
  EXPECT_TRUE(check_tiles(first).empty());
  fresh_room(1000, 1000);
  load_tiles(first);
  EXPECT_EQ(shown(kDirt, 992, 992), square(ground(), 0, 64));
}

TEST_F(TileRecordTest, TheCheckRefusesAGridTextTheLoadCouldNotLay) {
  start_room(play_room());  // 64 x 64 cells
  eng::tile_add(ground(), 32, 32, 32, 32, 96, 128, kFloor);  // cell (3, 4)
  const eng::IniFile good = save_tiles();
  EXPECT_TRUE(check_tiles(good).empty());
  struct Case {
    const char* key;
    std::string text;
  };
  // The saved tile has code 5 in cell (3, 4) of the floor, so the background cases aim at a cell
  // that is really checked. Code 32 gives row 32 / 4 = 8, whose top of 256 is already below the
  // picture; 31 is the last that fits. The dirt layer is bare, so its cases must be refused by the
  // grid text itself.
  const Case cases[] = {
      {"dirt", ""},
      {"dirt", "G1,64,64,1,2,"},  // cut short
      {"dirtBgd", "junk"},
      {"floor", grid_text(10, 10, -1)},  // another room's size
      {"floor", grid_text(64, 64, -1, 5, 5, eng::Value("five"))},
      {"dirtBgd", grid_text(64, 64, 0, 0, 0, NAN)},
      {"floor", grid_text(64, 64, -1, 3, 4, -2.0)},  // below the first square
      {"floor", grid_text(64, 64, -1, 3, 4, 32.0)},  // below the picture's last row
      {"floorBgd", grid_text(64, 64, 0, 3, 4, 999.0)},  // no such background
      {"floorBgd", grid_text(64, 64, 0, 3, 4, 2.5)},
      {"floorBgd", grid_text(64, 64, 0, 3, 4, 1e300)},
      {"floor", grid_text(64, 64, -1, 3, 4, 1e300)},
  };
  for (const Case& c : cases) {
    eng::IniFile damaged = good;
    damaged.write_string("tiles", c.key, c.text);
    // Exactly one problem is expected: a refused grid skips the cell check of its layer, and the
    // cell check stops at its first finding.
    EXPECT_EQ(check_tiles(damaged).size(), 1u) << c.key << " = " << c.text.substr(0, 40);
    // Nothing is compared afterwards; the step asks just that the load copes with the damaged text
    // and returns.
    load_tiles(damaged);  // should a load go ahead all the same, it lays what it can
  }
}

TEST_F(TileRecordTest, TheCheckMeasuresTheGridsByTheSavedMap) {
  eng::RoomData other;
  other.name = "rm_SmallMap";
  other.width = other.height = 1024;  // 32 x 32 cells
  // The small map is registered but not started, so the running room and the saved map differ in
  // size.
  eng::room_add(other);
  start_room(play_room());  // 64 x 64 cells
  eng::IniFile file = save_tiles();
  file.write_string("map", "name", "rm_SmallMap");
  // Two layers with two grids each make four refusals, since a 64 x 64 grid doesn't fit the 32 x
  // 32 cells of the named map.
  EXPECT_EQ(check_tiles(file).size(), 4u) << "every grid is of the running room's size";
  // Codes of -1 make each cell bare, so the zero backgrounds written next are not looked at and
  // the file passes on size alone.
  for (const char* key : {"dirt", "floor"}) file.write_string("tiles", key, grid_text(32, 32, -1));
  for (const char* key : {"dirtBgd", "floorBgd"})
    file.write_string("tiles", key, grid_text(32, 32, 0));
  EXPECT_TRUE(check_tiles(file).empty());
}

}  // namespace
}  // namespace game::test
