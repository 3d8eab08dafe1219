// The triggers: arming, the stage window, each action and the named script, and the reserve
// battalions that "spawnEnemy" triggers release nearest first.
#include "mission_scripting/trigger.h"

#include <algorithm>
#include <functional>

#include "dialogue/dialog_controller.h"
#include "enemies/enemy.h"
#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/scripts.h"
#include "game/music.h"
#include "gui/message_stack.h"
#include "missions/mission_room_test_support.h"
#include "missions/objective.h"
#include "missions/tutorial_pane.h"

namespace game::test {
namespace {

using Fields = std::vector<std::pair<std::string, eng::Value>>;

// Drives obj_Trigger in a room where the commander is moved by writing his position. The usual
// sequence makes a trigger from named fields, steps one second so that it arms, places the
// commander on it, steps again, and then looks at whether the instance still exists and what its
// action left. Results are read from the dialog queues, the controller's item map, the music
// controller and instance counts. That state outlives a single trigger, so the table-driven tests
// clear it or measure it anew for each case.
class TriggerTest : public MissionRoomTest {
 protected:
  // The commander waits in a corner; the room has no mission, so its panel is won at once and
  // keeps whatever stage a test gives it.
  void SetUp() override {
    MissionRoomTest::SetUp();
    start_mission_room("rm_GameTest", kAway, kAway, {});
    step();
  }
  // Well clear of the default trigger position of (640, 640); it is both his starting place and
  // the place walk_away() returns him to.
  static constexpr double kAway = 1800;

  /// A trigger made at (x, y) with the settings, as a room's creation code leaves it.
  static obj_Trigger& trigger(const Fields& fields, double x = 640, double y = 640) {
    auto& t = *eng::as<obj_Trigger>(eng::instance_create<obj_Trigger>(x, y));
    // Settings go through the object's field table once the instance is made, so they replace the
    // defaults. A field left out keeps its default, which the cases without a type or a maxStage
    // rely on.
    for (const auto& [name, value] : fields)
      eng::objects().info(t.object_index)->fields.at(name)(t, value);
    return t;
  }
  static void stand_at(double x, double y) {
    me().x = x;
    me().y = y;
  }
  static void walk_away() { stand_at(kAway, kAway); }
  // Asks by id and not by reference: a trigger that has fired is destroyed, so the tests keep its
  // id and do not touch the reference again.
  static bool exists(eng::InstanceId id) { return eng::instance_exists(id); }
  static obj_DialogController& dialog() { return *eng::first<obj_DialogController>(); }
  static int lines() { return eng::ds_queue_size(dialog().queue); }
  static void at_stage(double s) { panel().stage = s; }
  static double gold() { return eng::ds_map_find_value(controller().itemMap, "gold").real(); }
};

TEST_F(TriggerTest, ItWaitsASecondBeforeItTakesNotice) {
  const eng::InstanceId id = trigger({{"type", "dialog"}}).id;
  stand_at(656, 656);
  // One step short of the full second. The commander is already inside, so the missing arming is
  // what holds the trigger back, and the single step that follows completes the second and fires
  // it.
  step(static_cast<int>(eng::room_speed) - 1);
  EXPECT_TRUE(exists(id)) << "not armed in its first second";
  step();
  EXPECT_FALSE(exists(id)) << "armed, it fires on the commander standing in it";
}

TEST_F(TriggerTest, ItFiresOnlyWithinItsStageWindowBothEndsIncluded) {
  // One stage window together with the stage the panel is put at; fires tells whether that stage
  // lies in the window.
  struct Case {
    const char* name;
    double minStage, maxStage, stage;
    bool fires;
  };
  // The rule is minStage <= stage <= maxStage. With 2 to 3, stages 2 and 3 fire while 1 and 4 do
  // not; with a minimum of 3 and a maximum of 2 no stage meets both ends, so neither 3 nor 2
  // fires.
  const Case cases[] = {
      {"the default window", 0, 999, 7, true},    {"below", 2, 3, 1, false},
      {"at the lower end", 2, 3, 2, true},        {"at the upper end", 2, 3, 3, true},
      {"one above", 2, 3, 4, false},              {"an empty window", 3, 2, 3, false},
      {"an empty window, below", 3, 2, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    at_stage(c.stage);
    const eng::InstanceId id = trigger({{"type", "resources"},
                                        {"goldGive", 1.0},
                                        {"minStage", c.minStage},
                                        {"maxStage", c.maxStage}})
                                   .id;
    // Arms the trigger with the commander away, so the gold read next is the amount before any
    // action.
    step(static_cast<int>(eng::room_speed));
    const double before = gold();
    stand_at(656, 656);
    // Three seconds take in several of the once-a-second looks and leave time for a repeated grant
    // to show as more than 1 gold.
    step(3 * static_cast<int>(eng::room_speed));
    EXPECT_EQ(exists(id), !c.fires);
    EXPECT_EQ(gold() - before, c.fires ? 1 : 0) << "at most once";
    // He has to be off the spot before the next case, whose trigger is made at the same place and
    // must arm before he touches it.
    walk_away();
    step();
    // A trigger outside its window survives its case. Left in the room, the one from "below"
    // (window 2 to 3, stage 1) would fire in the next case at stage 2, and gold would rise by 2
    // instead of 1.
    if (exists(id)) eng::instance_destroy(id);
  }
}

TEST_F(TriggerTest, ReachingItsStageWhileHeStandsInsideFiresItWithinASecond) {
  at_stage(1);
  const eng::InstanceId id = trigger({{"type", "dialog"}, {"minStage", 2.0}}).id;
  // He is inside all through stage 1, so the later firing can come only from the stage change and
  // not from his arrival.
  stand_at(656, 656);
  step(5 * static_cast<int>(eng::room_speed));
  ASSERT_TRUE(exists(id));
  // Outside its window it looks once a second, not every step.
  EXPECT_GT(eng::first<obj_Trigger>()->alarm[0], 0);
  at_stage(2);
  // The stage may change just after a look, so up to a second can pass before the next one; the
  // extra step covers the alarm running out.
  step(static_cast<int>(eng::room_speed) + 1);
  EXPECT_FALSE(exists(id));
}

TEST_F(TriggerTest, EachTypeDoesItsOneActionAndGoes) {
  eng::AssetIndex clip = sound_asset("sfx_P01M01_004");
  eng::AssetIndex picture = eng::asset_get_index("spr_MouseGraphic");
  auto& objective = *eng::as<obj_ObjectiveUnit>(eng::instance_create<obj_ObjectiveUnit>(0, 0));
  objective.type = kObjEndless;
  const auto count = [](const char* object) {
    return eng::instance_number(eng::objects().find(object));
  };
  // before runs ahead of the trigger's creation, and check runs once the trigger has acted and
  // gone.
  struct Case {
    const char* name;
    Fields fields;
    std::function<void()> before;
    std::function<void()> check;  // what the action left
  };
  const auto stock = [this](const char* key) {
    return eng::ds_map_find_value(controller().itemMap, key).real();
  };
  const auto set_stock = [this](double gold, double food, double wood) {
    eng::ds_map_set(controller().itemMap, "gold", gold);
    eng::ds_map_set(controller().itemMap, "food", food);
    eng::ds_map_set(controller().itemMap, "wood", wood);
  };
  // Shows that an action left no box, pane or line behind. It relies on the clearing at the head
  // of each loop pass, since anything left by an earlier case would be counted here.
  const auto nothing_else = [&] {
    EXPECT_EQ(count("obj_MessageBox"), 0);
    EXPECT_EQ(count("obj_TutorialPane"), 0);
    EXPECT_EQ(lines(), 0);
  };
  const Case cases[] = {
      {"message",
       {{"type", "message"}, {"messageHead", "Depot"}, {"messageText", "Hold the line."}},
       [] {},
       [&] {
         ASSERT_EQ(count("obj_MessageBox"), 1);
         const auto& box = *eng::first<obj_MessageBox>();
         EXPECT_EQ(box.header, "Depot");
         EXPECT_EQ(box.text, "Hold the line.");
         EXPECT_EQ(lines(), 0);
       }},
      {"dialog: one line, head and text joined by one space",
       {{"type", "dialog"},
        {"messageHead", "Kestermole:"},
        {"messageText", "Roanoke is in the other direction!"},
        {"actor", "kestermole"},
        {"audio", "sfx_P01M01_004"}},
       [] {},
       [&] {
         ASSERT_EQ(lines(), 1);
         EXPECT_EQ(eng::ds_queue_tail(dialog().queue).str(),
                   "Kestermole: Roanoke is in the other direction!");
         EXPECT_EQ(eng::ds_queue_tail(dialog().charQueue).str(), "kestermole");
         // The trigger names its clip by string, while the queue holds the sound's asset index.
         EXPECT_EQ(eng::ds_queue_tail(dialog().audioQueue).real(), clip);
       }},
      {"dialog without speaker or clip",
       {{"type", "dialog"}, {"messageHead", "Refugee:"}, {"messageText", "Thank you!"}},
       [] {},
       [&] {
         ASSERT_EQ(lines(), 1);
         // With no actor or audio given, noone is queued in their place, so every line still has
         // an entry in the speaker and clip queues and the three stay paired.
         EXPECT_EQ(eng::ds_queue_tail(dialog().charQueue).real(), eng::noone);
         EXPECT_EQ(eng::ds_queue_tail(dialog().audioQueue).real(), eng::noone);
       }},
      {"tutorial: a pane for three seconds, no delay",
       {{"type", "tutorial"}, {"text", "Left click to fire your gun."}, {"image", "spr_MouseGraphic"}},
       [] {},
       [&] {
         ASSERT_EQ(count("obj_TutorialPane"), 1);
         const auto& pane = *eng::first<obj_TutorialPane>();
         EXPECT_EQ(pane.text, "Left click to fire your gun.");
         EXPECT_EQ(pane.image, picture);
         // fadeOutAfter counts steps, so three seconds are 3 * room_speed.
         EXPECT_EQ(pane.fadeOutAfter, 3 * eng::room_speed);
       }},
      {"tutorial without a picture",
       {{"type", "tutorial"}, {"text", "Press `F` to enable your flashlight."}},
       [] {},
       [&] {
         ASSERT_EQ(count("obj_TutorialPane"), 1);
         EXPECT_EQ(eng::first<obj_TutorialPane>()->image, eng::noone);
       }},
      {"resources: only what is above 0",
       {{"type", "resources"}, {"goldGive", 50.0}, {"foodGive", 0.0}, {"woodGive", -20.0}},
       [&] { set_stock(10, 20, 30); },
       [&] {
         // From a stock of 10, 20 and 30, gold gains 50 and becomes 60. Food's 0 and wood's -20
         // are both not above 0, so wood stays at 30 and does not fall to 10.
         EXPECT_EQ(stock("gold"), 60);
         EXPECT_EQ(stock("food"), 20);
         EXPECT_EQ(stock("wood"), 30);
         nothing_else();
       }},
      {"resources: all three",
       {{"type", "resources"}, {"goldGive", 1.0}, {"foodGive", 2.0}, {"woodGive", 3.0}},
       [&] { set_stock(10, 20, 30); },
       [&] {
         EXPECT_EQ(stock("gold"), 11);
         EXPECT_EQ(stock("food"), 22);
         EXPECT_EQ(stock("wood"), 33);
       }},
      {"enableObjective",
       {{"type", "enableObjective"}, {"objectiveIdToEnable", 4.0}},
       [&] {
         // The id matches objectiveIdToEnable, and the two flags start as the opposite of what is
         // expected, so the check cannot pass on values left from before.
         objective.objectiveId = 4;
         objective.isHidden = 1;
         objective.active = 0;
       },
       [&] {
         EXPECT_EQ(objective.isHidden, 0);
         EXPECT_EQ(objective.active, 1);
       }},
      {"a type of no action, compared exactly",
       {{"type", "Dialog"}, {"messageHead", "Kestermole:"}},
       [] {},
       nothing_else},
      {"the default type", {}, [] {}, nothing_else},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The three queues run side by side, so they are emptied together; clearing just one would
    // pair a line with another line's speaker or clip.
    eng::ds_queue_clear(dialog().queue);
    eng::ds_queue_clear(dialog().charQueue);
    eng::ds_queue_clear(dialog().audioQueue);
    // Boxes and panes outlive the trigger that made them. Without this the counts of 1 and 0 in
    // the checks would include those from earlier cases.
    eng::with(eng::objects().find("obj_MessageBox"), [](eng::Instance& i) { i.instance_destroy(); });
    eng::with(eng::objects().find("obj_TutorialPane"), [](eng::Instance& i) { i.instance_destroy(); });
    c.before();
    const eng::InstanceId id = trigger(c.fields).id;
    step(static_cast<int>(eng::room_speed));
    stand_at(656, 656);
    step();
    EXPECT_FALSE(exists(id));
    c.check();
    walk_away();
  }
}

TEST_F(TriggerTest, ItsScriptRunsAfterTheActionWithTheTriggerStillThere) {
  // Filled in by the script while the trigger fires. lines starts at -1, a size no queue has, so a
  // script that was not run fails the checks.
  struct Seen {
    eng::InstanceId self = eng::noone, other = eng::noone;
    double x = 0;
    int lines = -1;
  } seen;
  eng::script_register("scr_test_trigger_script", [&](const std::vector<eng::Value>&) {
    seen.self = eng::self_id();
    seen.other = eng::other_id();
    // Reading x through the calling instance needs the trigger to be alive still. Its 704 differs
    // from the commander's 720, so the two cannot be confused.
    seen.x = eng::self_instance()->x;
    seen.lines = lines();
    return eng::Value();
  });
  const int before = lines();
  const eng::InstanceId id =
      trigger({{"type", "dialog"}, {"scriptToCall", "scr_test_trigger_script"}}, 704, 640).id;
  step(static_cast<int>(eng::room_speed));
  stand_at(720, 656);
  step();
  EXPECT_EQ(seen.self, id) << "the trigger is the calling instance";
  EXPECT_EQ(seen.other, me().id);
  EXPECT_EQ(seen.x, 704);
  EXPECT_EQ(seen.lines, before + 1) << "the line was queued first";
  EXPECT_FALSE(exists(id));

  // A name that is no script is reported; the trigger still goes.
  capture_debug();
  walk_away();
  const eng::InstanceId lost = trigger({{"scriptToCall", "scr_nothing_by_this_name"}}).id;
  step(static_cast<int>(eng::room_speed));
  stand_at(656, 656);
  step();
  EXPECT_FALSE(exists(lost));
  // Searches for the name inside the lines and not for a whole message, so the wording of the
  // report is left open.
  EXPECT_NE(std::find_if(debug_lines.begin(), debug_lines.end(),
                         [](const std::string& l) {
                           return l.find("scr_nothing_by_this_name") != std::string::npos;
                         }),
            debug_lines.end());
}

TEST_F(TriggerTest, MusicPlaysTheSongOnceAndHandsTheStoppedTrackBack) {
  auto& music = *eng::first<obj_MusicController>();
  const eng::AssetIndex old = sound_asset("msc_CampaignP01M01track01");
  const eng::AssetIndex song = sound_asset("msc_CampaignP01M02track01");
  // Silences whatever is playing already, so that the sounds checked at the end come from this
  // test and its trigger.
  eng::audio_stop_all();
  // Looped, so the old track cannot end by itself before the trigger stops it.
  eng::audio_play_sound(old, 0, true);
  // The old track is recorded as active as well as played; after the trigger it is expected in
  // nextSong, ready to follow the new song.
  music.activeMusic = old;
  const eng::InstanceId id = trigger({{"type", "music"}, {"song", "msc_CampaignP01M02track01"}}).id;
  step(static_cast<int>(eng::room_speed));
  stand_at(656, 656);
  step();
  EXPECT_FALSE(exists(id));
  EXPECT_FALSE(eng::audio_is_playing(old));
  EXPECT_TRUE(eng::audio_is_playing(song));
  EXPECT_EQ(music.activeMusic, song);
  EXPECT_EQ(music.nextSong, old);
}

TEST_F(TriggerTest, SpawnEnemyReleasesTheNearestReserveStillThereAndNothingOnceNoneIsLeft) {
  const auto reserve = [](double x, double y) {
    auto& s = *eng::as<eng::Instance>(
        eng::instance_create(x, y, eng::objects().find("obj_EventBattalionSpawner")));
    eng::objects().info(s.object_index)->fields.at("faction")(s, 2.0);
    eng::objects().info(s.object_index)->fields.at("battalionID")(s, 7.0);
    return s.id;
  };
  // As on the first mission's approach: both triggers lie nearer the first reserve.
  const eng::InstanceId near = reserve(704, 832);
  const eng::InstanceId far = reserve(1440, 672);
  // From (608, 800) the first reserve is about 101 away and the second about 842; from (512, 768)
  // they are about 202 and 933. Both triggers prefer the first, so the second trigger has to go on
  // to the reserve that is left.
  const eng::InstanceId first = trigger({{"type", "spawnEnemy"}}, 608, 800).id;
  const eng::InstanceId second = trigger({{"type", "spawnEnemy"}}, 512, 768).id;
  const eng::InstanceId third = trigger({{"type", "spawnEnemy"}}, 512, 700).id;
  step(static_cast<int>(eng::room_speed));
  const auto runners = [] { return eng::instance_number(eng::object_index_of<obj_GenericEnemy>()); };
  // Each position he takes is the trigger's own plus 16 in x and y, as (608, 800) becomes (624,
  // 816). He goes from one trigger to the next, so each release is counted by itself.
  stand_at(624, 816);
  step();
  EXPECT_FALSE(exists(first));
  EXPECT_FALSE(exists(near));
  EXPECT_TRUE(exists(far));
  // A reserve with these settings brings two enemies, so the total goes to 2, then 4, and stays at
  // 4 when the third trigger finds no reserve.
  EXPECT_EQ(runners(), 2);
  stand_at(528, 784);
  step();
  EXPECT_FALSE(exists(second));
  EXPECT_FALSE(exists(far)) << "the next nearest";
  EXPECT_EQ(runners(), 4);
  stand_at(528, 716);
  step();
  EXPECT_FALSE(exists(third)) << "consumed with nothing to release";
  EXPECT_EQ(runners(), 4);
}

}  // namespace
}  // namespace game::test
