// Work target search: the key, ties, claims and spent nodes, each trade's own test, reach, and a
// settler without a home.
#include "settlers/target_search.h"

#include <cmath>
#include <string>

#include "construction/plot.h"
#include "economy/farm.h"
#include "economy/hubs.h"
#include "settlers/settler_test_support.h"
#include "world/fish.h"
#include "world/mineable_block.h"
#include "world/trees.h"

namespace game::test {
namespace {

// The settler stands at (kSX, kSY); its home's centre is 200 pixels below.
constexpr double kSX = 1000, kSY = 1000, kHX = 1000, kHY = 1200;

class TargetSearchTest : public SettlerTest {
 protected:
  /// The settler in the room at (kSX, kSY), a member of the camp centred on (kHX, kHY).
  obj_PlayerNPC& settler_with(std::vector<eng::PlacedInstance> rest) {
    rest.push_back(at("obj_LumberCamp", kHX - 48, kHY - 48));
    rest.push_back(at("obj_Miner", kSX, kSY));
    start_commander(200, 200, std::move(rest));
    obj_PlayerNPC& s = the<obj_Miner>();
    s.home = the<obj_LumberCamp>().id;
    s.hasHome = 1;
    return s;
  }
  template <class T>
  static std::vector<T*> nodes() {
    return all_of<T>();
  }
};

TEST_F(TargetSearchTest, TheNearTreeFarFromHomeBeatsOneHalfwayAndTheClaimIsWritten) {
  // The first: 100 from the settler, 300 from home (key 250); the second 180 from both (270).
  const double c = std::sqrt(180.0 * 180 - 100 * 100);
  obj_PlayerNPC& s = settler_with(
      {at("obj_TreeGrassland002", kSX + c, kSY + 100), at("obj_TreeGrassland002", kSX, kSY - 100)});
  auto trees = nodes<obj_TreeParent>();
  s.gathering = 1;
  EXPECT_EQ(find_next_tree(s), 0);
  EXPECT_EQ(s.target, trees[1]->id);
  EXPECT_EQ(trees[1]->isTargeted, s.id);
  EXPECT_EQ(trees[1]->beingThresked, 1);
  EXPECT_EQ(s.gathering, 0);
}

TEST_F(TargetSearchTest, OfEqualKeysTheFirstQueuedWinsAndClaimedOrSpentTreesArePassedOver) {
  // The first two tie only when measured to the home's centre, not to its corner.
  obj_PlayerNPC& s = settler_with({at("obj_TreeGrassland002", kSX + 150, kSY),
                                   at("obj_TreeGrassland002", kSX - 150, kSY),
                                   at("obj_TreeGrassland002", kSX + 400, kSY)});
  auto trees = nodes<obj_TreeParent>();
  find_next_tree(s);
  EXPECT_EQ(s.target, trees[0]->id);
  trees[0]->isTargeted = 999999;  // another settler's claim
  trees[1]->isThresked = 1;
  s.target = eng::noone;
  find_next_tree(s);
  EXPECT_EQ(s.target, trees[2]->id);
}

TEST_F(TargetSearchTest, EachTradeAsksItsOwnOfACandidate) {
  obj_PlayerNPC& s =
      settler_with({at("obj_Farm", kSX + 64, kSY), at("obj_Farm", kSX + 256, kSY),
                    at("obj_MineableBlock", kSX - 96, kSY), at("obj_MineableBlock", kSX - 320, kSY),
                    at("obj_Plot", kSX, kSY - 96)});
  auto farms = nodes<obj_Farm>();
  farms[0]->image_index = 3;  // still growing, however near
  farms[1]->image_index = 4;
  find_next_farm(s);
  EXPECT_EQ(s.target, farms[1]->id);

  auto blocks = nodes<obj_MineableBlock>();
  blocks[0]->isSurrounded = 1;
  find_next_mineableBlock(s);
  EXPECT_EQ(s.target, blocks[1]->id);

  // Builders share a plot: their search does not look at the claim.
  auto& plot = the<obj_Plot>();
  plot.isTargeted = 123456;
  find_next_building(s);
  EXPECT_EQ(s.target, plot.id);
  EXPECT_EQ(plot.isTargeted, s.id);
}

TEST_F(TargetSearchTest, AnUnreachableSpotIsSkippedAndATreeUnderABarrierGetsItsSecondChance) {
  // The near fish is walled in; the far one is free. The lone tree's cell is a farm's too.
  std::vector<eng::PlacedInstance> placed{at("obj_Fish", kSX + 96, kSY),
                                          at("obj_Fish", kSX + 320, kSY)};
  for (double dx : {-32, 0, 32})
    for (double dy : {-32, 0, 32})
      if (dx != 0 || dy != 0) placed.push_back(at("obj_Block", kSX + 96 + dx, kSY + dy));
  placed.push_back(at("obj_TreeGrassland002", kSX, kSY - 320));
  placed.push_back(at("obj_Farm", kSX, kSY - 320));
  obj_PlayerNPC& s = settler_with(placed);
  auto fish = nodes<obj_Fish>();
  find_next_fish(s);
  EXPECT_EQ(s.target, fish[1]->id);
  find_next_tree(s);
  EXPECT_EQ(s.target, the<obj_TreeParent>().id);
}

TEST_F(TargetSearchTest, WithoutAHomeEverySearchGivesMinusOneAndChangesNothing) {
  obj_PlayerNPC& s = settler_with({at("obj_TreeGrassland002", kSX + 100, kSY)});
  eng::instance_destroy(s.home);
  s.gathering = 1;
  s.target = 42;
  for (auto* search : {find_next_tree, find_next_fish, find_next_mineableBlock, find_next_farm,
                       find_next_building}) {
    EXPECT_EQ(search(s), -1);
    EXPECT_EQ(s.target, 42);
    EXPECT_EQ(s.gathering, 1);
  }
  EXPECT_EQ(the<obj_TreeParent>().isTargeted, 0);
}

}  // namespace
}  // namespace game::test
