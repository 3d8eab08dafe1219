// The configured instances of the chapter-4 and chapter-5 rooms, read back from the running room:
// the guards, the reserve battalions, the tripwires, the voices and the exits at their places
// with their settings; and what the rooms' tripwires do when the commander crosses them.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/dialog_controller.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/sound.h"
#include "mission_scripting/destination_objective.h"
#include "mission_scripting/event_battalion_spawner.h"
#include "mission_scripting/stationary_enemy_spawner.h"
#include "mission_scripting/trigger.h"
#include "missions/campaign_test_support.h"
#include "player/player.h"

namespace game::test {
namespace {

// Holds the expected placement of four rooms as tables and checks each room against them, then
// crosses tripwires to see which reserve battalions wake. The tables are gathered into one record
// per room, and the parameterised tests run once for each record without stepping the room, so the
// spawners are still in place when they are read. TripwireTest works on a running room instead: it
// waits until the tripwires are armed, moves the commander onto them and compares the reserves
// left before and after.
struct Guard {
  double x, y, typeToSpawn;
};
// One expected battalion in reserve. Both numbers are compared as the spawner holds them, and the
// position also identifies the reserve in the tripwire tests.
struct Reserve {
  double x, y, faction, battalionID;
};
// One expected tripwire. The position is its upper left corner, and the scales stretch it from
// there in 32-pixel cells.
struct Tripwire {
  double x, y, xscale, yscale;
  const char* type;  ///< nullptr: left without an action
};
// One expected spoken trigger. It is the same kind of object as a tripwire, with the type
// "dialog", which is the same for each row and so is checked without a column.
struct Voice {
  double x, y, xscale, yscale;
  const char* messageHead;
  const char* messageText;
  const char* actor;  ///< nullptr: no speaker marker
  const char* audio;
};
// One expected exit. The id is what links it to the objective that waits for the commander there.
struct Zone {
  double x, y, xscale, yscale, destinationId;
};

// The order of the rows carries no meaning, since each guard is looked up by position. The number
// of rows does, because it must equal the room's count of spawners.
const Guard kP05M01Guards[] = {
    {320, 448, 6},   {352, 448, 6},   {256, 320, 6},   {160, 512, 6},   {352, 992, 6},
    {448, 992, 6},   {960, 1120, 6},  {1376, 1120, 6}, {1440, 1056, 6}, {1376, 1056, 6},
    {1440, 1312, 6}, {1376, 1312, 6}, {1664, 1312, 6}, {1600, 1056, 6}, {1664, 1056, 6},
    {1472, 384, 6},  {1536, 384, 6},  {1824, 512, 6},  {1888, 512, 6},  {1824, 288, 6},
    {1888, 352, 6},  {1504, 1600, 6}, {1504, 1632, 6}, {1504, 1856, 6}, {1504, 1888, 6},
    {1152, 1824, 6}, {1152, 1664, 6}, {800, 1664, 6},  {768, 1600, 6},  {768, 1888, 6},
    {768, 1824, 6},  {384, 1824, 6},  {384, 1664, 6},  {160, 1696, 6},  {160, 1792, 6},
    {128, 512, 1},   {960, 1216, 1},  {1600, 1312, 1}, {1504, 704, 1},  {1152, 1792, 1},
    {1152, 1696, 1}, {384, 1696, 1},  {1376, 1152, 4}, {1600, 384, 4},  {1856, 512, 4},
    {768, 1696, 4},  {800, 1792, 4},  {160, 1760, 4},  {1824, 352, 2},  {384, 1792, 2},
};
const Reserve kP05M01Reserves[] = {
    {576, 672, 1, 0},   {960, 672, 1, 0},   {128, 608, 1, 0},   {448, 864, 1, 7},
    {1248, 1184, 1, 0}, {1600, 1216, 1, 7}, {1600, 1120, 1, 0}, {1536, 800, 1, 0},
    {1696, 384, 1, 0},  {1888, 928, 1, 7},  {1888, 1344, 1, 0}, {1888, 1696, 1, 0},
    {1408, 1632, 1, 0}, {1408, 1856, 1, 7}, {320, 1760, 1, 7},  {320, 1728, 1, 0},
};
// Sixteen tripwires stand against sixteen reserves, but they are not paired by any setting. Which
// reserve wakes depends on distance and on those already gone, so moving a row can change the
// outcome for others.
const Tripwire kP05M01Tripwires[] = {
    {800, 544, 2, 1, "spawnEnemy"},   {800, 576, 2, 1, "spawnEnemy"},
    {224, 320, 1, 5, "spawnEnemy"},   {96, 768, 4, 1, "spawnEnemy"},
    {928, 1120, 1, 4, "spawnEnemy"},  {1312, 1120, 1, 4, "spawnEnemy"},
    {1344, 1120, 1, 4, "spawnEnemy"}, {1376, 1088, 1, 5, "spawnEnemy"},
    {1504, 480, 2, 1, "spawnEnemy"},  {1824, 640, 4, 1, "spawnEnemy"},
    {1824, 1056, 4, 1, "spawnEnemy"}, {1856, 1472, 2, 1, "spawnEnemy"},
    {1760, 1728, 1, 2, "spawnEnemy"}, {1792, 1728, 1, 2, "spawnEnemy"},
    {832, 1568, 1, 12, "spawnEnemy"}, {768, 1568, 1, 12, "spawnEnemy"},
};
const Voice kP05M01Voices[] = {
    {1856, 672, 2, 1, "Elswerth:", "Who turned out the lights?!", "elswerth", "sfx_P05M01_003"},
    {288, 512, 4, 1,
     "Elswerth:", "We should look out for supplies - I bet they keep weapons near this portal.",
     "elswerth", "sfx_P05M01_004"},
    {320, 992, 6, 1, "Valrin:", "What is this?  A garden inside the ship?", nullptr,
     "sfx_P05M01_005"},
    {1600, 1568, 1, 12, "Elswerth:",
     "Keep pushing.  It looks like there is something big at the end of this courtyard!",
     "elswerth", "sfx_P05M01_006"},
};
// The exit touches the room's western edge and covers x 0 to 160 and y 1696 to 1824.
const Zone kP05M01Zones[] = {
    {0, 1696, 5, 4, 1},
};
const Guard kP05M02Guards[] = {
    {736, 1856, 6}, {960, 1920, 6}, {1312, 1504, 6}, {992, 1408, 6},  {224, 1056, 6},
    {224, 800, 6},  {512, 672, 6},  {512, 352, 6},   {352, 320, 6},   {352, 512, 6},
    {192, 512, 6},  {192, 320, 6},  {192, 160, 6},   {352, 160, 6},   {512, 160, 6},
    {416, 672, 6},  {288, 672, 6},  {160, 672, 6},   {1056, 1216, 6}, {1056, 1152, 6},
    {416, 1184, 6}, {128, 1120, 6}, {384, 1472, 6},  {384, 1568, 6},  {320, 1536, 6},
    {928, 800, 6},  {768, 288, 6},  {384, 800, 1},   {544, 832, 1},   {480, 544, 1},
    {480, 224, 1},  {768, 512, 1},  {512, 480, 4},   {352, 352, 4},   {352, 480, 4},
};
const Reserve kP05M02Reserves[] = {
    {736, 1568, 1, 0},  {320, 1728, 1, 0},  {352, 1376, 1, 0}, {640, 1024, 1, 0}, {832, 992, 1, 0},
    {1568, 1120, 1, 0}, {1024, 1728, 1, 0}, {1056, 352, 1, 0}, {736, 128, 1, 0},
};
// Nine tripwires for nine reserves. The garden test walks this very table and expects no reserve
// to remain, so the two tables have to keep the same length.
const Tripwire kP05M02Tripwires[] = {
    {1376, 1600, 1, 11, "spawnEnemy"}, {896, 1472, 1, 12, "spawnEnemy"},
    {608, 1312, 1, 16, "spawnEnemy"},  {544, 1280, 1, 11, "spawnEnemy"},
    {352, 896, 1, 9, "spawnEnemy"},    {512, 928, 1, 9, "spawnEnemy"},
    {1088, 1120, 8, 10, "spawnEnemy"}, {928, 288, 13, 15, "spawnEnemy"},
    {864, 352, 1, 5, "spawnEnemy"},
};
const Voice kP05M02Voices[] = {
    {512, 1248, 1, 13,
     "Valrin:", "That looks like an oxygen collector ahead!  We should destroy it.", nullptr,
     "sfx_P05M02_006"},
    {96, 1312, 17, 1, "Elswerth:", "This looks like a good place to build a camp.", "elswerth",
     "sfx_P05M02_007"},
    {960, 864, 1, 18, "Valrin:", "Look, another oxygen collector!", nullptr, "sfx_P05M02_008"},
    {800, 352, 2, 5,
     "Elswerth:", "There is one more oxygen collector protected by the barricade ahead!",
     "elswerth", "sfx_P05M02_009"},
};
const Guard kP04M02Guards[] = {
    {1280, 2752, 10}, {1600, 2752, 10}, {1824, 2752, 10}, {1024, 2528, 10}, {1024, 2240, 10},
    {1216, 2112, 10}, {1920, 2624, 10}, {736, 1024, 8},   {832, 1120, 8},   {1024, 1120, 8},
    {1184, 1120, 8},  {1344, 1120, 8},  {1504, 1120, 8},  {1600, 1056, 8},
};
const Reserve kP04M02Reserves[] = {
    {1504, 3200, 2, 1},
    {160, 2784, 2, 0},
    {1664, 1312, 2, 0},
    {352, 1408, 2, 1},
};
// The last two rows have no action. The room holds noone for them, and crossing them must wake
// nobody.
const Tripwire kP04M02Tripwires[] = {
    {1440, 3616, 19, 1, "spawnEnemy"},
    {0, 3136, 20, 1, "spawnEnemy"},
    {1248, 1696, 25, 1, nullptr},
    {0, 1824, 35, 1, nullptr},
};

// Copies a table of any length into a vector, so that rooms with different numbers of rows fit the
// same record. The length is deduced from the array and need not be written out.
template <class Row, size_t N>
std::vector<Row> rows(const Row (&table)[N]) {
  return {table, table + N};
}

// What one room should hold. An empty list is a claim as well: the room must then contain no such
// object, as with the guards of rm_P05M04.
struct RoomSetUp {
  const char* room;
  std::vector<Guard> guards;
  std::vector<Reserve> reserves;
  std::vector<Tripwire> tripwires;
  std::vector<Voice> voices;
  std::vector<Zone> zones;
};

// clang-format off
const RoomSetUp kRooms[] = {
    {"rm_P04M02", rows(kP04M02Guards), rows(kP04M02Reserves), rows(kP04M02Tripwires), {}, {}},
    {"rm_P05M01", rows(kP05M01Guards), rows(kP05M01Reserves), rows(kP05M01Tripwires),
     rows(kP05M01Voices), rows(kP05M01Zones)},
    {"rm_P05M02", rows(kP05M02Guards), rows(kP05M02Reserves), rows(kP05M02Tripwires),
     rows(kP05M02Voices), {}},
    {"rm_P05M04", {}, {}, {}, {}, {{1184, 2112, 6, 2, 1}}},
};
// clang-format on

void PrintTo(const RoomSetUp& r, std::ostream* os) {
  *os << r.room;
}

// Enters the room of the current record before each test. If the room cannot be started, the fatal
// failure in SetUp keeps the test body from running.
class MissionRoomSetUpTest : public CampaignTest, public ::testing::WithParamInterface<RoomSetUp> {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    ASSERT_TRUE(start_room(GetParam().room));
  }
  /// The placed instance of `T` that the room put at (x, y), or nullptr.
  template <class T>
  static T* placed_at(double x, double y) {
    T* found = nullptr;
    eng::each<T>([&](T& i) {
      // Compares the starting position and not the current one, so an instance is found by where
      // the room put it even if it has moved since.
      if (!found && i.xstart == x && i.ystart == y) found = &i;
    });
    return found;
  }
  template <class T>
  static int count() {
    return eng::instance_number(eng::object_index_of<T>());
  }
};

// Looks at the spawners themselves, before any step lets them raise their guards. The guards of
// these rooms all hold their post with a radius of 0, so these two settings are not in the table.
TEST_P(MissionRoomSetUpTest, TheGuardsStandAtTheirPostsWithTheirKinds) {
  const RoomSetUp& r = GetParam();
  EXPECT_EQ(count<obj_SpawnStationaryEnemy>(), static_cast<int>(r.guards.size()));
  for (const Guard& g : r.guards) {
    SCOPED_TRACE(testing::Message() << "guard at " << g.x << ", " << g.y);
    const auto* s = placed_at<obj_SpawnStationaryEnemy>(g.x, g.y);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->typeToSpawn, g.typeToSpawn);
    EXPECT_EQ(s->isStationary, 1);
    EXPECT_EQ(s->stationaryRadius, 0);
  }
}

TEST_P(MissionRoomSetUpTest, TheReserveBattalionsWaitWithTheirFactionsAndRecipes) {
  const RoomSetUp& r = GetParam();
  EXPECT_EQ(count<obj_EventBattalionSpawner>(), static_cast<int>(r.reserves.size()));
  for (const Reserve& want : r.reserves) {
    SCOPED_TRACE(testing::Message() << "reserve at " << want.x << ", " << want.y);
    const auto* s = placed_at<obj_EventBattalionSpawner>(want.x, want.y);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->faction, want.faction);
    EXPECT_EQ(s->battalionID, want.battalionID);
  }
}

TEST_P(MissionRoomSetUpTest, TheTripwiresAndVoicesLieWhereTheyAreMeant) {
  const RoomSetUp& r = GetParam();
  // Tripwires and voices are the same object, so they are counted together: rm_P05M01 must have 16
  // + 4 = 20.
  EXPECT_EQ(count<obj_Trigger>(), static_cast<int>(r.tripwires.size() + r.voices.size()));
  for (const Tripwire& t : r.tripwires) {
    SCOPED_TRACE(testing::Message() << "tripwire at " << t.x << ", " << t.y);
    const auto* trigger = placed_at<obj_Trigger>(t.x, t.y);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->image_xscale, t.xscale);
    EXPECT_EQ(trigger->image_yscale, t.yscale);
    // A missing action is stored as the number noone and not as an empty string, so the two cases
    // compare against values of different types.
    if (t.type)
      EXPECT_EQ(trigger->type, eng::Value(std::string(t.type)));
    else
      EXPECT_EQ(trigger->type, eng::Value(static_cast<double>(eng::noone)));
    EXPECT_EQ(trigger->minStage, 0);
    EXPECT_EQ(trigger->maxStage, 999);
  }
  for (const Voice& v : r.voices) {
    SCOPED_TRACE(v.audio);
    const auto* trigger = placed_at<obj_Trigger>(v.x, v.y);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->image_xscale, v.xscale);
    EXPECT_EQ(trigger->image_yscale, v.yscale);
    EXPECT_EQ(trigger->type, eng::Value(std::string("dialog")));
    EXPECT_EQ(trigger->messageHead, v.messageHead);
    EXPECT_EQ(trigger->messageText, v.messageText);
    // A voice without a speaker marker holds noone here, although its head still names who talks.
    EXPECT_EQ(trigger->actor, v.actor ? eng::Value(std::string(v.actor))
                                      : eng::Value(static_cast<double>(eng::noone)));
    EXPECT_EQ(trigger->audio, sound_asset(v.audio));
  }
}

// Runs for rooms without an exit too, where the count of zero is the whole check.
TEST_P(MissionRoomSetUpTest, TheExitsCarryTheirIds) {
  const RoomSetUp& r = GetParam();
  EXPECT_EQ(count<obj_destination_objective>(), static_cast<int>(r.zones.size()));
  for (const Zone& z : r.zones) {
    const auto* zone = placed_at<obj_destination_objective>(z.x, z.y);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->image_xscale, z.xscale);
    EXPECT_EQ(zone->image_yscale, z.yscale);
    EXPECT_EQ(zone->destinationId, z.destinationId);
  }
}

// Names each case after its room, so a failure tells which one it was. The names must differ, so a
// room can appear in the table once.
INSTANTIATE_TEST_SUITE_P(ChaptersFourAndFive, MissionRoomSetUpTest, ::testing::ValuesIn(kRooms),
                         [](const auto& info) { return std::string(info.param.room); });

/// The commander crossing a room's tripwires, each once it is armed.
class TripwireTest : public CampaignTest {
 protected:
  // The second and the extra step are the time the tripwires need before they react. Standing on
  // one sooner would prove nothing.
  void enter(const char* room) {
    ASSERT_TRUE(start_room(room));
    step(static_cast<int>(eng::room_speed) + 1);
  }
  /// The reserve battalions still waiting, by their places.
  static std::vector<std::pair<double, double>> reserves() {
    // The list keeps the order in which the engine yields the instances. Tests that compare whole
    // lists rely on it, while others count single places.
    std::vector<std::pair<double, double>> out;
    for (const eng::Instance* i : eng::collect(eng::objects().find("obj_EventBattalionSpawner")))
      out.emplace_back(i->xstart, i->ystart);
    return out;
  }
  static int battalions() { return eng::instance_number(eng::objects().find("obj_Battalion")); }
  /// The commander steps onto (x, y) and stays two steps, long enough for a tripwire there.
  static void stand_on(double x, double y) {
    // Moves him by writing his coordinates, so tripwires between the old and the new place are not
    // crossed on the way.
    obj_Player& commander = *eng::first<obj_Player>();
    commander.x = x;
    commander.y = y;
    step(2);
  }
  static bool trigger_at(double x, double y) {
    // Searches by starting corner. A crossed tripwire is removed, so false after stand_on() means
    // that it has fired.
    bool found = false;
    eng::each<obj_Trigger>([&](obj_Trigger& t) { found |= t.xstart == x && t.ystart == y; });
    return found;
  }
};

// The crossings must leave no trace but the missing triggers, so reserves, battalions and spoken
// lines are recorded first and compared afterwards.
TEST_F(TripwireTest, TheOasisLinesWithoutAnActionOnlyGoAway) {
  enter("rm_P04M02");
  const auto waiting = reserves();
  const int before = battalions();
  const std::vector<std::string> said = lines();
  stand_on(1600, 1712);
  stand_on(320, 1840);
  EXPECT_FALSE(trigger_at(1248, 1696));
  EXPECT_FALSE(trigger_at(0, 1824));
  EXPECT_EQ(reserves(), waiting) << "the northern reserves stay in reserve";
  EXPECT_EQ(battalions(), before);
  EXPECT_EQ(lines(), said);
}

// The three below wait for the triggers' "spawnEnemy" action, which wakes the nearest reserve.
TEST_F(TripwireTest, AnOasisTripwireWakesTheReserveNearestItsCornerWhereverItIsCrossed) {
  enter("rm_P04M02");
  const int before = battalions();
  stand_on(2000, 3632);  // the far end of the eastern tripwire, 500 pixels from its corner
  EXPECT_FALSE(trigger_at(1440, 3616));
  // From the corner (1440, 3616) the reserve at (1504, 3200) is about 421 pixels away and the
  // next, at (160, 2784), about 1527. The first is gone and the other three remain in their order.
  const std::vector<std::pair<double, double>> left{{160, 2784}, {1664, 1312}, {352, 1408}};
  EXPECT_EQ(reserves(), left);
  EXPECT_EQ(battalions(), before + 1);
}

// Both tripwires are nearest to the reserve at (960, 672). From (800, 544) it is about 205 pixels
// away, against 258 for the one at (576, 672), so the first crossing takes it and the second has
// to settle for the other.
TEST_F(TripwireTest, TwoShipTripwiresOfOneReserveWakeItAndThenTheNextNearest) {
  enter("rm_P05M01");
  stand_on(832, 560);
  auto left = reserves();
  EXPECT_EQ(std::count(left.begin(), left.end(), std::make_pair(960.0, 672.0)), 0);
  EXPECT_EQ(std::count(left.begin(), left.end(), std::make_pair(576.0, 672.0)), 1);
  stand_on(832, 592);
  left = reserves();
  EXPECT_EQ(std::count(left.begin(), left.end(), std::make_pair(576.0, 672.0)), 0);
  // Two of the sixteen reserves are awake, which also shows that neither crossing woke more than
  // one.
  EXPECT_EQ(left.size(), 14u);
}

TEST_F(TripwireTest, EveryGardenReserveWakesOnceEveryTripwireIsCrossed) {
  enter("rm_P05M02");
  for (const Tripwire& t : kP05M02Tripwires) {
    // Half a cell in from the corner is inside even the narrowest tripwire, which is 32 pixels
    // wide.
    stand_on(t.x + 16, t.y + 16);
    EXPECT_FALSE(trigger_at(t.x, t.y)) << t.x << ", " << t.y;
  }
  // Each crossing wakes the nearest reserve still waiting, so nine crossings use up nine reserves
  // whichever goes first.
  EXPECT_TRUE(reserves().empty());
}

}  // namespace
}  // namespace game::test
