/*
 * Checks the world hash against a small fixed world of two instances, a map and a list, built
 * afresh for each test. One test pins the exact value; the other applies changes one after another
 * and wants a hash not seen before after each.
 */
#include "engine/world_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/test_support.h"
#include "engine/ds.h"

namespace eng::test {
namespace {

struct Crate : Instance {};

class WorldHashTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    reg<Crate>("obj_Crate", 4);
    start_room({});
    a = instance_create<Crate>(10, 20);
    b = instance_create<Crate>(-5, 7.5);
    find_instance(b)->alarm[2] = 9;
    map = ds_map_create();
    ds_map_replace(map, "food", 200);
    list = ds_list_create();
    ds_list_add(list, 1, "two");
  }
  InstanceId a = noone, b = noone;
  DsId map = -1, list = -1;
};

// Pinned: a hash that quietly stopped covering something would still match itself run after run.
TEST_F(WorldHashTest, AFixedWorldHasAKnownHash) {
  EXPECT_EQ(world_hash(), 0x42ab596b0bef0f81ull);
}

TEST_F(WorldHashTest, EveryPartOfTheWorldCounts) {
  // The changes pile up and are never undone, so their order matters: destroying a comes last
  // because earlier entries still look it up.
  const std::function<void()> changes[] = {
      [&] { find_instance(a)->x = 11; },
      [&] { find_instance(b)->alarm[2] = 8; },
      [&] { find_instance(a)->image_index = 1; },
      [&] { instance_deactivate_object(b); },
      [&] { ds_map_replace(map, "food", 199); },
      [&] { ds_map_replace(map, "wood", 0); },
      [&] { ds_list_replace(list, 1, "three"); },
      [&] { ds_list_add(list, 4); },
      [&] { ds_grid_create(2, 2); },
      [&] { eng::instance_destroy(a); },
  };
  std::set<std::uint64_t> seen = {world_hash()};
  int n = 0;
  for (const auto& change : changes) {
    change();
    // insert gives false in second when the hash equals that of any earlier state, not just the
    // previous one.
    EXPECT_TRUE(seen.insert(world_hash()).second) << "change " << n;
    ++n;
  }
}

}  // namespace
}  // namespace eng::test
