// The fog of war: the tiles and the sight grid a play room gets, the scans that thin the fog round
// a revealer, and the line of sight through the grid.
#include "render/fog_of_war.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/game_test_support.h"

namespace game::test {
namespace {

using Cell = std::pair<int, int>;

class FogOfWarTest : public GameTest {
 protected:
  static eng::DsId grid() { return eng::first<obj_FoWController>()->fowGrid; }
  /// The alpha of the cell's fog tile; -1 once the tile is gone.
  static double alpha(int i, int j) {
    const eng::TileId t = fog.FOW[i][j];
    return eng::tile_exists(t) ? eng::tile_get_alpha(t) : -1;
  }
  /// A sight blocker standing on the cell.
  static eng::InstanceId blocker(int i, int j) {
    return eng::instance_create(i * 32.0 + 8, j * 32.0 + 8,
                                eng::objects().find("obj_FoWWallParent"));
  }
  /// A revealer of the given radius scanning once from the middle of cell (i, j).
  static FowRevealer scan_from(int i, int j, double radius = 12) {
    FowRevealer r;
    scr_FOW_Init_Instance(r, radius, i * 32.0 + 16, j * 32.0 + 16, 1);
    scr_FOW_Update(r, i * 32.0 + 16, j * 32.0 + 16);
    return r;
  }
};

TEST_F(FogOfWarTest, APlayRoomIsCoveredByOneFogTilePerWholeCellOverAnOpenSightGrid) {
  struct Case {
    double w, h;
    int columns, rows;
  };
  for (const Case& c : {Case{4096, 2048, 128, 64}, Case{1000, 530, 31, 16}}) {
    fresh();
    start_room(play_room(), c.w, c.h);
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    EXPECT_EQ(fog.FOW_Depth, -1000);
    EXPECT_EQ(fog.FOW_TSize, 32);
    EXPECT_EQ(fog.FOW_AreaW, c.columns);
    EXPECT_EQ(fog.FOW_AreaH, c.rows);
    EXPECT_EQ(fog.FOW_Light, 0);
    EXPECT_EQ(fog.FOW_Alpha, 1);
    ASSERT_EQ(static_cast<int>(fog.FOW.size()), c.columns);
    EXPECT_EQ(eng::tile_get_ids_at_depth(-1000).size(), static_cast<size_t>(c.columns * c.rows));
    const eng::AssetIndex picture = eng::assets().find(eng::AssetKind::Background, "bck_FOW_Tile");
    int wrong = 0;
    for (int i = 0; i < c.columns; ++i) {
      ASSERT_EQ(static_cast<int>(fog.FOW[i].size()), c.rows);
      for (int j = 0; j < c.rows; ++j) {
        const eng::TileId t = fog.FOW[i][j];
        wrong += eng::tile_layer_find(-1000, i * 32, j * 32) != t || eng::tile_get_alpha(t) != 1 ||
                 eng::tile_get_background(t) != picture || eng::tile_get_left(t) != 4 ||
                 eng::tile_get_top(t) != 4 || eng::tile_get_width(t) != 32 ||
                 eng::tile_get_height(t) != 32 || eng::tile_get_x(t) != i * 32 ||
                 eng::tile_get_y(t) != j * 32;
      }
    }
    EXPECT_EQ(wrong, 0);
    // The strip narrower than a cell at the right and bottom has no fog.
    EXPECT_EQ(eng::tile_layer_find(-1000, c.columns * 32 + 1, 10), -1);
    EXPECT_EQ(eng::tile_layer_find(-1000, 10, c.rows * 32 + 1), -1);
    ASSERT_EQ(eng::ds_grid_width(grid()), c.columns);
    ASSERT_EQ(eng::ds_grid_height(grid()), c.rows);
    EXPECT_EQ(eng::ds_grid_get_min(grid(), 0, 0, c.columns - 1, c.rows - 1), -1);
    EXPECT_EQ(eng::ds_grid_get_max(grid(), 0, 0, c.columns - 1, c.rows - 1), -1);
  }
}

TEST_F(FogOfWarTest, LeavingTheRoomFreesTheSightGrid) {
  start_room(play_room());
  const eng::DsId g = grid();
  ASSERT_TRUE(eng::ds_exists(g, eng::ds_type_grid));
  eng::RoomData next;
  next.name = "rm_NoFog";
  next.width = 640;
  next.height = 480;
  eng::room_goto(eng::room_add(std::move(next)));
  ASSERT_TRUE(eng::room_change_now());
  EXPECT_FALSE(eng::ds_exists(g, eng::ds_type_grid));
}

// A 64 x 64-cell room, the revealer in cell (20, 20) with radius 12: open ground, and sight
// blockers standing or gone.
TEST_F(FogOfWarTest, AScanThinsWhatTheRevealerSeesByItsDistanceCubed) {
  struct Case {
    const char* what;
    std::vector<Cell> standing, gone;
    std::vector<std::pair<Cell, double>> expect;
  };
  auto cubed = [](double d) { return d * d * d; };
  const std::vector<Case> cases = {
      {"open ground",
       {},
       {},
       {{{20, 20}, 0},
        {{26, 20}, 0.125},
        {{20, 14}, 0.125},
        {{28, 28}, cubed(std::hypot(8, 8) / 12)},
        {{32, 20}, 1},
        {{8, 20}, 1},
        {{29, 29}, 1}}},
      {"a blocker between",
       {{23, 20}},
       {},
       {{{26, 20}, 1}, {{23, 20}, cubed(3.0 / 12)}, {{22, 20}, cubed(2.0 / 12)}}},
      {"a blocker beside the revealer",
       {{21, 20}},
       {},
       {{{21, 20}, cubed(1.0 / 12)}, {{22, 20}, 1}}},
      {"a blocker gone", {}, {{23, 20}}, {{{26, 20}, 0.125}, {{23, 20}, cubed(3.0 / 12)}}},
  };
  for (const Case& c : cases) {
    fresh();
    start_room(play_room(), 2048, 2048);
    SCOPED_TRACE(c.what);
    for (auto [i, j] : c.standing) blocker(i, j);
    for (auto [i, j] : c.gone) eng::instance_destroy(blocker(i, j));
    scan_from(20, 20);
    for (auto [cell, a] : c.expect)
      EXPECT_NEAR(alpha(cell.first, cell.second), a, 1e-9) << cell.first << ", " << cell.second;
  }
}

TEST_F(FogOfWarTest, AScanOnlyEverThinsAndTheNextScanDeletesClearTiles) {
  start_room(play_room(), 2048, 2048);
  eng::tile_set_alpha(fog.FOW[26][20], 0.05);
  FowRevealer r = scan_from(20, 20);
  EXPECT_NEAR(alpha(26, 20), 0.05, 1e-9) << "thinner than its distance: kept";
  EXPECT_EQ(alpha(20, 20), 0) << "cleared, still there";

  // Still in the same cell: nothing is scanned.
  eng::tile_set_alpha(fog.FOW[22][20], 0.9);
  scr_FOW_Update(r, 20 * 32 + 30, 20 * 32 + 1);
  EXPECT_NEAR(alpha(22, 20), 0.9, 1e-9);

  // One cell on: the cleared tile goes.
  const eng::TileId cleared = fog.FOW[20][20];
  scr_FOW_Update(r, 21 * 32, 20 * 32);
  EXPECT_EQ(fog.FOW[20][20], eng::noone);
  EXPECT_FALSE(eng::tile_exists(cleared));
  EXPECT_EQ(eng::tile_layer_find(-1000, 20 * 32, 20 * 32), -1);
  EXPECT_EQ(alpha(21, 20), 0) << "the new cell cleared, kept till the next scan";
  // A tile deleted behind the fog's back is passed over.
  eng::tile_delete(fog.FOW[21][21]);
  scr_FOW_Update(r, 22 * 32, 20 * 32);
  EXPECT_EQ(alpha(21, 21), -1);
  EXPECT_EQ(alpha(21, 20), -1) << "the scan went on past it";
}

TEST_F(FogOfWarTest, TheFirstUpdateScansUnlessTheSeedIsTheRevealersCell) {
  start_room(play_room(), 2048, 2048);
  FowRevealer at_origin;
  scr_FOW_Init_Instance(at_origin, 12, 0, 0, 1);
  scr_FOW_Update(at_origin, 0, 0);
  EXPECT_EQ(alpha(0, 0), 1) << "pixel (0, 0) is cell (0, 0): no scan";
  FowRevealer seeded;
  scr_FOW_Init_Instance(seeded, 12, 40, 40, 1);
  scr_FOW_Update(seeded, 40, 40);
  EXPECT_EQ(alpha(1, 1), 0);
  EXPECT_EQ(seeded.FOW_Xprev, 1);
  EXPECT_EQ(seeded.FOW_Yprev, 1);
}

TEST_F(FogOfWarTest, AtTheRoomsEdgesTheWindowIsClamped) {
  start_room(play_room(), 2048, 2048);
  scan_from(0, 0);
  scan_from(63, 63);
  scan_from(63, 0);
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(6, 0), 0.125);
  EXPECT_EQ(alpha(0, 11), std::pow(11.0 / 12, 3));
  EXPECT_EQ(alpha(63, 63), 0);
  EXPECT_EQ(alpha(57, 63), 0.125);
  EXPECT_EQ(alpha(63, 6), 0.125);
  EXPECT_EQ(alpha(32, 32), 1);
  // Far off the map nothing is scanned.
  FowRevealer off;
  scr_FOW_Init_Instance(off, 12, 0, 0, 1);
  scr_FOW_Update(off, -5000, 1e12);
  EXPECT_EQ(alpha(0, 63), 1);
}

TEST_F(FogOfWarTest, InLightModeTheFogClosesAgainBehindTheRevealer) {
  start_room(play_room(), 2048, 2048);
  fog.FOW_Light = 1;
  FowRevealer r = scan_from(20, 20);
  EXPECT_EQ(alpha(20, 20), 0);
  EXPECT_NEAR(alpha(18, 20), std::pow(2.0 / 12, 3), 1e-9);
  scr_FOW_Update(r, 30 * 32, 20 * 32);
  EXPECT_EQ(alpha(18, 20), 1) << "twelve cells off: fogged again";
  EXPECT_NEAR(alpha(20, 20), std::pow(10.0 / 12, 3), 1e-9) << "kept, at its new distance";
  EXPECT_EQ(alpha(30, 20), 0);
  EXPECT_NEAR(alpha(16, 20), std::pow(4.0 / 12, 3), 1e-9)
      << "left of the window (the circle's square and a cell round it): as the first scan left it";
  eng::tile_set_alpha(fog.FOW[16][20], 0.5);
  eng::tile_set_alpha(fog.FOW[17][20], 0.5);
  scr_FOW_Update(r, 30 * 32, 21 * 32);
  EXPECT_EQ(alpha(16, 20), 0.5) << "outside the window";
  EXPECT_EQ(alpha(17, 20), 1);

  // At the left edge the window is shifted, not cut: it still spans 26 columns.
  eng::tile_set_alpha(fog.FOW[25][0], 0.5);
  eng::tile_set_alpha(fog.FOW[26][0], 0.5);
  scan_from(0, 0);
  EXPECT_EQ(alpha(25, 0), 1);
  EXPECT_EQ(alpha(26, 0), 0.5);
}

TEST_F(FogOfWarTest, TheFogIsLaidAtTheDepthSizeAndAlphaItIsGiven) {
  start_room({}, 650, 480, "rm_NoFog");
  scr_FOW_Init(-500, 64, 650, 480, 0, 0.5);
  EXPECT_EQ(fog.FOW_AreaW, 10);
  EXPECT_EQ(fog.FOW_AreaH, 7);
  const std::vector<eng::TileId> laid = eng::tile_get_ids_at_depth(-500);
  ASSERT_EQ(laid.size(), 70u);
  for (eng::TileId t : laid) EXPECT_EQ(eng::tile_get_alpha(t), 0.5);
  EXPECT_EQ(eng::tile_layer_find(-500, 9 * 64, 6 * 64), fog.FOW[9][6]);
  EXPECT_EQ(eng::tile_get_width(fog.FOW[9][6]), 64);

  // Sizes that make no cells lay nothing.
  for (auto [size, w, h] : {std::tuple{0.0, 650.0, 480.0},
                            {-32.0, 650.0, 480.0},
                            {32.0, -650.0, 480.0},
                            {32.0, std::nan(""), 480.0}}) {
    scr_FOW_Init(-600, size, w, h, 0, 1);
    EXPECT_EQ(fog.FOW_AreaW * fog.FOW_AreaH, 0) << size << " " << w;
    EXPECT_TRUE(fog.FOW.empty() || fog.FOW[0].empty());
  }
  EXPECT_TRUE(eng::tile_get_ids_at_depth(-600).empty());
}

TEST_F(FogOfWarTest, WithoutAFogControllerAnUpdateDoesNothing) {
  start_room({}, 640, 480, "rm_NoFog");
  FowRevealer r;
  scr_FOW_Init_Instance(r, 12, 100, 100, 1);
  scr_FOW_Update(r, 100, 100);
  EXPECT_EQ(scr_FOW_Bresenhams(0, 0, 4, 2, 32), 0);
  EXPECT_TRUE(eng::tile_get_ids_at_depth(-1000).empty());
}

// The commander walks the first mission's road by the keys of a player's replay: the cells he
// passed are clear, and the fog stays whole far from every unit that reveals it.
TEST_F(FogOfWarTest, TheCommandersWalkThroughTheFirstMissionLiftsTheFogAlongHisWay) {
  show_briefing();  // the replay dismisses the briefing, as the program shows it
  ASSERT_TRUE(start_room("rm_P01M01"));
  ASSERT_EQ(eng::replay_open(eng::default_data_dir() + "/replays/first_mission_victory.txt"), "");
  const eng::Instance* commander =
      eng::find_instance(eng::instance_find(eng::objects().find("obj_Player"), 0));
  ASSERT_NE(commander, nullptr);
  struct Seen {
    double x, y, radius;
  };
  std::vector<Seen> revealers;  // every revealer's place and radius, each step
  std::set<Cell> walked, scanned;
  for (int s = 0; s < 620; ++s) {
    step();
    const Cell here{static_cast<int>(commander->x / 32), static_cast<int>(commander->y / 32)};
    walked.insert(here);
    // Until his first scan on the move his last cell holds the pixel seed of his room start.
    const auto* seen = dynamic_cast<const FowRevealer*>(commander);
    if (seen && Cell(seen->FOW_Xprev, seen->FOW_Yprev) == here) scanned.insert(here);
    for (const eng::Instance* o : eng::collect(eng::all))
      if (const auto* r = dynamic_cast<const FowRevealer*>(o))
        revealers.push_back({o->x / 32, o->y / 32, std::max(18.0, r->FOW_Radius)});
  }
  const auto [first, last] = std::minmax_element(walked.begin(), walked.end(),
                                                 [](Cell a, Cell b) { return a.first < b.first; });
  ASSERT_GT(last->first - first->first, 15) << "he walked across the map";
  EXPECT_GT(scanned.size(), 10u);
  for (auto [i, j] : scanned) EXPECT_LE(alpha(i, j), 0) << "scanned from " << i << ", " << j;
  for (auto [i, j] : walked) EXPECT_LT(alpha(i, j), 0.02) << "walked through " << i << ", " << j;
  int far = 0;
  for (int i = 0; i < fog.FOW_AreaW; ++i) {
    for (int j = 0; j < fog.FOW_AreaH; ++j) {
      if (std::any_of(revealers.begin(), revealers.end(),
                      [&](const Seen& r) { return std::hypot(i - r.x, j - r.y) <= r.radius + 2; }))
        continue;
      ++far;
      EXPECT_EQ(alpha(i, j), 1) << "far from every revealer: " << i << ", " << j;
    }
  }
  EXPECT_GT(far, 500);
}

// Which cells a line tests: each cell of the room's corner is made the only blocker in turn.
TEST_F(FogOfWarTest, TheLineOfSightTestsTheCellsNearestTheLineRoundedTowardsItsEnd) {
  start_room(play_room(), 2048, 2048);
  struct Case {
    double x1, y1, x2, y2;
    std::set<Cell> tested;
  };
  const std::vector<Case> cases = {
      {0, 0, 4, 2, {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {4, 2, 0, 0, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
      {0, 0, 1, 3, {{0, 1}, {1, 2}, {1, 3}}},
      {0, 0, 3, 3, {{1, 1}, {2, 2}, {3, 3}}},
      {5, 1, 2, 1, {{4, 1}, {3, 1}, {2, 1}}},
      {1, 2, 0, 0, {{0, 1}, {0, 0}}},
      {3, 3, 3, 3, {}},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 7; ++i) {
      for (int j = 0; j < 5; ++j) {
        eng::ds_grid_clear(grid(), -1);
        eng::ds_grid_set(grid(), i, j, 1);
        EXPECT_EQ(scr_FOW_Bresenhams(c.x1, c.y1, c.x2, c.y2, 32), c.tested.count({i, j}) ? 1 : 0)
            << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << "), blocker " << i
            << ", " << j;
      }
    }
  }
  // Only 1 blocks; an end point that is no whole cell, or far off the map, still ends the walk.
  eng::ds_grid_clear(grid(), 0);
  eng::ds_grid_set(grid(), 2, 1, 2);
  EXPECT_EQ(scr_FOW_Bresenhams(0, 0, 4, 2, 32), 0);
  EXPECT_EQ(scr_FOW_Bresenhams(0, 0, 2.5, 0.5, 32), 0);
  EXPECT_EQ(scr_FOW_Bresenhams(0, 0, 1e15, -1e15, 32), 0);
}

}  // namespace
}  // namespace game::test
