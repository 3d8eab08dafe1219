// The loot crate record: plain and large crates and searchable rubble saved and read back whole,
// each kind in its own section, a crate that keeps its contents and pays them after the load, and
// what missing keys give.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ini.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/controller_test_support.h"
#include "player/player_test_support.h"
#include "save/records.h"
#include "save/save_test_support.h"
#include "world/caches.h"

namespace game::test {
namespace {

// Drives the loot crate record through an in-memory round trip: caches are made with known values,
// saved into an `IniFile`, and read back into a fresh room, where the instances and a second save
// are compared with the first. Two tests step off that path: one reads a hand-written section with
// keys left out, the other spells out the key names and the saved text. `fresh()` stands between
// save and load so that nothing of the saved room can pass for restored state.
constexpr double kX = 320, kY = 448;
const std::set<std::string> kTypes = {"food", "gold", "wood"};

class LootCrateRecordTest : public SaveRecordTest {
 protected:
  // The fields are set after `instance_create`, so they replace whatever the cache's Create put
  // there. `resGive` is kept 4 below `resBank` so that a mix-up of the two shows: a bank of 13
  // gives 9, one of 71 gives 67.
  template <class Cache>
  static Cache& make(double x, double y, const std::string& type, double bank) {
    Cache& cache = *eng::as<Cache>(eng::instance_create<Cache>(x, y));
    cache.resType = type;
    cache.resBank = bank;
    cache.resGive = bank - 4;
    return cache;
  }
  /// An opened cache with every saved value away from what its Create gives, and a full one.
  template <class Cache>
  static void opened_and_full() {
    make<Cache>(kX, kY, "wood", 13).isThresked = 1;
    make<Cache>(kX + 96, kY + 64, "gold", 71);
  }
  /// The caches of exactly this kind, oldest first.
  static std::vector<obj_LootCrate*> caches_of(std::string_view kind) {
    // `each<obj_LootCrate>` also visits the child kinds, so the exact `object_index` is compared;
    // without that, rubble would be counted among the plain crates.
    std::vector<obj_LootCrate*> out;
    const eng::ObjectIndex k = eng::objects().find(kind);
    eng::each<obj_LootCrate>([&](obj_LootCrate& c) {
      if (c.object_index == k) out.push_back(&c);
    });
    return out;
  }
};

TEST_F(LootCrateRecordTest, EveryCacheKindComesBackAsItWasSaved) {
  const struct {
    std::string_view kind;
    void (*set_up)();
  } cases[] = {
      {"obj_LootCrate", opened_and_full<obj_LootCrate>},
      // Its Create doubles what it holds, before the saved amounts are given.
      {"obj_LootCrateLarge", opened_and_full<obj_LootCrateLarge>},
      {"obj_RubbleSearchable", opened_and_full<obj_RubbleSearchable>},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fresh();
    start_room(play_room());
    c.set_up();
    const eng::IniFile first = save_kinds({c.kind});
    EXPECT_EQ(first.read_real(std::string(c.kind), "count", -1), 2);

    fresh();
    // The room already holds one cache of the kind, away from the saved places. The load must
    // replace it, not add to it: two caches are expected afterwards, not three.
    start_room(play_room({at(std::string(c.kind), 1024, 1024)}));
    load_kinds(first, {c.kind});
    const std::vector<obj_LootCrate*> back = caches_of(c.kind);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->x, kX) << "oldest first";
    EXPECT_EQ(back[0]->isThresked, 1);
    EXPECT_EQ(back[0]->resType, "wood");
    EXPECT_EQ(back[0]->resBank, 13);
    EXPECT_EQ(back[0]->resGive, 9);
    EXPECT_EQ(back[1]->resType, "gold");
    EXPECT_EQ(back[1]->resBank, 71);
    // Saving again and comparing the whole section covers the saved values not checked one by one
    // above, such as both `y` places and the second cache's `resGive` of 67.
    const eng::IniFile second = save_kinds({c.kind});
    EXPECT_EQ(dump(second, c.kind), dump(first, c.kind));
  }
}

TEST_F(LootCrateRecordTest, TheSectionHoldsTheKeysOfTheFormatInOrder) {
  start_room(play_room());
  // Overrides the 26 that `make` sets (30 - 4).
  make<obj_LootCrate>(kX, kY, "food", 30).resGive = 30;
  const eng::IniFile file = save_kinds({"obj_LootCrate"});
  const std::vector<save::SectionKeys> keys =
      save::loot_crate_record("obj_LootCrate").keys(eng::object_index_of<obj_LootCrate>());
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].keys, (std::vector<std::string>{"x", "y", "isThresked", "resBank", "resGive",
                                                    "resType", "count"}));
  // The dump lists its keys alphabetically, so it proves names, index suffixes and number format,
  // while the record's order is proved by `keys` above.
  EXPECT_EQ(dump(file, "obj_LootCrate"),
            "count=\"1.000000\"\nisThresked0=\"0.000000\"\nresBank0=\"30.000000\"\n"
            "resGive0=\"30.000000\"\nresType0=\"food\"\nx0=\"320.000000\"\ny0=\"448.000000\"\n");
}

TEST_F(LootCrateRecordTest, EachKindKeepsItsOwnSectionAndTheOthersCaches) {
  start_room(play_room());
  make<obj_RubbleSearchable>(64, 64, "wood", 10);
  make<obj_RubbleSearchable>(96, 64, "wood", 11);
  make<obj_LootCrate>(128, 64, "gold", 12);
  eng::IniFile file;
  save_kinds(file, {"obj_LootCrate", "obj_LootCrateLarge", "obj_RubbleSearchable"});
  EXPECT_EQ(file.read_real("obj_LootCrate", "count", -1), 1) << "its children are not in it";
  // A kind with no instance still writes a count of 0; the default of -1 would show a missing key.
  EXPECT_EQ(file.read_real("obj_LootCrateLarge", "count", -1), 0);
  EXPECT_EQ(file.read_real("obj_RubbleSearchable", "count", -1), 2);

  fresh();
  start_room(play_room());
  // Stands in the room while only the other two kinds are loaded. It is a child of
  // `obj_LootCrate`, so a clean-up of the plain crates that took children along would remove it.
  make<obj_LootCrateLarge>(900, 900, "food", 50);
  load_kinds(file, {"obj_LootCrate", "obj_RubbleSearchable"});
  EXPECT_EQ(caches_of("obj_LootCrate").size(), 1u);
  EXPECT_EQ(caches_of("obj_RubbleSearchable").size(), 2u);
  ASSERT_EQ(caches_of("obj_LootCrateLarge").size(), 1u) << "its own section was not read";
  EXPECT_EQ(caches_of("obj_LootCrateLarge")[0]->resBank, 50);
}

TEST_F(LootCrateRecordTest, ARestoredFoodCratePaysItsSavedContentOnTheNextStroke) {
  start_commander(kX - 20, kY + 16);
  obj_LootCrate& crate = make<obj_LootCrate>(kX, kY, "food", 30);
  // With `resGive` equal to `resBank`, a single stroke pays all 30.
  crate.resGive = 30;
  const eng::IniFile file = save_kinds({"obj_LootCrate"});

  fresh();
  start_commander(kX - 20, kY + 16);
  load_kinds(file, {"obj_LootCrate"});
  // Read after the load, so the difference below is the stroke's payment alone.
  const double food = stock("food");
  right_click(the<obj_LootCrate>().id);
  EXPECT_EQ(stock("food"), food + 30);
}

TEST_F(LootCrateRecordTest, MissingKeysReadZeroButAMissingTypeKeepsTheRolledOne) {
  start_room(play_room());
  // Must be gone after the load: the section's ten crates replace it, they do not make eleven.
  make<obj_LootCrate>(900, 900, "gold", 20);
  // Ten crates: the first with its place and content, the second with its place alone, the rest
  // with some content and no type.
  std::string text = "[obj_LootCrate]\ncount=10\nx0=64\ny0=96\nresBank0=15\nx1=128\n";
  // The content of 5 keeps these eight from breaking open in the step below, which leaves nine
  // with the first crate.
  for (int i = 2; i < 10; ++i) text += "resBank" + std::to_string(i) + "=5\n";
  const eng::IniFile file = eng::IniFile::parse(text);
  capture_debug();
  load_kinds(file, {"obj_LootCrate"});
  std::vector<obj_LootCrate*> crates = caches_of("obj_LootCrate");
  ASSERT_EQ(crates.size(), 10u) << "count, not the keys, says how many";
  const obj_LootCrate& c = *crates[0];
  EXPECT_EQ(c.x, 64);
  EXPECT_EQ(c.y, 96);
  EXPECT_EQ(c.isThresked, 0);
  EXPECT_EQ(c.resBank, 15);
  EXPECT_EQ(c.resGive, 0);
  std::set<std::string> types;
  for (const obj_LootCrate* crate : crates) types.insert(crate->resType);
  EXPECT_GT(types.size(), 1u) << "each keeps the type its Create rolled";
  // `std::includes` needs both ranges sorted, which `std::set` provides.
  EXPECT_TRUE(std::includes(kTypes.begin(), kTypes.end(), types.begin(), types.end()));
  EXPECT_EQ(crates[1]->resBank, 0);
  // The id is taken before the step, since the crate's pointer must not be used once the step has
  // destroyed it.
  const eng::InstanceId empty = crates[1]->id;
  step();
  EXPECT_FALSE(eng::instance_exists(empty)) << "an empty cache breaks open";
  EXPECT_EQ(caches_of("obj_LootCrate").size(), 9u);
}

}  // namespace
}  // namespace game::test
