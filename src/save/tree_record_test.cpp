// The tree record: every tree kind saved and read back whole, each kind in its own section (dead
// and plain trees, thick trees and their kinds, forest trees never written), stumps that go on
// regrowing, the thick tree's trunk and grid mark, and what a damaged section gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/ini.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "save/records.h"
#include "save/save_test_support.h"
#include "save/stages.h"
#include "world/trees.h"
#include "world/world_test_support.h"

namespace game::test {
namespace {

// Saves live trees to an IniFile, loads it, and compares the restored instances, or the dump of a
// second save, with the first. make() creates a tree by kind name, trees_of() finds those of one
// exact kind, and tree_kinds() takes its list from the environment stage, so save_trees() and
// load_trees() follow that order. Some tests load into a new room after fresh(); others load over
// the living trees to see what is removed. Two tests use hand-written sections, one for the loader
// and one for the check.
constexpr double kX = 320, kY = 448;

class TreeRecordTest : public SaveRecordTest {
 protected:
  // The cast result is dereferenced unchecked, so kind must name obj_TreeParent or one of its
  // descendants.
  static obj_TreeParent& make(std::string_view kind, double x = kX, double y = kY) {
    return *eng::as<obj_TreeParent>(eng::instance_create(x, y, eng::objects().find(kind)));
  }
  /// The trees of exactly this kind, oldest first.
  static std::vector<obj_TreeParent*> trees_of(std::string_view kind) {
    std::vector<obj_TreeParent*> out;
    const eng::ObjectIndex k = eng::objects().find(kind);
    eng::each<obj_TreeParent>([&](obj_TreeParent& t) {
      // The walk also visits descendants, so the index must match exactly; otherwise asking for
      // obj_TreeParent would count dead trees and thick trees too.
      if (t.object_index == k) out.push_back(&t);
    });
    return out;
  }
  /// A stump with every saved value away from what Create gives, and a standing tree.
  static void cut_and_standing(std::string_view kind) {
    // The stump is created first because callers expect it at index 0 of trees_of(). The two trees
    // carry different sprites, so a load that gave both the same one would fail for at least one
    // of them.
    obj_TreeParent& stump = make(kind, kX, kY);
    stump.isThresked = 1;
    stump.woodBank = 17;
    stump.woodGive = 3;
    stump.foodBank = 12;
    stump.foodGive = 4;
    stump.canRegrow = 0;
    stump.sprite_index = eng::asset_get_index("spr_TreeGrassland005");
    stump.image_index = 1;
    stump.alarm[0] = 600;
    obj_TreeParent& standing = make(kind, kX + 96, kY + 64);
    standing.woodBank = 42;
    standing.sprite_index = eng::asset_get_index("spr_TreeSnowAlt");
  }
  /// Every tree section of the environment stage, in its order.
  static std::vector<std::string_view> tree_kinds() {
    std::vector<std::string_view> out;
    for (const save::StageRow& r : save::environment_stage())
      if (eng::objects().is_same_or_child(eng::objects().find(r.kind),
                                          eng::object_index_of<obj_TreeParent>()))
        out.push_back(r.kind);
    return out;
  }
  static void save_trees(eng::IniFile& file) {
    for (std::string_view k : tree_kinds()) save_kinds(file, {k});
  }
  static void load_trees(const eng::IniFile& file) {
    for (std::string_view k : tree_kinds()) load_kinds(file, {k});
  }
};

TEST_F(TreeRecordTest, EveryTreeKindComesBackAsItWasSaved) {
  const std::vector<std::string_view> kinds = tree_kinds();
  // Pins the number of tree kinds in the stage; a tree kind added to or dropped from that table
  // must change this number too.
  ASSERT_EQ(kinds.size(), 23u);
  for (std::string_view kind : kinds) {
    SCOPED_TRACE(kind);
    fresh();
    start_room(play_room());
    cut_and_standing(kind);
    eng::IniFile first = save_kinds({kind});
    // The fallback of -1 keeps a missing section apart from one that was saved with a count of 0.
    EXPECT_EQ(first.read_real(std::string(kind), "count", -1), 2);

    fresh();
    start_room(play_room());
    load_kinds(first, {kind});
    const std::vector<obj_TreeParent*> back = trees_of(kind);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->x, kX) << "oldest first";
    EXPECT_EQ(back[0]->alarm[0], 600);
    EXPECT_EQ(eng::sprite_get_name(back[0]->sprite_index), "spr_TreeGrassland005");
    EXPECT_EQ(eng::sprite_get_name(back[1]->sprite_index), "spr_TreeSnowAlt");
    eng::IniFile second = save_kinds({kind});
    // No step runs between the load and this save, so the stump's alarm is still 600 and the dumps
    // can match key for key, covering the fields not compared one by one above.
    EXPECT_EQ(dump(second, kind), dump(first, kind));
  }
}

TEST_F(TreeRecordTest, TheSectionHoldsTheKeysOfTheFormatInOrder) {
  start_room(play_room());
  make("obj_TreeGrassland003");
  const eng::IniFile file = save_kinds({"obj_TreeGrassland003"});
  const std::vector<save::SectionKeys> keys =
      save::tree_record("obj_TreeGrassland003").keys(eng::objects().find("obj_TreeGrassland003"));
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].keys,
            (std::vector<std::string>{"x", "y", "isThresked", "woodBank", "woodGive", "foodBank",
                                      "foodGive", "canRegrow", "spriteIndex", "imageIndex",
                                      "alarm0", "count"}));
  // A fruit tree as its Create leaves it.
  const double sprite = eng::asset_get_index("spr_TreeGrassland003");
  // Matched by position with the key list above, so a new key needs its value at the same place
  // here.
  const double values[] = {kX, kY, 0, 60, 10, 30, 10, 1, sprite, 0, -1, 1};
  for (std::size_t k = 0; k < keys[0].keys.size(); ++k) {
    const std::string& key = keys[0].keys[k];
    // Keys carry the tree's number at the end: "alarm0" of tree 0 is "alarm00", while "count"
    // stands once without a number. The fallback is -99 because -1 is the expected alarm and would
    // hide a missing key.
    EXPECT_EQ(file.read_real("obj_TreeGrassland003", key == "count" ? key : key + "0", -99),
              values[k])
        << key;
  }
}

TEST_F(TreeRecordTest, DeadTreesAndPlainTreesBothStayWhateverTheOrderOfTheirSections) {
  start_room(play_room());
  make("obj_DeadTree", 64, 64);
  make("obj_DeadTree", 128, 64);
  make("obj_TreeParent", 192, 64);
  make("obj_TreeThick", 256, 64);
  make("obj_TreeThickGrassland004", 320, 64);
  eng::IniFile file;
  save_trees(file);
  EXPECT_EQ(file.read_real("obj_TreeParent", "count", -1), 1) << "its children are not in it";
  EXPECT_EQ(file.read_real("obj_TreeThick", "count", -1), 1);

  // Read in the stage's order (children before their parent) and in the opposite one.
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "parents first" : "the stage's order");
    fresh();
    start_room(play_room());
    make("obj_DeadTree", 1000, 1000);  // the room's own, which the load replaces
    std::vector<std::string_view> kinds = tree_kinds();
    if (reversed) std::reverse(kinds.begin(), kinds.end());
    // If loading a parent kind also cleared its descendants, the stage's order would lose the dead
    // trees just restored, because their parent is read after them.
    for (std::string_view k : kinds) load_kinds(file, {k});
    EXPECT_EQ(trees_of("obj_DeadTree").size(), 2u);
    EXPECT_EQ(trees_of("obj_TreeParent").size(), 1u);
    EXPECT_EQ(trees_of("obj_TreeThick").size(), 1u);
    EXPECT_EQ(trees_of("obj_TreeThickGrassland004").size(), 1u);
    // 64 is the x of the first saved dead tree, so the one the room had at 1000 is gone.
    EXPECT_EQ(trees_of("obj_DeadTree")[0]->x, 64);
  }
}

TEST_F(TreeRecordTest, ForestTreesAreNeitherWrittenNorTouched) {
  start_room(play_room({at("obj_TreeGrasslandForest001", 640, 640),
                        at("obj_TreeFakeGrasslandForest001", 704, 640)}));
  make("obj_TreeThick", 64, 64);
  eng::IniFile file;
  save_trees(file);
  EXPECT_EQ(file.read_real("obj_TreeThick", "count", -1), 1);
  // Loaded over the same room without fresh(), so a section that cleared more than its exact kind
  // would take the forest trees with it. They descend from obj_TreeParent, which is why trees_of()
  // can find them.
  load_trees(file);
  EXPECT_EQ(trees_of("obj_TreeGrasslandForest001").size(), 1u);
  EXPECT_EQ(trees_of("obj_TreeFakeGrasslandForest001").size(), 1u);
  EXPECT_EQ(trees_of("obj_TreeThick").size(), 1u);
}

TEST_F(TreeRecordTest, AStumpGoesOnRegrowingFromItsSavedTimeAndAnUncutTreeNever) {
  start_room(play_room());
  obj_TreeParent& stump = make("obj_TreeGrassland001", kX, kY);
  stump.isThresked = 1;
  stump.image_index = 1;
  stump.alarm[0] = 600;
  make("obj_TreeGrassland001", kX + 128, kY);
  const eng::IniFile file = save_kinds({"obj_TreeGrassland001"});

  fresh();
  start_room(play_room());
  load_kinds(file, {"obj_TreeGrassland001"});
  std::vector<obj_TreeParent*> trees = trees_of("obj_TreeGrassland001");
  ASSERT_EQ(trees.size(), 2u);
  obj_TreeParent& back = *trees[0];
  EXPECT_EQ(back.isThresked, 1);
  EXPECT_EQ(back.image_index, 1);
  EXPECT_EQ(back.depth, -25) << "a restored stump stands at a standing tree's depth";
  EXPECT_EQ(trees[1]->alarm[0], -1);
  // The alarm drops by one a step: 599 steps take it from 600 to 1, and the next one regrows the
  // tree.
  step(599);
  EXPECT_EQ(back.isThresked, 1);
  step();
  EXPECT_EQ(back.isThresked, 0);
  EXPECT_EQ(back.image_index, 0);
  EXPECT_EQ(trees[1]->isThresked, 0);
  EXPECT_EQ(trees[1]->alarm[0], -1);
}

TEST_F(TreeRecordTest, AThickTreeComesBackWithOneTrunkAndItsCellMarked) {
  start_room(play_room());
  make("obj_TreeThickGrassland002", 256, 256);
  const eng::IniFile file = save_kinds({"obj_TreeThickGrassland002"});
  ASSERT_NE(eng::first<obj_EnemyAIController>(), nullptr);

  // Read over the same tree, whose Destroy opens the cell its successor closes again.
  load_kinds(file, {"obj_TreeThickGrassland002"});
  ASSERT_EQ(trees_of("obj_TreeThickGrassland002").size(), 1u);
  // The old tree's trunk must go with it; a trunk left behind would make this 2.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_TreeThickBottom>()), 1);
  // The downcast is unchecked and relies on this kind descending from obj_TreeThick.
  const auto& tree = static_cast<obj_TreeThick&>(*trees_of("obj_TreeThickGrassland002")[0]);
  // The restored tree must refer to a living trunk, not to the one destroyed with its predecessor.
  EXPECT_NE(eng::as<obj_TreeThickBottom>(tree.boundingBox), nullptr);
  // Holds only if the old tree is destroyed before the new one marks the cell; the other way
  // round, the late Destroy would leave it open.
  EXPECT_TRUE(closed_at(256, 256).enemies_all);
}

TEST_F(TreeRecordTest, MissingKeysGiveTheDefaultsAndAStrangeSpriteKeepsTheTreesOwn) {
  start_room(play_room());
  make("obj_TreeSnow002", 900, 900);  // the room's own, which the load replaces
  // Tree 0 has no sprite key, tree 1 an index beyond the sprites and tree 2 a fraction, so the
  // three ways to fall back on the kind's own sprite are covered. The x3 entry lies past count=3
  // and must make no tree.
  eng::IniFile file = eng::IniFile::parse(
      "[obj_TreeSnow002]\ncount=3\nx0=64\ny0=96\n"
      "x1=128\nspriteIndex1=99999\n"
      "x2=192\nspriteIndex2=2.5\n"
      "x3=256\n");
  capture_debug();
  load_kinds(file, {"obj_TreeSnow002"});
  const std::vector<obj_TreeParent*> trees = trees_of("obj_TreeSnow002");
  ASSERT_EQ(trees.size(), 3u) << "count, not the keys, says how many";
  const obj_TreeParent& t = *trees[0];
  EXPECT_EQ(t.x, 64);
  EXPECT_EQ(t.y, 96);
  EXPECT_EQ(t.isThresked, 0);
  EXPECT_EQ(t.woodBank, 0);
  EXPECT_EQ(t.woodGive, 0);
  EXPECT_EQ(t.canRegrow, 0);
  EXPECT_EQ(t.image_index, 0);
  // A missing alarm gives 0, not the -1 that Create leaves; neither is a running countdown.
  EXPECT_EQ(t.alarm[0], 0) << "stopped";
  for (const obj_TreeParent* tree : trees)
    EXPECT_EQ(eng::sprite_get_name(tree->sprite_index), "spr_TreeSnowAlt") << "the kind's own";
  EXPECT_EQ(trees[1]->y, 0);
  bool told = false;
  for (const std::string& line : debug_lines)
    told |= line.find("names no sprite") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST_F(TreeRecordTest, AnEmptyKindIsSavedAsCountZeroAndItsLoadRemovesExactlyThatKind) {
  start_room(play_room());
  const eng::IniFile file = save_kinds({"obj_TreeThick"});
  // An empty kind still writes its count, and that 0 is what tells the load below to clear the
  // kind.
  EXPECT_EQ(dump(file, "obj_TreeThick"), "count=\"0.000000\"\n");
  make("obj_TreeThick", 64, 64);
  make("obj_TreeThickGrassland001", 128, 64);
  load_kinds(file, {"obj_TreeThick"});
  EXPECT_TRUE(trees_of("obj_TreeThick").empty());
  EXPECT_EQ(trees_of("obj_TreeThickGrassland001").size(), 1u);
}

TEST_F(TreeRecordTest, ThePlayMapsTreesComeBackAsTheyStood) {
  ASSERT_TRUE(start_room("rm_PlayTest"));
  // One step is run before both the save and the load, so the two rooms are the same age when they
  // are compared.
  step();
  eng::IniFile first;
  save_trees(first);
  fresh();
  ASSERT_TRUE(start_room("rm_PlayTest"));
  step();
  load_trees(first);
  eng::IniFile second;
  save_trees(second);
  double trees = 0;
  for (std::string_view k : tree_kinds()) {
    trees += first.read_real(std::string(k), "count", 0);
    EXPECT_EQ(dump(second, k), dump(first, k)) << k;
  }
  // Guards against an empty comparison: with no trees on the map the dumps would match and prove
  // nothing.
  EXPECT_GT(trees, 10) << "a map's worth";
}

TEST_F(TreeRecordTest, TheCheckRefusesARegrowthTimeNoAlarmHolds) {
  // "alarm01" is alarm 0 of tree 1. The keys this section lacks are not complaints, so the result
  // is exactly one line.
  const eng::IniFile bad = eng::IniFile::parse("[obj_TreeParent]\ncount=2\nx0=1\nalarm01=1e12\n");
  EXPECT_EQ(check_kinds(bad, {"obj_TreeParent"}),
            (std::vector<std::string>{"[obj_TreeParent] alarm01 is beyond any regrowth time"}));
  // -1, a stopped alarm, and 54000 steps both pass, so the check's limit lies somewhere between
  // 54000 and 1e12.
  const eng::IniFile good =
      eng::IniFile::parse("[obj_TreeParent]\ncount=2\nalarm00=-1\nalarm01=54000\n");
  EXPECT_TRUE(check_kinds(good, {"obj_TreeParent"}).empty());
}

}  // namespace
}  // namespace game::test
