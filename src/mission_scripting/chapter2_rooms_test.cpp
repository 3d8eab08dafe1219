// Chapter 2's rooms as they start: the configured instances read back from the running room, and
// the hints, roads, guards and tripwires behaving as the missions need them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "construction/ghosts.h"
#include "construction/upgrades.h"
#include "defences/auto_turret.h"
#include "defences/wall.h"
#include "enemies/battalion.h"
#include "engine/ds.h"
#include "mission_scripting/event_battalion_spawner.h"
#include "mission_scripting/stationary_enemy_spawner.h"
#include "mission_scripting/trigger.h"
#include "missions/campaign_test_support.h"
#include "missions/level_stage.h"
#include "player/player.h"
#include "settlers/refugee_markers.h"
#include "soldiers/soldiers.h"
#include "world/collectables.h"

namespace game::test {
namespace {

struct Spot {
  double x, y;
  bool operator==(const Spot&) const = default;
};
template <class T>
std::vector<Spot> spots() {
  std::vector<Spot> out;
  eng::each<T>([&](T& i) { out.push_back({i.xstart, i.ystart}); });
  return out;
}

class Chapter2RoomTest : public CampaignTest {
 protected:
  /// The one instance of T made at (x, y); nullptr when there is none.
  template <class T>
  static T* placed(double x, double y) {
    T* found = nullptr;
    eng::each<T>([&](T& i) {
      if (i.xstart == x && i.ystart == y) found = &i;
    });
    return found;
  }
  static double object(const char* name) { return eng::objects().find(name); }
  /// The structure of that kind standing on the cell at (x, y), noone when none does.
  static eng::InstanceId structure_on(const char* kind, double x, double y) {
    const eng::InstanceId s = eng::instance_nearest(x, y, eng::objects().find(kind));
    const auto* i = eng::find_instance(s);
    return i && i->xstart == x && i->ystart == y ? s : eng::noone;
  }
};

// ---- Exodus ----

struct UpgradeHint {
  Spot at;
  const char* target;
};
const UpgradeHint kExodusHints[] = {
    {{960, 800}, "obj_AutoTurret"}, {{640, 832}, "obj_Wall"},  {{640, 736}, "obj_Wall"},
    {{640, 704}, "obj_Wall"},       {{1088, 672}, "obj_Wall"}, {{1088, 768}, "obj_Wall"},
    {{896, 992}, "obj_Wall"},       {{928, 992}, "obj_Wall"},  {{1024, 992}, "obj_Wall"}};

TEST_F(Chapter2RoomTest, ExodusNamesItsRoadsMarksTheShelterAndWatchesItsDefences) {
  enter_mission_room("rm_P02M01");
  EXPECT_EQ(spots<obj_Player>(), (std::vector<Spot>{{928, 736}}));
  EXPECT_EQ(spots<obj_RefugeeGatherPoint>(), (std::vector<Spot>{{864, 640}}));
  // The timeline counts the roads in creation order.
  std::vector<std::pair<Spot, std::string>> roads;
  eng::each<obj_RefugeeSpawner>(
      [&](obj_RefugeeSpawner& s) { roads.push_back({{s.x, s.y}, s.name}); });
  EXPECT_EQ(roads, (std::vector<std::pair<Spot, std::string>>{{{1984, 160}, "northern road"},
                                                              {{1536, 1984}, "southern road"},
                                                              {{32, 640}, "western road"}}));
  ASSERT_EQ(all_of<obj_BuildingGhost>().size(), 1u);
  const obj_BuildingGhost& shelter = *all_of<obj_BuildingGhost>()[0];
  EXPECT_EQ((Spot{shelter.x, shelter.y}), (Spot{800, 192}));
  EXPECT_EQ(shelter.sprite_index, eng::asset_get_index("spr_TownHall"));
  EXPECT_EQ(shelter.stage, 0);
  EXPECT_EQ(shelter.executeScriptOnComplete, eng::Value(eng::noone));
  const std::vector<obj_BuildingUpgradeGhost*> hints = all_of<obj_BuildingUpgradeGhost>();
  ASSERT_EQ(hints.size(), std::size(kExodusHints));
  for (size_t i = 0; i < hints.size(); ++i) {
    const UpgradeHint& want = kExodusHints[i];
    SCOPED_TRACE(i);
    EXPECT_EQ((Spot{hints[i]->x, hints[i]->y}), want.at);
    EXPECT_EQ(hints[i]->stage, 1);
    EXPECT_EQ(hints[i]->targetObjectIndex, object(want.target));
    EXPECT_EQ(hints[i]->minBuildingLevel, 2);
    EXPECT_NE(structure_on(want.target, want.at.x, want.at.y), eng::noone)
        << "a " << want.target << " stands under the hint";
  }
  EXPECT_EQ(spots<obj_Wall>().size(), 8u);
  EXPECT_EQ(spots<obj_AutoTurret>().size(), 1u);
}

TEST_F(Chapter2RoomTest, ExodusUpgradeHintsWaitForTheSecondStage) {
  enter_mission_room("rm_P02M01");
  // The turret is upgraded early: its hint goes at its next look without having shown.
  scr_perform_structure_upgrade(placed<obj_AutoTurret>(960, 800)->id);
  step(60);
  EXPECT_EQ(placed<obj_BuildingUpgradeGhost>(960, 800), nullptr);
  std::vector<obj_BuildingUpgradeGhost*> hints = all_of<obj_BuildingUpgradeGhost>();
  EXPECT_EQ(hints.size(), 8u);
  for (const obj_BuildingUpgradeGhost* h : hints) EXPECT_EQ(h->lifeState, 0) << h->x << "," << h->y;
  EXPECT_GE(all_of<obj_BuildingGhost>()[0]->lifeState, 1) << "the shelter's outline shows";

  scr_level_stage(panel(), 1);
  for (const obj_BuildingUpgradeGhost* h : all_of<obj_BuildingUpgradeGhost>())
    EXPECT_EQ(h->lifeState, 1) << h->x << "," << h->y;
  EXPECT_EQ(all_of<obj_BuildingGhost>()[0]->lifeState, 3) << "the shelter's stage has passed";
}

TEST_F(Chapter2RoomTest, AHintWhoseWallFallsWatchesTheNextNearestWall) {
  enter_mission_room("rm_P02M01");
  step(5);
  eng::instance_destroy(placed<obj_Wall>(1088, 672)->id);
  // The nearest wall left to (1088, 672) is the one at (1088, 768): upgrading it clears both.
  scr_perform_structure_upgrade(placed<obj_Wall>(1088, 768)->id);
  step(45);
  EXPECT_EQ(placed<obj_BuildingUpgradeGhost>(1088, 672), nullptr);
  EXPECT_EQ(placed<obj_BuildingUpgradeGhost>(1088, 768), nullptr);
  EXPECT_EQ(all_of<obj_BuildingUpgradeGhost>().size(), 7u);
}

// ---- Aurawatch Monastery ----

const UpgradeHint kMonasteryHints[] = {
    {{1024, 1888}, "obj_Wall"}, {{1056, 1888}, "obj_Wall"}, {{1088, 1888}, "obj_Wall"},
    {{1120, 1888}, "obj_Wall"}, {{864, 1888}, "obj_Wall"},  {{832, 1888}, "obj_Wall"},
    {{800, 1888}, "obj_Wall"},  {{768, 1888}, "obj_Wall"},  {{864, 1856}, "obj_AutoTurret"},
    {{1024, 1856}, "obj_AutoTurret"}};

TEST_F(Chapter2RoomTest, TheMonasteryMarksEveryStructureOfItsWallLineAndEachHintGoesWithItsOwn) {
  enter_mission_room("rm_P02M04");
  const std::vector<obj_BuildingUpgradeGhost*> hints = all_of<obj_BuildingUpgradeGhost>();
  ASSERT_EQ(hints.size(), std::size(kMonasteryHints));
  for (size_t i = 0; i < hints.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ((Spot{hints[i]->x, hints[i]->y}), kMonasteryHints[i].at);
    EXPECT_EQ(hints[i]->stage, 0);
    EXPECT_EQ(hints[i]->targetObjectIndex, object(kMonasteryHints[i].target));
  }
  step(45);
  for (const obj_BuildingUpgradeGhost* h : all_of<obj_BuildingUpgradeGhost>())
    EXPECT_GE(h->lifeState, 1) << "shown from the start";
  // Upgraded one by one, each structure takes only its own hint with it. The stage is held (the
  // panel advances none while the GUI is hidden), or the fifth wall and first turret would end it
  // and retire the hints still standing.
  controller().hideGUI = 1;
  size_t left = hints.size();
  for (const UpgradeHint& h : kMonasteryHints) {
    SCOPED_TRACE(h.at.x);
    scr_perform_structure_upgrade(structure_on(h.target, h.at.x, h.at.y));
    step(20);
    --left;
    EXPECT_EQ(placed<obj_BuildingUpgradeGhost>(h.at.x, h.at.y), nullptr);
    EXPECT_EQ(all_of<obj_BuildingUpgradeGhost>().size(), left);
  }
}

// ---- The Guarded Pass ----

struct Guard {
  Spot at;
  double kind;
};
// Every guard post of the valley, from the main encampment in the north to the south-western
// camp; the two posts at (448, 480) and (480, 480) keep the spawner's own Runner.
const Guard kPassGuards[] = {
    {{672, 64}, 10},   {{512, 128}, 10},  {{672, 160}, 10},  {{448, 480}, 8},   {{480, 480}, 8},
    {{608, 544}, 11},  {{352, 576}, 9},   {{736, 608}, 10},  {{768, 608}, 10},  {{256, 640}, 7},
    {{224, 640}, 10},  {{288, 640}, 10},  {{416, 640}, 10},  {{448, 640}, 10},  {{992, 640}, 10},
    {{1024, 640}, 7},  {{1056, 640}, 10}, {{672, 672}, 10},  {{1024, 1728}, 10}, {{768, 1792}, 10},
    {{1088, 1856}, 10}, {{832, 1888}, 10}, {{1696, 2080}, 10}, {{1760, 2080}, 10}, {{1824, 2176}, 10},
    {{928, 2240}, 10}, {{928, 2336}, 10}, {{704, 2624}, 10}, {{256, 2688}, 10}, {{544, 2720}, 10},
    {{416, 2720}, 10}, {{192, 2784}, 10}, {{320, 2784}, 10}};

struct Tripwire {
  Spot at;
  double scale;
};
const Tripwire kTripwires[] = {{{928, 3520}, 15}, {{384, 1504}, 15}, {{320, 1472}, 18},
                               {{224, 1376}, 21}, {{192, 1344}, 22}, {{160, 1184}, 28},
                               {{128, 1056}, 36}, {{96, 960}, 45}};

TEST_F(Chapter2RoomTest, ThePassPostsItsGuardsStretchesItsTripwiresAndSendsElswerthAlong) {
  enter_mission_room("rm_P02M02");
  EXPECT_EQ(spots<obj_Player>(), (std::vector<Spot>{{1376, 3680}}));
  const std::vector<obj_SpawnStationaryEnemy*> guards = all_of<obj_SpawnStationaryEnemy>();
  ASSERT_EQ(guards.size(), std::size(kPassGuards));
  for (size_t i = 0; i < guards.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ((Spot{guards[i]->x, guards[i]->y}), kPassGuards[i].at);
    EXPECT_EQ(guards[i]->typeToSpawn, kPassGuards[i].kind);
    EXPECT_EQ(guards[i]->isStationary, 1);
    EXPECT_EQ(guards[i]->stationaryRadius, 0);
  }
  const std::vector<obj_Trigger*> wires = all_of<obj_Trigger>();
  ASSERT_EQ(wires.size(), std::size(kTripwires));
  for (size_t i = 0; i < wires.size(); ++i) {
    SCOPED_TRACE(i);
    const obj_Trigger& w = *wires[i];
    EXPECT_EQ((Spot{w.x, w.y}), kTripwires[i].at);
    EXPECT_EQ(w.type, eng::Value(std::string("spawnEnemy")));
    EXPECT_EQ(w.bbox_right() - w.bbox_left() + 1, 32 * kTripwires[i].scale);
    EXPECT_EQ(w.bbox_bottom() - w.bbox_top() + 1, 32);
    EXPECT_EQ(w.minStage, 0);
    EXPECT_EQ(w.maxStage, 999);
  }
  // Elswerth's own code asks him to follow once more: he is listed once.
  const obj_Elswerth& hero = *eng::first<obj_Elswerth>();
  EXPECT_EQ((Spot{hero.xstart, hero.ystart}), (Spot{1280, 3680}));
  EXPECT_EQ(hero.follow, 1);
  const eng::DsId followers = me().followers;
  int listed = 0;
  for (int i = 0; i < eng::ds_list_size(followers); ++i)
    listed += eng::ds_list_find_value(followers, i).real() == hero.id;
  EXPECT_EQ(listed, 1);
}

/// The Guarded Pass with its tripwires armed, the commander standing by them at will.
class GuardedPassWiresTest : public Chapter2RoomTest {
 protected:
  void SetUp() override {
    Chapter2RoomTest::SetUp();
    enter_mission_room("rm_P02M02");
    step(static_cast<int>(eng::room_speed) + 1);  // a trigger is armed a second after the start
  }
  /// The commander is put down at (x, y) and a step runs.
  static void stand_at(double x, double y) {
    me().x = x;
    me().y = y;
    step();
  }
  static std::vector<Spot> reserves() { return spots<obj_EventBattalionSpawner>(); }
  /// The reserve spawners that went since `before`.
  static std::vector<Spot> released_since(const std::vector<Spot>& before) {
    std::vector<Spot> now = reserves(), gone;
    for (const Spot& s : before)
      if (std::find(now.begin(), now.end(), s) == now.end()) gone.push_back(s);
    return gone;
  }
};

TEST_F(GuardedPassWiresTest, CrossingTheBandsNorthwardsReleasesTheEncampmentsReservesInTurn) {
  std::vector<Spot> before = reserves();
  stand_at(1100, 3536);  // the wire above the start
  EXPECT_EQ(released_since(before), (std::vector<Spot>{{512, 2848}}));
  const struct {
    double y;  // inside the band
    Spot released;
  } crossing[] = {{1520, {576, 512}}, {1488, {416, 416}}, {1392, {192, 416}}, {1360, {608, 448}},
                  {1200, {768, 384}}, {1072, {960, 512}}, {976, {992, 288}}};
  for (const auto& c : crossing) {
    SCOPED_TRACE(c.y);
    before = reserves();
    stand_at(600, c.y);
    EXPECT_EQ(released_since(before), (std::vector<Spot>{c.released}));
  }
  EXPECT_TRUE(all_of<obj_Trigger>().empty()) << "each wire goes once touched";
  EXPECT_TRUE(reserves().empty());
}

TEST_F(GuardedPassWiresTest, TwoBandsTouchedInOneStepReleaseTwoReservesTheSecondAfterTheFirst) {
  eng::instance_destroy(placed<obj_EventBattalionSpawner>(512, 2848)->id);
  const std::vector<Spot> before = reserves();
  const int wires = static_cast<int>(all_of<obj_Trigger>().size());
  stand_at(600, 1504);  // across the bands at 1472 and 1504
  // The band at 1504, made first, takes the nearest reserve; the one at 1472 the next nearest.
  EXPECT_EQ(released_since(before), (std::vector<Spot>{{416, 416}, {576, 512}}));
  EXPECT_EQ(static_cast<int>(all_of<obj_Trigger>().size()), wires - 2);
}

TEST_F(GuardedPassWiresTest, AWireTouchedWithNoReserveLeftWakesNothingAndStillGoes) {
  eng::each<obj_EventBattalionSpawner>([](obj_EventBattalionSpawner& s) { s.instance_destroy(); });
  const int battalions = static_cast<int>(all_of<obj_Battalion>().size());
  stand_at(600, 1520);
  EXPECT_EQ(placed<obj_Trigger>(384, 1504), nullptr);
  EXPECT_EQ(static_cast<int>(all_of<obj_Battalion>().size()), battalions);
}

// ---- A Way Home ----

TEST_F(Chapter2RoomTest, AWayHomeHasItsSoldiersAndFivePiecesEachGuardedInItsVillage) {
  enter_mission_room("rm_P02M03");
  EXPECT_EQ(spots<obj_PlayerSoldier>().size(), 3u);
  EXPECT_EQ(spots<obj_Kestermole>().size(), 1u);
  const std::vector<Spot> pieces = spots<obj_ObjectivePortalFragment>();
  ASSERT_EQ(pieces.size(), 5u);
  std::vector<obj_SpawnStationaryEnemy*> guards = all_of<obj_SpawnStationaryEnemy>();
  for (const Spot& p : pieces) {
    int near = 0;
    for (const obj_SpawnStationaryEnemy* g : guards)
      near += std::abs(g->x - p.x) <= 160 && std::abs(g->y - p.y) <= 160;
    EXPECT_EQ(near, 3) << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace game::test
