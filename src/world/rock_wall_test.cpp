// Rock walls, blocks and cliffs: what they block, where they register in their first step, and
// what a doubled or early-destroyed wall leaves behind.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "player/projectile.h"
#include "render/shadow_layers.h"
#include "world/barrier.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

constexpr double kX = 300, kY = 300;

class RockWallTest : public GameTest {
 protected:
  /// Whether the chunk of Layer holding (x, y) lists the instance.
  template <class Layer>
  static bool listed(eng::InstanceId id, double x, double y) {
    const Layer* layer = eng::first<Layer>();
    if (!layer) return false;
    const eng::DsId list =
        layer->chunk(eng::floor(x / layer->chunkSize), eng::floor(y / layer->chunkSize));
    return list >= 0 && eng::ds_list_find_index(list, id) >= 0;
  }
};

TEST_F(RockWallTest, RockAndCliffsBlockTheCommanderAndRockStopsEveryShot) {
  struct Case {
    const char* object;
    bool blocks_walking;
    bool stops_shots;
  };
  const Case cases[] = {
      {"obj_Block", true, true},
      {"obj_BlockShip", true, true},
      {"obj_InvisibleBlock", true, true},
      {"obj_MineableBlock", true, true},
      {"obj_MineableBlockSoft", true, true},
      {"obj_Cliff", true, false},
      {"obj_BlockBase", false, false},
  };
  // One row per kind, 128 pixels apart; the blocker's left edge at x = 600.
  std::vector<eng::PlacedInstance> placed;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    placed.push_back(at(cases[i].object, 600, 128.0 * i));
  obj_Player& p = start_commander(kX, 1600, placed);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.object);
    const double row = 128.0 * i + 16;
    p.x = 560;
    p.y = row;
    face(0);  // the view catches up with him in this step,
    face(0);  // so the mouse is aimed again through where it has come to
    hold('D');
    step(40);
    let_go('D');
    step();
    if (c.blocks_walking)
      EXPECT_LT(p.bbox_right(), 600);
    else
      EXPECT_GT(p.x, 640);

    const eng::InstanceId shot = scr_create_projectile_simple(616, row, 0, 0, 30, 0, 5);
    step();
    EXPECT_EQ(eng::instance_exists(shot), !c.stops_shots);
    eng::instance_destroy(shot);
  }
}

TEST_F(RockWallTest, EachKindRegistersWhereItTakesPart) {
  struct Case {
    const char* object;
    double shadSize;
    bool hasShadow;
    bool mountain_shadow;  // its shadow is spr_MountainShadow
    bool in_shadow_chunks;
    bool in_mountain_chunks;
    bool blocks_sight;
    bool occluder;
  };
  const Case cases[] = {
      {"obj_Block", 20, true, true, true, true, true, true},
      {"obj_BlockShip", 10, true, true, true, true, true, true},
      {"obj_InvisibleBlock", 30, false, true, false, true, true, true},
      {"obj_MineableBlock", 20, true, true, true, true, true, true},
      {"obj_Cliff", 5, true, false, true, false, false, false},
  };
  std::vector<eng::PlacedInstance> placed;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    placed.push_back(at(cases[i].object, 640, 640 + 64.0 * i));
  start_commander(kX, kY, placed);
  step();  // the first step of the placed walls
  const eng::AssetIndex mountain_shadow = eng::asset_get_index("spr_MountainShadow");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.object);
    const double y = 640 + 64.0 * i;
    const auto* wall =
        eng::as<obj_Barrier>(eng::instance_nearest(640, y, eng::objects().find(c.object)));
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->shadSize, c.shadSize);
    EXPECT_EQ(eng::is_true(wall->hasShadow), c.hasShadow);
    EXPECT_EQ(wall->shadowSpriteOverride == mountain_shadow, c.mountain_shadow);
    EXPECT_EQ(listed<obj_ShadowLayer>(wall->id, 640, y), c.in_shadow_chunks);
    EXPECT_EQ(listed<obj_MountainLayer>(wall->id, 640, y), c.in_mountain_chunks);
    EXPECT_EQ(fog_at(640, y) == 1, c.blocks_sight);
    const Closed cell = closed_at(640, y);
    EXPECT_TRUE(cell.enemies_all);
    EXPECT_TRUE(cell.enemies_walls) << "rock is no player wall: every battalion goes round";
    EXPECT_TRUE(cell.soldiers);
    if (const auto* rock = dynamic_cast<const obj_RockWall*>(wall)) {
      EXPECT_EQ(rock->created, 1);
      EXPECT_EQ(eng::ds_exists(rock->occlusion, eng::ds_type_list), c.occluder);
    }
  }
}

TEST_F(RockWallTest, TwoWallsOnOneCellLeaveOneFullyRegisteredWall) {
  start_commander(kX, kY, {at("obj_Block", 640, 640), at("obj_Block", 640, 640)});
  step();
  const std::vector<obj_Block*> blocks = all_of<obj_Block>();
  ASSERT_EQ(blocks.size(), 1u);
  const obj_Block& kept = *blocks[0];
  EXPECT_TRUE(eng::ds_exists(kept.occlusion, eng::ds_type_list));
  // The removed double cleared the cell it shared; the wall that stays holds it again.
  EXPECT_EQ(fog_at(640, 640), 1);
  EXPECT_TRUE(closed_at(640, 640).soldiers);
  EXPECT_TRUE(closed_at(640, 640).enemies_all);

  const double occluder = kept.occlusion;
  eng::instance_destroy(kept.id);
  EXPECT_FALSE(eng::ds_exists(occluder, eng::ds_type_list));
  const Closed open = closed_at(640, 640);
  EXPECT_FALSE(open.enemies_all);
  EXPECT_FALSE(open.enemies_walls);
  EXPECT_FALSE(open.soldiers);
  EXPECT_EQ(fog_at(640, 640), 0);
}

TEST_F(RockWallTest, AWallGoneBeforeItsFirstStepLeavesTheEnemyGridsAsTheyWere) {
  // The cliff closes the cell at once; a block made and removed on it must not open it.
  start_commander(kX, kY, {at("obj_Cliff", 640, 640)});
  ASSERT_TRUE(closed_at(640, 640).enemies_all);
  const eng::InstanceId block = eng::instance_create<obj_Block>(640, 640);
  eng::instance_destroy(block);
  step();
  EXPECT_TRUE(closed_at(640, 640).enemies_all);
  EXPECT_TRUE(closed_at(640, 640).enemies_walls);
}

TEST_F(RockWallTest, ADestroyedCliffOpensOnlyItsEnemyGridCell) {
  start_commander(kX, kY, {at("obj_Cliff", 640, 640)});
  step();
  const eng::InstanceId cliff = the<obj_Cliff>().id;
  eng::instance_destroy(cliff);
  const Closed cell = closed_at(640, 640);
  EXPECT_FALSE(cell.enemies_all);
  EXPECT_FALSE(cell.enemies_walls);
  EXPECT_TRUE(cell.soldiers) << "its parents' registrations stay";
  EXPECT_TRUE(listed<obj_ShadowLayer>(cliff, 640, 640));
}

TEST_F(RockWallTest, EachBlockKeepsOneRandomFrameWhateverItsNeighbours) {
  // A solid row of blocks and cliffs: every interior piece has the same neighbours, yet each
  // draws its own frame once and keeps it.
  std::vector<eng::PlacedInstance> placed;
  for (int i = 0; i < 40; ++i) {
    placed.push_back(at("obj_Block", 640 + 32.0 * i, 640));
    placed.push_back(at("obj_Cliff", 640 + 32.0 * i, 800));
  }
  start_commander(kX, kY, placed);
  for (const char* kind : {"obj_Block", "obj_Cliff"}) {
    SCOPED_TRACE(kind);
    std::vector<double> frames;
    eng::with(eng::objects().find(kind), [&](eng::Instance& b) {
      if (b.object_index == eng::objects().find(kind)) frames.push_back(b.image_index);
      EXPECT_EQ(b.image_speed, 0);
    });
    ASSERT_EQ(frames.size(), 40u);
    std::vector<int> seen(4, 0);
    for (double f : frames) {
      ASSERT_GE(f, 0);
      ASSERT_LE(f, 3);
      ++seen[static_cast<std::size_t>(f)];
    }
    for (int n : seen) EXPECT_GT(n, 0) << "all four frames turn up";
    step(5);
    std::size_t i = 0;
    eng::with(eng::objects().find(kind), [&](eng::Instance& b) {
      if (b.object_index == eng::objects().find(kind)) {
        EXPECT_EQ(b.image_index, frames[i++]);
      }
    });
  }
}

}  // namespace
}  // namespace game::test
