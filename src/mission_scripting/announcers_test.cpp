// The announcers: the first night's pane and the watchers that speak as enemy buildings fall.
#include "mission_scripting/announcers.h"

#include "dialogue/dialog_controller.h"
#include "engine/ds.h"
#include "game/globals.h"
#include "game/sound.h"
#include "missions/mission_room_test_support.h"
#include "missions/tutorial_pane.h"

namespace game::test {
namespace {

// Fixture that reads what the watchers say from the dialog controller's queues instead of waiting
// for the lines to be shown.
class AnnouncerTest : public MissionRoomTest {
 protected:
  static obj_DialogController& dialog() { return *eng::first<obj_DialogController>(); }
  struct Line {
    std::string text;
    eng::Value actor;
    double clip;
  };
  /// From now on the lines stay queued, none is shown, so heard() reads them all in order.
  static void listen() {
    // Stops the controller's alarm so that it takes no line off the queues. The three queues hold
    // text, speaker and clip of the same line at the same place, so they are cleared together.
    dialog().alarm[0] = -1;
    eng::ds_queue_clear(dialog().queue);
    eng::ds_queue_clear(dialog().charQueue);
    eng::ds_queue_clear(dialog().audioQueue);
  }
  static std::vector<Line> heard() {
    std::vector<Line> out;
    // Works on copies, so the real queues keep their lines and a later call returns the earlier
    // ones again. The expected sizes therefore add up over a test.
    const eng::DsId q = eng::ds_queue_create(), c = eng::ds_queue_create(),
                    a = eng::ds_queue_create();
    eng::ds_queue_copy(q, dialog().queue);
    eng::ds_queue_copy(c, dialog().charQueue);
    eng::ds_queue_copy(a, dialog().audioQueue);
    // Takes one entry from each queue per line. Braced initialisers run left to right, and testing
    // the text queue is enough because the three have equal length.
    while (!eng::ds_queue_empty(q))
      out.push_back({eng::ds_queue_dequeue(q).str(), eng::ds_queue_dequeue(c),
                     eng::ds_queue_dequeue(a).real()});
    // Queues are held by id and not freed by themselves, so the copies are destroyed by hand.
    eng::ds_queue_destroy(q);
    eng::ds_queue_destroy(c);
    eng::ds_queue_destroy(a);
    return out;
  }
  static void destroy_some(const char* object, int n) {
    for (int i = 0; i < n; ++i)
      eng::instance_destroy(eng::instance_find(eng::objects().find(object), 0));
  }
  static int second() { return static_cast<int>(eng::room_speed); }
};

TEST_F(AnnouncerTest, TheFirstNightBringsTheAlarmPaneASecondLater) {
  start_mission_room("rm_GameTest", 320, 320, {at("obj_DisplayFirstNight")});
  // Three seconds are longer than the pane's delay, so a pane ordered by day would have shown up.
  step(3 * second());
  EXPECT_EQ(eng::first<obj_TutorialPane>(), nullptr) << "by day it waits";
  global.Day = 0;
  step();
  ASSERT_EQ(eng::instance_number(eng::object_index_of<obj_TutorialPane>()), 1);
  const auto& pane = *eng::first<obj_TutorialPane>();
  EXPECT_EQ(pane.text,
            "Night is here! Hit 'G' to sound the alarm and send your workers into the shelter!  "
            "Press 'G' again to send them back out.");
  EXPECT_EQ(pane.image, eng::noone);
  EXPECT_EQ(pane.fadeOutAfter, 10 * eng::room_speed);
  // The pane was made in the step just run, so its delay still stands at the full second.
  EXPECT_EQ(pane.alarm[2], second()) << "it comes up a second later";
  EXPECT_EQ(eng::first<obj_DisplayFirstNight>(), nullptr);
  step(3 * second());
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_TutorialPane>()), 1) << "once";
}

TEST_F(AnnouncerTest, BarracksWatchersSpeakOnceEachAsTheHutsFallInPlacementOrder) {
  std::vector<eng::PlacedInstance> placed;
  // Gives each watcher its own threshold, line and clip but leaves the actor out, so the default
  // speaker set in create is tested too.
  const auto watcher = [](double threshold, const char* line, const char* clip) {
    auto w = at("obj_PlayAudioWhenZezeruBarracksDestroyed");
    w.fields = {{"maxRemainingBarracks", threshold}, {"text", line}, {"audioToPlay", clip}};
    return w;
  };
  placed.push_back(watcher(6, "Kestermole: One down.", "sfx_P03M03_006"));
  placed.push_back(watcher(4, "Kestermole: Three down.", "sfx_P03M03_007"));
  placed.push_back(watcher(2, "Kestermole: Five down.", "sfx_P03M03_008"));
  // Seven huts, one more than the highest threshold of 6, so no watcher may speak at first.
  for (int i = 0; i < 7; ++i) placed.push_back(at("obj_ZezeruHut", 256 + 160 * i, 1280));
  start_mission_room("rm_GameTest", 320, 320, placed);
  listen();
  step(3 * second());
  EXPECT_TRUE(heard().empty()) << "seven stand";
  // 7 - 1 = 6 meets the threshold of 6, but not those of 4 and 2.
  destroy_some("obj_ZezeruHut", 1);
  step(second());
  auto lines = heard();
  ASSERT_EQ(lines.size(), 1u) << "within a second";
  EXPECT_EQ(lines[0].text, "Kestermole: One down.");
  EXPECT_EQ(lines[0].actor.str(), "kestermole") << "the default speaker";
  EXPECT_EQ(lines[0].clip, sound_asset("sfx_P03M03_006"));
  // Four fall at once: the next two speak in the same second, in their placement order.
  destroy_some("obj_ZezeruHut", 4);
  step(second());
  lines = heard();
  // One line from before and two new ones, as heard() leaves the queues untouched.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].text, "Kestermole: Three down.");
  EXPECT_EQ(lines[2].text, "Kestermole: Five down.");
  // No huts are left, but the watchers destroyed themselves after speaking, so nothing is added.
  destroy_some("obj_ZezeruHut", 2);
  step(3 * second());
  EXPECT_EQ(heard().size(), 3u) << "each speaks once";
}

TEST_F(AnnouncerTest, AWatcherWhoseCountIsMetSpeaksOneSecondAfterItIsMade) {
  start_mission_room("rm_GameTest", 320, 320, {});
  listen();
  // Made after listen(), with no huts in the room: 0 is at or below the default threshold of 1, so
  // the very first count succeeds.
  eng::instance_create<obj_PlayAudioWhenZezeruBarracksDestroyed>(0, 0);
  // Stops one step short of the first alarm; the single step after it has to bring the line.
  step(second() - 1);
  EXPECT_TRUE(heard().empty());
  step();
  const auto lines = heard();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Kestermole: I wish we had you on our side earlier.");
  EXPECT_EQ(lines[0].clip, sound_asset("sfx_P03M03_005"));
}

TEST_F(AnnouncerTest, TheTreeWatcherSpeaksWithoutASpeakerWhenTheLastMotherTreeFalls) {
  start_mission_room("rm_GameTest", 320, 320,
                     {at("obj_PlayAudioWhenDeepDwellerTreeDestroyed"),
                      at("obj_DeepDwellerTree", 960, 960), at("obj_DeepDwellerTree", 1280, 960)});
  listen();
  // One tree of two remains, and 1 is above the threshold of 0, so three further counts stay
  // silent.
  destroy_some("obj_DeepDwellerTree", 1);
  step(3 * second());
  EXPECT_TRUE(heard().empty()) << "one still stands";
  destroy_some("obj_DeepDwellerTree", 1);
  step(second());
  const auto lines = heard();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Valrin: What have we done?");
  // The actor is read as a real here, where the barracks test reads a speaker key as text.
  EXPECT_EQ(lines[0].actor.real(), eng::noone);
  EXPECT_EQ(lines[0].clip, sound_asset("sfx_P03M04_006"));
}

}  // namespace
}  // namespace game::test
