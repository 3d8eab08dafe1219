// The chapter-3 rooms as placed: each configured instance read back from the running room, the
// heroes left at the camp, the guards their spawners raise, and the placed objects that meet the
// commander on his way (overlapping triggers, the zones the bonus objectives wait for, the marked
// defence spot).
#include <algorithm>
#include <string>
#include <vector>

#include "construction/ghosts.h"
#include "construction/plot.h"
#include "defences/teleporter.h"
#include "dialogue/dialog_test_support.h"
#include "enemies/enemy.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/zezeru_buildings.h"
#include "engine/ds.h"
#include "game/sound.h"
#include "mission_scripting/announcers.h"
#include "mission_scripting/building_objective_plot.h"
#include "mission_scripting/chapter3_rooms_test_support.h"
#include "mission_scripting/destination_objective.h"
#include "mission_scripting/stationary_enemy_spawner.h"
#include "mission_scripting/trigger.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

// Compares rooms with tables of expected rows, then plays short scenes in them. A fixture enters
// one room by name. The placement helpers check an object's instance count first and then look up
// each row by its exact position, so an extra instance fails as surely as a missing one. The
// behaviour tests write the commander's coordinates directly, run enough steps for the room to
// react, and read the dialogue queue and the objective panel. Placement must be read before the
// first step, because stepping turns the enemy spawners into enemies.
const eng::Value kNoSpeaker = static_cast<double>(eng::noone);
// Wraps a name in a string value, the form in which the room's settings hold speakers and scripts.
// A bare number such as kNoSpeaker has another type and would not compare equal to it.
eng::Value key(const char* k) {
  return eng::Value(std::string(k));
}

// One expected dialogue trigger. The actor is a Value because it can be a speaker's key or the
// number noone. The audio stays a name here and becomes a sound id when the row is compared.
struct TriggerRow {
  double x, y, xscale, yscale;
  const char* head;
  const char* text;
  eng::Value actor;
  const char* audio;
};

// One expected destination zone. The scales are multiples of a 32-pixel cell: a strip at x 1088
// with scale 31 ends at 1088 + 31 * 32 = 2080.
struct ZoneRow {
  double x, y, xscale, yscale, id;
};

// One expected spawner. The last three settings are checked twice, first on the spawner and then
// on the enemy it raises, so a value lost in the handover shows up.
struct SpawnerRow {
  double x, y, type, isStationary, radius;
};

// Checks that the room's triggers are the given rows and no others. The rows may come in any
// order, but their positions must differ, since the position is the key by which a trigger is
// found.
void expect_triggers(const std::vector<TriggerRow>& rows) {
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Trigger>()),
            static_cast<int>(rows.size()));
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.head) + r.text);
    const auto* t = placed_at<obj_Trigger>(r.x, r.y);
    // A fatal assertion leaves this helper only, and the calling test goes on. It is needed here
    // because the lines below dereference the pointer.
    ASSERT_NE(t, nullptr) << r.x << "," << r.y;
    EXPECT_EQ(t->image_xscale, r.xscale);
    EXPECT_EQ(t->image_yscale, r.yscale);
    EXPECT_EQ(t->type, key("dialog"));
    EXPECT_EQ(t->messageHead, r.head);
    EXPECT_EQ(t->messageText, r.text);
    EXPECT_EQ(t->actor, r.actor);
    EXPECT_EQ(t->audio, sound_asset(r.audio));
    // The stage window is the same for each row, 0 to 999, so it is no column of the table.
    EXPECT_EQ(t->minStage, 0);
    EXPECT_EQ(t->maxStage, 999);
  }
}

// Works as expect_triggers does, for the zones. The id matters most: it ties a zone to the
// objective that waits for it.
void expect_zones(const std::vector<ZoneRow>& rows) {
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_destination_objective>()),
            static_cast<int>(rows.size()));
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    const auto* z = placed_at<obj_destination_objective>(r.x, r.y);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->image_xscale, r.xscale);
    EXPECT_EQ(z->image_yscale, r.yscale);
    EXPECT_EQ(z->destinationId, r.id);
  }
}

/// The spawners as placed, and after their alarm the one enemy each raised at its spot, holding
/// the spawner's settings.
void expect_guards(const std::vector<SpawnerRow>& rows) {
  // The count holds only while no step has run since the room was entered. A test that has stepped
  // already would find the spawners gone.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_SpawnStationaryEnemy>()),
            static_cast<int>(rows.size()));
  for (const auto& r : rows) {
    const auto* s = placed_at<obj_SpawnStationaryEnemy>(r.x, r.y);
    ASSERT_NE(s, nullptr) << r.x << "," << r.y;
    EXPECT_EQ(s->typeToSpawn, r.type);
    EXPECT_EQ(s->isStationary, r.isStationary);
    EXPECT_EQ(s->stationaryRadius, r.radius);
  }
  // One step is enough for the spawners to raise their enemies and remove themselves. This changes
  // the room for good, so a test calls this helper after its other placement checks.
  eng::run_step();
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_SpawnStationaryEnemy>()), 0);
  for (const auto& r : rows) {
    const obj_GenericEnemy* e = nullptr;
    // A guard stands at the middle of its spawner's cell.
    eng::each<obj_GenericEnemy>([&](obj_GenericEnemy& g) {
      // Matches the post the enemy remembers and not where it is now, so one that has begun to
      // move is still found. A spawner at (1632, 1440) gives the post (1648, 1456).
      if (g.stationaryX == r.x + 16 && g.stationaryY == r.y + 16) e = &g;
    });
    ASSERT_NE(e, nullptr) << r.x << "," << r.y;
    EXPECT_EQ(e->unitType, r.type);
    EXPECT_EQ(e->isStationary, r.isStationary);
    EXPECT_EQ(e->stationaryRadius, r.radius);
  }
}

// The texts must match the room's to the character, including double spaces, curly apostrophes and
// the leading space of the two tree lines. The fractional scales are compared exactly too, so they
// may not be rounded.
const std::vector<TriggerRow> kEastWeMarchTriggers = {
    {608, 1312, 4, 1, "Elswerth:", "We should build a portal disabler on this hill!",
     key("elswerth"), "sfx_P03M01_005"},
    {608, 1344, 7, 1,
     "Kestermole:", "Be careful, we had a scouting team go silent on this hill this morning.",
     key("kestermole"), "sfx_P03M01_006"},
    {1760, 2688, 19, 1,
     "Elswerth:", "This looks like a good location to build the second portal disabler.",
     key("elswerth"), "sfx_P03M01_009"},
    {1760, 2720, 19, 1,
     "Kestermole:", "These camps are pretty spread out.  How are we supposed to defend them all?",
     key("kestermole"), "sfx_P03M01_010"},
    {1760, 2752, 19, 1,
     "Elswerth:", "If we build Teleporters we can quickly move our soldiers between camps.",
     key("elswerth"), "sfx_P03M01_011"},
    {896, 2976, 22, 1, "Kestermole:",
     "My scouts were supposed to secure this location.  Looks like they were overwhelmed.",
     key("kestermole"), "sfx_P03M01_012"},
    {896, 3008, 22, 1, "Kestermole:", "Maybe there are some supplies we can recover.",
     key("kestermole"), "sfx_P03M01_013"},
    {1248, 3552, 4, 4,
     "Kestermole:", "We’re almost at the Zezeru camp.  I hope we know what we’re doing.",
     key("kestermole"), "sfx_P03M01_014"},
    {1248, 3680, 7, 2,
     "Elswerth:", "We should build our last portal disabler at the gate to the camp.",
     key("elswerth"), "sfx_P03M01_015"},
    {1440, 1536, 2, 2, "Kestermole:", "Ugh, bandits.", key("kestermole"), "sfx_P03M01_016"},
    {1440, 1472, 2, 1, "Kestermole:",
     "I thought all the anarchists would come running back to us at the end of the world.",
     key("kestermole"), "sfx_P03M01_017"},
    {224, 2336, 13, 10, "Kestermole:", " Is that… a tree?  In a cave?", key("kestermole"),
     "sfx_P03M01_018"},
    {320, 2400, 7.2258, 6.1935, "Elswerth:",
     " Miners have come across trees like these deep under the ground in the Divine Peaks.",
     key("elswerth"), "sfx_P03M01_019"},
};

// Fixture for rm_P03M01. Its tests either read the room untouched or call arm() once and then move
// the commander with stand_at().
class EastWeMarchRoomTest : public ChapterThreeRoomTest {
 protected:
  void SetUp() override {
    ChapterThreeRoomTest::SetUp();
    enter("rm_P03M01");
  }
  /// Puts the commander at (x, y) and lets the triggers and objectives see him.
  static void stand_at(double x, double y) {
    // Setting the coordinates skips the walk, so nothing between the old and the new place is
    // touched. The wait is a quarter second and one step: at a room speed of 30 that is 7 + 1 = 8
    // steps.
    me().x = x;
    me().y = y;
    step(static_cast<int>(eng::room_speed / 4) + 1);
  }
  // Lets one second and a step pass so that the triggers are live. Call it before the first
  // stand_at() of a test that expects a trigger to speak.
  static void arm() { step(static_cast<int>(eng::room_speed) + 1); }
};

// Everything up to the guards is read from the room before its first step. The order matters,
// because expect_guards() runs a step.
TEST_F(EastWeMarchRoomTest, EveryConfiguredInstanceStandsWhereThePlanPutsItWithItsSettings) {
  EXPECT_EQ(me().x, 768);
  EXPECT_EQ(me().y, 640);
  expect_triggers(kEastWeMarchTriggers);
  expect_zones({{768, 1376, 3, 3, 1},
                {1056, 2784, 18.5806, 3, 2},
                {1216, 3584, 9, 6, 3},
                {1504, 1376, 2, 2, 4}});
  // One expected ghost. The script is a name to run when the ghost is built over, or noone when
  // nothing follows.
  struct GhostRow {
    double x, y;
    eng::Value script;
  };
  // Five of the six ghosts run nothing. The one at (800, 1504) carries the script that asks for
  // defences, which a later test sets off.
  const GhostRow ghosts[] = {{672, 704, eng::noone},   {352, 704, eng::noone},
                             {992, 544, eng::noone},   {800, 1504, key("scr_P03M01_defenses")},
                             {1280, 2816, eng::noone}, {1344, 3680, eng::noone}};
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_BuildingGhost>()), 6);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_BuildingObjectivePlot>()), 6);
  for (const auto& g : ghosts) {
    SCOPED_TRACE(std::to_string(g.x) + "," + std::to_string(g.y));
    const auto* ghost = placed_at<obj_BuildingGhost>(g.x, g.y);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->sprite_index, eng::asset_get_index("spr_PortalDisabler"));
    EXPECT_EQ(ghost->stage, 0);
    EXPECT_EQ(ghost->executeScriptOnComplete, g.script);
    // With six ghosts and six plots counted above, finding a plot at each ghost's position shows
    // that they pair off one to one.
    EXPECT_NE(placed_at<obj_BuildingObjectivePlot>(g.x, g.y), nullptr) << "a plot under it";
  }
  EXPECT_NE(placed_at<obj_Teleporter>(736, 96), nullptr);
  expect_guards({{1632, 1440, 15, 1, 160},
                 {1664, 1504, 15, 1, 160},
                 {1600, 1376, 16, 1, 160},
                 {1664, 1280, 15, 1, 160},
                 {1760, 1344, 15, 1, 160},
                 {1568, 1376, 16, 1, 160}});
}

// The heroes' creation code has to undo what their create event does. The test therefore looks at
// the flag on each hero and also at the commander's list of followers, which must agree.
TEST_F(EastWeMarchRoomTest, TheHeroesWaitAtTheCampUntilTheyAreSetToFollow) {
  step();
  const auto* kestermole = placed_at<obj_Kestermole>(832, 672);
  const auto* elswerth = placed_at<obj_Elswerth>(608, 672);
  ASSERT_NE(kestermole, nullptr);
  ASSERT_NE(elswerth, nullptr);
  EXPECT_EQ(kestermole->follow, 0);
  EXPECT_EQ(elswerth->follow, 0);
  EXPECT_EQ(eng::ds_list_size(me().followers), 0);
  step(static_cast<int>(eng::room_speed) * 3);
  // The lookup wants the exact starting position and the same instance, so a drift of even one
  // pixel over the three seconds would give nullptr and fail.
  EXPECT_EQ(placed_at<obj_Kestermole>(832, 672), kestermole) << "he has not moved";
}

// At 32 pixels per unit of scale the first trigger spans x 224 to 640 and y 2336 to 2656, and the
// second about x 320 to 551 and y 2400 to 2598. The point (336, 2580) lies in both, so the order
// of the two lines comes from the triggers alone.
TEST_F(EastWeMarchRoomTest, TheTreeLinesComeInPlacementOrderWhenBothTriggersAreTouchedAtOnce) {
  arm();
  // Lines may already be waiting from the start of the mission, so the new ones are counted from
  // here.
  const auto before = queued_texts().size();
  stand_at(336, 2580);  // inside both, clear of the tree
  const auto lines = queued_texts();
  ASSERT_EQ(lines.size(), before + 2);
  // Speaker and text are joined by one space. The text brings a leading space of its own, hence
  // the two spaces after the colon.
  EXPECT_EQ(lines[before], "Kestermole:  Is that… a tree?  In a cave?");
  EXPECT_EQ(lines[before + 1],
            "Elswerth:  Miners have come across trees like these deep under the ground in the "
            "Divine Peaks.");
  // A trigger that has spoken is removed, so neither line can come a second time.
  EXPECT_EQ(placed_at<obj_Trigger>(224, 2336), nullptr);
  EXPECT_EQ(placed_at<obj_Trigger>(320, 2400), nullptr);
}

// The zone must outlive a visit made too early and then answer once the first site has added the
// bonus objective. If the early visit used it up, the objective could never be met.
TEST_F(EastWeMarchRoomTest, TheBanditZoneWaitsForItsBonusObjective) {
  arm();
  stand_at(1520, 1392);
  EXPECT_NE(placed_at<obj_destination_objective>(1504, 1376), nullptr)
      << "no objective asks for the camp yet";
  // This point is inside zone 1, which spans x 768 to 864 and y 1376 to 1472. Reaching it is what
  // puts the bandit camp on the optional list.
  stand_at(800, 1408);  // the first site
  step(static_cast<int>(eng::room_speed / 4) + 1);
  ASSERT_EQ(eng::ds_list_size(panel().objListOptional), 1);
  // The reference is held over the steps below, so the finished objective has to remain in
  // existence for complete() to read it at the end.
  auto& camp = listed(panel().objListOptional, 0);
  stand_at(1520, 1392);
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_EQ(placed_at<obj_destination_objective>(1504, 1376), nullptr);
  EXPECT_TRUE(complete(camp));
}

// The same three lines have two sources, the strips the commander crosses and the objective he
// reaches, and both are expected to speak.
TEST_F(EastWeMarchRoomTest,
       TheSecondSiteSpeaksItsThreeLinesFromItsTriggersAndAgainFromItsObjective) {
  arm();
  const auto before = queued_texts().size();
  stand_at(1792, 2768);  // across the three strips east of the site
  // The strips are one cell high and lie at y 2752, 2720 and 2688. These two moves go through the
  // remaining ones from south to north.
  for (double y : {2720.0, 2688.0}) stand_at(1792, y + 8);
  // The strips begin at x 1760, so at x 1200 he is clear of them and what is queued now comes from
  // the objective.
  stand_at(1200, 2816);  // the site itself
  step(static_cast<int>(eng::room_speed / 4) + 1);
  const auto lines = queued_texts();
  const std::vector<std::string> three = {
      "Elswerth: This looks like a good location to build the second portal disabler.",
      "Kestermole: These camps are pretty spread out.  How are we supposed to defend them all?",
      "Elswerth: If we build Teleporters we can quickly move our soldiers between camps."};
  int heard = 0;
  // Adds up exact matches among the lines queued since the test began: three lines from two
  // sources make 6.
  for (const auto& l : three)
    for (size_t i = before; i < lines.size(); ++i) heard += lines[i] == l;
  EXPECT_EQ(heard, 6) << "each line twice";
  EXPECT_TRUE(complete(listed(panel().objList, 2)));
}

TEST_F(EastWeMarchRoomTest, APlotOnTheFirstSitesMarkedSpotAsksForDefences) {
  step(static_cast<int>(eng::room_speed) + 1);
  // Keeps the id instead of the pointer, because the ghost is destroyed below and the pointer
  // could no longer be used.
  const eng::InstanceId ghost = placed_at<obj_BuildingGhost>(800, 1504)->id;
  eng::instance_create<obj_Plot>(800, 1504);
  step(2);
  EXPECT_FALSE(eng::instance_exists(ghost));
  ASSERT_EQ(eng::ds_list_size(panel().objListOptional), 1);
  const auto& defences = listed(panel().objListOptional, 0);
  EXPECT_EQ(defences.minWalls, 6);
  EXPECT_EQ(queued_texts().back(), "Kestermole: We can never be too careful.");
  // A ghost of the camp is built over in the same way, but its script is noone, so the optional
  // list must stay at one entry.
  eng::instance_create<obj_Plot>(672, 704);
  step(2);
  EXPECT_EQ(eng::ds_list_size(panel().objListOptional), 1) << "the camp's ghosts run nothing";
}

// Fixture for rm_P03M03, shared by the placement test and, through HutWatchersTest, by the tests
// of the voices that follow the huts' fall.
class WayIsBlockedRoomTest : public ChapterThreeRoomTest {
 protected:
  void SetUp() override {
    ChapterThreeRoomTest::SetUp();
    enter("rm_P03M03");
  }
};

TEST_F(WayIsBlockedRoomTest, TheCampsGuardsHutsAndWallsStandAsPlaced) {
  EXPECT_EQ(me().x, 1024);
  EXPECT_EQ(me().y, 1472);
  const double huts[][2] = {{448, 64},  {1504, 64}, {224, 256},  {1696, 256}, {1344, 256},
                            {608, 256}, {832, 192}, {1152, 192}, {128, 512},  {1824, 512}};
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_ZezeruHut")), 10);
  for (const auto& h : huts)
    EXPECT_NE(placed_at<obj_ZezeruHut>(h[0], h[1]), nullptr) << h[0] << "," << h[1];
  // The panel's number must equal the huts placed. With a larger one the objective could not be
  // finished, and with a smaller one it would end while huts still stand.
  EXPECT_EQ(panel().barracksCount, 10) << "the objective asks for all ten";
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_ZezeruTurret")), 24);
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_WallEnemy")), 167);
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_ZezeruBanner")), 8);
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_PortalDisabler")), 8);
  EXPECT_EQ(eng::instance_number(eng::objects().find("obj_Wall")), 30);
  EXPECT_NE(placed_at<obj_Teleporter>(1088, 1888), nullptr);
  // No creation code holds the heroes back in this room, unlike at the camp of rm_P03M01, so both
  // join him from the start.
  EXPECT_EQ(eng::ds_list_size(me().followers), 2) << "both heroes follow him";
  expect_guards({{960, 864, 10, 1, 0},
                 {1088, 864, 10, 1, 0},
                 {832, 768, 10, 1, 0},
                 {1184, 768, 10, 1, 0},
                 {192, 768, 10, 1, 0},
                 {1856, 768, 10, 1, 0},
                 {1216, 608, 7, 1, 0},
                 {832, 608, 7, 1, 0},
                 {448, 608, 10, 1, 0},
                 {1600, 608, 10, 1, 0},
                 {384, 384, 10, 1, 0},
                 {1632, 384, 10, 1, 0},
                 {1024, 64, 7, 1, 0}});
}

// One expected watcher. It speaks once the huts left are no more than maxRemaining. There is no y
// column because the watchers lie along y 0.
struct WatcherRow {
  double x, maxRemaining;
  QueuedLine line;
};

// Made in the test, once the sounds are known.
std::vector<WatcherRow> hut_watchers() {
  // The rows run in placement order with falling limits, and the tests index them by that order.
  // Of ten huts, limits of 9, 6, 4 and 2 are reached after 1, 4, 6 and 8 have fallen.
  return {
      {160,
       9,
       {"Kestermole: I wish we had you on our side earlier.", key("kestermole"),
        static_cast<double>(sound_asset("sfx_P03M03_005"))}},
      {192,
       6,
       {"Elswerth: Let’s keep the pressure on them.", key("elswerth"),
        static_cast<double>(sound_asset("sfx_P03M03_006"))}},
      {224,
       4,
       {"Valrin: This pains me… But it is necessary.", kNoSpeaker,
        static_cast<double>(sound_asset("sfx_P03M03_007"))}},
      {256,
       2,
       {"Garruk: Bruk! Kogar!", kNoSpeaker, static_cast<double>(sound_asset("sfx_P03M03_008"))}},
  };
}

// Adds the means to bring huts down in measured numbers and to clear the dialogue between rounds,
// so that each round's lines can be told apart.
class HutWatchersTest : public WayIsBlockedRoomTest {
 protected:
  /// The huts fall `n` at a time (the first standing ones); the watchers' next count has run.
  static void raze(int n) {
    // The ids are gathered first and the huts destroyed afterwards, so the walk over the instances
    // is not disturbed. An n of 0 destroys nothing and only lets the time pass.
    std::vector<eng::InstanceId> huts;
    eng::each<obj_ZezeruHut>([&](obj_ZezeruHut& h) { huts.push_back(h.id); });
    for (int i = 0; i < n && i < static_cast<int>(huts.size()); ++i) eng::instance_destroy(huts[i]);
    step(static_cast<int>(eng::room_speed) + 1);
  }
  /// Empties the dialogue queue, so that what waits in it next is what came after.
  static void hush() {
    auto* d = eng::first<obj_DialogController>();
    // The three queues hold the text, clip and speaker of the same line at the same place, so they
    // are emptied together. Clearing one alone would pair the next text with an old clip. A line
    // already showing is not touched.
    for (eng::DsId q : {d->queue, d->audioQueue, d->charQueue}) eng::ds_queue_clear(q);
  }
};

TEST_F(HutWatchersTest, FourWatchersAlongTheTopEdgeEachWaitForTheirNumberOfHuts) {
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_PlayAudioWhenZezeruBarracksDestroyed>()),
            4);
  for (const auto& w : hut_watchers()) {
    SCOPED_TRACE(w.line.text);
    const auto* watcher = placed_at<obj_PlayAudioWhenZezeruBarracksDestroyed>(w.x, 0);
    ASSERT_NE(watcher, nullptr);
    EXPECT_EQ(watcher->maxRemainingBarracks, w.maxRemaining);
    EXPECT_EQ(watcher->text, w.line.text);
    EXPECT_EQ(watcher->actor, w.line.speaker);
    EXPECT_EQ(watcher->audioToPlay, w.line.clip);
  }
}

// Takes each watcher to one hut short of its limit and then over it, so a limit that is off by one
// in either direction fails.
TEST_F(HutWatchersTest, TheySpeakAfterTheFirstFourthSixthAndEighthHut) {
  const auto watchers = hut_watchers();
  // Heard: showing, or waiting to be.
  const auto heard = [](const std::string& line) {
    const auto lines = showing_and_queued_texts();
    return std::count(lines.begin(), lines.end(), line);
  };
  hush();
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_TRUE(queued_lines().empty()) << "with ten huts standing none speaks at the start";
  const int falls[] = {1, 3, 2, 2};  // 9, 6, 4 and 2 left
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    hush();
    // The rounds raze 0, 2, 1 and 1 huts here and one more below, so the number standing goes 10
    // to 9, 7 to 6, 5 to 4 and 3 to 2.
    raze(falls[i] - 1);
    EXPECT_EQ(heard(watchers[i].line.text), 0) << "one hut too many still stands";
    raze(1);
    EXPECT_EQ(heard(watchers[i].line.text), 1);
    for (size_t later = i + 1; later < 4; ++later) EXPECT_EQ(heard(watchers[later].line.text), 0);
  }
  // Each watcher leaves after speaking, so it cannot repeat its line when more huts fall.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_PlayAudioWhenZezeruBarracksDestroyed>()),
            0);
}

// Razing eight leaves two huts, which is within all four limits at the same count. The order of
// the lines then depends on the watchers' order, and text, speaker and clip are compared together.
TEST_F(HutWatchersTest, HutsRazedWithinOneSecondMakeTheWatchersSpeakTogetherInPlacementOrder) {
  step(static_cast<int>(eng::room_speed) + 1);
  hush();
  raze(8);
  std::vector<QueuedLine> all;
  for (const auto& w : hut_watchers()) all.push_back(w.line);
  EXPECT_EQ(queued_lines(), all);
}

class FarOlderRoomTest : public ChapterThreeRoomTest {
 protected:
  void SetUp() override {
    ChapterThreeRoomTest::SetUp();
    enter("rm_P03M04");
  }
};

// Settles the placement of rm_P03M04, and ends with the guards because that check runs a step.
TEST_F(FarOlderRoomTest, TheCampTheStripsAndTheDeepDwellersStandAsPlaced) {
  EXPECT_EQ(me().x, 1600);
  EXPECT_EQ(me().y, 2688);
  expect_zones({{1088, 320, 31, 1, 1}});
  expect_triggers({
      {832, 1536, 41, 1, "Valrin:", "We’ve caused a disturbance here. We should not have come.",
       kNoSpeaker, "sfx_P03M04_004"},
      {928, 1504, 38.1936, 1,
       "Kestermole:", "Kill the tree.  It’s the only way to stop those things from attacking us.",
       key("kestermole"), "sfx_P03M04_005"},
  });
  EXPECT_NE(placed_at<obj_DeepDwellerTree>(1696, 1280), nullptr);
  EXPECT_NE(placed_at<obj_PlayAudioWhenDeepDwellerTreeDestroyed>(32, 0), nullptr);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_DeepDwellerTree>()), 1);
  EXPECT_NE(placed_at<obj_Teleporter>(1344, 2528), nullptr);
  const std::pair<const char*, int> camp[] = {
      {"obj_PortalDisabler", 9},  {"obj_AutoTurret", 3},      {"obj_HiddenSpikes", 16},
      {"obj_MiningCamp", 1},      {"obj_Miner", 3},           {"obj_LumberCamp", 1},
      {"obj_Lumberjack", 2},      {"obj_Wharf", 1},           {"obj_Fisherman", 1},
      {"obj_Teleporter", 1},      {"obj_HealingFountain", 1}, {"obj_Wall", 18},
      {"obj_DestructableTent", 8}};
  for (const auto& [object, n] : camp)
    EXPECT_EQ(eng::instance_number(eng::objects().find(object)), n) << object;
  const double dwellers[][2] = {
      {960, 2048},  {1184, 2144}, {1088, 2208}, {2144, 2112}, {1440, 2048}, {2080, 2016},
      {1664, 1952}, {1440, 1088}, {1888, 2176}, {1312, 1152}, {1792, 1088}, {1952, 1376},
      {1312, 1600}, {1632, 1056}, {1920, 608},  {1248, 1504}, {1856, 1920}, {1696, 1728},
      {1504, 1696}, {1920, 1696}, {1216, 704}};
  std::vector<SpawnerRow> rows;
  // These spawners share type 17 and are not stationary. Their enemies may leave at once, yet
  // expect_guards() finds them by the post they remember.
  for (const auto& d : dwellers) rows.push_back({d[0], d[1], 17, 0, 0});
  expect_guards(rows);
}

TEST_F(FarOlderRoomTest, TheTreesWatcherMournsItOnceItFalls) {
  step(static_cast<int>(eng::room_speed) + 1);
  // Counted after the first second, so lines from the mission's opening are not taken for the
  // watcher's.
  const size_t before = queued_lines().size();
  eng::instance_destroy(placed_at<obj_DeepDwellerTree>(1696, 1280)->id);
  step(static_cast<int>(eng::room_speed) + 1);
  const auto lines = queued_texts();
  ASSERT_EQ(lines.size(), before + 1);
  EXPECT_EQ(lines.back(), "Valrin: What have we done?");
}

class FarStripTest : public FarOlderRoomTest, public ::testing::WithParamInterface<double> {};

// The two x values lie 4 pixels inside either end of the strip, and y 328 is within its single row
// from 320 to 352. A strip placed or scaled too short would miss one of them.
TEST_P(FarStripTest, TouchingTheStripAnywhereAlongItWinsTheCrossing) {
  step(static_cast<int>(eng::room_speed) + 1);
  me().x = GetParam();
  me().y = 328;
  step(static_cast<int>(eng::room_speed / 4) + 2);
  // Crossing uses up the zone and moves the mission from stage 0 to stage 1.
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_destination_objective>()), 0);
  EXPECT_EQ(panel().stage, 1);
}

// From its western end at x 1088 to its eastern end at x 2080.
INSTANTIATE_TEST_SUITE_P(AlongTheStrip, FarStripTest, ::testing::Values(1092.0, 2076.0));

}  // namespace
}  // namespace game::test
