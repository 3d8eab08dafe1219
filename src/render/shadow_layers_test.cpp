// The chunk layers: their grids, the draw from the cached chunks, the shadow rebuild, the start-up
// that holds rebuilds back, the day phase and what Room End frees.
#include "render/shadow_layers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "render/chunk_layers_test_support.h"
#include "render/chunk_registration.h"
#include "save/save_load_controller.h"
#include "world/barrier.h"

namespace game::test {
namespace {

class ShadowLayersTest : public GameTest {
 protected:
  /// View 0 at (x, y), w x h pixels.
  static void view_at(double x, double y, double w, double h) {
    eng::view_xview[0] = x;
    eng::view_yview[0] = y;
    eng::view_wview[0] = w;
    eng::view_hview[0] = h;
  }
  /// The draws in `log` that put one of the layer's chunk surfaces on screen.
  static int chunk_draws(const std::vector<eng::LoggedDrawCall>& log, const ChunkLayer& layer) {
    int n = 0;
    for (const auto& c : log)
      for (int i = 0; i <= layer.wchunks; ++i)
        for (int j = 0; j <= layer.hchunks; ++j)
          if (c.texture >= 0 && c.texture == eng::surface_get_texture(layer.surface(i, j))) ++n;
    return n;
  }
};

TEST_F(ShadowLayersTest, TheGridsCoverTheRoomWithASpareColumnAndRow) {
  struct Case {
    double width, height;
    bool forest;
    double chunk_size, wchunks, hchunks;
  };
  const Case cases[] = {
      {2048, 2112, false, 320, 7, 7},  // 2112 / 320 = 6.6
      {2560, 2048, false, 320, 8, 7},  // exactly 8: column 8 is the spare one
      {4096, 2048, true, 640, 7, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    fresh();
    start_room(play_room({at("obj_ForestLayer")}), c.width, c.height);
    const ChunkLayer& layer =
        c.forest ? static_cast<const ChunkLayer&>(the<obj_ForestLayer>()) : the<obj_ShadowLayer>();
    EXPECT_EQ(layer.chunkSize, c.chunk_size);
    EXPECT_EQ(layer.wchunks, c.wchunks);
    EXPECT_EQ(layer.hchunks, c.hchunks);
    ASSERT_EQ(layer.chunkGrid.size(), c.wchunks + 1);
    ASSERT_EQ(layer.surfGrid.size(), c.wchunks + 1);
    for (int i = 0; i <= c.wchunks; ++i) {
      ASSERT_EQ(layer.chunkGrid[i].size(), c.hchunks + 1);
      ASSERT_EQ(layer.surfGrid[i].size(), c.hchunks + 1);
      for (int j = 0; j <= c.hchunks; ++j) {
        EXPECT_TRUE(eng::ds_exists(layer.chunk(i, j), eng::ds_type_list));
        EXPECT_EQ(layer.surface(i, j), -1);
      }
    }
    EXPECT_EQ(layer.chunk(c.wchunks + 1, 0), -1) << "no chunk beyond the spare column";
  }
}

TEST_F(ShadowLayersTest, EachFrameDrawsOneSurfacePerChunkNearTheViewAndTheMountainsAll) {
  start_draw_log();
  start_room(play_room(), 4096, 2048);
  step(kStartUpSteps);
  view_at(1000, 600, 1280, 720);
  const auto log = draws_of_a_step();
  // Columns 3 to 8 and rows 1 to 5 are near the view.
  EXPECT_EQ(chunk_draws(log, the<obj_ShadowLayer>()), 6 * 5);
  EXPECT_EQ(chunk_draws(log, the<obj_ShadowLayerTop>()), 6 * 5);
  EXPECT_EQ(chunk_draws(log, the<obj_MountainLayer>()), 13 * 7);
  EXPECT_TRUE(shadow_copies(log, 0.0625).empty()) << "nothing is rebuilt while nothing changed";
  for (const auto& c : log)
    EXPECT_NE(c.target, the<obj_ShadowLayer>().surface(0, 0)) << "no chunk is drawn into again";
}

TEST_F(ShadowLayersTest, TheSpareColumnIsBuiltButNeverDrawn) {
  start_draw_log();
  start_room(play_room(), 2560, 640);
  view_at(2560 - 1280, 0, 1280, 640);
  const eng::InstanceId edge = quiet_caster("obj_Block", 2528, 100);
  scr_add_to_chunk(edge, 0);  // its right bound 2561 lies in column 8
  EXPECT_EQ(cells_listing<obj_ShadowLayer>(edge), (std::vector<Cell>{{7, 0}, {8, 0}}));
  step(kStartUpSteps);
  const obj_ShadowLayer& layer = the<obj_ShadowLayer>();
  EXPECT_EQ(layer.surface(8, 0), -1) << "the draw builds only the chunks that cover the room";
  scr_add_to_chunk(edge, 0);
  const double spare = layer.surface(8, 0);
  EXPECT_TRUE(eng::surface_exists(spare)) << "a redraw builds the spare chunk";
  const auto log = draws_of_a_step();
  for (const auto& c : log) EXPECT_NE(c.texture, eng::surface_get_texture(spare));
  EXPECT_EQ(chunk_draws(log, layer), 5 * 2) << "columns 3 to 7 of the two rows";
}

TEST_F(ShadowLayersTest, ChunkChangesOnlyDropSurfacesUntilTheFifthStep) {
  start_room(play_room());
  const obj_ShadowLayer& layer = the<obj_ShadowLayer>();
  const eng::InstanceId caster = quiet_caster("obj_Block", 100, 100);
  step(2);
  const double built = layer.surface(0, 0);
  ASSERT_TRUE(eng::surface_exists(built)) << "the draw built every chunk";
  scr_add_to_chunk(caster, 0);  // in the layer's third step
  EXPECT_FALSE(eng::surface_exists(built));
  EXPECT_FALSE(eng::surface_exists(layer.surface(0, 0))) << "only dropped";
  step();
  EXPECT_TRUE(eng::surface_exists(layer.surface(0, 0))) << "the next draw built it";

  step(kStartUpSteps - 4);
  EXPECT_EQ(layer.hasGenerated, 0);
  step();
  EXPECT_EQ(layer.hasGenerated, 1) << "alarm 1, five steps after creation";
  const double before = layer.surface(0, 0);
  scr_remove_from_chunk(caster, 0);  // in its sixth step
  EXPECT_FALSE(eng::surface_exists(before));
  EXPECT_TRUE(eng::surface_exists(layer.surface(0, 0))) << "rebuilt at once";
}

TEST_F(ShadowLayersTest, ALostChunkSurfaceIsBuiltAgainByTheNextDrawAndShownAfter) {
  start_draw_log();
  start_room(play_room());
  step(kStartUpSteps);
  const obj_ShadowLayer& layer = the<obj_ShadowLayer>();
  const double old = layer.surface(0, 0);
  eng::gfx_test::lose_surfaces();
  auto log = draws_of_a_step();
  EXPECT_NE(layer.surface(0, 0), old);
  EXPECT_TRUE(eng::surface_exists(layer.surface(0, 0)));
  EXPECT_EQ(chunk_draws(log, layer), 0) << "not drawn in the frame that built it";
  log = draws_of_a_step();
  EXPECT_GT(chunk_draws(log, layer), 0);

  // A surface that cannot be made is tried again in the next frame; nothing lands elsewhere.
  capture_debug();
  scr_add_to_chunk(quiet_caster("obj_Block", 100, 100), 0);
  eng::gfx_test::lose_surfaces();
  eng::gfx_test::fail_next_surface_creates(1000);
  log = draws_of_a_step();
  EXPECT_EQ(layer.surface(0, 0), -1);
  EXPECT_TRUE(shadow_copies(log, 0.0625).empty());
  EXPECT_EQ(eng::surface_get_target(), -1);
  eng::gfx_test::fail_next_surface_creates(0);
  step();
  EXPECT_TRUE(eng::surface_exists(layer.surface(0, 0)));
}

// While a load runs, a chunk the load changes is built by the first frame that shows it rather
// than by each frame before it: every frame shows the chunks it shows outside a load, and a chunk
// changed in several steps running is built once. Once the load is over, a change is built as
// ever, in the frame before the one that shows it.
TEST_F(ShadowLayersTest, DuringALoadAChangedChunkIsBuiltOnlyForTheFrameThatShowsIt) {
  struct Case {
    std::string changes;  // step by step: 'x' the caster registers again, '.' nothing
    int load_over_from;   // the step from which the load is over (0: it runs throughout)
    int builds_outside, builds_during;
  };
  const Case cases[] = {
      {"x...", 0, 1, 1}, {"xx..", 0, 2, 1}, {"xxx.", 0, 3, 1}, {"x.x.", 0, 2, 2},
      {"xxxx", 0, 4, 0}, {"xx..", 3, 2, 1}, {"..x.", 2, 1, 1}, {"x.xx.", 4, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.changes + " " + std::to_string(c.load_over_from));
    std::vector<int> shown[2];
    std::vector<bool> shown_chunk[2];
    for (const bool loading : {false, true}) {
      fresh();
      start_draw_log();
      start_room(play_room());
      const eng::InstanceId caster = quiet_caster("obj_Block", 700, 350);  // in chunk (2, 1)
      step(kStartUpSteps);
      // As a load's first stage leaves them: a change only drops the chunk's surface.
      the<obj_ShadowLayer>().hasGenerated = 0;
      the<obj_ShadowLayerTop>().hasGenerated = 0;
      the<obj_MountainLayer>().hasGenerated = 0;
      obj_SaveLoadController* driver = eng::first<obj_SaveLoadController>();
      if (!driver)
        driver =
            eng::as<obj_SaveLoadController>(eng::instance_create<obj_SaveLoadController>(0, 0));
      ASSERT_NE(driver, nullptr);
      driver->isLoading = loading ? 1 : 0;  // no file: the driver runs no stage
      const obj_ShadowLayer& layer = the<obj_ShadowLayer>();
      int builds = 0;
      for (int k = 0; k < static_cast<int>(c.changes.size()); ++k) {
        if (k + 1 == c.load_over_from) driver->isLoading = 0;
        if (c.changes[k] == 'x') scr_add_to_chunk(caster, 0);
        const auto log = draws_of_a_step();
        builds += !shadow_copies(log, 0.0625).empty();
        shown[loading].push_back(chunk_draws(log, layer));
        const double tex = eng::surface_get_texture(layer.surface(2, 1));
        bool drawn = false;
        for (const auto& d : log) drawn |= tex >= 0 && d.texture == tex;
        shown_chunk[loading].push_back(drawn);
      }
      EXPECT_EQ(builds, loading ? c.builds_during : c.builds_outside) << "loading " << loading;
    }
    EXPECT_EQ(shown[true], shown[false]) << "the chunks each frame draws";
    EXPECT_EQ(shown_chunk[true], shown_chunk[false]) << "the changed chunk, frame by frame";
  }
  // The last frame of a quiet step shows the chunk: what the cases compare is drawn at all.
  EXPECT_TRUE(eng::surface_exists(the<obj_ShadowLayer>().surface(2, 1)));
}

TEST_F(ShadowLayersTest, ACasterLeavesUpTo29CopiesDownAndLeftInEachOfItsLayers) {
  struct Case {
    double shadSize, hasShadow;
    int copies;
  };
  const Case cases[] = {{10, 1, 10}, {20, 1, 20}, {40, 1, 29}, {0, 1, 0}, {20, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shadSize);
    fresh();
    start_draw_log();
    start_room(play_room());
    const eng::InstanceId id = quiet_caster("obj_Block", 700, 350);
    auto& block = *eng::as<obj_Block>(id);
    block.shadSize = c.shadSize;
    block.hasShadow = c.hasShadow;
    block.image_xscale = 2;  // the shadow keeps the sprite's own size
    block.image_angle = 30;
    scr_add_to_chunk(id, 0);
    scr_add_to_chunk_mountain(id, 0);
    const auto log = draws_of_a_step();  // the draw builds chunk (2, 1) in the three layers

    struct Layer {
      const ChunkLayer& layer;
      double alpha, sprite, origin;
    };
    const double own = block.sprite_index;
    const double mountain = eng::asset_get_index("spr_MountainShadow");
    for (const Layer& l : {Layer{the<obj_ShadowLayer>(), 0.0625, own, 0},
                           Layer{the<obj_ShadowLayerTop>(), 0.03125, own, 0},
                           Layer{the<obj_MountainLayer>(), 0.0384615384615385, mountain, 32}}) {
      SCOPED_TRACE(l.alpha);
      std::vector<eng::LoggedDrawCall> copies;
      for (const auto& d : shadow_copies(log, l.alpha))
        if (d.target == l.layer.surface(2, 1)) copies.push_back(d);
      ASSERT_EQ(static_cast<int>(copies.size()), c.copies);
      for (int k = 1; k <= c.copies; ++k) {
        const auto& d = copies[k - 1];
        const DrawBox b = draw_box(d);
        EXPECT_EQ(d.texture, eng::sprite_get_texture(l.sprite, block.image_index));
        EXPECT_EQ(d.vertices[0].colour, 0) << "black";
        EXPECT_EQ(b.left, 700 - k - 640 - l.origin) << k;
        EXPECT_EQ(b.top, 350 + k - 320 - l.origin) << k;
        EXPECT_EQ(b.right - b.left, eng::sprite_get_width(l.sprite)) << "unscaled";
      }
    }
  }
}

TEST_F(ShadowLayersTest, CopiesGatherCoverageWhereTheyOverlap) {
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  start_room(play_room());
  const eng::InstanceId id = quiet_caster("obj_Block", 700, 350);
  eng::as<obj_Block>(id)->shadSize = 2;
  scr_add_to_chunk(id, 0);
  step();
  const double surf = the<obj_ShadowLayer>().surface(2, 1);
  auto alpha = [&](double x, double y) {
    return static_cast<std::uint32_t>(eng::surface_getpixel_ext(surf, x, y)) >> 24;
  };
  auto colour = [&](double x, double y) {
    return static_cast<std::uint32_t>(eng::surface_getpixel_ext(surf, x, y)) & 0xFFFFFF;
  };
  // Copy 1 covers (59, 31) to (90, 62), copy 2 (58, 32) to (89, 63).
  EXPECT_NEAR(alpha(90, 31), 16, 1) << "one copy: 0.0625";
  EXPECT_NEAR(alpha(58, 63), 16, 1);
  EXPECT_NEAR(alpha(70, 45), 31, 1) << "two: 0.0625 + 0.0625 x (1 - 0.0625)";
  EXPECT_EQ(colour(70, 45), 0u);
  EXPECT_EQ(alpha(100, 100), 0u);
  eng::gfx_start(eng::BackendKind::Null);
}

TEST_F(ShadowLayersTest, TheDayPhaseIsKeptBelowOneFrameByFrame) {
  start_room(play_room());
  obj_ShadowLayer& layer = the<obj_ShadowLayer>();
  EXPECT_EQ(layer.lighting, 0.4);
  layer.lighting = 0.9993 + 0.0007;
  step();
  EXPECT_NEAR(layer.lighting, 0, 1e-9);
  layer.lighting = 1 - 1e-11;  // 1 within the engine's tolerance
  step();
  EXPECT_NEAR(layer.lighting, 0, 1e-9);
  layer.lighting = 2.5;
  step();
  EXPECT_EQ(layer.lighting, 1.5);
  step();
  EXPECT_EQ(layer.lighting, 0.5);
  step();
  EXPECT_EQ(layer.lighting, 0.5);
}

TEST_F(ShadowLayersTest, RoomEndFreesEveryListAndSurfaceOfTheGrids) {
  start_room(play_room(), 2560, 640);
  const eng::InstanceId edge = quiet_caster("obj_Block", 2528, 100);
  step(kStartUpSteps);
  scr_add_to_chunk(edge, 0);  // builds the spare chunk (8, 0)
  const obj_ShadowLayer& layer = the<obj_ShadowLayer>();
  std::vector<eng::DsId> lists;
  std::vector<double> surfaces;
  for (int i = 0; i <= layer.wchunks; ++i) {
    for (int j = 0; j <= layer.hchunks; ++j) {
      lists.push_back(layer.chunk(i, j));
      if (eng::surface_exists(layer.surface(i, j))) surfaces.push_back(layer.surface(i, j));
    }
  }
  EXPECT_EQ(surfaces.size(), 8u * 2u + 1u) << "the room's chunks and the spare one";
  eng::event_perform(layer.id, eng::Event::room_end);
  for (eng::DsId l : lists) EXPECT_FALSE(eng::ds_exists(l, eng::ds_type_list));
  for (double s : surfaces) EXPECT_FALSE(eng::surface_exists(s));
  scr_remove_from_chunk(edge, 0);  // nothing left to touch
  step();
}

}  // namespace
}  // namespace game::test
