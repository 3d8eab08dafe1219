// Fish: what a stroke pays, a fish used up and coming back (sooner by a wharf), and the check that
// removes a fish placed where there is no water floor.
#include "world/fish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "economy/wharf.h"
#include "engine/assets.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "hud/text_emitter.h"
#include "render/path_tiles.h"
#include "save/save_load_controller.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

// Drives fish through the real click, alarm and stroke path and reads the results from the stock,
// the commander and the fish. Most tests place the commander beside one fish with start_by_fish;
// those on waiting times and placement put several fish in a row and keep him away from them.
// Timing is counted in steps, 30 to the second, so the order of clicks, field changes and step
// calls matters.
constexpr double kFishX = 640, kFishY = 640;
constexpr double kX = kFishX - 20, kY = kFishY + 16;  // within reach of the fish
constexpr int kStrokeSteps = 60;

class FishTest : public GameTest {
 protected:
  /// A floor tile under the cell at (x, y), as a water tile of the room would lie.
  static void floor_at(double x, double y) {
    eng::tile_add(eng::asset_get_index("bgd_EnvironmentTiles"), 32, 0, 32, 32, x, y,
                  kFloorLayerDepth);
  }
  /// The commander with a fish on a water cell beside him.
  obj_Fish& start_by_fish(std::vector<eng::PlacedInstance> rest = {}) {
    // The fish joins the caller's instances before the room starts, because start_commander takes
    // the whole placement at once.
    rest.push_back(at("obj_Fish", kFishX, kFishY));
    start_commander(kX, kY, rest);
    // The tile has to lie there before the fish's placement check, one second after creation;
    // without it the fish would remove itself in the middle of a longer test.
    floor_at(kFishX, kFishY);
    return the<obj_Fish>();
  }
};

struct StrokeCase {
  double gatherMod;
  double food;
};

class FishStrokeTest : public FishTest, public testing::WithParamInterface<StrokeCase> {};

// The bank falls by the rounded payment, not by foodGive: with gatherMod 1.5 a stroke is 5 * 1.5 =
// 7.5, paid as 8, and leaves 32 of 40.
TEST_P(FishStrokeTest, AStrokePaysTheFishsFoodTimesTheCommandersGatherMod) {
  const StrokeCase c = GetParam();
  obj_Fish& fish = start_by_fish();
  me().gatherMod = c.gatherMod;
  right_click(fish.id);
  EXPECT_EQ(controller().playerMode, 1);
  EXPECT_EQ(fish.beingThresked, 1);
  EXPECT_EQ(me().sprite_index, eng::asset_get_index("spr_PlayerFishing"));
  step();
  EXPECT_EQ(stock("food"), c.food);
  EXPECT_EQ(fish.foodBank, 40 - c.food);
  const obj_TextEmitter& text = *all_of<obj_TextEmitter>().back();
  EXPECT_EQ(text.resource, "food");
  EXPECT_EQ(text.text, eng::string(c.food));
  // The first stroke fell on step 1, so 59 more steps still show one payment and the 60th brings
  // the second.
  step(kStrokeSteps - 1);
  EXPECT_EQ(stock("food"), c.food);
  step();
  EXPECT_EQ(stock("food"), 2 * c.food);
}

// Halves go to the even neighbour.
INSTANTIATE_TEST_SUITE_P(GatherMods, FishStrokeTest,
                         testing::Values(StrokeCase{1, 5}, StrokeCase{1.5, 8}, StrokeCase{2.5, 12},
                                         StrokeCase{0.5, 2}));

TEST_F(FishTest, AFishUsedUpStopsTheCommanderAndIsGoneUntilItComesBack) {
  obj_Fish& fish = start_by_fish();
  right_click(fish.id);
  step();
  // One stroke has been paid already; seven more at 60 steps each make 8 * 5 = 40.
  step(7 * kStrokeSteps);  // eight strokes of 5 empty the bank of 40
  EXPECT_EQ(stock("food"), 40);
  EXPECT_EQ(fish.isThresked, 1);
  EXPECT_EQ(fish.foodBank, 40) << "full again at once";
  EXPECT_EQ(fish.beingThresked, 0);
  EXPECT_EQ(me().target, eng::noone);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_EQ(me().sprite_index, me().sprite_walking);

  step(kStrokeSteps);
  EXPECT_EQ(stock("food"), 40) << "a used-up fish pays nothing";
  right_click(fish.id);
  EXPECT_TRUE(playing("sfx_TooFar"));
  EXPECT_EQ(controller().playerMode, 0);

  // At least 60 steps have already run off the alarm, so this is what remains of the wait. The
  // shortest roll is 120, so the fish cannot be back yet.
  const double wait = fish.alarm[0];
  step(static_cast<int>(wait) - 1);
  EXPECT_EQ(fish.isThresked, 1);
  step();
  EXPECT_EQ(fish.isThresked, 0);
  right_click(fish.id);
  EXPECT_EQ(controller().playerMode, 1);
}

TEST_F(FishTest, AFishComesBackWithinHalfAMinuteToAMinuteByAWharfAndUpToTwoMinutesElsewhere) {
  struct Case {
    const char* wharves;
    std::vector<double> wharf_dx;  // wharves at (fish x + dx, fish y - 48); they reach 160 pixels
    double shortest, longest;      // steps
  };
  const Case cases[] = {
      {"none", {}, 120, 120 + 3600},
      {"one in reach", {-48}, 900, 1800},
      {"two in reach", {-48, 16}, 900, 1800},
      {"one out of reach", {-200}, 120, 120 + 3600},
  };
  // One fish per case, each far from the others' wharves.
  std::vector<eng::PlacedInstance> placed;
  // Fish stand at x 400, 800, 1200 and 1600. A wharf at dx -48 or 16 measures about 45 pixels to
  // its fish, one at dx -200 about 187, beyond the reach of 160. The nearest foreign wharf is
  // still about 218 pixels from a fish, so the cases do not disturb each other.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const double fx = 400 + 400.0 * i;
    placed.push_back(at("obj_Fish", fx, kFishY));
    for (double dx : cases[i].wharf_dx) placed.push_back(at("obj_Wharf", fx + dx, kFishY - 48));
  }
  start_commander(kX, kY + 400, placed);
  // The checks below pair fish[i] with cases[i], which relies on all_of returning the fish in the
  // order they were placed.
  const std::vector<obj_Fish*> fish = all_of<obj_Fish>();
  ASSERT_EQ(fish.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.wharves);
    std::vector<double> waits;
    for (int n = 0; n < 40; ++n) {
      // Each event refills the bank and marks the fish as used up, so both fields are reset before
      // the next roll. No step runs in between, so the alarm read is the full roll.
      fish[i]->isThresked = 0;
      fish[i]->foodBank = 0;
      eng::event_user(fish[i]->id, 0);
      waits.push_back(fish[i]->alarm[0]);
    }
    // By a wharf the wait is 900 steps plus up to 900; elsewhere it is 120 plus up to 3600.
    EXPECT_GE(*std::min_element(waits.begin(), waits.end()), c.shortest);
    EXPECT_LE(*std::max_element(waits.begin(), waits.end()), c.longest);
    // A wait below 900 cannot come from the wharf roll, so one of them proves that the wharf was
    // not counted. About a fifth of the plain rolls fall there, which makes a miss in 40 very
    // unlikely.
    if (c.shortest < 900) {
      EXPECT_TRUE(std::any_of(waits.begin(), waits.end(), [](double w) { return w < 900; }));
    }
  }
}

TEST_F(FishTest, AFishOutsideTheRoomOrOffTheWaterRemovesItselfAfterASecond) {
  struct Case {
    const char* where;
    double x;
    bool floor;
    bool stays;
  };
  // The fish past the edge gets a floor tile too, so only the room test can remove it. The margin
  // is inclusive: -32 is not less than -32 and stays, -64 goes.
  const Case cases[] = {
      {"on a floor tile", 640, true, true},
      {"on bare ground", 960, false, false},
      {"past the room's edge", -64, true, false},
      {"just inside the margin", -32, true, true},
  };
  std::vector<eng::PlacedInstance> placed;
  for (const Case& c : cases) placed.push_back(at("obj_Fish", c.x, kFishY));
  start_commander(kX, kY + 400, placed);
  for (const Case& c : cases)
    if (c.floor) floor_at(c.x, kFishY);
  const std::vector<obj_Fish*> fish = all_of<obj_Fish>();
  // Ids are copied while all the fish exist; after the check some are gone, and their pointers
  // must not be read.
  std::vector<eng::InstanceId> ids;
  for (const obj_Fish* f : fish) ids.push_back(f->id);
  // The check falls on the 29th step counted here, so all four fish still stand after 28.
  step(28);
  for (eng::InstanceId id : ids) EXPECT_TRUE(eng::instance_exists(id));
  step();
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(eng::instance_exists(ids[i]), cases[i].stays) << cases[i].where;
}

TEST_F(FishTest, WhileASavedGameLoadsAFishKeepsItsPlaceWithoutAFloor) {
  // Two fish on bare ground: the one checked during a load stays where it is, the other goes.
  start_commander(kX, kY, {at("obj_Fish", kFishX, kFishY), at("obj_Fish", kFishX + 256, kFishY)});
  const auto fish = all_of<obj_Fish>();
  ASSERT_EQ(fish.size(), 2u);
  const eng::InstanceId kept = fish[0]->id, gone = fish[1]->id;
  // Both checks would otherwise fall in the same second; 60 steps puts this one in the second
  // block of 30, after isLoading is cleared.
  fish[1]->alarm[3] = 60;  // its check comes after the load
  the<obj_SaveLoadController>().isLoading = 1;
  step(30);
  ASSERT_TRUE(eng::instance_exists(kept));
  EXPECT_EQ(eng::as<obj_Fish>(kept)->x, kFishX);
  EXPECT_EQ(eng::as<obj_Fish>(kept)->y, kFishY);
  the<obj_SaveLoadController>().isLoading = 0;
  step(30);
  EXPECT_TRUE(eng::instance_exists(kept)) << "checked once, a second after its creation";
  EXPECT_FALSE(eng::instance_exists(gone)) << "checked after the load, off the water";
}

TEST_F(FishTest, AFishSomeoneWorksIgnoresTheOrderAndOneOutOfReachSoundsTooFar) {
  obj_Fish& fish = start_by_fish();
  // The fish is in reach and not used up, so the claim alone makes the click do nothing, not even
  // sound.
  fish.beingThresked = 1;  // a fisherman's claim
  right_click(fish.id);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_FALSE(playing("sfx_TooFar"));

  // With the claim cleared and the commander 100 pixels away, distance alone decides the second
  // click.
  fish.beingThresked = 0;
  me().x = kFishX - 100;
  right_click(fish.id);
  EXPECT_EQ(controller().playerMode, 0);
  EXPECT_TRUE(playing("sfx_TooFar"));
}

}  // namespace
}  // namespace game::test
