// The work cycle: each trade's whole round from its hub to its nodes and back into the stock,
// the hubs a settler is offered, claims, loads at the limit, lost homes and targets, and reach.
#include <string>
#include <vector>

#include "construction/plot.h"
#include "economy/farm.h"
#include "economy/hubs.h"
#include "economy/wharf.h"
#include "engine/ds.h"
#include "engine/object.h"
#include "settlers/settler_test_support.h"
#include "world/fish.h"
#include "world/mineable_block.h"
#include "world/trees.h"

namespace game::test {
namespace {

// The hub stands at (kHubX, kHubY); its workers come out of its middle.
constexpr double kHubX = 800, kHubY = 800;

class WorkCycleTest : public SettlerTest {
 protected:
  /// The states the settler passes through, each noted once as it comes, over at most `steps`
  /// steps or until `done` holds.
  template <class Done>
  static std::vector<eng::ObjectIndex> follow(obj_PlayerNPC& s, int steps, Done&& done) {
    std::vector<eng::ObjectIndex> seen;
    for (int i = 0; i < steps && !done(); ++i) {
      step();
      const eng::ObjectIndex now = state_of(s);
      if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    return seen;
  }
  /// Whether `order` appears in `seen` in that order, other states allowed between.
  static bool passes_through(const std::vector<eng::ObjectIndex>& seen,
                             const std::vector<eng::ObjectIndex>& order) {
    size_t at = 0;
    for (eng::ObjectIndex k : seen)
      if (at < order.size() && k == order[at]) ++at;
    return at == order.size();
  }
  /// A recruit of kind T coming out of the hub's middle.
  template <class T>
  static T& recruit_at_hub() {
    return make_settler<T>(kHubX + 48, kHubY + 48);
  }
  /// Fish that stay on dry test ground, and fields ripe at once that do not grow again by
  /// themselves.
  static void ready_nodes() {
    eng::each<obj_Fish>([](obj_Fish& f) { f.alarm[3] = -1; });
    eng::each<obj_Farm>([](obj_Farm& f) {
      f.image_index = 4;
      f.alarm[0] = -1;
    });
  }
};

TEST_F(WorkCycleTest, EachTradeSeeksWalksGathersAndCarriesItsLoadHomeForStockAndExperience) {
  struct Case {
    const char* trade;
    const char* hub;
    std::vector<const char*> nodes;  // in a row to the right of the hub, a cell apart
    const char* stock;
  };
  const Case cases[] = {
      {"obj_Lumberjack",
       "obj_LumberCamp",
       {"obj_TreeGrassland003", "obj_TreeGrassland002"},
       "wood"},
      {"obj_Fisherman", "obj_Wharf", {"obj_Fish", "obj_Fish"}, "food"},
      {"obj_Farmer", "obj_Granary", {"obj_Farm", "obj_Farm"}, "food"},
      {"obj_Miner",
       "obj_MiningCamp",
       {"obj_MineableBlock", "obj_MineableBlock", "obj_MineableBlock", "obj_MineableBlock",
        "obj_MineableBlock", "obj_MineableBlock"},
       "gold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trade);
    std::vector<eng::PlacedInstance> placed{at(c.hub, kHubX, kHubY)};
    double nx = kHubX + 200;
    for (const char* node : c.nodes) {
      placed.push_back(at(node, nx, kHubY + 32));
      nx += 96;
    }
    start_commander(200, 200, std::move(placed));
    ready_nodes();
    const double before = stock(c.stock), food_before = stock("food");
    auto& s = *eng::as<obj_PlayerNPC>(
        eng::instance_create(kHubX + 48, kHubY + 48, eng::objects().find(c.trade)));
    s.gatherTime = 4;   // strokes come quicker; the rest of the cycle is as in play
    double second = 0;  // the second load as it stood before the delivery
    const auto seen = follow(s, 8000, [&] {
      if (stock(c.stock) > before) return true;
      second = s.resCount2;
      return false;
    });
    ASSERT_GT(stock(c.stock), before);
    EXPECT_TRUE(passes_through(
        seen, {kind<obj_StatePlayerNPCLookForHome>(), kind<obj_StatePlayerNPCSeekResource>(),
               kind<obj_StatePlayerNPCGoToResource>(), kind<obj_StatePlayerNPCGather>(),
               kind<obj_StatePlayerNPCReturnHome>()}));
    // The whole load, just over the limit, went into the stock, and as much into experience.
    const double delivered = stock(c.stock) - before;
    EXPECT_GT(delivered, s.resMax);
    EXPECT_LT(delivered, s.resMax + 26);
    EXPECT_EQ(s.xp, delivered);
    EXPECT_EQ(s.resCount, 0);
    EXPECT_EQ(s.resCount2, 0);
    // A fruit tree holds food beside its wood; it goes into the stock too.
    if (std::string(c.stock) != "food") {
      EXPECT_EQ(stock("food") - food_before, second);
    }
    if (std::string(c.trade) == "obj_Lumberjack") {
      EXPECT_GT(second, 0);
    }
    step();
    EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCSeekResource>());
    // The next trade starts in a program of its own, so no settler of this one works on there.
    TearDown();
    SetUp();
  }
}

TEST_F(WorkCycleTest, ABuilderWorksAPlotOffStrokeByStrokeAndNeverGoesHome) {
  start_commander(200, 200, {at("obj_Workshop", kHubX, kHubY), at("obj_Plot", kHubX + 256, kHubY)});
  auto& plot = the<obj_Plot>();
  const eng::InstanceId site = plot.id, building = plot.buildTarget;
  step();
  plot.buildTime = plot.maxTime = 60;  // eight strokes of 7.5
  obj_PlayerNPC& s = recruit_at_hub<obj_Builder>();
  EXPECT_EQ(s.gatherTime, 7.5);  // a stroke every 8 steps, as an alarm rounds to the even 8
  double last = plot.buildTime;
  int strokes = 0;
  const auto seen = follow(s, 6000, [&] {
    if (!eng::instance_exists(site)) return true;
    if (plot.buildTime < last) {
      EXPECT_EQ(last - plot.buildTime, 7.5);
      ++strokes;
    }
    last = plot.buildTime;
    return false;
  });
  EXPECT_FALSE(eng::instance_exists(site));
  EXPECT_EQ(strokes, 7);                           // the eighth completes it
  EXPECT_NE(eng::find_active(building), nullptr);  // woken
  for (eng::ObjectIndex k : seen) EXPECT_NE(k, kind<obj_StatePlayerNPCReturnHome>());
  step(40);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCSeekResource>());
  EXPECT_EQ(s.target, eng::noone);
}

TEST_F(WorkCycleTest, EveryHubOfTheKindIsOfferedTheSettlerAndTheLastWithRoomKeepsIt) {
  start_commander(200, 200,
                  {at("obj_LumberCamp", 400, 800), at("obj_LumberCamp", 600, 800),
                   at("obj_LumberCamp", 800, 800), at("obj_MiningCamp", 1000, 800)});
  auto camps = all_of<obj_LumberCamp>();
  camps[1]->maxWorkers = 0;
  obj_PlayerNPC& s = recruit_at_hub<obj_Lumberjack>();
  until_live(s);
  for (int i = 0; i < 40 && !eng::is_true(s.hasHome); ++i) step();
  EXPECT_EQ(s.home, camps[2]->id);
  EXPECT_EQ(eng::ds_list_size(camps[0]->workerList), 0);
  EXPECT_EQ(eng::ds_list_size(camps[2]->workerList), 1);
  step(31);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCSeekResource>());
}

TEST_F(WorkCycleTest, WithoutAHubOfItsKindASettlerWaitsAndWithoutWorkItSearchesEveryFiveSeconds) {
  start_commander(200, 200, {at("obj_Wharf", kHubX, kHubY)});
  obj_PlayerNPC& homeless = recruit_at_hub<obj_Lumberjack>();
  obj_PlayerNPC& idle = recruit_at_hub<obj_Fisherman>();
  step(400);
  EXPECT_EQ(state_of(homeless), kind<obj_StatePlayerNPCLookForHome>());
  EXPECT_EQ(state_of(idle), kind<obj_StatePlayerNPCSeekResource>());
  auto* seek = eng::as<obj_State>(idle.state);
  EXPECT_GT(seek->alarm[0], 30);
  EXPECT_LE(seek->alarm[0], 150);
}

TEST_F(WorkCycleTest, TwoSettlersNeverClaimOneNode) {
  // One tree near the hub, one far: the second lumberjack goes to the far one.
  start_commander(
      200, 200,
      {at("obj_LumberCamp", kHubX, kHubY), at("obj_TreeGrassland002", kHubX + 160, kHubY),
       at("obj_TreeGrassland002", kHubX + 480, kHubY)});
  auto trees = all_of<obj_TreeParent>();
  obj_PlayerNPC& a = recruit_at_hub<obj_Lumberjack>();
  obj_PlayerNPC& b = recruit_at_hub<obj_Lumberjack>();
  for (int i = 0; i < 300 && (a.target == eng::noone || b.target == eng::noone); ++i) step();
  ASSERT_NE(a.target, eng::noone);
  ASSERT_NE(b.target, eng::noone);
  EXPECT_NE(a.target, b.target);
  for (auto* t : trees) EXPECT_TRUE(t->isTargeted == a.id || t->isTargeted == b.id);
  // Still apart once both work.
  step(400);
  EXPECT_EQ(state_of(a), kind<obj_StatePlayerNPCGather>());
  EXPECT_EQ(state_of(b), kind<obj_StatePlayerNPCGather>());
  EXPECT_NE(a.target, b.target);
}

TEST_F(WorkCycleTest, ALoadAtTheLimitKeepsGatheringAndTheNextStrokeSendsItHomeReleased) {
  start_commander(
      200, 200,
      {at("obj_LumberCamp", kHubX, kHubY), at("obj_TreeGrassland002", kHubX + 160, kHubY)});
  auto& tree = the<obj_TreeParent>();
  obj_PlayerNPC& s = recruit_at_hub<obj_Lumberjack>();
  for (int i = 0; i < 400 && state_of(s) != kind<obj_StatePlayerNPCGather>(); ++i) step();
  ASSERT_EQ(state_of(s), kind<obj_StatePlayerNPCGather>());
  step(2);
  EXPECT_EQ(tree.beingThresked, 1);
  s.resCount = s.resMax;
  step(3);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCGather>());
  s.canGather = 1;
  step(2);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCReturnHome>());
  EXPECT_EQ(s.resCount, s.resMax + 5);
  EXPECT_EQ(tree.isTargeted, 0);
  EXPECT_EQ(tree.beingThresked, 0);
  EXPECT_EQ(s.target, eng::noone);
  EXPECT_EQ(s.gathering, 0);
}

TEST_F(WorkCycleTest, ASettlerWaitingForWorkWhoseHubIsDestroyedMovesToAnother) {
  start_commander(200, 200, {at("obj_Wharf", kHubX, kHubY), at("obj_Wharf", kHubX - 400, kHubY)});
  auto wharves = all_of<obj_Wharf>();
  wharves[1]->maxWorkers = 0;
  obj_PlayerNPC& s = recruit_at_hub<obj_Fisherman>();
  step(120);
  ASSERT_EQ(state_of(s), kind<obj_StatePlayerNPCSeekResource>());  // no fish anywhere
  ASSERT_EQ(s.home, wharves[0]->id);
  wharves[1]->maxWorkers = 3;
  eng::instance_destroy(wharves[0]->id);
  step(150 + 31);
  EXPECT_EQ(s.home, wharves[1]->id);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCSeekResource>());
}

TEST_F(WorkCycleTest, ASettlerTakenOutOfReachOfItsTargetWalksBackToIt) {
  start_commander(
      200, 200,
      {at("obj_LumberCamp", kHubX, kHubY), at("obj_TreeGrassland002", kHubX + 160, kHubY)});
  obj_PlayerNPC& s = recruit_at_hub<obj_Lumberjack>();
  for (int i = 0; i < 400 && state_of(s) != kind<obj_StatePlayerNPCGather>(); ++i) step();
  ASSERT_EQ(state_of(s), kind<obj_StatePlayerNPCGather>());
  step(3);
  s.y -= 100;
  step();
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCGoToResource>());
  for (int i = 0; i < 200 && state_of(s) != kind<obj_StatePlayerNPCGather>(); ++i) step();
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCGather>());
}

TEST_F(WorkCycleTest, AHomeLostOnTheWayKeepsTheLoadAndAGoneTargetIsDroppedForANewSearch) {
  start_commander(200, 200,
                  {at("obj_LumberCamp", kHubX, kHubY), at("obj_LumberCamp", kHubX - 400, kHubY),
                   at("obj_TreeGrassland002", kHubX + 300, kHubY),
                   at("obj_TreeGrassland002", kHubX + 600, kHubY)});
  auto camps = all_of<obj_LumberCamp>();
  camps[0]->maxWorkers = 0;  // it lives in the second
  auto trees = all_of<obj_TreeParent>();
  obj_PlayerNPC& s = recruit_at_hub<obj_Lumberjack>();
  for (int i = 0; i < 300 && state_of(s) != kind<obj_StatePlayerNPCGoToResource>(); ++i) step();
  ASSERT_EQ(state_of(s), kind<obj_StatePlayerNPCGoToResource>());
  const eng::InstanceId first = s.target;
  eng::instance_destroy(first);
  step(2);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCSeekResource>());
  EXPECT_EQ(s.target, eng::noone);
  step(20);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCGoToResource>());
  EXPECT_NE(s.target, first);

  // Full and on the way home, the home burns down: it looks for another and keeps its load.
  scr_change_state(s.id, eng::noone, eng::instance_create<obj_StatePlayerNPCReturnHome>(0, 0));
  s.resCount = 60;
  camps[0]->maxWorkers = 3;
  eng::instance_destroy(s.home);
  step(3);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCLookForHome>());
  EXPECT_EQ(s.resCount, 60);
  step(31);
  EXPECT_EQ(s.home, camps[0]->id);
}

TEST_F(WorkCycleTest, AWalledInTreeIsGivenUpAndTheLumberjackWalksRoundAWallToTheOther) {
  // The camp covers cells 25..27 by 25..27. The near tree (cells 30..31 by 25..26) is boxed in
  // by blocks; the far one (cells 36..37 by 25..26) stands behind a wall down column 33.
  std::vector<eng::PlacedInstance> placed{at("obj_LumberCamp", kHubX, kHubY),
                                          at("obj_TreeGrassland002", 960, 800),
                                          at("obj_TreeGrassland002", 1152, 800)};
  for (double h = 29; h <= 32; ++h)
    for (double v = 24; v <= 27; ++v)
      if (h == 29 || h == 32 || v == 24 || v == 27)
        placed.push_back(at("obj_Block", h * 32, v * 32));
  for (double v = 20; v <= 31; ++v) placed.push_back(at("obj_Block", 34 * 32, v * 32));
  start_commander(200, 200, std::move(placed));
  auto trees = all_of<obj_TreeParent>();
  obj_PlayerNPC& s = recruit_at_hub<obj_Lumberjack>();
  for (int i = 0; i < 300 && s.target == eng::noone; ++i) step();
  EXPECT_EQ(s.target, trees[1]->id);
  EXPECT_EQ(trees[0]->isTargeted, 0);
  double leftmost_x_past_wall = 0;
  for (int i = 0; i < 900 && state_of(s) != kind<obj_StatePlayerNPCGather>(); ++i) {
    step();
    // It never stands inside the wall's column.
    EXPECT_FALSE(s.x >= 34 * 32 && s.x < 35 * 32 && s.y >= 20 * 32 && s.y < 32 * 32);
    if (s.x >= 35 * 32) leftmost_x_past_wall = s.x;
  }
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCGather>());
  EXPECT_GT(leftmost_x_past_wall, 0);
}

TEST_F(WorkCycleTest, WithOnlyUnreachableWorkTheSettlerKeepsSearching) {
  std::vector<eng::PlacedInstance> placed{at("obj_LumberCamp", kHubX, kHubY),
                                          at("obj_TreeGrassland002", 960, 800)};
  for (double h = 29; h <= 32; ++h)
    for (double v = 24; v <= 27; ++v)
      if (h == 29 || h == 32 || v == 24 || v == 27)
        placed.push_back(at("obj_Block", h * 32, v * 32));
  start_commander(200, 200, std::move(placed));
  obj_PlayerNPC& s = recruit_at_hub<obj_Lumberjack>();
  step(600);
  EXPECT_EQ(state_of(s), kind<obj_StatePlayerNPCSeekResource>());
  EXPECT_EQ(s.target, eng::noone);
  EXPECT_EQ(the<obj_TreeParent>().isTargeted, 0);
}

}  // namespace
}  // namespace game::test
