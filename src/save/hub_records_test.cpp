// The barracks and town-hall readers: everything the common reader does, and the defences of
// every hall or barracks read at level 2 or more switched on again.
#include <string>
#include <string_view>
#include <vector>

#include "construction/upgrades.h"
#include "defences/auto_turret.h"
#include "economy/hubs.h"
#include "engine/ds.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "save/building_record_test_support.h"

namespace game::test {
namespace {

using HubRecordsTest = BuildingRecordTest;

/// The barracks' turret, or the town hall's corner pulsers.
std::vector<eng::InstanceId> defences_of(const eng::Instance& inst) {
  // For a town hall the pointer cast gives null and control falls through to the list. A barracks
  // always yields one id, so awake() can only return 0 or 1 for it.
  if (const auto* b = dynamic_cast<const obj_Barracks*>(&inst)) return {b->turret};
  std::vector<eng::InstanceId> out;
  // A reference cast throws on any other kind, so the Riverwatch hall must derive from
  // obj_TownHall to pass through here.
  const auto& hall = dynamic_cast<const obj_TownHall&>(inst);
  for (int i = 0; i < eng::ds_list_size(hall.turretList); ++i)
    out.push_back(static_cast<eng::InstanceId>(eng::ds_list_find_value(hall.turretList, i).real()));
  return out;
}

/// How many of an instance's defences are switched on; every one must still exist.
int awake(const eng::Instance& inst) {
  int on = 0;
  for (eng::InstanceId d : defences_of(inst)) {
    EXPECT_NE(eng::find_instance(d), nullptr) << "a defence is missing";
    // find_instance also finds a switched-off defence, while find_active does not. A sleeping
    // pulser therefore passes the check above and adds 0.
    on += eng::find_active(d) ? 1 : 0;
  }
  return on;
}

eng::Instance& only(std::string_view kind) {
  const std::vector<eng::Instance*> all = save::instances_of(eng::objects().find(kind));
  EXPECT_EQ(all.size(), 1u) << kind;
  // EXPECT_EQ does not stop the test, so at() throws when no instance came back, where operator[]
  // would read past the end.
  return *all.at(0);
}

struct DefenceCase {
  std::string_view kind;
  bool upgraded;
  int expectAwake;
};

TEST_F(HubRecordsTest, TheDefencesOfAnUpgradedHallOrBarracksComeBackSwitchedOn) {
  const DefenceCase cases[] = {
      {"obj_Barracks", false, 0},
      {"obj_Barracks", true, 1},
      {"obj_TownHall", false, 0},
      {"obj_TownHall", true, 4},
      // Read by the common reader, which wakes nothing; its own upgrade keeps its level.
      {"obj_TownHallRiverwatch", true, 0},
  };
  for (const DefenceCase& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + (c.upgraded ? " upgraded" : ""));
    round_trip(c.kind, [&] {
      eng::Instance& hub =
          *eng::find_instance(eng::instance_create(512, 512, eng::objects().find(c.kind)));
      if (!c.upgraded) return;
      scr_perform_structure_upgrade(hub.id);
      // Set by hand so that each upgraded case saves level 2, even where the upgrade leaves the
      // level alone. The 0 expected of Riverwatch then comes from its reader and not from a low
      // level.
      dynamic_cast<obj_Structure&>(hub).level = 2;
    });
    const eng::Instance& back = only(c.kind);
    EXPECT_EQ(dynamic_cast<const obj_Structure&>(back).level, c.upgraded ? 2 : 1);
    EXPECT_EQ(awake(back), c.expectAwake);
    EXPECT_EQ(defences_of(back).size(), c.kind == "obj_Barracks" ? 1u : 4u);
    fresh();
  }
}

TEST_F(HubRecordsTest, OnlyTheUpgradedOfTwoTownHallsWakesItsPulsers) {
  // Hall 0 has level 2 and wakes its four pulsers; hall 1 has level 1, which is not above 1, so
  // its four stay asleep. Hall 1 also lacks the title and desc keys, which must leave its Create's
  // texts in place.
  const eng::IniFile file = eng::IniFile::parse(
      "[obj_TownHall]\ncount=2\n"
      "x0=256\ny0=256\nhp0=700\nlevel0=2\nstartHealth0=1000\n"
      "title0=\"Reinforced Town Shelter\"\ndesc0=\"Improved and armed town hall\"\n"
      "x1=768\ny1=256\nhp1=300\nlevel1=1\nstartHealth1=500\n");
  start_room(play_room());
  load_kinds(file, {"obj_TownHall"});
  const std::vector<obj_TownHall*> halls = all_of<obj_TownHall>();
  ASSERT_EQ(halls.size(), 2u);
  EXPECT_EQ(awake(*halls[0]), 4);
  EXPECT_EQ(halls[0]->title, "Reinforced Town Shelter");
  EXPECT_EQ(awake(*halls[1]), 0);
  EXPECT_EQ(halls[1]->x, 768);
  EXPECT_EQ(halls[1]->hp, 300);
  EXPECT_EQ(halls[1]->title, "Town Shelter") << "its own Create's";
}

TEST_F(HubRecordsTest, ABarracksReadWithoutItsLevelKeepsItsTurretAsleep) {
  const eng::IniFile file =
      eng::IniFile::parse("[obj_Barracks]\ncount=1\nx0=256\ny0=256\nhp0=70\nstartHealth0=150\n");
  start_room(play_room());
  load_kinds(file, {"obj_Barracks"});
  const obj_Barracks& barracks = the<obj_Barracks>();
  // The missing key reads as 0 and replaces the level 1 of a new barracks; 0 is not above 1, so
  // nothing wakes.
  EXPECT_EQ(barracks.level, 0);
  EXPECT_EQ(awake(barracks), 0);
}

TEST_F(HubRecordsTest, ALoadInTheRunningRoomLeavesOneTurretBesideEachBarracks) {
  start_room(play_room({at("obj_Barracks", 256, 256), at("obj_Barracks", 640, 256)}));
  std::vector<eng::InstanceId> before;
  for (obj_Barracks* b : all_of<obj_Barracks>()) {
    // No level is set by hand here: the upgrade itself must take the barracks above level 1, or
    // the reader would leave the new turrets asleep.
    scr_perform_structure_upgrade(b->id);
    before.push_back(b->turret);
  }
  const eng::IniFile saved = save_kinds({"obj_Barracks"});
  load_kinds(saved, {"obj_Barracks"});
  // Null means the old turret is gone, not merely asleep, so the load removed it along with its
  // barracks.
  for (eng::InstanceId old : before) EXPECT_EQ(eng::find_instance(old), nullptr);
  const std::vector<obj_Barracks*> after = all_of<obj_Barracks>();
  ASSERT_EQ(after.size(), 2u);
  for (const obj_Barracks* b : after) EXPECT_EQ(awake(*b), 1);
  EXPECT_EQ(all_of<obj_BarracksTurret>().size(), 2u) << "the active turrets";
}

}  // namespace
}  // namespace game::test
