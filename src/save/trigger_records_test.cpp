// The trigger records: a trigger comes back with its rectangle, action, texts, sounds, stage
// window, script and re-check timer, fires once after a load, and one that fired stays gone; an
// AI-disable trigger comes back with its rectangle, state and refresh time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogue/dialog_controller.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/ini.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "game/sound.h"
#include "gui/message_stack.h"
#include "mission_scripting/trigger.h"
#include "mission_scripting/trigger_disable_ai.h"
#include "missions/mission_test_support.h"
#include "missions/tutorial_pane.h"
#include "missions/tutorial_pane_test_support.h"
#include "player/player_test_support.h"
#include "save/save_test_support.h"

namespace game::test {
namespace {

// Saves triggers and AI-disable triggers to an IniFile, loads them into a restarted room, and then
// compares dumps or plays on to see whether they still act. start() builds a room with the
// commander far off, stand_at() moves him onto a trigger, and seconds() runs the re-check timers.
// A new trigger has to wait out its first second before it can fire, so the firing tests let that
// time pass before he is moved. Rooms often place instances of their own, which the load must
// replace.
constexpr double kAway = 1800;  ///< where the commander waits, far from every trigger
const double kNoone = eng::noone;

// Kept at file scope because the registered script captures nothing. SetUp zeroes it, and the test
// of a fired trigger expects 0 after fresh() although a run was counted before.
int g_script_runs = 0;

class TriggerRecordTest : public SaveRecordTest {
 protected:
  void SetUp() override {
    SaveRecordTest::SetUp();
    // Paired with the release in TearDown, which comes before the base class takes its own setup
    // down.
    hold_tutorial_panes();
    eng::script_register("scr_test_trigger_record", [](const std::vector<eng::Value>&) {
      ++g_script_runs;
      return eng::Value();
    });
    g_script_runs = 0;
  }
  void TearDown() override {
    release_tutorial_panes();
    SaveRecordTest::TearDown();
  }

  /// The test room with the commander away and these instances placed; its panel keeps whatever
  /// stage a test gives it.
  static void start(std::vector<eng::PlacedInstance> placed = {}) {
    // The commander at (1800, 1800) is still inside the 2048 square room. The step after it
    // already uses up one step of a placed trigger's first second, while a trigger made after
    // start() has its full 30 steps.
    start_room(commander_room(kAway, kAway, std::move(placed)), 2048, 2048, "rm_GameTest");
    step();
  }
  /// The room's message trigger at (640, 640) that runs the test script.
  static eng::PlacedInstance placed_trigger() {
    eng::PlacedInstance p = at("obj_Trigger", 640, 640);
    // These fields are the room's, not what Create gives, so a load that reused the placed trigger
    // would show up by its type or script.
    p.fields = {{"type", eng::Value("message")},
                {"messageHead", eng::Value("Depot")},
                {"messageText", eng::Value("Hold the line.")},
                {"scriptToCall", eng::Value("scr_test_trigger_record")}};
    return p;
  }
  static obj_Trigger& trigger(double x = 640, double y = 640) {
    return *eng::as<obj_Trigger>(eng::instance_create<obj_Trigger>(x, y));
  }
  static obj_TriggerDisableAI& ai_trigger(double x = 640, double y = 640) {
    return *eng::as<obj_TriggerDisableAI>(eng::instance_create<obj_TriggerDisableAI>(x, y));
  }
  // Moves him at once without running a step; a trigger notices him at the next step(). The tests
  // use a spot 16 past the trigger's position on both axes.
  static void stand_at(double x, double y) {
    me().x = x;
    me().y = y;
  }
  // Whole steps only: at a room speed of 30, one second is 30 steps, and a fraction of a step is
  // dropped.
  static void seconds(double s) { step(static_cast<int>(s * eng::room_speed)); }
  static int messages() { return eng::instance_number(eng::objects().find("obj_MessageBox")); }
  static eng::IniFile save_both() { return save_kinds({"obj_Trigger", "obj_TriggerDisableAI"}); }
  static void load_both(const eng::IniFile& f) {
    load_kinds(f, {"obj_Trigger", "obj_TriggerDisableAI"});
  }
};

TEST_F(TriggerRecordTest, TriggersComeBackWithEverySavedField) {
  // Looked up once and captured by value, since the case functions run later, inside the loop.
  const eng::AssetIndex clip = sound_asset("sfx_P01M01_004");
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"none of either", [] {}},
      {"rectangles",
       [] {
         // Fractions in the position and scale show that they are not rounded on the way through
         // the file.
         auto& a = trigger(100.5, 32);
         a.image_xscale = 4;
         a.image_yscale = 0.25;
         trigger(900, 320).image_yscale = 12;
         auto& z = ai_trigger(300, 400);
         z.image_xscale = 6;
         z.image_yscale = 3;
       }},
      {"a dialogue line with speaker and clip, and a message",
       [clip] {
         auto& d = trigger();
         d.type = "dialog";
         d.messageHead = "Kestermole:";
         d.messageText = "Roanoke is in the other direction!";
         d.actor = "kestermole";
         d.audio = clip;
         auto& m = trigger(700, 700);
         m.type = "message";
         m.messageHead = "Depot";
         m.messageText = "Hold the line.";
       }},
      {"music and the other actions",
       [clip] {
         auto& m = trigger();
         m.type = "music";
         m.song = clip;
         trigger(700, 640).type = "spawnEnemy";
         auto& o = trigger(760, 640);
         o.type = "enableObjective";
         o.objectiveIdToEnable = 3;
       }},
      {"stage windows and scripts",
       [] {
         auto& t = trigger();
         t.minStage = 2;
         t.maxStage = 4;
         t.scriptToCall = "scr_test_trigger_record";
         // A script name the game lacks is kept as text; the load reports it but does not drop it,
         // so the second dump still holds it.
         trigger(700, 640).scriptToCall = "scr_no_such_script";
       }},
      {"re-check timers",
       [] {
         // The two states a timer can be saved in: counting down with shouldCheck 0, and armed
         // with the alarm stopped.
         auto& waiting = trigger();
         waiting.shouldCheck = 0;
         waiting.alarm[0] = 17;
         auto& armed = trigger(700, 640);
         armed.shouldCheck = 1;
         armed.alarm[0] = -1;
       }},
      {"AI-disable triggers' states",
       [] {
         auto& a = ai_trigger();
         a.isConsumed = 1;
         a.refreshTime = 45;
         auto& b = ai_trigger(900, 900);
         // The reverse of what Create gives (1 for Zezeru, 0 for demons), so a load that left the
         // defaults would fail.
         b.disablesZezeru = 0;
         b.disablesDemons = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    start();
    c.make();
    // Saved with no step after make(), so the timer of 17 is written as 17 and no trigger has had
    // a chance to act.
    const eng::IniFile first = save_both();
    fresh();
    // The room's own trigger of both kinds must go. In the "none of either" case the first save
    // holds a count of 0, and a survivor would make the second dump differ.
    start({placed_trigger(), at("obj_TriggerDisableAI", 64, 64)});
    load_both(first);
    const eng::IniFile second = save_both();
    EXPECT_TRUE(check_kinds(first, {"obj_Trigger", "obj_TriggerDisableAI"}).empty());
    for (const char* kind : {"obj_Trigger", "obj_TriggerDisableAI"}) {
      SCOPED_TRACE(kind);
      EXPECT_EQ(dump(second, kind), dump(first, kind));
    }
  }
}

TEST_F(TriggerRecordTest, TheKeysAreTheRecordsAndNooneComesBackAsANumber) {
  start();
  trigger();
  ai_trigger(300, 300).image_xscale = 2;
  const eng::IniFile f = save_both();
  // The dump lists keys alphabetically, not in the record's order. Noone is -4: the text-or-noone
  // rows write it as "-4", the number rows as "-4.000000".
  EXPECT_EQ(dump(f, "obj_Trigger"),
            "actor0=\"-4\"\nalarm00=\"30.000000\"\naudio0=\"-4.000000\"\ncount=\"1.000000\"\n"
            "image0=\"-4.000000\"\nmaxStage0=\"999.000000\"\nmessageHead0=\"\"\n"
            "messageText0=\"\"\n"
            "minStage0=\"0.000000\"\nobjectiveIdToEnable0=\"-1.000000\"\n"
            "scriptToCall0=\"-4\"\nshouldCheck0=\"0.000000\"\nsong0=\"-4.000000\"\n"
            "text0=\"\"\ntype0=\"-4\"\nx0=\"640.000000\"\nx_scale0=\"1.000000\"\n"
            "y0=\"640.000000\"\ny_scale0=\"1.000000\"\n");
  EXPECT_EQ(dump(f, "obj_TriggerDisableAI"),
            "count=\"1.000000\"\ndisablesDemons0=\"0.000000\"\ndisablesZezeru0=\"1.000000\"\n"
            "isConsumed0=\"0.000000\"\nrefreshTime0=\"150.000000\"\nx0=\"300.000000\"\n"
            "xscale0=\"2.000000\"\ny0=\"300.000000\"\nyscale0=\"1.000000\"\n");
  fresh();
  start();
  load_both(f);
  const obj_Trigger& t = the<obj_Trigger>();
  // Noone must return as a number. Kept as the text "-4" it would differ from noone here, and
  // scriptToCall would be taken for the name of a script.
  EXPECT_EQ(t.type, eng::Value(kNoone));
  EXPECT_EQ(t.actor, eng::Value(kNoone));
  EXPECT_EQ(t.scriptToCall, eng::Value(kNoone));
  EXPECT_EQ(t.song, eng::noone);
}

TEST_F(TriggerRecordTest, ATriggerThatFiredStaysGoneThoughTheRoomPlacesItAgain) {
  start({placed_trigger()});
  // Lets the placed trigger arm before he steps on it; the single step below is then enough to
  // fire it, and firing destroys it.
  seconds(1);
  stand_at(656, 656);
  step();
  ASSERT_EQ(g_script_runs, 1);
  ASSERT_EQ(eng::first<obj_Trigger>(), nullptr);
  const eng::IniFile f = save_both();
  fresh();
  start({placed_trigger()});
  // Makes sure the room did place the trigger again, so that its absence after the load is the
  // work of the saved count of 0.
  ASSERT_NE(eng::first<obj_Trigger>(), nullptr);
  load_both(f);
  EXPECT_EQ(eng::first<obj_Trigger>(), nullptr);
  stand_at(656, 656);
  // Three seconds is well past the one second a new trigger needs to arm, so one that survived the
  // load would have fired by now.
  seconds(3);
  EXPECT_EQ(g_script_runs, 0) << "the loaded game's count";
  EXPECT_EQ(messages(), 0);
}

TEST_F(TriggerRecordTest, ATriggerSavedArmedInItsWindowFiresOnceAfterTheLoad) {
  start({placed_trigger()});
  seconds(2);
  // The commander has been away all the while, so the trigger is armed but has not fired.
  ASSERT_EQ(the<obj_Trigger>().shouldCheck, 1);
  const eng::IniFile f = save_both();
  fresh();
  start({placed_trigger()});
  load_both(f);
  ASSERT_EQ(all_of<obj_Trigger>().size(), 1u) << "the room's own went";
  stand_at(656, 656);
  // The room's own trigger would still be inside its first second here, so firing on this step
  // shows that shouldCheck came from the save.
  step();
  EXPECT_EQ(eng::first<obj_Trigger>(), nullptr) << "armed as it was saved: no second's wait";
  seconds(3);
  // Still one run after three more seconds: the trigger went when it fired.
  EXPECT_EQ(g_script_runs, 1);
  EXPECT_EQ(messages(), 1);
  const auto& box = *eng::first<obj_MessageBox>();
  EXPECT_EQ(box.header, "Depot");
  EXPECT_EQ(box.text, "Hold the line.");
}

TEST_F(TriggerRecordTest, ADialogueTriggerQueuesTheSameLineAfterTheLoad) {
  start();
  auto& d = trigger();
  d.type = "dialog";
  d.messageHead = "Kestermole:";
  d.messageText = "Roanoke is in the other direction!";
  d.actor = "kestermole";
  d.audio = sound_asset("sfx_P01M01_004");
  const eng::IniFile f = save_both();
  fresh();
  start();
  load_both(f);
  // Saved right after its creation, the trigger still has its full 30 steps to wait, and the load
  // restores that.
  seconds(1);
  stand_at(656, 656);
  step();
  const auto& dialog = *eng::first<obj_DialogController>();
  ASSERT_EQ(eng::ds_queue_size(dialog.queue), 1);
  // The head and the text are queued as one line joined by a space, with the speaker and the clip
  // in queues of their own. With one entry queued, the tail is that line.
  EXPECT_EQ(eng::ds_queue_tail(dialog.queue).str(),
            "Kestermole: Roanoke is in the other direction!");
  EXPECT_EQ(eng::ds_queue_tail(dialog.charQueue).str(), "kestermole");
  EXPECT_EQ(eng::ds_queue_tail(dialog.audioQueue).real(), sound_asset("sfx_P01M01_004"));
}

// Met outside its window, it waited a second before looking again; the load keeps the wait.
TEST_F(TriggerRecordTest, ATriggerWaitingOutsideItsWindowResumesItsWait) {
  start();
  panel().stage = 1;
  auto& t = trigger();
  t.minStage = 2;
  seconds(1);
  stand_at(656, 656);
  // The first of these steps finds stage 1 below minStage 2, clears shouldCheck and starts the
  // one-second wait; the others use up part of it.
  step(10);
  ASSERT_EQ(t.shouldCheck, 0);
  const double left = t.alarm[0];
  // Leaves enough of the wait for the step counts below to tell "still waiting" from "fired".
  ASSERT_GT(left, 5);
  const eng::IniFile f = save_both();
  fresh();
  start();
  load_both(f);
  obj_Trigger& back = the<obj_Trigger>();
  EXPECT_EQ(back.shouldCheck, 0);
  EXPECT_EQ(back.alarm[0], left);
  EXPECT_EQ(back.minStage, 2);
  // The window is open from here on, so the remaining wait is all that holds the trigger back.
  panel().stage = 2;
  stand_at(656, 656);
  // With 20 steps left, for example, 19 leave the alarm at 1. The two steps after that cover the
  // end of the alarm and the look that follows it.
  step(static_cast<int>(left) - 1);
  EXPECT_NE(eng::first<obj_Trigger>(), nullptr) << "still waiting";
  step(2);
  EXPECT_EQ(eng::first<obj_Trigger>(), nullptr) << "fired once its wait was over";
}

TEST_F(TriggerRecordTest, AScriptKeptByNameRunsAndAnUnknownOneIsToldAndRunsNothing) {
  capture_debug();
  start();
  trigger().scriptToCall = "scr_test_trigger_record";
  // Placed well apart from the first so that he meets them one after the other.
  trigger(1000, 1000).scriptToCall = "scr_no_such_script";
  const eng::IniFile f = save_both();
  fresh();
  // Set up before the load, because the unknown script is reported while the trigger is being
  // restored, not when it fires.
  capture_debug();
  start();
  load_both(f);
  bool told = false;
  for (const std::string& l : debug_lines)
    told = told || l.find("names no script: \"scr_no_such_script\"") != std::string::npos;
  EXPECT_TRUE(told);
  seconds(1);
  stand_at(656, 656);
  step();
  stand_at(1016, 1016);
  step();
  // The trigger with the unknown script fires and goes like the other; it just adds nothing to the
  // count of runs.
  EXPECT_TRUE(all_of<obj_Trigger>().empty()) << "both fired";
  EXPECT_EQ(g_script_runs, 1);
}

// The pane's text and picture were the room's; the save keeps them, so the restored trigger's
// pane shows them.
TEST_F(TriggerRecordTest, ATutorialTriggerFiresWithItsPanesTextAndPicture) {
  start();
  auto& t = trigger();
  t.type = "tutorial";
  t.text = "Left click to fire your gun.";
  t.image = eng::asset_get_index("spr_MouseGraphicRight");
  const eng::IniFile f = save_both();
  fresh();
  start();
  load_both(f);
  seconds(1);
  stand_at(656, 656);
  step();
  // The trigger is already gone, so the pane has to hold the text and picture itself.
  EXPECT_EQ(eng::first<obj_Trigger>(), nullptr);
  ASSERT_NE(eng::first<obj_TutorialPane>(), nullptr);
  EXPECT_EQ(eng::first<obj_TutorialPane>()->text, "Left click to fire your gun.");
  EXPECT_EQ(eng::first<obj_TutorialPane>()->image, eng::asset_get_index("spr_MouseGraphicRight"));
}

TEST_F(TriggerRecordTest, MissingKeysGiveTheirDefaults) {
  capture_debug();
  start({placed_trigger(), at("obj_TriggerDisableAI", 64, 64)});
  eng::IniFile f;
  f.write_real("obj_Trigger", "x0", 320);
  f.write_real("obj_Trigger", "y0", 160);
  // 1e12 is above the 1e9 bound in names_sound(), so it is turned down before it is cast to an
  // asset index.
  f.write_real("obj_Trigger", "song0", 1e12);  // names no sound
  f.write_real("obj_Trigger", "count", 1);
  f.write_real("obj_TriggerDisableAI", "x0", 96);
  f.write_real("obj_TriggerDisableAI", "count", 1);
  load_both(f);
  const obj_Trigger& t = the<obj_Trigger>();
  EXPECT_EQ(t.x, 320);
  EXPECT_EQ(t.y, 160);
  // A missing scale gives 0, not the 1 of a new trigger; only rows marked as keeping their own
  // default leave Create's value alone.
  EXPECT_EQ(t.image_xscale, 0);
  EXPECT_EQ(t.image_yscale, 0);
  EXPECT_EQ(t.type, eng::Value(kNoone)) << "the new trigger's own";
  EXPECT_EQ(t.actor, eng::Value(kNoone)) << "the new trigger's own";
  EXPECT_EQ(t.scriptToCall, eng::Value(kNoone));
  EXPECT_EQ(t.messageHead, "");
  EXPECT_EQ(t.messageText, "");
  EXPECT_EQ(t.song, eng::noone) << "an index that names no sound plays none";
  // Unlike the song, whose bad index gives noone, a missing audio key gives the plain default of
  // 0.
  EXPECT_EQ(t.audio, 0);
  EXPECT_EQ(t.minStage, 0);
  // Create gives 999 here, so a section without this key narrows the stage window to stage 0.
  EXPECT_EQ(t.maxStage, 0);
  EXPECT_EQ(t.objectiveIdToEnable, 0);
  EXPECT_EQ(t.shouldCheck, 0);
  // Were this 0 as well, shouldCheck being 0 would leave the trigger with nothing to arm it.
  EXPECT_EQ(t.alarm[0], eng::room_speed) << "it arms a second after the load";
  const obj_TriggerDisableAI& z = the<obj_TriggerDisableAI>();
  EXPECT_EQ(z.x, 96);
  EXPECT_EQ(z.y, 0);
  EXPECT_EQ(z.image_xscale, 0);
  EXPECT_EQ(z.isConsumed, 0);
  EXPECT_EQ(z.refreshTime, eng::room_speed * 5) << "the new trigger's own";
  EXPECT_EQ(z.disablesZezeru, 0);
  bool told = false;
  for (const std::string& l : debug_lines)
    told = told || l.find("names no sound") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST_F(TriggerRecordTest, AConsumedTriggerComesBackConsumedAndStartsTheAiOnceHeIsAway) {
  start();
  auto& z = ai_trigger();
  z.image_xscale = z.image_yscale = 4;
  stand_at(700, 700);
  // Longer than the 12 seconds a first look can take, so at least one look has found him inside.
  seconds(13);
  ASSERT_EQ(z.isConsumed, 1);
  ASSERT_EQ(eng::first<obj_ZezeruController>()->aiIsActive, 0);
  const eng::IniFile f = save_both();
  fresh();
  start({at("obj_TriggerDisableAI", 640, 640)});
  eng::first<obj_ZezeruController>()->aiIsActive = 0;  // as the save's global state left it
  load_both(f);
  const obj_TriggerDisableAI& back = the<obj_TriggerDisableAI>();
  EXPECT_EQ(back.isConsumed, 1);
  EXPECT_EQ(back.image_xscale, 4);
  // The alarm is not in the record, so its value is whatever the new instance's Create chose, from
  // 2 to 12 seconds.
  EXPECT_GE(back.alarm[0], 2 * eng::room_speed) << "its first look as its Create arms it";
  EXPECT_LE(back.alarm[0], 12 * eng::room_speed);
  // start() put the commander back at kAway, so the next look finds him gone, starts the AI again
  // and removes the trigger.
  seconds(13);
  EXPECT_EQ(eng::first<obj_ZezeruController>()->aiIsActive, 1);
  EXPECT_EQ(eng::first<obj_TriggerDisableAI>(), nullptr);
}

TEST_F(TriggerRecordTest, AnUnreachedTriggerTakesItsRefreshTimeFromItsSecondLook) {
  start();
  auto& z = ai_trigger();
  // Differs from the 150 steps Create gives, so the value read after the first look can only be
  // the saved one.
  z.refreshTime = 45;
  const eng::IniFile f = save_both();
  fresh();
  start();
  load_both(f);
  obj_TriggerDisableAI& back = the<obj_TriggerDisableAI>();
  EXPECT_EQ(back.isConsumed, 0);
  EXPECT_EQ(back.refreshTime, 45);
  // Runs exactly to the end of the first wait, whose length is Create's; the look on the last step
  // then sets the alarm to the restored 45.
  step(static_cast<int>(back.alarm[0]));
  EXPECT_EQ(back.alarm[0], 45);
  EXPECT_EQ(eng::first<obj_ZezeruController>()->aiIsActive, 1);
}

}  // namespace
}  // namespace game::test
