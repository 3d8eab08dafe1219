// Tiles: finding the tile under a point, source positions, layer changes, the room's tiles coming
// and going with it, and layers drawn among instances and particle systems by depth.
#include "engine/tiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/test_support.h"
#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/gfx.h"
#include "engine/particles.h"
#include "particles/draw_log_fixture.h"
#include "tiles/tiles_module.h"

namespace eng {
namespace {

// Tiles installed and two backgrounds to cut them from, over a plain or a drawing fixture.
template <class Base>
class TileFixture : public Base {
 protected:
  void SetUp() override {
    detail::reset_tiles();
    Base::SetUp();
    detail::install_tiles();
    BackgroundInfo env;
    env.name = "bgd_EnvironmentTiles";
    env.width = env.height = 256;
    m_env = assets().add_background(env);
    BackgroundInfo root;
    root.name = "bgd_DeepDwellerRoot";
    root.width = 64;
    root.height = 32;
    m_root = assets().add_background(root);
  }
  void TearDown() override {
    detail::reset_tiles();
    Base::TearDown();
  }
  AssetIndex m_env = -1, m_root = -1;
};

using TilesTest = TileFixture<test::EngineTest>;

// A tile covers its left and top edges, not its right and bottom ones; stacked tiles give the one
// laid last; overlapping ones the one whose centre is nearest.
TEST_F(TilesTest, FindsTheTileUnderAPoint) {
  const TileId a = tile_add(m_env, 0, 0, 32, 32, 0, 0, 300000);
  const TileId b = tile_add(m_env, 32, 0, 32, 32, 32, 32, 300000);
  const TileId under = tile_add(m_env, 64, 64, 32, 32, 96, 0, 300000);
  const TileId over = tile_add(m_env, 0, 224, 32, 32, 96, 0, 300000);
  const TileId wide = tile_add(m_env, 0, 0, 32, 32, 200, 0, 300000);
  tile_set_scale(wide, 2, 1);
  const TileId mirrored = tile_add(m_env, 0, 0, 32, 32, 400, 0, 300000);
  tile_set_scale(mirrored, -1, 1);  // covers 368..400
  const TileId left_half = tile_add(m_env, 0, 0, 32, 32, 500, 0, 300000);
  const TileId right_half = tile_add(m_env, 0, 0, 32, 32, 516, 0, 300000);
  const TileId backdrop = tile_add(m_env, 0, 0, 256, 256, -5000, -5000, 600000);
  tile_set_scale(backdrop, 40, 40);
  const TileId path = tile_add(m_root, 0, 0, 32, 32, 0, 0, 100000);

  struct Case {
    double depth, x, y;
    TileId expected;
  };
  const Case cases[] = {
      {300000, 0, 0, a},           {300000, 31.99, 31.99, a},    {300000, 32, 32, b},
      {300000, 32, 31.99, -1},     {300000, 63.99, 63.99, b},    {300000, 64, 64, -1},
      {300000, 100, 10, over},     {300000, 250, 5, wide},       {300000, 231, 5, wide},
      {300000, 264, 5, -1},        {300000, 370, 5, mirrored},   {300000, 400, 5, -1},
      {300000, 510, 5, left_half}, {300000, 530, 5, right_half}, {600000, 4000, 4000, backdrop},
      {600000, 6000, 0, -1},       {100000, 10, 10, path},       {100000, 40, 40, -1},
      {99999, 10, 10, -1},         {300000, -1, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.depth << " (" << c.x << ", " << c.y << ")");
    EXPECT_EQ(tile_layer_find(c.depth, c.x, c.y), c.expected);
  }
  EXPECT_NE(under, over);
  tile_delete(over);
  EXPECT_EQ(tile_layer_find(300000, 100, 10), under);
}

// A cell's stack grows and shrinks tile by tile, in any order, inside the room's cells and
// beyond them: each search gives the one laid last of those left, nothing once all are gone,
// and a tile laid on the emptied cell again.
TEST_F(TilesTest, StackedTilesGoOneByOne) {
  RoomData r;
  r.name = "rm_Small";
  r.width = r.height = 256;
  room_start_run(room_add(r));
  const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}};
  for (const double at : {64.0, -64.0})
    for (const auto& order : orders) {
      SCOPED_TRACE(testing::Message() << at << ": " << order[0] << order[1] << order[2]);
      std::vector<TileId> stack;
      for (int i = 0; i < 3; ++i) stack.push_back(tile_add(m_env, 0, 0, 32, 32, at, at, 5));
      std::vector<bool> left(3, true);
      for (int gone : order) {
        EXPECT_EQ(tile_layer_find(5, at + 6, at + 6), stack[left[2] ? 2 : left[1] ? 1 : 0]);
        tile_delete(stack[gone]);
        left[gone] = false;
      }
      EXPECT_EQ(tile_layer_find(5, at + 6, at + 6), -1);
      const TileId again = tile_add(m_env, 0, 0, 32, 32, at, at, 5);
      EXPECT_EQ(tile_layer_find(5, at + 6, at + 6), again);
      tile_delete(again);
    }
  EXPECT_EQ(tile_get_count(), 0);
}

// The game tells tiles apart by where they were cut from their background.
TEST_F(TilesTest, SourcePositionsAndSettings) {
  const TileId water = tile_add(m_env, 32, 0, 32, 32, 64, 96, 300000);
  EXPECT_GE(water, kFirstTileId);
  EXPECT_DOUBLE_EQ(tile_get_left(tile_layer_find(300000, 70, 100)), 32);
  EXPECT_DOUBLE_EQ(tile_get_top(water), 0);
  EXPECT_EQ(tile_get_background(water), m_env);
  EXPECT_DOUBLE_EQ(tile_get_x(water), 64);
  EXPECT_DOUBLE_EQ(tile_get_y(water), 96);
  EXPECT_DOUBLE_EQ(tile_get_width(water), 32);
  EXPECT_DOUBLE_EQ(tile_get_depth(water), 300000);
  EXPECT_DOUBLE_EQ(tile_get_alpha(water), 1);

  tile_set_region(water, 64, 224, 32, 32);
  tile_set_position(water, 0, 0);
  tile_set_alpha(water, 1.5);
  EXPECT_DOUBLE_EQ(tile_get_left(water), 64);
  EXPECT_DOUBLE_EQ(tile_get_top(water), 224);
  EXPECT_DOUBLE_EQ(tile_get_alpha(water), 1);
  EXPECT_EQ(tile_layer_find(300000, 70, 100), -1);
  EXPECT_EQ(tile_layer_find(300000, 5, 5), water);

  // Deleting twice is harmless; ids are not handed out again.
  tile_delete(water);
  tile_delete(water);
  EXPECT_FALSE(tile_exists(water));
  EXPECT_FALSE(tile_exists(-1));
  EXPECT_EQ(tile_get_background(water), -1);
  EXPECT_EQ(tile_layer_find(300000, 5, 5), -1);
  EXPECT_GT(tile_add(m_env, 0, 0, 32, 32, 0, 0, 300000), water);

  std::vector<std::string> messages;
  set_debug_sink([&](const std::string& m) { messages.push_back(m); });
  EXPECT_EQ(tile_add(999, 0, 0, 32, 32, 0, 0, 0), -1);
  EXPECT_EQ(tile_add(m_env, 0, 0, 0, 32, 0, 0, 0), -1);
  set_debug_sink(nullptr);
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(TilesTest, LayerChanges) {
  const TileId fog1 = tile_add(m_env, 0, 0, 32, 32, 0, 0, -1000);
  const TileId fog2 = tile_add(m_env, 0, 0, 32, 32, 32, 0, -1000);
  const TileId crop = tile_add(m_env, 96, 0, 32, 32, 0, 0, 300000);
  EXPECT_EQ(tile_get_ids_at_depth(-1000), (std::vector<TileId>{fog1, fog2}));
  EXPECT_EQ(tile_get_ids(), (std::vector<TileId>{crop, fog1, fog2}));

  tile_layer_hide(-1000);
  EXPECT_EQ(tile_layer_find(-1000, 1, 1), fog1) << "hidden tiles are still found";
  tile_layer_show(-1000);

  tile_layer_shift(-1000, 100, 0);
  EXPECT_EQ(tile_layer_find(-1000, 1, 1), -1);
  EXPECT_EQ(tile_layer_find(-1000, 101, 1), fog1);
  EXPECT_DOUBLE_EQ(tile_get_x(fog2), 132);

  tile_layer_compose(-1000, true);
  EXPECT_TRUE(tile_layer_composed(-1000));
  EXPECT_FALSE(tile_layer_composed(300000));
  tile_layer_compose(-1000, false);
  EXPECT_FALSE(tile_layer_composed(-1000));

  // Moving a tile to another layer lays it over that layer's tiles.
  tile_set_depth(fog1, 300000);
  EXPECT_DOUBLE_EQ(tile_get_depth(fog1), 300000);
  EXPECT_EQ(tile_layer_find(-1000, 101, 1), -1);
  EXPECT_EQ(tile_get_ids_at_depth(300000), (std::vector<TileId>{crop, fog1}));
  tile_set_depth(fog1, -1000);
  EXPECT_EQ(tile_get_ids_at_depth(-1000), (std::vector<TileId>{fog2, fog1}));

  tile_layer_depth(-1000, -2000);
  EXPECT_EQ(tile_get_ids_at_depth(-1000), std::vector<TileId>{});
  EXPECT_EQ(tile_get_ids_at_depth(-2000), (std::vector<TileId>{fog2, fog1}));
  EXPECT_DOUBLE_EQ(tile_get_depth(fog2), -2000);

  tile_layer_delete_at(-2000, 101, 1);
  EXPECT_FALSE(tile_exists(fog1));
  EXPECT_TRUE(tile_exists(fog2));
  tile_layer_compose(-2000, true);
  tile_layer_delete(-2000);
  EXPECT_FALSE(tile_exists(fog2));
  EXPECT_FALSE(tile_layer_composed(-2000)) << "the setting goes with the layer";
  EXPECT_EQ(tile_get_count(), 1);
}

// Thousands of tiles on one layer, deleted and laid again cell by cell, as the fog does.
TEST_F(TilesTest, ManyTilesStayIndexed) {
  std::vector<TileId> ids;
  for (int j = 0; j < 64; ++j)
    for (int i = 0; i < 128; ++i) ids.push_back(tile_add(m_env, 0, 0, 32, 32, i * 32, j * 32, 5));
  for (int k = 0; k < 3; ++k)
    for (std::size_t n = 0; n < ids.size(); n += 3) {
      const double x = tile_get_x(ids[n]), y = tile_get_y(ids[n]);
      tile_delete(ids[n]);
      ids[n] = tile_add(m_env, 32, 0, 32, 32, x, y, 5);
    }
  EXPECT_EQ(tile_get_count(), 128 * 64);
  EXPECT_EQ(tile_get_ids_at_depth(5).size(), ids.size());
  for (std::size_t n = 0; n < ids.size(); n += 97)
    EXPECT_EQ(tile_layer_find(5, tile_get_x(ids[n]) + 16, tile_get_y(ids[n]) + 16), ids[n]);
}

// The room's cells and the cells beyond its edges find alike: a tile across the edge, one beyond
// it, the layer shifted off the room and back, and a cell emptied while another is filled.
TEST_F(TilesTest, CellsInsideAndOutsideTheRoom) {
  RoomData r;
  r.name = "rm_Small";
  r.width = 96;
  r.height = 64;
  room_start_run(room_add(r));
  const TileId inside = tile_add(m_env, 0, 0, 32, 32, 32, 0, 5);
  const TileId edge = tile_add(m_env, 0, 0, 32, 32, 80, 48, 5);  // cell (2, 1) and three beyond
  const TileId beyond = tile_add(m_env, 0, 0, 32, 32, -40, -40, 5);
  struct Case {
    double x, y;
    TileId expected;
  };
  const auto check = [](const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
      EXPECT_EQ(tile_layer_find(5, c.x, c.y), c.expected);
    }
  };
  check({{40, 10, inside},
         {85, 50, edge},
         {100, 70, edge},
         {95, 63, edge},
         {-30, -30, beyond},
         {-1, 0, -1},
         {10, 10, -1}});

  tile_layer_shift(5, 200, 0);
  check({{240, 10, inside}, {40, 10, -1}, {170, -30, beyond}, {-30, -30, -1}});
  tile_layer_shift(5, -200, 0);
  check({{40, 10, inside}, {240, 10, -1}, {85, 50, edge}, {-30, -30, beyond}});

  tile_delete(inside);
  const TileId low = tile_add(m_env, 0, 0, 32, 32, 0, 32, 5);
  check({{40, 10, -1}, {10, 40, low}, {85, 50, edge}});
  tile_delete(edge);
  check({{85, 50, -1}, {100, 70, -1}, {10, 40, low}});
}

// Searches that alternate between layers (a unit's road, then its ground) follow layers that go
// and come back: a deleted layer finds nothing, one laid again at its depth finds its own tiles,
// a layer moved to another depth is found there only.
TEST_F(TilesTest, SearchesFollowLayersThatGoAndCome) {
  const TileId road = tile_add(m_env, 0, 0, 32, 32, 0, 0, 1000);
  const TileId ground = tile_add(m_env, 0, 0, 32, 32, 0, 0, 2000);
  const TileId water = tile_add(m_env, 0, 0, 32, 32, 0, 0, 3000);
  const auto find_each = [] {
    return std::vector<TileId>{tile_layer_find(1000, 5, 5), tile_layer_find(2000, 5, 5),
                               tile_layer_find(3000, 5, 5), tile_layer_find(4000, 5, 5)};
  };
  EXPECT_EQ(find_each(), (std::vector<TileId>{road, ground, water, -1}));

  tile_layer_delete(2000);
  EXPECT_EQ(find_each(), (std::vector<TileId>{road, -1, water, -1}));
  const TileId ground2 = tile_add(m_env, 32, 0, 32, 32, 0, 0, 2000);
  EXPECT_EQ(find_each(), (std::vector<TileId>{road, ground2, water, -1}));

  tile_layer_depth(1000, 4000);
  EXPECT_EQ(find_each(), (std::vector<TileId>{-1, ground2, water, road}));
  tile_delete(road);
  const TileId road2 = tile_add(m_env, 32, 0, 32, 32, 0, 0, 1000);
  EXPECT_EQ(find_each(), (std::vector<TileId>{road2, ground2, water, -1}));
}

// A room's tiles are laid before its instances and go with it; a tile naming no background is
// skipped with a debug line.
TEST_F(TilesTest, RoomTilesComeAndGo) {
  RoomData r;
  r.name = "rm_Tiles";
  TileLayer floor;
  floor.depth = 300000;
  TilePlacement water;
  water.background = "bgd_EnvironmentTiles";
  water.left = 32;
  water.width = water.height = 32;
  water.x = 64;
  water.y = 32;
  water.alpha = 0.5;
  TilePlacement lost = water;
  lost.background = "bgd_Missing";
  floor.tiles = {water, lost};
  r.tile_layers = {floor};
  const AssetIndex tiled = room_add(r);

  std::vector<std::string> messages;
  set_debug_sink([&](const std::string& m) { messages.push_back(m); });
  room_start_run(tiled);
  set_debug_sink(nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("bgd_Missing"), std::string::npos);
  const TileId t = tile_layer_find(300000, 64, 32);
  ASSERT_TRUE(tile_exists(t));
  EXPECT_DOUBLE_EQ(tile_get_left(t), 32);
  EXPECT_DOUBLE_EQ(tile_get_alpha(t), 0.5);

  const TileId laid = tile_add(m_root, 0, 0, 32, 32, 0, 0, 100000);
  RoomData next;
  next.name = "rm_Plain";
  room_goto(room_add(next));
  run_step();
  EXPECT_FALSE(tile_exists(t));
  EXPECT_FALSE(tile_exists(laid));
  EXPECT_EQ(tile_get_count(), 0);
  EXPECT_EQ(tile_layer_find(300000, 64, 32), -1);
}

// ---- drawing ----

class TileDrawTest : public TileFixture<test::DrawLogTest> {
 protected:
  void SetUp() override {
    TileFixture::SetUp();
    start_room({});
  }

  // A frame's tile quads' alphas, in the order drawn, to the nearest quarter.
  std::vector<double> alphas() {
    std::vector<double> out;
    for (const LoggedDrawCall& call : world_frame())
      for (std::size_t v = 0; v < call.vertices.size(); v += 6)
        out.push_back(std::round(call.vertices[v].alpha * 4) / 4);  // logged in 1/255 steps
    return out;
  }
};

// Layers draw among instances by depth, highest first; at equal depth tiles, then particles,
// then instances.
TEST_F(TileDrawTest, DrawnAmongInstancesByDepth) {
  reg<test::Marker>("obj_Marker", 0);
  tile_add(m_env, 0, 0, 32, 32, 300000, 0, 300000);
  tile_add(m_root, 0, 0, 32, 32, 100000, 0, 100000);
  tile_add(m_env, 0, 0, 32, 32, -1000, 0, -1000);
  for (double d : {200000.0, 100000.0, 0.0, -1000.0}) {
    const InstanceId id = instance_create(d, 0, 0);
    find_instance(id)->depth = d;
  }
  const PartSystemId envir = part_system_create();
  part_system_depth(envir, 100000);
  part_particles_create(envir, 100000, 0, part_type_create(), 1);

  const TextureId env_tex = background_get_texture(m_env);
  const TextureId root_tex = background_get_texture(m_root);
  std::vector<std::string> order;
  for (const LoggedDrawCall& c : world_frame()) {
    const std::string at = std::to_string(static_cast<int>(c.vertices[0].x));
    if (c.texture < 0) {
      order.push_back("instance " + at);
    } else if (c.texture == env_tex || c.texture == root_tex) {
      order.push_back("tiles " + at);
    } else {
      order.push_back("particles");
    }
  }
  const std::vector<std::string> expected = {"tiles 300000", "instance 200000", "tiles 100000",
                                             "particles",    "instance 100000", "instance 0",
                                             "tiles -1000",  "instance -1000"};
  EXPECT_EQ(order, expected);
}

// A tile draws its source part with its alpha and blend, from the next frame after a change; a
// see-through or hidden tile, or a hidden layer, draws nothing.
TEST_F(TileDrawTest, AlphaBlendAndVisibility) {
  const TileId t = tile_add(m_env, 64, 32, 32, 32, 10, 20, 300000);
  tile_add(m_root, 32, 0, 32, 32, 0, 0, 100000);
  std::vector<LoggedDrawCall> log = world_frame();
  ASSERT_EQ(log.size(), 2u);
  ASSERT_EQ(log[0].vertices.size(), 6u);
  EXPECT_DOUBLE_EQ(log[0].vertices[0].x, 10);
  EXPECT_DOUBLE_EQ(log[0].vertices[0].y, 20);
  EXPECT_DOUBLE_EQ(log[0].vertices[0].u, 0.25);
  EXPECT_DOUBLE_EQ(log[0].vertices[0].v, 0.125);
  EXPECT_DOUBLE_EQ(log[0].vertices[0].alpha, 1);

  tile_set_alpha(t, 0.2);
  tile_set_blend(t, c_red);
  log = world_frame();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NEAR(log[0].vertices[0].alpha, 0.2, 1.0 / 255);
  EXPECT_DOUBLE_EQ(log[0].vertices[0].colour, c_red);

  tile_set_alpha(t, 0);
  EXPECT_EQ(world_frame().size(), 1u);
  tile_set_alpha(t, 1);
  tile_set_visible(t, false);
  EXPECT_EQ(world_frame().size(), 1u);
  tile_set_visible(t, true);
  tile_layer_hide(100000);
  EXPECT_EQ(world_frame().size(), 1u);
}

// A fading tile changes only its own corners: the tiles beside it keep theirs, and it leaves the
// draw at alpha 0 and comes back above it.
TEST_F(TileDrawTest, ATileThatFadesChangesOnlyItself) {
  std::vector<TileId> row;
  for (int i = 0; i < 3; ++i) row.push_back(tile_add(m_env, 0, 0, 32, 32, 32 * i, 0, -1000));
  ASSERT_EQ(alphas(), (std::vector<double>{1, 1, 1}));
  tile_set_alpha(row[1], 0.5);
  EXPECT_EQ(alphas(), (std::vector<double>{1, 0.5, 1}));
  tile_set_alpha(row[1], 0.25);
  tile_set_alpha(row[2], 0.75);
  EXPECT_EQ(alphas(), (std::vector<double>{1, 0.25, 0.75}));
  tile_set_alpha(row[1], 0);
  EXPECT_EQ(alphas(), (std::vector<double>{1, 0.75}));
  tile_set_alpha(row[1], 0.5);
  EXPECT_EQ(alphas(), (std::vector<double>{1, 0.5, 0.75}));
}

// A tile deleted, however it stood in the draw before (drawn, faded out, hidden, changed since
// the last frame), leaves the others drawn as they are and changing as they change, and a tile
// laid later in its cell is drawn.
TEST_F(TileDrawTest, ADeletedTileLeavesTheOthersDrawnAsTheyAre) {
  struct Case {
    const char* name;
    double alpha;  // set before the frame ahead of the deletion; a negative one hides the tile
    bool drawn_between;
    double alpha_after;  // set after that frame, just before the deletion (< 0: none)
  };
  const Case cases[] = {
      {"drawn", 0.5, true, -1},
      {"faded out and drawn without it", 0, true, -1},
      {"hidden and drawn without it", -1, true, -1},
      {"faded out since the last frame", 0.5, true, 0},
      {"faded in since the last frame", 0, true, 0.75},
      {"faded out, never drawn", 0, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tile_layer_delete(-1000);
    std::vector<TileId> row;
    for (int i = 0; i < 4; ++i) row.push_back(tile_add(m_env, 0, 0, 32, 32, 32 * i, 0, -1000));
    ASSERT_EQ(alphas(), (std::vector<double>{1, 1, 1, 1}));
    if (c.alpha < 0)
      tile_set_visible(row[1], false);
    else
      tile_set_alpha(row[1], c.alpha);
    if (c.drawn_between) alphas();
    if (c.alpha_after >= 0) tile_set_alpha(row[1], c.alpha_after);
    tile_delete(row[1]);
    EXPECT_EQ(alphas(), (std::vector<double>{1, 1, 1}));
    tile_set_alpha(row[2], 0.25);
    tile_set_alpha(row[3], 0);
    EXPECT_EQ(alphas(), (std::vector<double>{1, 0.25}));
    tile_delete(row[3]);
    const TileId laid = tile_add(m_env, 0, 0, 32, 32, 32, 0, -1000);
    tile_set_alpha(laid, 0.75);
    EXPECT_EQ(alphas(), (std::vector<double>{1, 0.25, 0.75}));
    tile_set_alpha(row[0], 0.5);
    EXPECT_EQ(alphas(), (std::vector<double>{0.5, 0.25, 0.75}));
  }
}

// Through an unturned view a layer sends only the tiles that reach into it; without views, or
// through a turned view, all of them.
TEST_F(TileDrawTest, OnlyTheTilesInAnUnturnedViewAreSent) {
  for (double x : {100.0, 620.0, 700.0, -32.0}) tile_add(m_env, 0, 0, 32, 32, x, 100, 300000);
  // Scaled back to front, its corners swap: it still reaches from 680 back into the view.
  const TileId flipped = tile_add(m_env, 0, 0, 32, 32, 680, 200, 300000);
  tile_set_scale(flipped, -2, 1);
  tile_set_scale(tile_add(m_env, 0, 0, 32, 32, 10, 300, 300000), -1, -1);
  auto sent = [] {
    std::vector<double> xs;
    for (const LoggedDrawCall& c : world_frame())
      for (size_t i = 0; i < c.vertices.size(); i += 6) xs.push_back(c.vertices[i].x);
    return xs;
  };
  EXPECT_EQ(sent(), (std::vector<double>{100, 620, 700, -32, 680, 10})) << "no views";
  view_enabled = true;
  view_visible[0] = true;
  view_xview[0] = 0;
  view_yview[0] = 0;
  view_wview[0] = 640;
  view_hview[0] = 480;
  EXPECT_EQ(sent(), (std::vector<double>{100, 620, 680, 10}));
  view_yview[0] = 200;
  EXPECT_EQ(sent(), (std::vector<double>{680, 10})) << "the view moved down";
  view_angle[0] = 10;
  EXPECT_EQ(sent().size(), 6u) << "a turned view";
}

}  // namespace
}  // namespace eng
