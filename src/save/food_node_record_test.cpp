// The food node record: fish and berry bushes saved and read back whole, a spent node that goes
// on regrowing from its saved time, a bush picked bare in the snow, and what missing keys give.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/ini.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/controller_test_support.h"
#include "render/path_tiles.h"
#include "save/records.h"
#include "save/save_test_support.h"
#include "world/berry_bush.h"
#include "world/fish.h"

namespace game::test {
namespace {

// The place a node gets when a test names none; both numbers are multiples of 32, the side of the
// water tile below.
constexpr double kX = 320, kY = 448;

class FoodNodeRecordTest : public SaveRecordTest {
 protected:
  template <class Node>
  static Node& make(double x = kX, double y = kY) {
    // The result is dereferenced unchecked, so Node must be the kind that was just created.
    return *eng::as<Node>(eng::instance_create<Node>(x, y));
  }
  /// A water cell under a fish, which a fish without one leaves a second after its creation.
  static void water_at(double x, double y) {
    // The tile's corner lies at the fish's own place, and it covers 32 pixels to the right and
    // down from there.
    eng::tile_add(eng::asset_get_index("bgd_EnvironmentTiles"), 32, 0, 32, 32, x, y,
                  kFloorLayerDepth);
  }
  /// A spent node with every saved value away from what its Create gives, and a fresh one.
  template <class Node>
  static void spent_and_fresh() {
    Node& spent = make<Node>(kX, kY);
    spent.isThresked = 1;
    spent.foodBank = 17;
    spent.foodGive = 3;
    spent.alarm[0] = 500;
    spent.image_index = 1;
    // Its food differs from the spent node's 17, so food_left also shows whether the two came back
    // in the order they were saved.
    make<Node>(kX + 96, kY + 64).foodBank = 22;
  }
  /// The food left in each node of the kind, oldest first.
  template <class Node>
  static std::vector<double> food_left() {
    std::vector<double> out;
    for (const Node* n : all_of<Node>()) out.push_back(n->foodBank);
    return out;
  }
};

TEST_F(FoodNodeRecordTest, EveryFoodNodeKindComesBackAsItWasSaved) {
  // The helpers are templates, so each row holds them made for one kind as plain function
  // pointers, and one loop body can serve both kinds.
  const struct {
    std::string_view kind;
    void (*set_up)();
    std::vector<double> (*left)();
  } cases[] = {
      {"obj_Fish", spent_and_fresh<obj_Fish>, food_left<obj_Fish>},
      {"obj_BerryBush", spent_and_fresh<obj_BerryBush>, food_left<obj_BerryBush>},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fresh();
    start_room(play_room());
    c.set_up();
    const eng::IniFile first = save_kinds({c.kind});
    EXPECT_EQ(first.read_real(std::string(c.kind), "count", -1), 2);

    fresh();
    // The room's own node elsewhere, which the load replaces.
    start_room(play_room({at(std::string(c.kind), 1024, 1024)}));
    load_kinds(first, {c.kind});
    EXPECT_EQ(c.left(), (std::vector<double>{17, 22})) << "the saved nodes only, oldest first";
    // food_left looks at the food alone. Saving again and comparing the whole section covers the
    // other rows too: place, spent flag, food per stroke, timer and frame.
    const eng::IniFile second = save_kinds({c.kind});
    EXPECT_EQ(dump(second, c.kind), dump(first, c.kind));
  }
}

TEST_F(FoodNodeRecordTest, TheSectionHoldsTheKeysOfTheFormatInOrder) {
  start_room(play_room());
  make<obj_BerryBush>();
  const eng::IniFile file = save_kinds({"obj_BerryBush"});
  const std::vector<save::SectionKeys> keys =
      save::food_node_record("obj_BerryBush").keys(eng::object_index_of<obj_BerryBush>());
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].keys, (std::vector<std::string>{"x", "y", "isThresked", "foodBank", "foodGive",
                                                    "alarm0", "imageIndex", "count"}));
  // A bush as its Create leaves it.
  const double values[] = {kX, kY, 0, 60, 5, -1, 0, 1};
  for (std::size_t k = 0; k < keys[0].keys.size(); ++k) {
    const std::string& key = keys[0].keys[k];
    // Node 0's keys carry its number, so alarm0 is read as alarm00, while count belongs to the
    // section and has none. The default -99 is no expected value, so a missing key fails the test.
    EXPECT_EQ(file.read_real("obj_BerryBush", key == "count" ? key : key + "0", -99), values[k])
        << key;
  }
}

TEST_F(FoodNodeRecordTest, ASpentFishKeepsItsRegrowthTimeAndComesBackWhenItRunsOut) {
  start_room(play_room());
  // Both fish need water here, because the test runs 500 steps and a fish on dry ground would be
  // gone before its timer ends.
  water_at(kX, kY);
  obj_Fish& spent = make<obj_Fish>();
  spent.isThresked = 1;
  spent.alarm[0] = 500;
  water_at(kX + 64, kY);
  make<obj_Fish>(kX + 64, kY);
  const eng::IniFile file = save_kinds({"obj_Fish"});

  // Loaded into the room that is still running: the two fish there are replaced, not added to, so
  // two are found and not four.
  load_kinds(file, {"obj_Fish"});
  const std::vector<obj_Fish*> fish = all_of<obj_Fish>();
  ASSERT_EQ(fish.size(), 2u);
  obj_Fish& back = *fish[0];
  EXPECT_EQ(back.isThresked, 1);
  // Spending the fish by hand left its food alone, so the 40 its Create gave was saved and comes
  // back.
  EXPECT_EQ(back.foodBank, 40);
  EXPECT_EQ(back.alarm[0], 500);
  EXPECT_EQ(back.canThresk, 1) << "its Create's";
  EXPECT_EQ(fish[1]->alarm[0], -1) << "a fish that was not spent starts no regrowth";
  // The timer loses one a step: after 499 of the 500 the fish is still spent, and the next step
  // frees it.
  step(499);
  EXPECT_EQ(back.isThresked, 1);
  step();
  EXPECT_EQ(back.isThresked, 0) << "it can be fished again";
  EXPECT_EQ(all_of<obj_Fish>().size(), 2u) << "both still on their water";
}

TEST_F(FoodNodeRecordTest, ABushPickedBareInTheSnowComesBackPickedAndBearsSnowBerriesAgain) {
  start_room(play_room());
  // The biome must be set before the bush is made, because the Create chooses the bush's frame by
  // it. In the snow frame 2 is the full bush and frame 3 the bare one.
  controller().biome = 1;
  obj_BerryBush& bare = make<obj_BerryBush>();
  bare.isThresked = 1;
  bare.image_index = 3;
  bare.alarm[0] = 90;
  const eng::IniFile file = save_kinds({"obj_BerryBush"});

  load_kinds(file, {"obj_BerryBush"});
  obj_BerryBush& back = the<obj_BerryBush>();
  EXPECT_EQ(back.image_index, 3) << "although its Create showed the snow's full frame";
  // The drawing offset has no row and the Create draws it anew, so only its range can be checked,
  // not the value from before the save.
  EXPECT_GE(back.xOffset, -3);
  EXPECT_LE(back.xOffset, 3);
  // The biome is still 1 when the timer ends, so the regrown bush shows the snow's full frame, 2,
  // and not frame 0.
  step(90);
  EXPECT_EQ(back.isThresked, 0);
  EXPECT_EQ(back.image_index, 2);
}

TEST_F(FoodNodeRecordTest, MissingKeysReadZeroAndACountOfZeroEmptiesTheKind) {
  start_room(play_room());
  make<obj_Fish>(900, 900);
  make<obj_BerryBush>(960, 900);
  const eng::IniFile file =
      eng::IniFile::parse("[obj_Fish]\ncount=2\nx0=64\ny0=96\n[obj_BerryBush]\ncount=0\n");
  // Capturing has to start before the load, or the messages about missing keys would not be in
  // debug_lines.
  capture_debug();
  load_kinds(file, {"obj_Fish", "obj_BerryBush"});
  EXPECT_TRUE(all_of<obj_BerryBush>().empty());
  const std::vector<obj_Fish*> fish = all_of<obj_Fish>();
  ASSERT_EQ(fish.size(), 2u) << "count, not the keys, says how many";
  const obj_Fish& f = *fish[0];
  EXPECT_EQ(f.x, 64);
  EXPECT_EQ(f.y, 96);
  EXPECT_EQ(f.isThresked, 0);
  // A missing key still overwrites what the Create set: the food reads 0 instead of a new fish's
  // 40, and the timer below 0 instead of -1.
  EXPECT_EQ(f.foodBank, 0) << "empty";
  EXPECT_EQ(f.foodGive, 0);
  EXPECT_EQ(f.alarm[0], 0) << "stopped";
  EXPECT_EQ(f.image_index, 0);
  // The second fish has no keys at all, yet count=2 makes it, and its place reads as 0, 0.
  EXPECT_EQ(fish[1]->x, 0);
  EXPECT_EQ(fish[1]->y, 0);
  EXPECT_FALSE(debug_lines.empty()) << "each missing key is told";
}

}  // namespace
}  // namespace game::test
