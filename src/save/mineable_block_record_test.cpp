// The mineable block record: plain, soft and gold rock saved and read back whole, each kind in its
// own section, rock mined out before the save staying gone (a cave-in mined open stays open), the
// crack frame and the silver look after a load, the rock the commander was mining, and what
// missing keys give.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/ini.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/controller_test_support.h"
#include "player/player_test_support.h"
#include "save/records.h"
#include "save/save_test_support.h"
#include "save/stages.h"
#include "world/mineable_block.h"

namespace game::test {
namespace {

constexpr double kX = 320, kY = 448;

class MineableBlockRecordTest : public SaveRecordTest {
 protected:
  template <class Rock>
  static Rock& make(double x = kX, double y = kY) {
    return *eng::as<Rock>(eng::instance_create<Rock>(x, y));
  }
  /// A worn rock with every saved value away from what its Create gives, and a whole one.
  template <class Rock>
  static void worn_and_whole() {
    Rock& worn = make<Rock>(kX, kY);
    worn.isThresked = 1;
    worn.stoneBank = 20;
    worn.stoneGive = 7;
    worn.stoneStart = 50;
    worn.goldGive = 55;
    worn.image_index = 1;
    make<Rock>(kX + 96, kY + 64).goldGive = 33;
  }
  /// The rock of exactly this kind, oldest first.
  static std::vector<obj_MineableBlock*> rocks_of(std::string_view kind) {
    std::vector<obj_MineableBlock*> out;
    const eng::ObjectIndex k = eng::objects().find(kind);
    eng::each<obj_MineableBlock>([&](obj_MineableBlock& r) {
      if (r.object_index == k) out.push_back(&r);
    });
    return out;
  }
  static void save_rock(eng::IniFile& file) {
    save_kinds(file, {"obj_MineableBlock", "obj_MineableBlockSoft", "obj_MineableBlockGold"});
  }
  static void load_rock(const eng::IniFile& file) {
    load_kinds(file, {"obj_MineableBlock", "obj_MineableBlockSoft", "obj_MineableBlockGold"});
  }
};

TEST_F(MineableBlockRecordTest, EveryRockKindComesBackAsItWasSaved) {
  const struct {
    std::string_view kind;
    void (*set_up)();
  } cases[] = {
      {"obj_MineableBlock", worn_and_whole<obj_MineableBlock>},
      {"obj_MineableBlockSoft", worn_and_whole<obj_MineableBlockSoft>},
      {"obj_MineableBlockGold", worn_and_whole<obj_MineableBlockGold>},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    fresh();
    start_room(play_room());
    c.set_up();
    const eng::IniFile first = save_kinds({c.kind});
    EXPECT_EQ(first.read_real(std::string(c.kind), "count", -1), 2);

    fresh();
    start_room(play_room({at(std::string(c.kind), 1024, 1024)}));
    load_kinds(first, {c.kind});
    const std::vector<obj_MineableBlock*> back = rocks_of(c.kind);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->x, kX) << "oldest first";
    EXPECT_EQ(back[0]->goldGive, 55) << "not what its Create rolled";
    EXPECT_EQ(back[1]->goldGive, 33);
    const eng::IniFile second = save_kinds({c.kind});
    EXPECT_EQ(dump(second, c.kind), dump(first, c.kind));
  }
}

TEST_F(MineableBlockRecordTest, TheSectionHoldsTheKeysOfTheFormatInOrder) {
  start_room(play_room());
  make<obj_MineableBlock>().goldGive = 10;
  const eng::IniFile file = save_kinds({"obj_MineableBlock"});
  const std::vector<save::SectionKeys> keys = save::mineable_block_record("obj_MineableBlock")
                                                  .keys(eng::object_index_of<obj_MineableBlock>());
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].keys,
            (std::vector<std::string>{"x", "y", "isThresked", "stoneBank", "stoneGive",
                                      "stoneStart", "goldGive", "imageIndex", "count"}));
  // A rock as its Create leaves it.
  const double values[] = {kX, kY, 0, 50, 10, 50, 10, 0, 1};
  for (std::size_t k = 0; k < keys[0].keys.size(); ++k) {
    const std::string& key = keys[0].keys[k];
    EXPECT_EQ(file.read_real("obj_MineableBlock", key == "count" ? key : key + "0", -99), values[k])
        << key;
  }
}

TEST_F(MineableBlockRecordTest, RockMinedOutBeforeTheSaveStaysGoneAndEachKindKeepsItsOwn) {
  const std::vector<eng::PlacedInstance> placed = {
      at("obj_MineableBlock", 64, 64), at("obj_MineableBlock", 96, 64),
      at("obj_MineableBlockGold", 128, 64), at("obj_MineableBlockGold", 160, 64),
      at("obj_MineableBlockSoft", 192, 64), at("obj_MineableBlockSoft", 224, 64)};
  start_room(play_room(placed));
  step();
  rocks_of("obj_MineableBlock")[1]->instance_destroy();
  rocks_of("obj_MineableBlockGold")[0]->instance_destroy();
  rocks_of("obj_MineableBlockSoft")[0]->instance_destroy();  // the cave-in mined open
  eng::IniFile file;
  save_rock(file);
  EXPECT_EQ(file.read_real("obj_MineableBlock", "count", -1), 1) << "its children are not in it";
  EXPECT_EQ(file.read_real("obj_MineableBlockSoft", "count", -1), 1);
  EXPECT_EQ(file.read_real("obj_MineableBlockGold", "count", -1), 1);

  // The map started afresh holds every rock it places.
  fresh();
  start_room(play_room(placed));
  step();
  load_rock(file);
  ASSERT_EQ(rocks_of("obj_MineableBlock").size(), 1u);
  EXPECT_EQ(rocks_of("obj_MineableBlock")[0]->x, 64);
  ASSERT_EQ(rocks_of("obj_MineableBlockGold").size(), 1u);
  EXPECT_EQ(rocks_of("obj_MineableBlockGold")[0]->x, 160);
  ASSERT_EQ(rocks_of("obj_MineableBlockSoft").size(), 1u) << "the cave-in stays open";
  EXPECT_EQ(rocks_of("obj_MineableBlockSoft")[0]->x, 224);

  // A file saved before soft rock was kept holds no section of it: no damaged file, and the
  // room's soft rock stands as it is.
  file.section_delete("obj_MineableBlockSoft");
  EXPECT_TRUE(check_kinds(file, {"obj_MineableBlockSoft"}).empty());
  fresh();
  start_room(play_room(placed));
  step();
  load_rock(file);
  EXPECT_EQ(rocks_of("obj_MineableBlockSoft").size(), 2u);
}

// A load that keeps one kind of rock as the room has it (a file saved before that kind was kept)
// still has the rock it takes away test its neighbours again as it goes: the kept rock beside it
// hears of it. Only when every kind goes do the blocks leave their neighbours untested.
TEST_F(MineableBlockRecordTest, RockTakenAwayByALoadTestsTheRockItKeepsAgain) {
  constexpr double kSoftX = 256, kSoftY = 256;
  const std::vector<eng::PlacedInstance> placed = {
      at("obj_MineableBlockSoft", kSoftX, kSoftY),
      // Its right-hand probe lies in the soft rock; the soft rock's left one in a block below it.
      at("obj_MineableBlock", kSoftX - 32, kSoftY - 16), at("obj_Block", kSoftX - 32, kSoftY + 16),
      at("obj_Block", kSoftX, kSoftY - 32), at("obj_Block", kSoftX + 32, kSoftY),
      at("obj_Block", kSoftX, kSoftY + 32)};
  start_room(play_room(placed));
  step();
  obj_MineableBlock& soft = *rocks_of("obj_MineableBlockSoft")[0];
  ASSERT_EQ(soft.isSurrounded, 1) << "closed in on all four sides";
  soft.isSurrounded = 0;  // as a neighbour since gone and come back left it
  eng::IniFile file;
  save_rock(file);
  file.section_delete("obj_MineableBlockSoft");
  save::read_stage(file, save::environment_stage());
  ASSERT_EQ(rocks_of("obj_MineableBlockSoft").size(), 1u);
  EXPECT_EQ(rocks_of("obj_MineableBlockSoft")[0]->id, soft.id) << "kept as the room has it";
  EXPECT_EQ(soft.isSurrounded, 1) << "the plain rock's Destroy tested it again";
}

TEST_F(MineableBlockRecordTest, ARestoredRockShowsItsCrackAndItsKindsOwnLook) {
  start_room(play_room());
  obj_MineableBlock& silver = make<obj_MineableBlock>();
  silver.sprite_index = eng::asset_get_index("spr_MineableBlockSilver");
  silver.goldGive = 31;
  silver.stoneBank = 20;
  silver.image_index = 0;
  const eng::IniFile file = save_kinds({"obj_MineableBlock"});

  fresh();
  start_room(play_room());
  load_kinds(file, {"obj_MineableBlock"});
  obj_MineableBlock& back = the<obj_MineableBlock>();
  EXPECT_EQ(back.sprite_index, eng::object_get_sprite(eng::object_index_of<obj_MineableBlock>()));
  EXPECT_EQ(back.goldGive, 31);
  eng::event_perform(back.id, eng::Event::draw);
  EXPECT_EQ(back.image_index, 2) << "20 of 50 stone left";
}

TEST_F(MineableBlockRecordTest, TheRockTheCommanderIsMiningPaysNoGoldWhenTheLoadReplacesIt) {
  start_commander(kX - 20, kY + 16, {at("obj_MineableBlock", kX, kY)});
  step();
  const eng::IniFile file = save_kinds({"obj_MineableBlock"});
  obj_MineableBlock& mined = the<obj_MineableBlock>();
  ASSERT_EQ(mined.created, 1);
  me().target = mined.id;
  set_stock("gold", 100);  // as the load's first stage left it
  load_kinds(file, {"obj_MineableBlock"});
  EXPECT_EQ(stock("gold"), 100);
  EXPECT_EQ(rocks_of("obj_MineableBlock").size(), 1u);
  EXPECT_GT(the<obj_MineableBlock>().goldGive, 0) << "the restored rock keeps its saved gold";
}

TEST_F(MineableBlockRecordTest, MissingKeysReadZeroButAFullRockKeepsItsOwnStone) {
  start_room(play_room());
  make<obj_MineableBlock>(900, 900);
  make<obj_MineableBlockGold>(960, 900);
  const eng::IniFile file = eng::IniFile::parse(
      "[obj_MineableBlock]\ncount=3\nx0=64\ny0=96\nx1=96\nstoneStart1=0\nx2=128\nstoneStart2=40\n"
      "[obj_MineableBlockGold]\ncount=0\n");
  capture_debug();
  load_rock(file);
  EXPECT_TRUE(rocks_of("obj_MineableBlockGold").empty());
  const std::vector<obj_MineableBlock*> rocks = rocks_of("obj_MineableBlock");
  ASSERT_EQ(rocks.size(), 3u) << "count, not the keys, says how many";
  const obj_MineableBlock& r = *rocks[0];
  EXPECT_EQ(r.x, 64);
  EXPECT_EQ(r.y, 96);
  EXPECT_EQ(r.isThresked, 0);
  EXPECT_EQ(r.stoneBank, 0);
  EXPECT_EQ(r.stoneGive, 0);
  EXPECT_EQ(r.goldGive, 0) << "it pays no gold";
  EXPECT_EQ(r.image_index, 0);
  EXPECT_EQ(r.stoneStart, 50) << "missing: its Create's";
  EXPECT_EQ(rocks[1]->stoneStart, 50) << "no full rock holds 0 stone";
  EXPECT_EQ(rocks[1]->y, 0);
  EXPECT_EQ(rocks[2]->stoneStart, 40);
  bool told = false;
  for (const std::string& line : debug_lines)
    told |= line.find("stoneStart of 0 is not above 0") != std::string::npos;
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace game::test
