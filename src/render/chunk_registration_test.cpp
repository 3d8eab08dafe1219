// The chunk registration scripts: which chunks a box's corners list an instance in, how often they
// are redrawn, the top layer's first-come rule, the mountains' wider box, the forest pair, and
// the map objects that register through them as they are felled, grow back and are mined.
#include "render/chunk_registration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ds.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "render/chunk_layers_test_support.h"
#include "render/shadow_layers.h"
#include "settlers/thresk.h"
#include "world/mineable_block.h"
#include "world/trees.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

using Cells = std::vector<Cell>;

/// The entries of a list, in order.
std::vector<double> ids_in(eng::DsId list) {
  std::vector<double> out;
  for (int n = 0; n < eng::ds_list_size(list); ++n)
    out.push_back(eng::ds_list_find_value(list, n).real());
  return out;
}

class ChunkRegistrationTest : public GameTest {};

TEST_F(ChunkRegistrationTest, ABoxsCornersListTheInstanceInTheirChunks) {
  enum class Kind { Caster, Mountain, Forest };
  struct Case {
    const char* what;
    Kind kind;
    const char* object;
    double x, y, depth;
    Cells shadow, top, mountain, forest;
    int shadow_redraws;  // rebuilds of the shadow layer's chunks, copies of 20 pixels each
    double centred = 0;
  };
  const Case cases[] = {
      {"inside one chunk", Kind::Caster, "obj_Block", 100, 100, -25, {{0, 0}}, {{0, 0}}, {}, {}, 4},
      {"across columns 0 and 1",
       Kind::Caster,
       "obj_Block",
       300,
       100,
       0,
       {{0, 0}, {1, 0}},
       {{0, 0}, {1, 0}},
       {},
       {},
       4},
      {"under the world", Kind::Caster, "obj_Block", 300, 100, 5, {{0, 0}, {1, 0}}, {}, {}, {}, 4},
      {"at the corner: -1 is cut to 0",
       Kind::Caster,
       "obj_Block",
       0,
       0,
       -25,
       {{0, 0}},
       {{0, 0}},
       {},
       {},
       4},
      {"a block at the corner: -1 mirrors to 1",
       Kind::Mountain,
       "obj_Block",
       0,
       0,
       -30,
       {},
       {},
       {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
       {},
       4},
      {"a block by a chunk's edge",
       Kind::Mountain,
       "obj_Block",
       256,
       100,
       -30,
       {},
       {},
       {{0, 0}, {1, 0}},
       {},
       2},
      {"centred on its origin",
       Kind::Caster,
       "obj_Block",
       330,
       100,
       5,
       {{0, 0}, {1, 0}},
       {},
       {},
       {},
       4,
       1},
      {"a forest tree",
       Kind::Forest,
       "obj_TreeGrassland001",
       700,
       100,
       -25,
       {},
       {},
       {},
       {{1, 0}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    start_draw_log();
    start_room(play_room({at("obj_ForestLayer")}), 4096, 2048);
    step(kStartUpSteps);
    const eng::InstanceId id = quiet_caster(c.object, c.x, c.y, c.depth);
    const auto log = draws_of([&] {
      if (c.kind == Kind::Caster) scr_add_to_chunk(id, c.centred);
      if (c.kind == Kind::Mountain) scr_add_to_chunk_mountain(id, c.centred);
      if (c.kind == Kind::Forest) scr_add_to_chunk_forest(id, c.centred);
    });
    EXPECT_EQ(cells_listing<obj_ShadowLayer>(id), c.shadow);
    EXPECT_EQ(cells_listing<obj_ShadowLayerTop>(id), c.top);
    EXPECT_EQ(cells_listing<obj_MountainLayer>(id), c.mountain);
    EXPECT_EQ(cells_listing<obj_ForestLayer>(id), c.forest);
    // The shadow layer draws the caster into each chunk its redraws rebuild that list it.
    const int per_rebuild = c.kind == Kind::Caster ? 20 : 0;
    EXPECT_EQ(static_cast<int>(shadow_copies(log, 0.0625).size()), c.shadow_redraws * per_rebuild);
    if (c.kind == Kind::Mountain) {
      EXPECT_EQ(static_cast<int>(shadow_copies(log, 0.0384615384615385).size()),
                c.shadow_redraws * 20)
          << "each chunk it was appended to is redrawn once";
    }
  }
}

TEST_F(ChunkRegistrationTest, RegisteringAgainAppendsNothingAndOnlyACasterRedrawsAgain) {
  start_draw_log();
  start_room(play_room());
  step(kStartUpSteps);
  const eng::InstanceId id = quiet_caster("obj_Block", 100, 100);
  scr_add_to_chunk(id, 0);
  scr_add_to_chunk_mountain(id, 0);
  EXPECT_EQ(surfaces_made_by([&] { scr_add_to_chunk_mountain(id, 0); }), 0)
      << "a block already listed redraws nothing";
  std::vector<eng::LoggedDrawCall> log;
  log = draws_of([&] { scr_add_to_chunk(id, 0); });
  EXPECT_EQ(shadow_copies(log, 0.0625).size(), 4u * 20u);
  EXPECT_EQ(cells_listing<obj_ShadowLayer>(id), (Cells{{0, 0}}));
  EXPECT_EQ(eng::ds_list_size(the<obj_ShadowLayer>().chunk(0, 0)), 1);
  EXPECT_EQ(eng::ds_list_size(the<obj_MountainLayer>().chunk(0, 0)), 1);

  // A removal of one never listed, or a second removal, only redraws.
  scr_remove_from_chunk(id, 0);
  log = draws_of([&] { scr_remove_from_chunk(id, 0); });
  EXPECT_EQ(cells_listing<obj_ShadowLayer>(id), Cells{});
  EXPECT_EQ(shadow_copies(log, 0.03125).size(), 4u * 20u) << "the top layer still draws it";
}

TEST_F(ChunkRegistrationTest, AnIdIsListedOnceHoweverItsListCameToBeAsItIs) {
  // Each case registers the older block, the newer one or both in chunk (0, 0) of the mountain
  // layer, with the list changed in between as the case says, then registers them again.
  struct Case {
    const char* what;
    void (*between)(eng::DsId list, eng::InstanceId older, eng::InstanceId newer);
  };
  const Case cases[] = {
      {"nothing in between", [](eng::DsId, eng::InstanceId, eng::InstanceId) {}},
      {"the older taken out and put back",
       [](eng::DsId, eng::InstanceId older, eng::InstanceId) {
         scr_remove_from_chunk_mountain(older, 0);
         scr_add_to_chunk_mountain(older, 0);
       }},
      {"the list emptied by hand",
       [](eng::DsId list, eng::InstanceId, eng::InstanceId) { eng::ds_list_clear(list); }},
      {"the older given to the list by hand as well",
       [](eng::DsId list, eng::InstanceId older, eng::InstanceId) {
         eng::ds_list_add(list, older);
       }},
      {"the newer taken out by hand",
       [](eng::DsId list, eng::InstanceId, eng::InstanceId newer) {
         eng::ds_list_delete(list, eng::ds_list_find_index(list, newer));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    start_room(play_room());
    const eng::InstanceId older = quiet_caster("obj_Block", 100, 100, -30);
    const eng::InstanceId newer = quiet_caster("obj_Block", 132, 100, -30);
    // The newer first: a list whose ids are not in the order made.
    scr_add_to_chunk_mountain(newer, 0);
    scr_add_to_chunk_mountain(older, 0);
    const eng::DsId list = the<obj_MountainLayer>().chunk(0, 0);
    c.between(list, older, newer);
    const std::vector<double> before = ids_in(list);
    scr_add_to_chunk_mountain(older, 0);
    scr_add_to_chunk_mountain(newer, 0);
    std::vector<double> expected = before;
    for (eng::InstanceId id : {older, newer})
      if (std::find(before.begin(), before.end(), id) == before.end()) expected.push_back(id);
    EXPECT_EQ(ids_in(list), expected) << "each appended only when the list did not hold it";
  }
}

TEST_F(ChunkRegistrationTest, TheTopLayerTakesACasterOnlyWhenFirstListedOverTheWorld) {
  start_room(play_room());
  const eng::InstanceId id = quiet_caster("obj_Block", 100, 100, 5);
  scr_add_to_chunk(id, 0);
  eng::find_active(id)->depth = -25;
  scr_add_to_chunk(id, 0);
  EXPECT_EQ(cells_listing<obj_ShadowLayerTop>(id), Cells{}) << "first listed under the world";

  // Listed over the world, taken out of the shadow layer and listed again: once in the top layer.
  const eng::InstanceId tree = quiet_caster("obj_Block", 400, 100, -25);
  scr_add_to_chunk(tree, 0);
  scr_remove_from_chunk(tree, 0);
  EXPECT_EQ(cells_listing<obj_ShadowLayerTop>(tree), (Cells{{1, 0}})) << "a removal keeps it";
  scr_add_to_chunk(tree, 0);
  EXPECT_EQ(eng::ds_list_size(the<obj_ShadowLayerTop>().chunk(1, 0)), 1);
}

TEST_F(ChunkRegistrationTest, ACasterThatGoesLeavesTheTopLayerAfterItsLastPictureThere) {
  start_draw_log();
  start_room(play_room());
  step(kStartUpSteps);
  const eng::InstanceId id = quiet_caster("obj_Block", 300, 100, -25);
  scr_add_to_chunk(id, 0);
  ASSERT_EQ(cells_listing<obj_ShadowLayerTop>(id), (Cells{{0, 0}, {1, 0}}));
  const auto log = draws_of([&] { eng::find_active(id)->instance_destroy(); });
  EXPECT_EQ(shadow_copies(log, 0.03125).size(), 4u * 20u)
      << "its chunks drawn again while it still stands, the top layer's with it";
  EXPECT_EQ(cells_listing<obj_ShadowLayer>(id), Cells{});
  EXPECT_EQ(cells_listing<obj_ShadowLayerTop>(id), Cells{}) << "gone for good";
}

TEST_F(ChunkRegistrationTest, AMountainBlockLeavesEveryChunkButRedrawsOnlyThoseOfItsPlainBox) {
  // Listed through its widened box (a cell of -1 mirrored to 1), taken out through its plain box:
  // the chunks only the widening reached lose the id as well, and keep their surfaces.
  struct Case {
    double x, y;
    Cells plain, widened_only;
  };
  const Case cases[] = {{0, 0, {{0, 0}}, {{0, 1}, {1, 0}, {1, 1}}}, {256, 100, {{0, 0}}, {{1, 0}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    fresh();
    start_room(play_room());
    step(kStartUpSteps);
    const eng::InstanceId id = quiet_caster("obj_Block", c.x, c.y, -30);
    scr_add_to_chunk_mountain(id, 0);
    const obj_MountainLayer& mountain = the<obj_MountainLayer>();
    std::vector<double> kept, redrawn;
    for (const Cell& cell : c.widened_only)
      kept.push_back(mountain.surface(cell.first, cell.second));
    for (const Cell& cell : c.plain) redrawn.push_back(mountain.surface(cell.first, cell.second));
    scr_remove_from_chunk_mountain(id, 0);
    EXPECT_EQ(cells_listing<obj_MountainLayer>(id), Cells{});
    for (std::size_t k = 0; k < kept.size(); ++k) {
      const Cell& cell = c.widened_only[k];
      EXPECT_EQ(mountain.surface(cell.first, cell.second), kept[k]) << "not drawn again";
      EXPECT_TRUE(eng::surface_exists(kept[k]));
    }
    for (std::size_t k = 0; k < redrawn.size(); ++k)
      EXPECT_FALSE(eng::surface_exists(redrawn[k])) << "the plain box's chunk is drawn again";
  }
}

TEST_F(ChunkRegistrationTest, TheForestPairRedrawsEachCornersChunkAndNeedsAForestLayer) {
  start_room(play_room());
  const eng::InstanceId id = quiet_caster("obj_TreeGrassland001", 700, 100);
  scr_add_to_chunk_forest(id, 0);  // no forest layer: nothing, no failure
  scr_remove_from_chunk_forest(id, 0);

  fresh();
  start_draw_log();
  start_room(play_room({at("obj_ForestLayer")}), 4096, 2048);
  step(kStartUpSteps);
  const eng::InstanceId tree = quiet_caster("obj_TreeGrassland001", 700, 100);
  const obj_ForestLayer& forest = the<obj_ForestLayer>();
  const double before = forest.surface(1, 0);
  EXPECT_EQ(surfaces_made_by([&] { scr_add_to_chunk_forest(tree, 0); }), 4)
      << "four corners in chunk (1, 0): four rebuilds";
  EXPECT_FALSE(eng::surface_exists(before));
  EXPECT_TRUE(eng::surface_exists(forest.surface(1, 0)));
  EXPECT_EQ(surfaces_made_by([&] { scr_remove_from_chunk_forest(tree, 0); }), 4);
  EXPECT_EQ(cells_listing<obj_ForestLayer>(tree), Cells{});
}

TEST_F(ChunkRegistrationTest, BadIdsChangeNothing) {
  start_room(play_room());
  step(kStartUpSteps);
  const double surf = the<obj_ShadowLayer>().surface(0, 0);
  for (eng::InstanceId bad : {eng::noone, eng::all, 0, 999999}) {
    scr_add_to_chunk(bad, 0);
    scr_remove_from_chunk(bad, 1);
    scr_add_to_chunk_mountain(bad, 0);
    scr_remove_from_chunk_mountain(bad, 0);
    scr_add_to_chunk_forest(bad, 0);
    scr_remove_from_chunk_forest(bad, 0);
  }
  EXPECT_EQ(the<obj_ShadowLayer>().surface(0, 0), surf);
  // A block far beyond the room has no chunk to stand in.
  const eng::InstanceId far = quiet_caster("obj_Block", 9000, 9000);
  scr_add_to_chunk(far, 0);
  scr_add_to_chunk_mountain(far, 0);
  scr_remove_from_chunk_mountain(far, 0);
  scr_remove_from_chunk(far, 0);
  step();
}

/// Every chunk list of the three shadow layers, each entry as its caster's place in `casters`
/// (-1 for any other entry).
std::vector<std::vector<int>> all_lists(const std::vector<eng::InstanceId>& casters) {
  std::vector<std::vector<int>> out;
  const auto add = [&](const ChunkLayer& layer) {
    for (int i = 0; i <= layer.wchunks; ++i) {
      for (int j = 0; j <= layer.hchunks; ++j) {
        std::vector<int> list;
        const eng::DsId l = layer.chunk(i, j);
        for (int n = 0; n < eng::ds_list_size(l); ++n) {
          const double id = eng::ds_list_find_value(l, n).real();
          const auto at = std::find(casters.begin(), casters.end(), id);
          list.push_back(at == casters.end() ? -1 : static_cast<int>(at - casters.begin()));
        }
        out.push_back(list);
      }
    }
  };
  add(*eng::first<obj_ShadowLayer>());
  add(*eng::first<obj_ShadowLayerTop>());
  add(*eng::first<obj_MountainLayer>());
  return out;
}

TEST_F(ChunkRegistrationTest,
       ABatchEndsWithTheListsTheRemovalsOneByOneLeaveAndRedrawsEachChunkOnce) {
  // Blocks in a row across chunks (0, 0) and (1, 0), one more further down; each registered as
  // a mountain block that casts.
  const double places[][2] = {{100, 100}, {200, 100}, {300, 100}, {330, 120},
                              {400, 100}, {600, 100}, {100, 700}};
  struct Run {
    std::vector<std::vector<int>> before, during, after;
    int surfaces = 0;
    std::size_t shadow_copies_drawn = 0;
  };
  // The ids either made together or, from the fourth block's on, thousands apart.
  const auto run = [&](bool batched, int ids_skipped) {
    Run r;
    fresh();
    start_draw_log();
    start_room(play_room(), 4096, 2048);
    step(kStartUpSteps);
    std::vector<eng::InstanceId> casters;
    for (const auto& p : places) {
      if (&p == &places[3])
        for (int i = 0; i < ids_skipped; ++i)
          eng::instance_destroy(
              eng::instance_create(0, 0, eng::objects().find("obj_RefugeeGatherPoint")));
      casters.push_back(quiet_caster("obj_Block", p[0], p[1]));
      scr_add_to_chunk(casters.back(), 0);
      scr_add_to_chunk_mountain(casters.back(), 0);
    }
    r.before = all_lists(casters);
    const auto removals = [&] {
      for (int k : {1, 3, 3, 6, 0}) {
        scr_remove_from_chunk(casters[k], 0);
        scr_remove_from_chunk_mountain(casters[k], 0);
      }
      // Listed again in the middle of it, and a newcomer in a chunk that loses others.
      scr_add_to_chunk(casters[3], 0);
      casters.push_back(quiet_caster("obj_Block", 150, 150));
      scr_add_to_chunk(casters.back(), 0);
      scr_remove_from_chunk(casters[4], 0);
      if (batched) r.during = all_lists(casters);
    };
    const auto log = draws_of([&] {
      r.surfaces = surfaces_made_by([&] {
        if (batched) {
          const ChunkBatch batch;
          removals();
        } else {
          removals();
        }
      });
    });
    r.shadow_copies_drawn = shadow_copies(log, 0.0625).size();
    r.after = all_lists(casters);
    return r;
  };
  for (const int ids_skipped : {0, 2000}) {
    SCOPED_TRACE(ids_skipped);
    const Run one_by_one = run(false, ids_skipped), batch = run(true, ids_skipped);
    EXPECT_NE(one_by_one.after, one_by_one.before);
    EXPECT_EQ(batch.after, one_by_one.after) << "the same ids in the same order in every list";
    // In the batch, a list read by an addition has already lost what it held back; the others wait.
    EXPECT_NE(batch.during, batch.before);
    EXPECT_NE(batch.during, batch.after);
    // Chunks (0, 0), (1, 0) and (0, 2) were asked, each many times: each is rebuilt once in each of
    // the three layers, from its lists as they end.
    EXPECT_EQ(batch.surfaces, 3 * 3);
    EXPECT_LT(batch.surfaces, one_by_one.surfaces);
    // The shadow layer's rebuilds of (0, 0) and (1, 0) draw the casters left in them: 20 copies
    // each.
    const auto listed_in_shadow = [&](const Run& r, int chunk_slot) {
      return r.after[static_cast<std::size_t>(chunk_slot)].size();
    };
    const auto& layer = the<obj_ShadowLayer>();
    const int slot_10 = static_cast<int>(layer.hchunks) + 1;  // chunk (1, 0)
    EXPECT_EQ(batch.shadow_copies_drawn,
              20 * (listed_in_shadow(batch, 0) + listed_in_shadow(batch, slot_10)));
  }
}

TEST_F(ChunkRegistrationTest, FellingGrowingBackAndMiningKeepTheListsInStep) {
  constexpr double kTreeX = 512, kTreeY = 512, kRockX = 660, kRockY = 980;
  start_commander(
      kTreeX - 20, kTreeY + 32,
      {at("obj_TreeGrassland001", kTreeX, kTreeY), at("obj_MineableBlock", kRockX, kRockY)});
  step(kStartUpSteps);
  auto& tree = the<obj_TreeParent>();
  const Cells tree_cells{{1, 1}};
  ASSERT_EQ(cells_listing<obj_ShadowLayer>(tree.id), tree_cells) << "one step after creation";
  ASSERT_EQ(cells_listing<obj_ShadowLayerTop>(tree.id), tree_cells);

  const double standing = the<obj_ShadowLayer>().surface(1, 1);
  while (!eng::is_true(tree.isThresked)) scr_thresk_node(me().id, tree.id, 1);
  EXPECT_EQ(cells_listing<obj_ShadowLayer>(tree.id), Cells{}) << "felled: out of the shadows";
  EXPECT_EQ(cells_listing<obj_ShadowLayerTop>(tree.id), tree_cells);
  EXPECT_FALSE(eng::surface_exists(standing)) << "its chunk was redrawn";
  step();
  EXPECT_EQ(cells_listing<obj_ShadowLayer>(tree.id), tree_cells) << "the stump, a step later";
  EXPECT_EQ(tree.depth, 1000);

  const double stump = the<obj_ShadowLayer>().surface(1, 1);
  eng::event_perform_alarm(tree.id, 0);  // grown back
  EXPECT_FALSE(eng::surface_exists(stump)) << "redrawn with the tree's own frame";
  EXPECT_EQ(eng::ds_list_size(the<obj_ShadowLayer>().chunk(1, 1)), 1);
  EXPECT_EQ(eng::ds_list_size(the<obj_ShadowLayerTop>().chunk(1, 1)), 1);

  auto& rock = the<obj_MineableBlock>();
  const eng::InstanceId rock_id = rock.id;
  // Its wider box reaches from (627, 947) to (725, 1045): chunks (1, 2), (2, 2), (1, 3), (2, 3).
  ASSERT_EQ(cells_listing<obj_MountainLayer>(rock_id), (Cells{{1, 2}, {1, 3}, {2, 2}, {2, 3}}));
  ASSERT_EQ(cells_listing<obj_ShadowLayer>(rock_id), (Cells{{2, 3}}));
  me().x = kRockX - 20;
  me().y = kRockY + 16;
  while (eng::instance_exists(rock_id)) scr_thresk_node(me().id, rock_id, 1);
  EXPECT_EQ(cells_listing<obj_MountainLayer>(rock_id), Cells{})
      << "mined: out of every chunk its wider box listed it in";
  EXPECT_EQ(cells_listing<obj_ShadowLayer>(rock_id), Cells{});
  step();
}

}  // namespace
}  // namespace game::test
