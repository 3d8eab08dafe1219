// The common building record: every kind it serves comes back with its place, health, level,
// texts and sprite; a kind's section and clean-up touch exactly that kind; missing keys take the
// record's defaults.
#include <string>
#include <string_view>
#include <vector>

#include "construction/upgrades.h"
#include "defences/stronghold_walls.h"
#include "economy/hubs.h"
#include "economy/wharf.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "save/building_record_test_support.h"
#include "save/records.h"
#include "save/stages.h"

namespace game::test {
namespace {

using CommonBuildingRecordTest = BuildingRecordTest;

// Every kind the stages write with the common writer, the barracks and the town hall included.
// clang-format off
constexpr std::string_view kCommonKinds[] = {
    "obj_Searchlight", "obj_HealingFountain", "obj_DefensiveAlliedZezeruHut",
    "obj_PDestructableRubble", "obj_Wall", "obj_WallAlliedZezeru", "obj_Tower",
    "obj_HealingTower", "obj_Barrel", "obj_CastleWallSnowy", "obj_CastleWallSnowyBroken",
    "obj_CastleWallSnowyGate", "obj_HumanWallLarge", "obj_HumanWallTower", "obj_AutoTurret",
    "obj_ImmTurret", "obj_RepairTurret", "obj_PortalDisabler", "obj_Barracks", "obj_Granary",
    "obj_Workshop", "obj_MiningCamp", "obj_LumberCamp", "obj_Wharf", "obj_TownHallRiverwatch",
    "obj_TownHall", "obj_Armory", "obj_Forge", "obj_DestructableTent", "obj_DestructableRubble",
    "obj_ZezeruHut", "obj_ZezeruWall", "obj_ZezeruTurret", "obj_ZezeruPrison",
    "obj_ZezeruResourceBuilding", "obj_ZezeruBanner", "obj_AscensionPortal", "obj_DemonWall",
    "obj_DemonOxygenTower", "obj_Refugee", "obj_Kestermole", "obj_Elswerth",
};
// clang-format on

eng::Instance& make(std::string_view kind, double x, double y) {
  // The lookup result is dereferenced unchecked, so the kind must be a known object name and its
  // Create must leave the instance standing.
  return *eng::find_instance(eng::instance_create(x, y, eng::objects().find(kind)));
}

// Counts instances of the kind itself without those of derived kinds: with two plain castle walls,
// one broken wall and one gate in the room, obj_CastleWallSnowy gives 2.
int exactly(std::string_view kind) {
  return static_cast<int>(save::instances_of(eng::objects().find(kind)).size());
}

// Two of each kind, the first with values no Create gives, the second as made.
TEST_F(CommonBuildingRecordTest, EveryKindComesBackAsSaved) {
  // One room per kind, with a fresh state after each, so no kind's instances are counted with the
  // next one's.
  for (std::string_view kind : kCommonKinds) {
    SCOPED_TRACE(kind);
    const eng::IniFile saved = round_trip(kind, [&] {
      set_common(make(kind, 256, 256));
      make(kind, 640, 256);
    });
    // Instances are numbered from 0 in the order made here, so hp0, title0 and sprite0 belong to
    // the one changed by set_common. These checks on the file itself are needed because round_trip
    // only compares two saves, and a value missing from both would go unnoticed there.
    EXPECT_EQ(saved.read_real(kind, "count", 0), 2);
    EXPECT_EQ(saved.read_real(kind, "hp0", 0), 123.5);
    EXPECT_EQ(saved.read_string(kind, "title0", ""), "Reinforced Saved");
    EXPECT_EQ(saved.read_real(kind, "sprite0", 0), eng::asset_get_index("spr_BarracksUpgraded"));
    fresh();
  }
}

// The keys of one instance in the order written, "count" last: the file format of each record.
TEST_F(CommonBuildingRecordTest, EachBuildingRecordWritesItsKeysInTheOrderOfTheGame) {
  // These are the bare key names; the saved file adds the instance's index, as in "x0".
  const std::vector<std::string> common = {"x",     "y",    "hp",     "level", "startHealth",
                                           "title", "desc", "sprite", "count"};
  // The record is held as a function pointer, so records from different sources go through the
  // same checks without saving anything.
  struct Case {
    std::string_view kind;
    save::KindRecord (*record)(std::string_view);
    std::vector<std::string> keys;
  };
  std::vector<std::string> spikes = common;
  // Inserting at end() - 1 puts the two extra keys between "sprite" and "count", which keeps
  // "count" last.
  spikes.insert(spikes.end() - 1, {"image_index", "isSprung"});
  const Case cases[] = {
      {"obj_Wall", save::common_building_record, common},
      {"obj_Barracks", save::barracks_record, common},
      {"obj_TownHall", save::town_hall_record, common},
      {"obj_HiddenSpikes", save::hidden_spikes_record, spikes},
      {"obj_Rubble", save::rubble_record, {"x", "y", "alarm0", "imageAlpha", "count"}},
      {"obj_Farm",
       save::farm_record,
       {"x", "y", "hp", "level", "startHealth", "imageIndex", "isThresked", "alarm0", "count"}},
  };
  for (const Case& c : cases) {
    const std::vector<save::SectionKeys> keys = c.record(c.kind).keys(eng::objects().find(c.kind));
    // Stops the test before keys[0] is read from an empty list. A record may also give more than
    // one section, as the demon portal's does with its anchors.
    ASSERT_EQ(keys.size(), 1u) << c.kind;
    EXPECT_EQ(keys[0].section, c.kind);
    EXPECT_EQ(keys[0].keys, c.keys) << c.kind;
  }
}

TEST_F(CommonBuildingRecordTest, AKindWithoutInstancesIsSavedAsCountZeroAndLoadingItClearsTheRoom) {
  start_room(play_room({at("obj_Wall", 64, 64), at("obj_Wall", 96, 64)}));
  // Written by hand instead of saved from an empty room, so the clean-up is tested without relying
  // on the writer. The two walls placed above must go although the file has none to put in their
  // place.
  const eng::IniFile none = [] {
    eng::IniFile f;
    f.write_real("obj_Wall", "count", 0);
    return f;
  }();
  load_kinds(none, {"obj_Wall"});
  EXPECT_EQ(exactly("obj_Wall"), 0);
  const eng::IniFile saved = save_kinds({"obj_Wall"});
  EXPECT_EQ(dump(saved, "obj_Wall"), "count=\"0.000000\"\n");
}

TEST_F(CommonBuildingRecordTest, CastleWallsAreSavedEachUnderItsOwnKindAndLoadedOnceEach) {
  start_room(play_room({at("obj_CastleWallSnowy", 64, 64), at("obj_CastleWallSnowy", 96, 64),
                        at("obj_CastleWallSnowyBroken", 128, 64),
                        at("obj_CastleWallSnowyGate", 160, 64)}));
  // The ids tell a wall that was left standing from one destroyed and made again, which a count
  // could not.
  const eng::InstanceId broken = the<obj_CastleWallSnowyBroken>().id;
  const eng::InstanceId gate = the<obj_CastleWallSnowyGate>().id;
  const eng::IniFile saved =
      save_kinds({"obj_CastleWallSnowy", "obj_CastleWallSnowyBroken", "obj_CastleWallSnowyGate"});
  // The default of -1 makes a missing "count" differ from a saved 0.
  EXPECT_EQ(saved.read_real("obj_CastleWallSnowy", "count", -1), 2);
  EXPECT_EQ(saved.read_real("obj_CastleWallSnowyBroken", "count", -1), 1);
  EXPECT_EQ(saved.read_real("obj_CastleWallSnowyGate", "count", -1), 1);

  // The parent's clean-up leaves its descendants' instances standing.
  load_kinds(saved, {"obj_CastleWallSnowy"});
  // Two, not four: the reader destroys the room's plain walls before it makes the saved ones.
  EXPECT_EQ(exactly("obj_CastleWallSnowy"), 2);
  EXPECT_NE(eng::find_active(broken), nullptr);
  EXPECT_NE(eng::find_active(gate), nullptr);

  // Whatever the order of the three readers, each wall stands once.
  load_kinds(saved,
             {"obj_CastleWallSnowyGate", "obj_CastleWallSnowyBroken", "obj_CastleWallSnowy"});
  EXPECT_EQ(exactly("obj_CastleWallSnowy"), 2);
  EXPECT_EQ(exactly("obj_CastleWallSnowyBroken"), 1);
  EXPECT_EQ(exactly("obj_CastleWallSnowyGate"), 1);
  EXPECT_EQ(eng::find_active(gate), nullptr) << "the gate was read again, not kept";
}

TEST_F(CommonBuildingRecordTest, ARiverwatchHallStandsBesideTheOrdinaryTownHallsAfterALoad) {
  start_room(play_room({at("obj_TownHallRiverwatch", 256, 256), at("obj_TownHall", 640, 256),
                        at("obj_TownHall", 1024, 256)}));
  const eng::IniFile saved = save_kinds({"obj_TownHallRiverwatch", "obj_TownHall"});
  // Both orders are tried because a clean-up reaching into the other kind would only show when
  // that kind had been read first. Each pass starts from an empty play room and the same saved
  // file.
  for (const auto& order :
       {std::vector<std::string_view>{"obj_TownHallRiverwatch", "obj_TownHall"},
        std::vector<std::string_view>{"obj_TownHall", "obj_TownHallRiverwatch"}}) {
    fresh();
    start_room(play_room());
    for (std::string_view kind : order) load_kinds(saved, {kind});
    EXPECT_EQ(exactly("obj_TownHallRiverwatch"), 1) << order[0];
    EXPECT_EQ(exactly("obj_TownHall"), 2) << order[0];
    EXPECT_EQ(the<obj_TownHallRiverwatch>().startHealth, 1000);
  }
}

// A file the game did not write: keys missing, and keys beyond "count".
TEST_F(CommonBuildingRecordTest, MissingKeysTakeTheRecordsDefaults) {
  start_room(play_room({at("obj_Wharf", 512, 512)}));
  const obj_Wharf& made = the<obj_Wharf>();
  // Copied before the load, because the reader destroys this wharf and the reference to it must
  // not be used afterwards.
  const std::string title = made.title, desc = made.desc;
  const double sprite = made.sprite_index;
  // Each index tests one gap. Index 0 has no texts or sprite, 1 has no hp and 3 has no x. At index
  // 2 the sprite 999999 is whole and below the 1e9 limit of names_sprite, so it is refused only
  // because no such sprite exists. A count of 4 covers indices 0 to 3, which leaves the complete
  // index 4 unread.
  const eng::IniFile file = eng::IniFile::parse(
      "[obj_Wharf]\n"
      "count=4\n"
      "x0=64\ny0=64\nhp0=40\nlevel0=2\nstartHealth0=90\n"
      "x1=256\ny1=64\nlevel1=1\nstartHealth1=90\ntitle1=\"Old Wharf\"\n"
      "x2=448\ny2=64\nhp2=10\nlevel2=1\nstartHealth2=90\nsprite2=999999\n"
      "y3=256\nhp3=20\nlevel3=1\nstartHealth3=90\n"
      "x4=640\ny4=64\nhp4=20\nlevel4=1\nstartHealth4=90\n");
  load_kinds(file, {"obj_Wharf"});
  const std::vector<obj_Wharf*> wharves = all_of<obj_Wharf>();
  ASSERT_EQ(wharves.size(), 4u) << "the keys of index 4 are past the count";
  EXPECT_EQ(wharves[0]->title, title) << "no title: the Create's";
  EXPECT_EQ(wharves[0]->desc, desc);
  EXPECT_EQ(wharves[0]->sprite_index, sprite);
  EXPECT_EQ(wharves[0]->hp, 40);
  // A plain number falls back to 0 and not to the Create's value, unlike the texts and the sprite.
  EXPECT_EQ(wharves[1]->hp, 0) << "no hp: none";
  EXPECT_EQ(wharves[1]->title, "Old Wharf");
  EXPECT_EQ(wharves[2]->sprite_index, sprite) << "a sprite that names none: the Create's";
  EXPECT_EQ(wharves[3]->x, 0) << "no x: 0";
  EXPECT_EQ(wharves[3]->y, 256);
}

TEST_F(CommonBuildingRecordTest, AnUpgradedBuildingKeepsItsUpgradeButNotItsNextPrice) {
  start_room(play_room({at("obj_Armory", 512, 512)}));
  obj_Armory& armory = the<obj_Armory>();
  const double firstPrice = armory.upgradeGoldCost;
  scr_perform_structure_upgrade(armory.id);
  // Set after the upgrade, so the value to be read back is this one, whatever health the upgrade
  // gives.
  armory.hp = 250;
  // Without these two conditions the last expectation could pass on an armory that had never been
  // upgraded.
  ASSERT_EQ(armory.level, 2);
  ASSERT_NE(armory.upgradeGoldCost, firstPrice);
  const obj_Armory& up = armory;
  // Local copies, since the armory they come from does not outlast fresh().
  const std::string title = up.title, desc = up.desc;
  const double startHealth = up.startHealth, sprite = up.sprite_index;
  const eng::IniFile saved = save_kinds({"obj_Armory"});
  fresh();
  start_room(play_room());
  load_kinds(saved, {"obj_Armory"});
  const obj_Armory& back = the<obj_Armory>();
  EXPECT_EQ(back.level, 2);
  EXPECT_EQ(back.hp, 250);
  EXPECT_EQ(back.startHealth, startHealth);
  EXPECT_EQ(back.title, title);
  EXPECT_EQ(back.desc, desc);
  EXPECT_EQ(back.sprite_index, sprite);
  // The common rows hold no upgradeGoldCost, so the restored armory has level 2 from the file but
  // keeps the price its Create set.
  EXPECT_EQ(back.upgradeGoldCost, firstPrice) << "the next upgrade costs what a new one's does";
}

// The play map holds one of every structure kind: each section the building records write comes
// back the same when read into the running room, whose own instances the readers replace.
TEST_F(CommonBuildingRecordTest, ThePlayMapsBuildingsComeBackInTheRunningRoom) {
  ASSERT_TRUE(start_room("rm_PlayTest"));
  step(2);
  // Kinds are chosen by the record function in their stage row, so a kind added to one of these
  // five records is covered at once, while a new record function must be added to the condition.
  std::vector<std::string_view> kinds;
  for (int stage : {2, 3})
    for (const save::StageRow& row : save::dispatching_stage(stage))
      if (row.record == save::common_building_record || row.record == save::barracks_record ||
          row.record == save::town_hall_record || row.record == save::farm_record ||
          row.record == save::hidden_spikes_record)
        kinds.push_back(row.kind);
  eng::IniFile saved;
  for (std::string_view kind : kinds) save_kinds(saved, {kind});
  int buildings = 0;
  for (std::string_view kind : kinds) buildings += saved.read_real(kind, "count", 0);
  // Guards against an empty or nearly empty choice of kinds, with which the loops below would pass
  // without testing much.
  EXPECT_GT(buildings, 40);
  // All kinds are loaded before the first is compared. A reader that removed or added instances of
  // another kind would then show up as a difference in that kind's section.
  for (std::string_view kind : kinds) load_kinds(saved, {kind});
  for (std::string_view kind : kinds) {
    eng::IniFile again;
    save_kinds(again, {kind});
    EXPECT_EQ(dump(again, kind), dump(saved, kind)) << kind;
  }
  // Lets the restored buildings run for a while in the live room; nothing is compared after it, so
  // this step tests only that they can.
  step(30);
}

}  // namespace
}  // namespace game::test
