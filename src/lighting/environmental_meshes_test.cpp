// The rock's two shadow meshes in play: built over the blocks at room start, the mineable one
// rebuilt in the step after a block is mined out or a game is loaded, and the ground behind a
// block dark in a light's pool at night until the block is mined out.
#include "lighting/environmental_meshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "hud_panels/top_panel.h"
#include "lighting/glr.h"
#include "lighting/glr_readback.h"
#include "lighting/glr_state.h"
#include "lighting/lights.h"
#include "lighting/placed_lights.h"
#include "menus/panels/saved_games_test_support.h"
#include "save/save_load_controller.h"
#include "world/barrier.h"
#include "world/fire.h"
#include "world/mineable_block.h"
#include "world/trees.h"

namespace game::test {
namespace {

/// One box of a mesh: its first corner and its size.
using Box = std::array<double, 4>;

class EnvironmentalMeshesTest : public SavedGamesTest {
 protected:
  /// A play room under view 0 with `rock` placed after the game controller; one step.
  void start_play_room_with(std::vector<eng::PlacedInstance> rock) {
    start_gui_room(0, 0, play_room(std::move(rock)));
  }
  static obj_EnvironmentalMeshes& meshes() { return *eng::first<obj_EnvironmentalMeshes>(); }
  static double field(double mesh, int f) {
    return eng::ds_list_find_value(static_cast<eng::DsId>(mesh), f).real();
  }
  /// The mesh's boxes, read back from its outlines (corners from the first one right, down,
  /// left), sorted.
  static std::vector<Box> boxes_of(double mesh) {
    std::vector<Box> out;
    const auto outlines = static_cast<eng::DsId>(field(mesh, glr_mesh::kSubmeshList));
    for (int i = 0; i < eng::ds_list_size(outlines); ++i) {
      const auto o = static_cast<eng::DsId>(eng::ds_list_find_value(outlines, i).real());
      const auto at = [o](int k) { return eng::ds_list_find_value(o, k).real(); };
      EXPECT_EQ(eng::ds_list_size(o), 8) << "a box is four points";
      out.push_back({at(0), at(1), at(2) - at(0), at(5) - at(3)});
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  /// The boxes the placed blocks of kind T should give: their sprites' full size where they
  /// stand, sorted.
  template <class T>
  static std::vector<Box> boxes_of_blocks() {
    std::vector<Box> out;
    eng::each<T>([&](T& b) {
      out.push_back({b.x, b.y, double(eng::sprite_get_width(b.sprite_index)),
                     double(eng::sprite_get_height(b.sprite_index))});
    });
    std::sort(out.begin(), out.end());
    return out;
  }
  static void mine_out(double x, double y) {
    eng::instance_destroy(
        eng::instance_position(x + 1, y + 1, eng::object_index_of<obj_MineableBlock>()));
  }
  static obj_SaveLoadController& driver() { return *eng::first<obj_SaveLoadController>(); }
};

const std::vector<eng::PlacedInstance> kRock = {
    SavedGamesTest::at("obj_Block", 64, 64),
    SavedGamesTest::at("obj_BlockShip", 96, 64),
    SavedGamesTest::at("obj_InvisibleBlock", 128, 64),
    SavedGamesTest::at("obj_TreeThickBottom", 320, 320),
    SavedGamesTest::at("obj_MineableBlock", 64, 160),
    SavedGamesTest::at("obj_MineableBlockSoft", 96, 160),
    SavedGamesTest::at("obj_MineableBlockGold", 128, 160)};

// Each family's blocks give one box each, their sprite's full size at their place, and both
// meshes stand as the rock's shadow casters; a room without rock still gets two empty meshes.
TEST_F(EnvironmentalMeshesTest, TheRockBlocksGiveTwoMeshesOfTheirSpriteBoxes) {
  start_play_room_with(kRock);
  const obj_EnvironmentalMeshes& m = meshes();
  ASSERT_TRUE(glr_debug_is_mesh(m.mesh_id));
  ASSERT_TRUE(glr_debug_is_mesh(m.mesh_id_destroyable));
  EXPECT_EQ(glr_mesh_get_vertex_count(m.mesh_id), 16);
  EXPECT_EQ(glr_mesh_get_vertex_count(m.mesh_id_destroyable), 12);
  EXPECT_EQ(boxes_of(m.mesh_id), boxes_of_blocks<obj_Block>());
  EXPECT_EQ(boxes_of(m.mesh_id_destroyable), boxes_of_blocks<obj_MineableBlock>());
  EXPECT_NE(boxes_of(m.mesh_id), boxes_of(m.mesh_id_destroyable));
  // The block keeps the size it was added with.
  const obj_Block& tree = *eng::first<obj_TreeThickBottom>();
  EXPECT_EQ(tree.w, eng::sprite_get_width(tree.sprite_index));
  EXPECT_EQ(tree.h, eng::sprite_get_height(tree.sprite_index));
  const eng::AssetIndex block_sprite = eng::asset_get_index("spr_Block");
  for (double mesh : {m.mesh_id, m.mesh_id_destroyable}) {
    EXPECT_EQ(field(mesh, glr_mesh::kStatic), 1);
    EXPECT_EQ(field(mesh, glr_mesh::kDepth), 50);
    EXPECT_EQ(field(mesh, glr_mesh::kHeight), 29);
    EXPECT_EQ(field(mesh, glr_mesh::kDepthMask), block_sprite);
    EXPECT_EQ(field(mesh, glr_mesh::kDepthMaskSubimage), 0);
    EXPECT_EQ(field(mesh, glr_mesh::kXScale), 1);
    EXPECT_EQ(field(mesh, glr_mesh::kYScale), 1);
    EXPECT_GE(eng::ds_list_find_index(glr_state().GLR_MESH_SORTED_LIST, mesh), 0);
  }

  fresh();
  start_play_room_with({});
  EXPECT_TRUE(glr_debug_is_mesh(meshes().mesh_id));
  EXPECT_TRUE(glr_debug_is_mesh(meshes().mesh_id_destroyable));
  EXPECT_NE(meshes().mesh_id, meshes().mesh_id_destroyable);
  EXPECT_EQ(glr_mesh_get_vertex_count(meshes().mesh_id), 0);
  EXPECT_EQ(glr_mesh_get_vertex_count(meshes().mesh_id_destroyable), 0);
}

// Rock mined out in one step is gone from the mineable mesh in the next, both blocks at once;
// the fixed mesh keeps every box, a destroyed plain block's too, until the room starts again.
TEST_F(EnvironmentalMeshesTest, MinedOutRockLeavesTheMineableMeshInTheNextStep) {
  start_play_room_with(kRock);
  // The rock that stays is rebuilt at its sprite's full size, whatever its own scale and angle.
  obj_MineableBlock& soft = *eng::first<obj_MineableBlockSoft>();
  soft.sprite_index = eng::asset_get_index("spr_Bench");
  soft.image_xscale = 2;
  soft.image_angle = 90;
  const double fixed = meshes().mesh_id;
  const std::vector<Box> fixed_boxes = boxes_of(fixed);
  mine_out(64, 160);
  mine_out(128, 160);
  eng::instance_destroy(eng::instance_position(65, 65, eng::object_index_of<obj_Block>()));
  EXPECT_EQ(glr_mesh_get_vertex_count(meshes().mesh_id_destroyable), 12) << "not before the step";
  step();
  ASSERT_EQ(boxes_of_blocks<obj_MineableBlock>().size(), 1u);
  EXPECT_EQ(boxes_of(meshes().mesh_id_destroyable), boxes_of_blocks<obj_MineableBlock>());
  ASSERT_NE(soft.w, soft.h) << "a sprite that is not square";
  EXPECT_EQ(soft.w, eng::sprite_get_width(soft.sprite_index));
  EXPECT_EQ(glr_mesh_get_vertex_count(meshes().mesh_id_destroyable), 4);
  EXPECT_EQ(meshes().mesh_id, fixed);
  EXPECT_EQ(boxes_of(fixed), fixed_boxes);
  EXPECT_EQ(field(meshes().mesh_id_destroyable, glr_mesh::kDepth), 50);
}

// A block mined out while a save runs asks for a rebuild that is dropped, not kept for later.
TEST_F(EnvironmentalMeshesTest, ARebuildAskedForDuringASaveIsDropped) {
  start_play_room_with(kRock);
  ASSERT_EQ(scr_start_save("rock.ini"), 0);
  mine_out(64, 160);
  for (int i = 0; i < 10; ++i) step();
  ASSERT_EQ(driver().isSaving, 0);
  EXPECT_EQ(glr_mesh_get_vertex_count(meshes().mesh_id_destroyable), 12);
}

// A loaded game's rock comes back from the file, and the mineable mesh is built over it once the
// load has ended.
TEST_F(EnvironmentalMeshesTest, ALoadedGameRebuildsTheMineableMesh) {
  start_play_room_with(kRock);
  ASSERT_EQ(scr_start_save("rock.ini"), 0);
  for (int i = 0; i < 8; ++i) step();
  ASSERT_EQ(driver().isSaving, 0);
  const std::vector<Box> saved = boxes_of(meshes().mesh_id_destroyable);
  mine_out(64, 160);
  step();
  ASSERT_EQ(boxes_of(meshes().mesh_id_destroyable).size(), 2u);

  ASSERT_EQ(scr_start_load(eng::Value("rock.ini")), 0);
  for (int i = 0; i < 8; ++i) step();
  ASSERT_EQ(driver().isLoading, 0);
  step();
  EXPECT_EQ(boxes_of_blocks<obj_MineableBlock>(), saved);
  EXPECT_EQ(boxes_of(meshes().mesh_id_destroyable), saved);
}

// Mined-out rock drops the baked shadows of every light source that holds a library light of its
// own (a lamp, a Zezeru light, a fire), and of the companion lamp a placed light shines through.
TEST_F(EnvironmentalMeshesTest, MinedOutRockDropsTheBakedShadowsOfEveryKindOfLight) {
  start_play_room_with(kRock);
  struct Source {
    const char* kind;
    double light;
    double baked = -1;
  } sources[] = {
      {"obj_Light", eng::as<obj_Light>(eng::instance_create<obj_Light>(200, 200))->light},
      {"obj_ZezeruLight",
       eng::as<obj_ZezeruLight>(eng::instance_create<obj_ZezeruLight>(300, 200))->light},
      {"obj_FireEmitter",
       eng::as<obj_FireEmitter>(eng::instance_create<obj_FireEmitter>(400, 200))->light},
      {"obj_StaticLight",
       library_light(
           eng::as<obj_StaticLight>(eng::instance_create<obj_StaticLight>(500, 200))->light)},
  };
  step(2);  // past the lamps' first alarm, which drops what was baked at their first size
  for (Source& source : sources) {
    ASSERT_TRUE(eng::ds_exists(source.light, eng::ds_type_list)) << source.kind;
    source.baked = eng::surface_create(8, 8);
    eng::ds_list_replace(static_cast<eng::DsId>(source.light), glr_light::kStaticSurface,
                         source.baked);
  }
  mine_out(64, 160);
  step();  // the frame's render bakes them anew
  for (const Source& source : sources) {
    EXPECT_FALSE(eng::surface_exists(source.baked)) << source.kind;
    EXPECT_NE(field(source.light, glr_light::kStaticSurface), source.baked) << source.kind;
  }
}

// At night a lamp beside a rock leaves the ground behind the rock at the ambient light; once the
// rock is mined out the static lamp bakes its shadows again and lights that ground.
TEST_F(EnvironmentalMeshesTest, AtNightTheGroundBehindARockIsDarkUntilItIsMinedOut) {
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  start_play_room_with({at("obj_MineableBlock", 224, 192)});
  eng::first<obj_TopPanel>()->cntMinutes = 23;
  glr_enable_fxaa(0);
  glr_enable_occlusion(0);
  eng::gfx_set_frame_pixels(true);
  obj_Light& lamp = *eng::as<obj_Light>(eng::instance_create<obj_Light>(200, 208));
  lamp.fogMod = 8;  // a wide pool, reaching well past the rock
  const auto frame = [](int n) {
    step(n);
    glr_get_illumination_update();
  };
  frame(3);
  ASSERT_TRUE(eng::is_true(glr_light_get_static(lamp.light)));
  // The rock stands from x 224 to 256, the lamp 24 pixels to its left.
  const double behind = glr_get_illumination(280, 208), mirror = glr_get_illumination(120, 208);
  EXPECT_GT(mirror, behind + 0.2);
  EXPECT_NEAR(behind, glr_get_illumination(300, 208), 0.01) << "the ambient light, no more";

  mine_out(224, 192);
  frame(2);
  EXPECT_GT(glr_get_illumination(280, 208), behind + 0.2);
}

}  // namespace
}  // namespace game::test
