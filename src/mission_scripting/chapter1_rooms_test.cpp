// The configured instances of Riverwatch, the siege valley and Roanoke, read back from the
// running rooms: every zone, ghost, pickup, sign, trigger and guard where its room puts it, with
// the settings that reach its fields.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "construction/ghosts.h"
#include "construction/structure.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "mission_scripting/destination_objective.h"
#include "mission_scripting/event_battalion_spawner.h"
#include "mission_scripting/trigger.h"
#include "player/player_test_support.h"
#include "soldiers/soldiers.h"
#include "world/drop.h"
#include "world/notes.h"

namespace game::test {
namespace {

// Starts a campaign room, lets it run two steps and compares its live instances with tables of
// expected placements. Instances are looked up by object name and starting point, then their
// fields are read. The zone, ghost and trigger helpers check the total first and each row after
// it, so an extra instance fails as surely as a lacking one. enter() has to come first in a test,
// since the helpers read whatever room is running.
class Chapter1RoomsTest : public GameTest {
 protected:
  /// The room from data/rooms once the spawners have put their guards, before the triggers arm.
  void enter(const char* room) {
    ASSERT_TRUE(start_room(room)) << room;
    step(2);
  }
  /// The instance of `object` placed at (x, y), or nullptr.
  template <class T>
  static T* placed(const char* object, double x, double y) {
    T* found = nullptr;
    // The starting point is compared, not the current one, so an instance that has moved since is
    // still found. The match is exact, and if two instances share a point the last one visited is
    // returned. An instance that is not a T gives nullptr, like an empty spot.
    eng::with(eng::objects().find(object), [&](eng::Instance& i) {
      if (i.xstart == x && i.ystart == y) found = dynamic_cast<T*>(&i);
    });
    return found;
  }
  /// A rectangle of `w` × `h` cells at its placement point.
  static void expect_scale(const eng::Instance& i, double w, double h) {
    EXPECT_DOUBLE_EQ(i.image_xscale, w);
    EXPECT_DOUBLE_EQ(i.image_yscale, h);
  }
  /// One Gunnar holding each of these posts: the middle of the spawner's cell placed there.
  static void expect_gunnars_at(const std::vector<std::pair<double, double>>& posts) {
    for (const auto& post : posts) {
      const double x = post.first, y = post.second;
      int found = 0;
      eng::each<obj_GenericEnemy>([&](obj_GenericEnemy& e) {
        // Adds 1 for each match. A post at (3680, 1504) needs a Gunnar whose stationary point is
        // (3696, 1520), wherever it happens to stand now. None and two both fail, but Gunnars away
        // from the listed posts go unnoticed.
        found += e.unitType == 10 && e.stationaryX == x + 16 && e.stationaryY == y + 16;
      });
      EXPECT_EQ(found, 1) << "a Gunnar at " << x << ", " << y;
    }
  }
  struct Zone {
    double id, x, y, w, h;
  };
  static void expect_zones(const std::vector<Zone>& zones) {
    // Together with the lookups below, the total rules out zones that the table does not list.
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_destination_objective>()),
              static_cast<int>(zones.size()));
    for (const Zone& z : zones) {
      const auto* zone = placed<obj_destination_objective>("obj_destination_objective", z.x, z.y);
      ASSERT_NE(zone, nullptr) << z.id;
      EXPECT_EQ(zone->destinationId, z.id);
      expect_scale(*zone, z.w, z.h);
    }
  }
  struct Ghost {
    double x, y;
    const char* sprite;
    double stage;
  };
  static void expect_ghosts(const std::vector<Ghost>& ghosts) {
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_BuildingGhost>()),
              static_cast<int>(ghosts.size()));
    for (const Ghost& g : ghosts) {
      const auto* ghost = placed<obj_BuildingGhost>("obj_BuildingGhost", g.x, g.y);
      ASSERT_NE(ghost, nullptr) << g.x << ", " << g.y;
      EXPECT_EQ(ghost->stage, g.stage) << g.x << ", " << g.y;
      // Sprites are compared by asset index, so the table can name them in plain text.
      EXPECT_EQ(ghost->sprite_index, eng::asset_get_index(g.sprite)) << g.x << ", " << g.y;
    }
  }
  /// A trigger's rectangle and the settings its room gives it; "" and nullptr leave one unset.
  struct Trigger {
    double x, y, w, h;
    const char* type;
    // From here on the members have defaults, so a row may stop early: {800, 256, 15, 24, "music"}
    // expects empty texts and no actor, audio or script.
    const char* head = "";
    const char* text = "";
    const char* actor = nullptr;
    const char* audio = nullptr;
    const char* script = nullptr;
  };
  static const obj_Trigger* expect_trigger(const Trigger& t) {
    const auto* trigger = placed<obj_Trigger>("obj_Trigger", t.x, t.y);
    EXPECT_NE(trigger, nullptr) << t.x << ", " << t.y;
    // ASSERT_NE works only in a void function and this one returns the trigger, so a lacking one
    // is reported by EXPECT_NE and left here before it is dereferenced.
    if (!trigger) return nullptr;
    expect_scale(*trigger, t.w, t.h);
    EXPECT_EQ(trigger->type, eng::Value(t.type));
    EXPECT_EQ(trigger->messageHead, t.head);
    EXPECT_EQ(trigger->messageText, t.text);
    // The actor and the script are compared as names held in a Value, the audio as an asset index.
    // Without a setting, all three are expected to be noone.
    EXPECT_EQ(trigger->actor, t.actor ? eng::Value(t.actor) : eng::Value(eng::noone));
    EXPECT_EQ(trigger->audio, t.audio ? eng::asset_get_index(t.audio) : eng::noone);
    EXPECT_EQ(trigger->scriptToCall, t.script ? eng::Value(t.script) : eng::Value(eng::noone));
    // The stage range is the same for every trigger checked here: a room that narrows it needs new
    // members in the table's struct.
    EXPECT_EQ(trigger->minStage, 0);
    EXPECT_EQ(trigger->maxStage, 999);
    return trigger;
  }
  static void expect_triggers(const std::vector<Trigger>& triggers) {
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Trigger>()),
              static_cast<int>(triggers.size()));
    for (const Trigger& t : triggers) expect_trigger(t);
  }
};

TEST_F(Chapter1RoomsTest, RiverwatchHasItsZoneGhostsPickupsSignAndGuards) {
  enter("rm_P01M02");
  EXPECT_EQ(me().x, 224);
  EXPECT_EQ(me().y, 288);
  expect_zones({{1, 1952, 384, 31, 18}});
  expect_ghosts({{2176, 512, "spr_LumberCamp", 1},
                 {2656, 224, "spr_Wharf", 3},
                 {2112, 320, "spr_MiningCamp", 5},
                 {2528, 256, "spr_Barracks", 7}});
  expect_triggers({{800, 256, 15, 24, "music"},
                   {3136, 480, 1, 20, "spawnEnemy"},
                   {3584, 1280, 12.387096, 1, "tutorial"}});
  // The song, like the tutorial's text and image below, has no column in the trigger table and is
  // read from the placed instance.
  EXPECT_EQ(placed<obj_Trigger>("obj_Trigger", 800, 256)->song,
            eng::asset_get_index("msc_CampaignP01M02track01"));
  const auto* tutorial = placed<obj_Trigger>("obj_Trigger", 3584, 1280);
  EXPECT_EQ(tutorial->text,
            "Hover over a target and press `F1` to command your soldiers to attack it.");
  EXPECT_EQ(tutorial->image, eng::noone);
  const auto* spawner = placed<obj_EventBattalionSpawner>("obj_EventBattalionSpawner", 3680, 1216);
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(spawner->faction, 2);
  EXPECT_EQ(spawner->battalionID, 7) << "two Runners";
  const struct {
    double x, y, type;
  } drops[] = {{2752, 1024, 4}, {1792, 544, 2}, {2976, 736, 2}, {2976, 928, 3}, {2976, 480, 4}};
  // Only the listed drops are looked up, with no total, so a further drop in the room would not
  // fail this test.
  for (const auto& d : drops) {
    const auto* drop = placed<obj_Drop>("obj_Drop", d.x, d.y);
    ASSERT_NE(drop, nullptr) << d.x << ", " << d.y;
    EXPECT_EQ(drop->type, d.type) << "never the default medkit";
  }
  const auto* sign = placed<obj_WoodenSign>("obj_WoodenSign", 3328, 672);
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->tooltip, "SOUTH to mines");
  expect_gunnars_at({{3680, 1504}, {3648, 1728}, {3904, 1504}, {3552, 1120}});
  // The huts are checked by number alone: moving one keeps this passing, adding or removing one
  // does not.
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_ZezeruHut")), 2);
  EXPECT_NE(placed<eng::Instance>("obj_TownHallRiverwatch", 2336, 64), nullptr);
  EXPECT_NE(placed<eng::Instance>("obj_Elswerth", 2368, 576), nullptr);
}

TEST_F(Chapter1RoomsTest, TheSiegeValleyHasItsFindsGhostsWarningsAndAFollowingElswerth) {
  enter("rm_P01M03");
  EXPECT_EQ(me().x, 224);
  EXPECT_EQ(me().y, 2880);
  expect_zones(
      {{1, 800, 2144, 7.2258, 19.6129}, {2, 32, 1984, 11.3548, 15}, {3, 1600, 2048, 11, 9.2903}});
  // The six walls form two rows of three at 32-pixel spacing, the one at y 2016 starting one cell
  // further right than the one at y 1952.
  expect_ghosts({{800, 2304, "spr_Teleporter", 1},
                 {960, 2624, "spr_LumberCamp", 2},
                 {928, 2144, "spr_MiningCamp", 2},
                 {1280, 2464, "spr_Wharf", 2},
                 {1280, 1952, "spr_Wall", 3},
                 {1312, 1952, "spr_Wall", 3},
                 {1344, 1952, "spr_Wall", 3},
                 {1376, 2016, "spr_Wall", 3},
                 {1344, 2016, "spr_Wall", 3},
                 {1312, 2016, "spr_Wall", 3},
                 {928, 2368, "spr_Barracks", 4}});
  // The second row fills every column up to the audio. The third stops at the actor, so its audio
  // is expected to be noone.
  expect_triggers({{0, 3008, 10, 3, "dialog", "Kestermole:", "Roanoke is in the other direction!"},
                   {160, 2816, 4, 4, "dialog", "Elswerth:", "Proceed up the path with caution.",
                    "elswerth", "sfx_P01M03_001"},
                   {1280, 1856, 5, 3, "dialog", "Elswerth:",
                    "This looks like a good place to build a defensive barrier.", "elswerth"}});
  expect_gunnars_at({{704, 2656},
                     {1632, 1024},
                     {1344, 1024},
                     {1536, 1280},
                     {1184, 1280},
                     {1088, 1024},
                     {1248, 1568},
                     {1408, 1568},
                     {1152, 896},
                     {1376, 896}});
  const auto* elswerth = eng::first<obj_Elswerth>();
  ASSERT_NE(elswerth, nullptr);
  // The room's creation code, registered for "elswerth" in rm_P01M03, calls scr_follow_player with
  // 1; this and the follower list show that it ran.
  EXPECT_EQ(elswerth->follow, 1);
  // Counting through the whole list, rather than stopping at the first match, also catches
  // Elswerth being entered twice.
  int listed = 0;
  for (int i = 0; i < eng::ds_list_size(me().followers); ++i)
    listed += eng::ds_list_find_value(me().followers, i) == eng::Value(elswerth->id);
  EXPECT_EQ(listed, 1) << "once in the commander's followers";
  for (const char* o : {"obj_MiningCamp", "obj_Farm", "obj_Granary"})
    EXPECT_EQ(eng::instance_number(eng::objects().find(o)), 1) << o;
  // The commander starts inside Elswerth's caution: it goes once it has armed, and only then.
  step(eng::room_speed - 3);
  // With the two steps of enter(), this is room_speed - 1 steps after the start, and the next
  // step(2) makes it room_speed + 1. The trigger has to last through the first check and be gone
  // by the second. It spans four 32-pixel cells from (160, 2816) to (288, 2944), with the
  // commander at its middle, (224, 2880).
  EXPECT_NE(placed<obj_Trigger>("obj_Trigger", 160, 2816), nullptr);
  step(2);
  EXPECT_EQ(placed<obj_Trigger>("obj_Trigger", 160, 2816), nullptr);
}

TEST_F(Chapter1RoomsTest, RoanokeStandsUpgradedWithItsGuardRefugeesFarmsteadsAndNote) {
  enter("rm_P01M04");
  EXPECT_EQ(me().x, 1056);
  EXPECT_EQ(me().y, 3552);
  // Eight walls stand along y 2656, with a gap of two cells between 1056 and 1152, and two more
  // run down at each end, which makes the 12 counted below.
  const std::vector<std::pair<double, double>> walls = {
      {960, 2656},  {992, 2656},  {1024, 2656}, {1056, 2656}, {1152, 2656}, {1184, 2656},
      {1216, 2656}, {1248, 2656}, {960, 2688},  {960, 2720},  {1248, 2688}, {1248, 2720}};
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_Wall")), 12);
  for (auto [x, y] : walls) {
    const auto* wall = placed<obj_Structure>("obj_Wall", x, y);
    ASSERT_NE(wall, nullptr) << x << ", " << y;
    // The "cityWall" creation code upgrades twice, so a wall starting at level 1 ends at 3. The
    // turrets below upgrade once and end at 2.
    EXPECT_EQ(wall->level, 3) << "at its strongest";
  }
  for (double x : {992, 1056, 1152, 1216}) {
    const auto* turret = placed<obj_Structure>("obj_AutoTurret", x, 2704);
    ASSERT_NE(turret, nullptr) << x;
    EXPECT_EQ(turret->level, 2);
  }
  for (double y : {3136, 3200}) {
    for (double x : {1216, 1280, 1344}) {
      const auto* guard = placed<eng::Instance>("obj_PlayerSoldierProp", x, y);
      ASSERT_NE(guard, nullptr) << x << ", " << y;
      // The "westGuard" code sets both direction and image_angle, so both are read: a guard could
      // otherwise look west while its direction still points elsewhere.
      EXPECT_EQ(guard->direction, 180) << "facing west";
      EXPECT_EQ(guard->image_angle, 180);
    }
    // The western half of the guard, in the same two rows, has to keep its angle of 0, which shows
    // that the turn reached only the eastern six.
    for (double x : {896, 960, 1024})
      EXPECT_EQ(placed<eng::Instance>("obj_PlayerSoldierProp", x, y)->image_angle, 0);
  }
  const struct {
    double x, y, frame;
  } farmsteads[] = {{192, 2368, 1}, {1536, 1984, 2}, {448, 1120, 0}};
  // Frames 1 and 2 come from the "farmhouseFrame1" and "farmhouseFrame2" creation code; the third
  // farmstead is expected to stay on frame 0.
  for (const auto& f : farmsteads) {
    const auto* house = placed<eng::Instance>("obj_FarmhouseProp", f.x, f.y);
    ASSERT_NE(house, nullptr) << f.x;
    EXPECT_EQ(house->image_index, f.frame);
  }
  expect_zones({{1, 960, 2624, 10, 6}, {2, 832, 1088, 12, 7}});
  constexpr const char* kRefugee = "scr_P01M04_spawn_refugee";
  // The script is the last column, so the unset actor and audio before it have to be written out
  // as nullptr.
  expect_triggers(
      {{1568, 2080, 1, 1, "dialog", "Refugee:", "They came from no where! I hope Bill is okay.",
        nullptr, nullptr, kRefugee},
       {480, 1216, 1, 1, "dialog", "Refugee:", "Thank you! I thought I was going to die.", nullptr,
        nullptr, kRefugee},
       {224, 2464, 1, 1, "dialog", "Refugee:", "You saved me!", nullptr, nullptr, kRefugee}});
  expect_gunnars_at({{1536, 2112},
                     {1600, 2112},
                     {448, 1504},
                     {512, 1504},
                     {512, 1312},
                     {352, 2528},
                     {352, 2464}});
  const auto* jeep = placed<eng::Instance>("obj_Jeep", 992, 1120);
  ASSERT_NE(jeep, nullptr);
  // The mission's reclaim timeline relies on this placement: it takes the obj_Jeep nearest to
  // (960, 1088) and, since the jeep is turned a quarter, measures the sprite's height along x to
  // centre the blast. Moving or turning the jeep means checking blow_the_barricade() as well.
  EXPECT_EQ(jeep->image_angle, -90);
  const auto* note = placed<obj_Note>("obj_Note", 512, 3712);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->header, "FREE ICE CREAM");
  EXPECT_EQ(note->message, "Come by MARIGOLD MOXY'S for a FREE any-flavor ice cream!");
}

}  // namespace
}  // namespace game::test
