// The chunk scripts: a redraw in the three shadow layers held back by their start-up, where the
// copies land in a chunk, the view test, the forest chunk and the redraw at a room point.
#include "render/chunk_rendering.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "render/chunk_layers_test_support.h"
#include "render/chunk_registration.h"
#include "render/shadow_layers.h"
#include "world/barrier.h"

namespace game::test {
namespace {

// The tests step the room with its layers before reading handles. A surface handle changes when
// its chunk is rebuilt, so a test that compares old and new must read it before the redraw.
class ChunkRenderingTest : public GameTest {
 protected:
  /// Chunk (ci, cj)'s surface in the shadow, top and mountain layers.
  static std::vector<double> surfaces_of(double ci, double cj) {
    return {the<obj_ShadowLayer>().surface(ci, cj), the<obj_ShadowLayerTop>().surface(ci, cj),
            the<obj_MountainLayer>().surface(ci, cj)};
  }
};

TEST_F(ChunkRenderingTest, ARedrawFreesTheChunkInTheThreeLayersAndRebuildsItOnceStartedUp) {
  start_room(play_room());
  step();
  const std::vector<double> built = surfaces_of(2, 1);
  // An additive blend is set first so that the later check can tell a reset from a mode nobody
  // touched: before start-up ends, the redraw takes the branch that just restores the normal
  // blend.
  eng::draw_set_blend_mode(eng::bm_add);
  scr_generate_chunk(2, 1);
  for (double s : built) EXPECT_FALSE(eng::surface_exists(s));
  // The handles are read again here, since a chunk rebuilt at once would show up under a new
  // handle while the old ones were still dead.
  for (double s : surfaces_of(2, 1)) EXPECT_FALSE(eng::surface_exists(s)) << "none made";
  EXPECT_EQ(eng::surface_get_target(), -1);
  EXPECT_EQ(eng::draw_get_blend_src(), eng::bm_src_alpha) << "the blend mode is back to normal";

  step(kStartUpSteps);
  eng::draw_set_blend_mode(eng::bm_add);
  // Past the start-up, hasGenerated is true and the same call takes the rebuilding branch.
  const std::vector<double> before = surfaces_of(2, 1);
  scr_generate_chunk(2, 1);
  const std::vector<double> after = surfaces_of(2, 1);
  for (int l = 0; l < 3; ++l) {
    EXPECT_FALSE(eng::surface_exists(before[l]));
    EXPECT_TRUE(eng::surface_exists(after[l]));
    EXPECT_EQ(eng::surface_get_width(after[l]), 320);
  }
  for (const ChunkLayer* layer : std::vector<const ChunkLayer*>{
           &the<obj_ShadowLayer>(), &the<obj_ShadowLayerTop>(), &the<obj_MountainLayer>()}) {
    // The redraw stores the chunk in i and j before rebuilding, and nothing puts the former values
    // back.
    EXPECT_EQ(layer->i, 2);
    EXPECT_EQ(layer->j, 1);
  }
  EXPECT_EQ(eng::surface_get_target(), -1);
  EXPECT_EQ(eng::draw_get_blend_src(), eng::bm_src_alpha);
}

TEST_F(ChunkRenderingTest, ACastersCopiesLandInTheChunkSurfaceFromItsCorner) {
  start_draw_log();
  start_room(play_room());
  step(kStartUpSteps);
  const eng::InstanceId id = quiet_caster("obj_Block", 700, 350);
  eng::as<obj_Block>(id)->shadSize = 10;
  const auto log = draws_of([&] { scr_add_to_chunk(id, 0); });
  // The box lies in chunk (2, 1) alone: its four corners rebuild it four times.
  const auto copies = shadow_copies(log, 0.0625);
  ASSERT_EQ(copies.size(), 4u * 10u);
  // Read after the registration, because each rebuild replaces the surface; the handle now held
  // belongs to the last of the four.
  const double surf = the<obj_ShadowLayer>().surface(2, 1);
  for (int k = 1; k <= 10; ++k) {
    // The last ten of the forty copies, from that final rebuild: k = 1 is index 30 and k = 10 is
    // index 39.
    const auto& d = copies[copies.size() - 10 + k - 1];
    EXPECT_EQ(d.target, surf);
    // Chunk (2, 1) starts at room point (640, 320), and copy k lies k pixels left and k down. So k
    // = 1 lands at (59, 31) and k = 10 at (50, 40) on the surface.
    EXPECT_EQ(draw_box(d).left, 700 - k - 640);
    EXPECT_EQ(draw_box(d).top, 350 + k - 320);
  }
  EXPECT_EQ(shadow_copies(log, 0.03125).size(), 4u * 10u) << "depth -25 stands in the top layer";
}

TEST_F(ChunkRenderingTest, OnlyChunksWhoseCornerLiesWithinAChunkOfTheViewAreDrawn) {
  start_room(play_room(), 4096, 2048);
  eng::view_xview[0] = 1000;
  eng::view_yview[0] = 600;
  eng::view_wview[0] = 1280;
  eng::view_hview[0] = 720;
  const obj_ShadowLayer& layer = the<obj_ShadowLayer>();
  // With 320-pixel chunks, a corner's x must lie in 680 to 2600 and its y in 280 to 1640. Columns
  // 3 (960) to 8 (2560) and rows 1 (320) to 5 (1600) pass. The view test does arithmetic on the
  // indices alone, so running up to wchunks and hchunks inclusive needs no chunk there.
  for (int i = 0; i <= layer.wchunks; ++i)
    for (int j = 0; j <= layer.hchunks; ++j)
      EXPECT_EQ(scr_chunk_should_render(layer, i, j), i >= 3 && i <= 8 && j >= 1 && j <= 5)
          << i << ", " << j;
  eng::view_xview[0] = 960 + 320;  // chunk 3's corner exactly one chunk before the view
  EXPECT_TRUE(scr_chunk_should_render(layer, 3, 1));
  // Chunk 2's corner, at 640, is below the new lower limit of 960.
  EXPECT_FALSE(scr_chunk_should_render(layer, 2, 1));
}

TEST_F(ChunkRenderingTest, AForestChunkDrawsASpruceForEachGridPointInATreeOnceStartedUp) {
  start_draw_log();
  // A thick tree whose box covers the room point (704, 128), grid point (64, 128) of chunk (1, 0).
  start_room(play_room({at("obj_ForestLayer")}), 4096, 2048);
  eng::instance_create(704, 128, eng::objects().find("obj_TreeGrasslandForest001"));
  const obj_ForestLayer& forest = the<obj_ForestLayer>();
  auto log = draws_of([] { scr_generate_chunk_forest(1, 0); });
  // The forest redraw drops the surface first and returns before beginning a new one.
  EXPECT_FALSE(eng::surface_exists(forest.surface(1, 0))) << "nothing before the start-up ends";
  EXPECT_TRUE(log.empty());
  step(kStartUpSteps);
  EXPECT_TRUE(eng::surface_exists(forest.surface(0, 0))) << "the draw built the others";

  const eng::AssetIndex spruce = eng::asset_get_index("spr_TreeGrassland008");
  log = draws_of([] { scr_generate_chunk_forest(1, 0); });
  std::vector<DrawBox> trees;
  for (const auto& d : log)
    if (d.texture == eng::sprite_get_texture(spruce, 0)) trees.push_back(draw_box(d));
  ASSERT_EQ(trees.size(), 1u) << "the 32-pixel tree covers one grid point";
  // Grid point (64, 128) less the 32-pixel shift on both axes gives (32, 96), measured from the
  // chunk's corner and not the room's.
  EXPECT_EQ(trees[0].left, 32);
  EXPECT_EQ(trees[0].top, 96);
  EXPECT_EQ(trees[0].alpha, 1);
  EXPECT_EQ(eng::surface_get_width(forest.surface(1, 0)), 640);
  EXPECT_EQ(forest.i, 1);
  EXPECT_EQ(forest.j, 0);

  // Chunk (2, 0) spans x from 1280 to 1920, well clear of the tree at 704. Its surface is begun
  // before any grid point is tested, so it exists even with no spruce on it.
  log = draws_of([] { scr_generate_chunk_forest(2, 0); });
  for (const auto& d : log) EXPECT_NE(d.texture, eng::sprite_get_texture(spruce, 0));
  EXPECT_TRUE(eng::surface_exists(forest.surface(2, 0))) << "an empty chunk is still built";
}

TEST_F(ChunkRenderingTest, ARedrawAtAPointRebuildsTheShadowAndTopChunksThereWithHalfOverShadows) {
  start_draw_log();
  start_room(play_room());
  step(kStartUpSteps);
  const eng::InstanceId over = quiet_caster("obj_Block", 700, 100, -25);
  // Both casters stand in chunk (2, 0), so depth is what separates them in the top layer.
  const eng::InstanceId under = quiet_caster("obj_Block", 750, 150, 5);
  scr_add_to_chunk(over, 0);
  scr_add_to_chunk(under, 0);
  // The top list also holds the one under the world and one that is gone.
  const eng::InstanceId gone = quiet_caster("obj_Block", 800, 200, -25);
  // Put in the list by hand, so the redraw itself has to leave out the caster of depth 5 and the
  // id whose instance is destroyed next.
  eng::ds_list_add(the<obj_ShadowLayerTop>().chunk(2, 0), under, gone);
  eng::instance_destroy(gone);
  const double mountain = the<obj_MountainLayer>().surface(2, 0);
  // The log covers this call alone; the rebuilds made by the two registrations would otherwise add
  // to the counts.
  const auto log = draws_of([] { scr_generate_chunk_at(700, 100); });
  EXPECT_EQ(shadow_copies(log, 0.0625).size(), 20u + 20u) << "both, their whole shadow";
  const auto top = shadow_copies(log, 0.03125);
  ASSERT_EQ(top.size(), 10u) << "the one over the world, half its 20 pixels";
  // The last copy is the tenth, as a reach of 0.5 ends the 20-pixel shadow there: 700 - 10 - 640 =
  // 50.
  EXPECT_EQ(draw_box(top.back()).left, 700 - 10 - 640);
  EXPECT_EQ(the<obj_MountainLayer>().surface(2, 0), mountain) << "the mountains stay";
}

}  // namespace
}  // namespace game::test
