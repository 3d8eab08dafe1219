#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/instance_book.h"
#include "core/test_support.h"
#include "engine/clock.h"
#include "engine/timeline.h"

namespace eng::test {
namespace {

// Logs every stage it takes part in, tagged with its label.
struct Staged : Instance {
  std::string label = "a";
  static void events(EventTable<Staged>& t) {
    for (int n = 0; n < kAlarmCount; ++n) t.alarm(n, &Staged::any_alarm);
    t.alarm(0, &Staged::alarm0);
    t.alarm(11, &Staged::alarm11);
  }
  static void fields(FieldTable<Staged>& t) { t.field("label", &Staged::label); }
  void create() override { log_event("create " + label); }
  void begin_step() override { log_event("begin " + label); }
  void step() override { log_event("step " + label); }
  void end_step() override { log_event("end " + label); }
  void draw() override { log_event("draw " + label); }
  void draw_gui() override { log_event("gui " + label); }
  void game_start() override { log_event("game_start " + label); }
  void room_start() override { log_event("room_start " + label); }
  void room_end() override { log_event("room_end " + label); }
  void destroy() override { log_event("destroy " + label); }
  void cleanup() override { log_event("cleanup " + label); }
  void alarm0() { log_event("alarm0 " + label); }
  void alarm11() { log_event("alarm11 " + label); }
  void any_alarm() { log_event("alarm " + label); }
};

// Counts the placed instances it can see while its Create runs.
struct Counter : Instance {
  static inline int seen_in_create = -1;
  void create() override { seen_in_create = instance_number(object_index_of<Staged>()); }
};

struct Animated : Instance {
  static inline int ended = 0;
  static inline std::function<void(Instance&)> on_end;
  void animation_end() override {
    ++ended;
    if (on_end) on_end(*this);
  }
};

struct Goer : Instance {
  static inline AssetIndex target = -1;
  void step() override {
    log_event("goer step");
    room_goto(target);
  }
  void end_step() override { log_event("goer end_step (must not run)"); }
  void draw() override { log_event("goer draw (must not run)"); }
};

// Room Start and Room End loggers at both ends of the object index range.
struct Herald : Instance {
  void room_start() override { log_event("room_start " + object_get_name(object_index)); }
  void room_end() override { log_event("room_end " + object_get_name(object_index)); }
};
struct LateHerald : Herald {};

// Handles only alarm 0; its other alarms still count down.
struct OneAlarm : Instance {
  static void events(EventTable<OneAlarm>& t) { t.alarm(0, &OneAlarm::ring); }
  void ring() { log_event("ring"); }
};

// Arms alarm 1 in its Create and logs when it fires.
struct Newcomer : Instance {
  static void events(EventTable<Newcomer>& t) { t.alarm(1, &Newcomer::ring); }
  void create() override { alarm[1] = 1; }
  void ring() { log_event("newcomer alarm1 " + std::to_string(id)); }
};

// In alarm 0 creates a Newcomer and wakes a deactivated one whose alarm 1 is due.
struct Hatchery : Instance {
  static inline InstanceId sleeper = noone;
  static void events(EventTable<Hatchery>& t) { t.alarm(0, &Hatchery::hatch); }
  void hatch() {
    instance_create<Newcomer>(0, 0);
    instance_activate_object(sleeper);
  }
};

// Deactivates every Staged instance in its Create.
struct Sleeper : Instance {
  void create() override { instance_deactivate_object(object_index_of<Staged>()); }
};

// Wakes every Staged instance in its Create.
struct Waker : Instance {
  void create() override {
    instance_activate_object(object_index_of<Staged>());
    log_event("woken");
  }
};

// Its Draw Begin and Draw run what a test gives them: showing, hiding or moving others.
struct Stagehand : Instance {
  static inline std::function<void()> on_draw_begin, on_draw;
  void draw_begin() override {
    if (on_draw_begin) on_draw_begin();
  }
  void draw() override {
    log_event("draw stagehand");
    if (on_draw) on_draw();
  }
};

// Comes with a running timeline its constructor gives it, before the world enters it.
struct Reader : Instance {
  static inline AssetIndex given = -1;
  Reader() {
    timeline_index = given;
    timeline_running = true;
  }
};

class FrameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    reg<Counter>("obj_Counter", 1);
    reg<Staged>("obj_Staged", 2);
    reg<Animated>("obj_Animated", 3);
    reg<Goer>("obj_Goer", 4);
    reg<Herald>("obj_Herald", 0);
    reg<LateHerald, Herald>("obj_LateHerald", 9);
    reg<OneAlarm>("obj_OneAlarm", 5);
    reg<Newcomer>("obj_Newcomer", 6);
    reg<Hatchery>("obj_Hatchery", 7);
    reg<Sleeper>("obj_Sleeper", 8);
    reg<Waker>("obj_Waker", 10);
    reg<Stagehand>("obj_Stagehand", 11);
    reg<Reader>("obj_Reader", 12);
    Stagehand::on_draw_begin = Stagehand::on_draw = nullptr;
  }
  static std::vector<std::string> only(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& e : event_log())
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
};

TEST_F(FrameTest, RoomStartOrder) {
  PlacedInstance a = at("obj_Staged"), b = at("obj_Staged");
  a.fields = {{"label", Value("a")}};
  b.fields = {{"label", Value("b")}};
  b.name = "second";
  register_instance_code("rm_Test", "second",
                         [] { log_event("code " + std::to_string(self_id())); });
  register_room_code("rm_Test", [] { log_event("room code"); });
  start_room({at("obj_Counter"), a, b});
  // The counter, placed first, already sees both placed Staged instances.
  EXPECT_EQ(Counter::seen_in_create, 2);
  // Create runs before the fields a room sets; the label is applied afterwards.
  EXPECT_EQ(event_log(), (std::vector<std::string>{"create a", "create a", "code 100003",
                                                   "game_start a", "game_start b", "room code",
                                                   "room_start a", "room_start b"}));
}

TEST_F(FrameTest, StagesRunInOrderWithinAStep) {
  start_room({at("obj_Staged")});
  event_log().clear();
  as<Staged>(instance_find(object_index_of<Staged>(), 0))->alarm[5] = 1;
  run_step();
  EXPECT_EQ(event_log(),
            (std::vector<std::string>{"begin a", "alarm a", "step a", "end a", "draw a", "gui a"}));
}

// A benchmark's clock: each stage is seen once its hooks have run, a hook added after the
// observer among them, and reset_runtime keeps the observer as it keeps the hooks.
TEST_F(FrameTest, TheStageObserverSeesEachStageAfterAllOfItsHooks) {
  static bool observing = false;
  static const bool hooked = [] {
    add_stage_hook(Stage::AfterEndStep, [] {
      if (observing) log_event("hook after end step");
    });
    return true;
  }();
  (void)hooked;
  set_stage_observer([](Stage st) {
    if (st == Stage::EndStep || st == Stage::AfterEndStep || st == Stage::Draw)
      log_event("observed " + std::to_string(static_cast<int>(st)));
  });
  reset_runtime();
  start_room({at("obj_Staged")});
  event_log().clear();
  observing = true;
  run_step();
  observing = false;
  set_stage_observer(nullptr);
  const auto n = [](Stage st) { return "observed " + std::to_string(static_cast<int>(st)); };
  EXPECT_EQ(event_log(), (std::vector<std::string>{"begin a", "step a", "end a", n(Stage::EndStep),
                                                   "hook after end step", n(Stage::AfterEndStep),
                                                   "draw a", "gui a", n(Stage::Draw)}));
}

TEST_F(FrameTest, AlarmRoundingTable) {
  start_room({at("obj_Staged")});
  auto* s = as<Staged>(instance_find(object_index_of<Staged>(), 0));
  const struct {
    double set, read;
  } cases[] = {{37.5, 38}, {22.5, 22}, {12.5, 12}, {30 * 0.666666666666667, 20},
               {7.5, 8},   {6, 6},     {0.4, 0},   {-3, -3},
               {2.5, 2},   {3.5, 4},
               // Beyond any count of steps: held to the longest an int holds, never wrapped.
               {1e300, 2147483647}, {-1e300, -2147483647}};
  for (auto& c : cases) {
    s->alarm[3] = c.set;
    EXPECT_EQ(s->alarm[3], c.read) << c.set;
  }
}

TEST_F(FrameTest, AlarmsFireAfterTheirCountAndNeverAtZero) {
  start_room({at("obj_Staged")});
  auto* s = as<Staged>(instance_find(object_index_of<Staged>(), 0));
  s->alarm[0] = 3;
  s->alarm[1] = 0;
  s->alarm[2] = -1;
  event_log().clear();
  std::vector<int> fired_at;
  for (int step = 1; step <= 5; ++step) {
    run_step();
    if (!only("alarm").empty()) fired_at.push_back(step);
    event_log().clear();
  }
  EXPECT_EQ(fired_at, std::vector<int>{3});
  EXPECT_EQ(s->alarm[0], -1);
  EXPECT_EQ(s->alarm[1], 0);
}

TEST_F(FrameTest, OnePassPerAlarmNumberAcrossInstances) {
  PlacedInstance a = at("obj_Staged"), b = at("obj_Staged");
  a.fields = {{"label", Value("a")}};
  b.fields = {{"label", Value("b")}};
  start_room({a, b});
  for (Instance* i : collect(object_index_of<Staged>())) {
    i->alarm[0] = 1;
    i->alarm[11] = 1;
  }
  event_log().clear();
  run_step();
  EXPECT_EQ(only("alarm"),
            (std::vector<std::string>{"alarm0 a", "alarm0 b", "alarm11 a", "alarm11 b"}));
}

TEST_F(FrameTest, AnAlarmCountsDownWithoutAHandler) {
  start_room({at("obj_OneAlarm")});
  OneAlarm* a = first<OneAlarm>();
  ASSERT_NE(a, nullptr);
  a->alarm[0] = 2;
  a->alarm[3] = 2;
  run_step();
  EXPECT_EQ(a->alarm[3], 1);
  run_step();
  EXPECT_EQ(a->alarm[3], -1);
  EXPECT_EQ(event_log(), std::vector<std::string>{"ring"});
}

// Settlers made by an alarm arm their own alarms in Create: those wait for the next step, and so
// do the alarms of an instance woken by an alarm.
TEST_F(FrameTest, AnInstanceMadeOrWokenInTheAlarmStageSkipsTheRestOfIt) {
  start_room({at("obj_Hatchery")});
  const InstanceId sleeper = instance_create<Newcomer>(0, 0);
  instance_deactivate_object(sleeper);
  Hatchery::sleeper = sleeper;
  first<Hatchery>()->alarm[0] = 1;
  event_log().clear();
  run_step();
  EXPECT_EQ(instance_number(object_index_of<Newcomer>()), 2);
  EXPECT_TRUE(only("newcomer").empty());
  run_step();
  // The hatched one was created before the sleeper was woken.
  EXPECT_EQ(only("newcomer"),
            (std::vector<std::string>{"newcomer alarm1 " + std::to_string(sleeper + 1),
                                      "newcomer alarm1 " + std::to_string(sleeper)}));
}

// In alarm 0 destroys one instance and puts another to sleep.
struct Culler : Instance {
  static inline InstanceId doomed = noone, sleepy = noone;
  static void events(EventTable<Culler>& t) { t.alarm(0, &Culler::cull); }
  void cull() {
    eng::instance_destroy(doomed);
    instance_deactivate_object(sleepy);
  }
};

// An instance destroyed or deactivated by an alarm has no further alarms in that stage.
TEST_F(FrameTest, AnInstanceDestroyedOrPutToSleepInTheAlarmStageRingsNoMore) {
  reg<Culler>("obj_Culler", 12);
  PlacedInstance a = at("obj_Staged"), b = at("obj_Staged");
  a.fields = {{"label", Value("a")}};
  b.fields = {{"label", Value("b")}};
  start_room({a, b, at("obj_Culler")});
  std::vector<Instance*> staged = collect(object_index_of<Staged>());
  ASSERT_EQ(staged.size(), 2u);
  for (Instance* i : staged) {
    i->alarm[0] = 1;
    i->alarm[11] = 1;
  }
  Culler::doomed = staged[0]->id;
  Culler::sleepy = staged[1]->id;
  first<Culler>()->alarm[0] = 1;
  event_log().clear();
  run_step();
  EXPECT_EQ(only("alarm"), (std::vector<std::string>{"alarm0 a", "alarm0 b"}));
}

// Logs its alarms 2 and 5, which it never sets itself.
struct Ringer : Instance {
  static void events(EventTable<Ringer>& t) {
    t.alarm(2, &Ringer::ring2);
    t.alarm(5, &Ringer::ring5);
  }
  void ring2() { log_event("ringer alarm2"); }
  void ring5() { log_event("ringer alarm5"); }
};

// In its alarm 2 sets alarms 2 and 5 of every Ringer to one step.
struct Arming : Instance {
  static void events(EventTable<Arming>& t) { t.alarm(2, &Arming::arm); }
  void arm() {
    for (Instance* r : collect(object_index_of<Ringer>())) {
      r->alarm[2] = 1;
      r->alarm[5] = 1;
    }
  }
};
struct ArmingLate : Arming {};

// An alarm set during the alarm stage on an object that had none of that number set counts down
// in the same stage when its pass has not reached the object yet: from an object before it in the
// order, alarm 2 rings at once; from one after it, alarm 2 waits a step and alarm 5 still rings.
TEST_F(FrameTest, AnAlarmSetInTheAlarmStageOnAnObjectWithoutOneRingsWhenItsPassComes) {
  reg<Arming>("obj_Arming", 12);
  reg<Ringer>("obj_Ringer", 13);
  reg<ArmingLate, Arming>("obj_ArmingLate", 14);
  struct Case {
    const char* arming;
    std::vector<std::string> first_step, second_step;
  };
  const Case cases[] = {
      {"obj_Arming", {"ringer alarm2", "ringer alarm5"}, {}},
      {"obj_ArmingLate", {"ringer alarm5"}, {"ringer alarm2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arming);
    reset_runtime();
    start_room({at("obj_Ringer"), at(c.arming)});
    collect(objects().find(c.arming)).at(0)->alarm[2] = 1;
    event_log().clear();
    run_step();
    EXPECT_EQ(only("ringer"), c.first_step);
    event_log().clear();
    run_step();
    EXPECT_EQ(only("ringer"), c.second_step);
  }
}

// Logs its alarms 0, 2 and 5 with the step they ring in, and runs what a test gives it then.
struct Clockwork : Instance {
  static inline std::function<void(Clockwork&, int)> on_ring;
  std::string label = "new";
  static void events(EventTable<Clockwork>& t) {
    t.alarm(0, &Clockwork::ring<0>);
    t.alarm(2, &Clockwork::ring<2>);
    t.alarm(5, &Clockwork::ring<5>);
  }
  template <int N>
  void ring() {
    log_event(label + " alarm" + std::to_string(N) + " at " + std::to_string(step_count()));
    if (on_ring) on_ring(*this, N);
  }
};

// When an alarm rings, however it was set during the stage or however long it slept: set before
// or after its pass, ahead of or behind the pass in its own object, by an instance made in the
// pass, asleep across the step it was due, set beyond a round of the schedule, set again, put off.
TEST_F(FrameTest, AlarmsRingAtTheStepTheirCountReachesNothingEarlyOrLate) {
  reg<Clockwork>("obj_Clockwork", 13);
  struct Case {
    const char* what;
    int steps;
    // Before each step (1 = the first), with the two placed instances a and b.
    std::function<void(int, Clockwork&, Clockwork&)> before;
    std::function<void(Clockwork&, int)> on_ring;
    std::vector<std::string> rings;
  };
  const Case cases[] = {
      {"set after its pass waits a step",
       3,
       [](int k, Clockwork& a, Clockwork&) {
         if (k == 1) a.alarm[5] = 1;
         if (k == 2) log_event("a reads " + std::to_string(static_cast<int>(a.alarm[2])));
       },
       [](Clockwork& c, int n) {
         if (n == 5) c.alarm[2] = 1;
       },
       {"a alarm5 at 1", "a reads 1", "a alarm2 at 2"}},
      {"set before its pass rings in it",
       2,
       [](int k, Clockwork& a, Clockwork&) {
         if (k == 1) a.alarm[2] = 1;
       },
       [](Clockwork& c, int n) {
         if (n == 2) c.alarm[5] = 1;
       },
       {"a alarm2 at 1", "a alarm5 at 1"}},
      {"ahead in its pass counts down at once",
       3,
       [](int k, Clockwork& a, Clockwork& b) {
         if (k == 1) {
           a.alarm[0] = 1;
           b.alarm[0] = 4;
         }
       },
       [](Clockwork& c, int) {
         if (c.label != "a") return;
         Clockwork* b = as<Clockwork>(instance_find(c.object_index, 1));
         log_event("b reads " + std::to_string(static_cast<int>(b->alarm[0])));
         b->alarm[0] = 2;
         b->alarm[5] = 1;
       },
       {"a alarm0 at 1", "b reads 4", "b alarm5 at 1", "b alarm0 at 2"}},
      {"ahead in its pass at one step rings in it",
       2,
       [](int k, Clockwork& a, Clockwork&) {
         if (k == 1) a.alarm[0] = 1;
       },
       [](Clockwork& c, int) {
         if (c.label == "a") as<Clockwork>(instance_find(c.object_index, 1))->alarm[0] = 1;
       },
       {"a alarm0 at 1", "b alarm0 at 1"}},
      {"behind in its pass waits a step",
       3,
       [](int k, Clockwork&, Clockwork& b) {
         if (k == 1) b.alarm[0] = 1;
       },
       [](Clockwork& c, int) {
         if (c.label == "b") as<Clockwork>(instance_find(c.object_index, 0))->alarm[0] = 1;
       },
       {"b alarm0 at 1", "a alarm0 at 2"}},
      {"made in the pass, ahead of it, waits for the next step",
       4,
       [](int k, Clockwork& a, Clockwork&) {
         if (k == 1) a.alarm[0] = 1;
         if (k == 2)
           log_event("made reads " +
                     std::to_string(static_cast<int>(
                         as<Clockwork>(instance_find(a.object_index, 2))->alarm[2])));
       },
       [](Clockwork& c, int n) {
         if (c.label != "a" || n != 0) return;
         Clockwork* made = as<Clockwork>(instance_create<Clockwork>(0, 0));
         made->alarm[0] = 1;
         made->alarm[2] = 2;
       },
       {"a alarm0 at 1", "made reads 2", "new alarm0 at 2", "new alarm2 at 3"}},
      {"asleep across its due step stands still",
       8,
       [](int k, Clockwork& a, Clockwork&) {
         if (k == 1) a.alarm[0] = 3;
         if (k == 2) instance_deactivate_object(a.id);
         if (k == 6) {
           instance_activate_object(a.id);
           log_event("a reads " + std::to_string(static_cast<int>(a.alarm[0])));
         }
       },
       nullptr,
       {"a reads 2", "a alarm0 at 7"}},
      {"beyond a round of the schedule",
       1500,
       [](int k, Clockwork& a, Clockwork&) {
         if (k == 1) a.alarm[2] = 1500;
         if (k == 1101) log_event("a reads " + std::to_string(static_cast<int>(a.alarm[2])));
       },
       nullptr,
       {"a reads 400", "a alarm2 at 1500"}},
      {"put off in its pass while due",
       4,
       [](int k, Clockwork& a, Clockwork& b) {
         if (k == 1) {
           a.alarm[0] = 1;
           b.alarm[0] = 1;
         }
       },
       [](Clockwork& c, int) {
         if (c.label == "a") as<Clockwork>(instance_find(c.object_index, 1))->alarm[0] = 3;
       },
       {"a alarm0 at 1", "b alarm0 at 3"}},
      {"put off every step rings once left alone",
       8,
       [](int k, Clockwork& a, Clockwork&) {
         if (k <= 5) a.alarm[0] = 2;
         if (k == 2) a.alarm[2] = 3;
         if (k == 3) a.alarm[2] = 1100;
       },
       nullptr,
       {"a alarm0 at 6"}},
      {"put off beyond a round of the schedule",
       1102,
       [](int k, Clockwork& a, Clockwork&) {
         if (k == 1) a.alarm[2] = 3;
         if (k == 2) a.alarm[2] = 1100;
       },
       nullptr,
       {"a alarm2 at 1101"}},
      {"set again rings once, at its last value",
       12,
       [](int k, Clockwork& a, Clockwork& b) {
         if (k == 1) {
           for (int v : {3, 5, 3}) a.alarm[0] = v;
           b.alarm[0] = 2;
         }
         if (k == 2) {
           b.alarm[0] = -1;
           a.alarm[2] = 4;
           a.alarm[2] = 0;
         }
       },
       nullptr,
       {"a alarm0 at 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_runtime();
    PlacedInstance a = at("obj_Clockwork"), b = at("obj_Clockwork");
    start_room({a, b});
    Clockwork* ca = as<Clockwork>(instance_find(object_index_of<Clockwork>(), 0));
    Clockwork* cb = as<Clockwork>(instance_find(object_index_of<Clockwork>(), 1));
    ca->label = "a";
    cb->label = "b";
    Clockwork::on_ring = c.on_ring;
    event_log().clear();
    for (int k = 1; k <= c.steps; ++k) {
      c.before(k, *ca, *cb);
      run_step();
    }
    EXPECT_EQ(event_log(), c.rings);
  }
  Clockwork::on_ring = nullptr;
}

TEST_F(FrameTest, RoomStartAndRoomEndRunByObjectIndex) {
  RoomData next;
  next.name = "rm_Next";
  const AssetIndex r2 = room_add(next);
  start_room({at("obj_LateHerald"), at("obj_Staged"), at("obj_Herald")});
  EXPECT_EQ(only("room_start"), (std::vector<std::string>{"room_start obj_Herald", "room_start a",
                                                          "room_start obj_LateHerald"}));
  event_log().clear();
  room_goto(r2);
  run_step();
  EXPECT_EQ(only("room_end"), (std::vector<std::string>{"room_end obj_Herald", "room_end a",
                                                        "room_end obj_LateHerald"}));
}

// A placed instance deactivated by an earlier Create waits: its Create, fields and creation code
// run once, when it is first woken.
TEST_F(FrameTest, APlacedInstanceDeactivatedBeforeItsCreateRunsItWhenWoken) {
  PlacedInstance b = at("obj_Staged");
  b.fields = {{"label", Value("b")}};
  b.name = "sleepy";
  register_instance_code("rm_Test", "sleepy", [] { log_event("code"); });
  start_room({at("obj_Sleeper"), b});
  EXPECT_TRUE(event_log().empty());
  const ObjectIndex staged = object_index_of<Staged>();
  instance_activate_object(staged);
  EXPECT_EQ(event_log(), (std::vector<std::string>{"create a", "code"}));
  ASSERT_NE(first<Staged>(), nullptr);
  EXPECT_EQ(first<Staged>()->label, "b");
  instance_deactivate_object(staged);
  instance_activate_object(staged);
  EXPECT_EQ(event_log().size(), 2u);
}

// Woken again before its turn, it simply runs Create in its turn.
TEST_F(FrameTest, APlacedInstanceWokenBeforeItsTurnRunsCreateInItsTurn) {
  PlacedInstance b = at("obj_Staged");
  b.fields = {{"label", Value("b")}};
  start_room({at("obj_Sleeper"), at("obj_Waker"), b});
  EXPECT_EQ(event_log(),
            (std::vector<std::string>{"woken", "create a", "game_start b", "room_start b"}));
}

TEST_F(FrameTest, RoomChangeEndsTheStepAfterTheStageThatAskedFor) {
  RoomData next;
  next.name = "rm_Next";
  next.instances = {at("obj_Staged")};
  Goer::target = room_add(next);
  start_room({at("obj_Goer"), at("obj_Staged")});
  event_log().clear();
  run_step();
  EXPECT_EQ(room_get_name(room), "rm_Next");
  // The rest of the step (end step, drawing) was skipped; room end ran for everyone, nothing got a
  // Destroy, Clean Up ran for the instance that left, and there was no second Game Start.
  EXPECT_EQ(event_log(), (std::vector<std::string>{"begin a", "step a", "goer step", "room_end a",
                                                   "cleanup a", "create a", "room_start a"}));
  EXPECT_EQ(instance_number(object_index_of<Goer>()), 0);
}

// A room whose file cannot be read is refused before the room the run is in is left: that room
// runs on as before, and the listener hears which room was refused and why.
TEST_F(FrameTest, ARoomThatCannotBeReadIsRefusedAndTheRoomRunsOn) {
  Goer::target = assets().add_name(AssetKind::Room, "rm_NoFile");  // no file in the data folder
  std::vector<std::pair<AssetIndex, std::string>> refused;
  on_room_change_refused(
      [&](AssetIndex r, const std::string& why) { refused.emplace_back(r, why); });
  const AssetIndex here = start_room({at("obj_Goer"), at("obj_Staged")});
  event_log().clear();
  run_step();
  EXPECT_EQ(room, here);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].first, Goer::target);
  EXPECT_NE(refused[0].second.find("rm_NoFile"), std::string::npos) << refused[0].second;
  EXPECT_EQ(only("room_end"), std::vector<std::string>{}) << "nothing left the room";
  EXPECT_EQ(instance_number(object_index_of<Goer>()), 1);
  EXPECT_EQ(instance_number(object_index_of<Staged>()), 1);
  event_log().clear();
  run_step();
  EXPECT_EQ(only("step"), std::vector<std::string>{"step a"}) << "the room still steps";
  EXPECT_EQ(refused.size(), 2u) << "each request is refused in its turn";
}

TEST_F(FrameTest, ARunCanGoOnToAnotherRoomBeforeItsFirstStep) {
  RoomData next;
  next.name = "rm_Next";
  next.instances = {at("obj_Staged")};
  const AssetIndex r2 = room_add(next);
  EXPECT_FALSE(room_change_now()) << "nothing asked for";
  start_room({at("obj_Staged")});
  room_goto(r2);
  ASSERT_TRUE(room_change_now());
  EXPECT_EQ(room, r2);
  EXPECT_EQ(step_count(), 0u);
  EXPECT_EQ(event_log(),
            (std::vector<std::string>{"create a", "game_start a", "room_start a", "room_end a",
                                      "cleanup a", "create a", "room_start a"}));
  EXPECT_FALSE(room_change_now()) << "the change is done once";
}

TEST_F(FrameTest, PersistentInstancesCrossRooms) {
  RoomData next;
  next.name = "rm_Next";
  const AssetIndex r2 = room_add(next);
  start_room({at("obj_Staged")});
  find_instance(instance_find(object_index_of<Staged>(), 0))->persistent = true;
  room_goto(r2);
  event_log().clear();
  run_step();
  EXPECT_EQ(instance_number(object_index_of<Staged>()), 1);
  EXPECT_EQ(only("room_start"), std::vector<std::string>{"room_start a"});
}

TEST_F(FrameTest, MotionAndSpeedComponents) {
  start_room({});
  Instance& i = *find_instance(instance_create<Animated>(0, 0));
  i.speed = 2;
  i.direction = 90;
  EXPECT_NEAR(i.hspeed, 0, 1e-12);
  EXPECT_NEAR(i.vspeed, -2, 1e-12);
  i.hspeed = 3;
  i.vspeed = 0;
  EXPECT_NEAR(i.speed, 3, 1e-12);
  EXPECT_NEAR(i.direction, 0, 1e-12);
  run_step();
  EXPECT_EQ(i.x, 3);
  EXPECT_EQ(i.xprevious, 0);
  i.friction = 1;
  run_step();
  EXPECT_EQ(i.speed, 2);
  EXPECT_EQ(i.x, 5);
  i.friction = 0;
  i.speed = 0;
  i.gravity = 0.5;
  i.gravity_direction = 270;
  run_step();
  run_step();
  EXPECT_NEAR(i.vspeed, 1, 1e-12);
  EXPECT_NEAR(i.y, 1.5, 1e-12);
}

TEST_F(FrameTest, AnimationAdvancesExactlyAndEndsOnWrap) {
  SpriteInfo s;
  s.name = "spr_Thirteen";
  s.frames = 13;
  const AssetIndex spr = assets().add_sprite(s);
  start_room({});
  Instance& i = *find_instance(instance_create<Animated>(0, 0));
  i.sprite_index = spr;
  i.image_speed = 0.5;
  Animated::ended = 0;
  int reached_three = 0;
  for (int step = 0; step < 52; ++step) {
    run_step();
    reached_three += i.image_index == 3;
  }
  EXPECT_EQ(Animated::ended, 2);  // 13 frames at 0.5 last 26 steps
  EXPECT_EQ(reached_three, 2);
  EXPECT_EQ(i.image_index, 0);
}

// An instance the motion stage found still is passed over until something the stage reads is
// written: each such write brings it back, and it stays until it is still again.
TEST_F(FrameTest, AStillInstanceIsMovedAgainOnceGivenMotion) {
  SpriteInfo s;
  s.name = "spr_Four";
  s.frames = 4;
  const AssetIndex four = assets().add_sprite(s);
  s.name = "spr_One";
  s.frames = 1;
  const AssetIndex one = assets().add_sprite(s);
  start_room({});
  // Each case starts from a still instance at (10, 20) and is checked two steps later.
  struct Case {
    const char* what;
    std::function<void(Instance&)> give;
    std::function<void(const Instance&)> check;
  };
  const std::vector<Case> cases = {
      {"speed", [](Instance& i) { i.speed = 2; }, [](const Instance& i) { EXPECT_EQ(i.x, 14); }},
      {"hspeed", [](Instance& i) { i.hspeed = -3; }, [](const Instance& i) { EXPECT_EQ(i.x, 4); }},
      {"vspeed", [](Instance& i) { i.vspeed = 1.5; },
       [](const Instance& i) { EXPECT_EQ(i.y, 23); }},
      {"motion_set", [](Instance& i) { i.motion_set(270, 4); },
       [](const Instance& i) { EXPECT_NEAR(i.y, 28, 1e-9); }},
      {"gravity", [](Instance& i) { i.gravity = 1; },
       [](const Instance& i) {
         EXPECT_NEAR(i.vspeed, 2, 1e-9);
         EXPECT_NEAR(i.y, 23, 1e-9);
       }},
      {"gravity that holds it still for a step",
       [](Instance& i) {
         i.hspeed = -1;
         i.gravity_direction = 0;
         i.gravity = 1;
       },
       [](const Instance& i) {
         EXPECT_EQ(i.hspeed, 1);
         EXPECT_EQ(i.x, 11);
       }},
      {"a speed too small to move it, slowed by friction",
       [](Instance& i) {
         i.friction = 1e-21;
         i.hspeed = 1e-20;
       },
       [](const Instance& i) {
         EXPECT_EQ(i.x, 10);
         EXPECT_NEAR(i.speed, 8e-21, 1e-30);
       }},
      {"moved across", [](Instance& i) { i.x = 50; },
       [](const Instance& i) { EXPECT_EQ(i.xprevious, 50); }},
      {"moved down", [](Instance& i) { i.y = 5; },
       [](const Instance& i) { EXPECT_EQ(i.yprevious, 5); }},
      {"previous position written", [](Instance& i) { i.xprevious = 3; },
       [](const Instance& i) { EXPECT_EQ(i.xprevious, 10); }},
      {"a sprite that animates", [four](Instance& i) { i.sprite_index = four; },
       [](const Instance& i) { EXPECT_EQ(i.image_index, 2); }},
      {"a still sprite set going",
       [four](Instance& i) {
         i.image_speed = 0;
         i.sprite_index = four;
         run_step();
         EXPECT_FALSE(InstanceBook::motion_marked(i));
         i.image_speed = 0.5;
       },
       [](const Instance& i) { EXPECT_EQ(i.image_index, 1); }},
      {"a sprite that ends at once", [one](Instance& i) { i.sprite_index = one; },
       [](const Instance&) { EXPECT_EQ(Animated::ended, 2); }},
      {"moved across by its own Animation End",
       [one](Instance& i) {
         Animated::on_end = [](Instance& self) {
           self.x = self.x + 5;
           self.image_speed = 0;
         };
         i.sprite_index = one;
       },
       [](const Instance& i) { EXPECT_EQ(i.xprevious, 15); }},
      {"moved down by its own Animation End",
       [one](Instance& i) {
         Animated::on_end = [](Instance& self) {
           self.y = self.y + 5;
           self.image_speed = 0;
         };
         i.sprite_index = one;
       },
       [](const Instance& i) { EXPECT_EQ(i.yprevious, 25); }},
      {"woken with a speed",
       [](Instance& i) {
         instance_deactivate_object(i.id);
         i.hspeed = 1;
         instance_activate_object(i.id);
       },
       [](const Instance& i) { EXPECT_EQ(i.x, 12); }},
      {"put to sleep with a speed, its object's crowd still until it wakes",
       [](Instance& i) {
         i.hspeed = 1;
         instance_deactivate_object(i.id);
         run_step();
         instance_activate_object(i.id);
       },
       [](const Instance& i) { EXPECT_EQ(i.x, 12); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Animated::ended = 0;
    Animated::on_end = nullptr;
    Instance& i = *find_instance(instance_create<Animated>(10, 20));
    run_step();
    ASSERT_FALSE(InstanceBook::motion_marked(i));
    c.give(i);
    run_step();
    run_step();
    c.check(i);
    eng::instance_destroy(i.id);
  }
  Animated::on_end = nullptr;
}

// Made with a speed in its Create.
struct Drifter : Instance {
  void create() override { hspeed = 2; }
};

// Makes a Drifter in its first Step and another in its first Animation End.
struct Breeder : Instance {
  static inline InstanceId made_in_step = noone, made_in_motion = noone;
  void step() override {
    if (made_in_step == noone) made_in_step = instance_create<Drifter>(0, 0);
  }
  void animation_end() override {
    if (made_in_motion == noone) made_in_motion = instance_create<Drifter>(0, 0);
  }
};

// One made before the motion stage moves in it; one made during it waits for the next step.
TEST_F(FrameTest, InstancesMadeDuringTheStepMoveFromTheirFirstMotionStage) {
  reg<Breeder>("obj_Breeder", 13);
  reg<Drifter>("obj_Drifter", 14);
  SpriteInfo s;
  s.name = "spr_One";
  s.frames = 1;
  const AssetIndex one = assets().add_sprite(s);
  start_room({});
  Breeder::made_in_step = Breeder::made_in_motion = noone;
  find_instance(instance_create<Breeder>(0, 0))->sprite_index = one;
  run_step();
  ASSERT_NE(Breeder::made_in_motion, noone);
  EXPECT_EQ(find_instance(Breeder::made_in_step)->x, 2);
  EXPECT_EQ(find_instance(Breeder::made_in_motion)->x, 0);
  run_step();
  EXPECT_EQ(find_instance(Breeder::made_in_step)->x, 4);
  EXPECT_EQ(find_instance(Breeder::made_in_motion)->x, 2);
}

// Counts its own Animation Ends; the first one to end may replace a sprite entry.
struct Reel : Instance {
  int ends = 0;
  static inline AssetIndex replace = -1;  // replaced by a four-frame entry at the first end
  void animation_end() override {
    ++ends;
    if (replace < 0) return;
    SpriteInfo four;
    four.name = "spr_Reel";
    four.frames = 4;
    assets().add_sprite(four, replace);
    replace = -1;
  }
};

// Members of one object with sprites of different lengths, in turn, each wrap at their own
// sprite's length; a sprite entry replaced by an Animation End counts for the next member at once.
TEST_F(FrameTest, EachInstanceWrapsAtItsOwnSpritesFrames) {
  reg<Reel>("obj_Reel", 11);
  SpriteInfo s;
  s.name = "spr_Three";
  s.frames = 3;
  const AssetIndex three = assets().add_sprite(s);
  s.name = "spr_Five";
  s.frames = 5;
  const AssetIndex five = assets().add_sprite(s);
  start_room({});
  std::vector<Reel*> reels;
  for (int k = 0; k < 6; ++k) {
    reels.push_back(static_cast<Reel*>(find_instance(instance_create<Reel>(0, 0))));
    reels.back()->sprite_index = k % 3 == 2 ? five : three;
  }
  for (int step = 0; step < 15; ++step) run_step();
  for (int k = 0; k < 6; ++k) EXPECT_EQ(reels[k]->ends, k % 3 == 2 ? 3 : 5) << k;

  s.name = "spr_Reel";
  s.frames = 1;
  const AssetIndex reel = assets().add_sprite(s);
  for (Reel* r : reels) {
    r->sprite_index = reel;
    r->image_index = 0;
    r->ends = 0;
  }
  Reel::replace = reel;
  run_step();
  EXPECT_EQ(reels[0]->ends, 1);  // one frame: ended, and replaced the entry
  for (int k = 1; k < 6; ++k) {
    EXPECT_EQ(reels[k]->ends, 0) << k;
    EXPECT_EQ(reels[k]->image_index, 1) << k;
  }
}

TEST_F(FrameTest, TimelineMomentsRunInOrderAndLoop) {
  const AssetIndex tl = timeline_add("tml_Test");
  timeline_moment_add(tl, 0, [] { log_event("m0 " + std::to_string(self_id())); });
  timeline_moment_add(tl, 2, [] { log_event("m2"); });
  start_room({});
  Instance& i = *find_instance(instance_create<Animated>(0, 0));
  i.timeline_index = tl;
  i.timeline_running = true;
  i.timeline_loop = true;
  for (int s = 0; s < 6; ++s) run_step();
  EXPECT_EQ(event_log(), (std::vector<std::string>{"m0 100001", "m2", "m0 100001", "m2"}));
  EXPECT_EQ(timeline_max_moment(tl), 2);
}

TEST_F(FrameTest, TimelinesRunForWhoeverHasOneWhenTheStageReachesThem) {
  const AssetIndex tl = timeline_add("tml_Every");
  for (int k = 0; k < 20; ++k)
    timeline_moment_add(tl, k, [] { log_event(object_get_name(self_instance()->object_index)); });
  Reader::given = tl;
  start_room({});
  Instance& giver = *find_instance(instance_create<Counter>(0, 0));
  Instance& taker = *find_instance(instance_create<Animated>(0, 0));
  Instance& reader = *find_instance(instance_create<Reader>(0, 0));
  // A moment of a lower object gives a timeline to an instance of a higher one: it runs in the
  // same stage, as that object comes after.
  const AssetIndex give = timeline_add("tml_Give");
  timeline_moment_add(give, 0, [&taker] {
    log_event("give");
    taker.timeline_index = timeline_add("tml_Every");
    taker.timeline_running = true;
  });
  giver.timeline_index = give;
  giver.timeline_running = true;
  struct Turn {
    std::function<void()> before;
    std::vector<std::string> ran;
  };
  const Turn turns[] = {
      {[] {}, {"give", "obj_Animated", "obj_Reader"}},
      {[&taker] { taker.timeline_index = -1; }, {"obj_Reader"}},
      {[&reader] { instance_deactivate_object(reader.id); }, {}},
      {[&reader, &taker] {
         instance_activate_object(reader.id);
         taker.timeline_index = timeline_add("tml_Every");
       },
       {"obj_Animated", "obj_Reader"}},
      {[&taker] { taker.timeline_running = false; }, {"obj_Reader"}},
  };
  for (const Turn& t : turns) {
    t.before();
    event_log().clear();
    run_step();
    EXPECT_EQ(event_log(), t.ran) << &t - turns;
  }
  Reader::given = -1;
}

TEST_F(FrameTest, ClockAdvancesWithSteps) {
  start_room({});
  const double t0 = current_time();
  for (int s = 0; s < 30; ++s) run_step();
  EXPECT_NEAR(current_time() - t0, 1000, 1e-6);
  EXPECT_NEAR(delta_time(), 1e6 / 30, 1e-6);
}

TEST_F(FrameTest, DrawRunsByDepthHighestFirstAndFollowsDepthChanges) {
  PlacedInstance a = at("obj_Staged"), b = at("obj_Staged");
  a.fields = {{"label", Value("a")}};
  b.fields = {{"label", Value("b")}};
  start_room({a, b});
  auto list = collect(object_index_of<Staged>());
  list[0]->depth = -10;
  list[1]->depth = 10;
  event_log().clear();
  run_step();
  EXPECT_EQ(only("draw"), (std::vector<std::string>{"draw b", "draw a"}));
  list[0]->depth = 20;
  list[1]->visible = false;  // invisible instances get no draw events
  event_log().clear();
  run_step();
  EXPECT_EQ(only("draw"), (std::vector<std::string>{"draw a"}));
  EXPECT_TRUE(only("gui b").empty());
}

// Defines every draw event besides Draw, each logged with its depth.
struct AllDraws : Instance {
  void note(const char* what) { log_event(what + std::to_string(static_cast<int>(depth))); }
  void pre_draw() override { note("pre "); }
  void draw_begin() override { note("begin "); }
  void draw_end() override { note("end "); }
  void post_draw() override { note("post "); }
  void draw_gui_begin() override { note("gui begin "); }
  void draw_gui() override { note("gui "); }
  void draw_gui_end() override { note("gui end "); }
};

// An object that defines several of the draw events gets every one, each pass by depth.
TEST_F(FrameTest, EachDrawEventAnObjectDefinesRunsInItsPass) {
  reg<AllDraws>("obj_AllDraws", 13);
  start_room({});
  find_instance(instance_create<AllDraws>(0, 0))->depth = -1;
  find_instance(instance_create<AllDraws>(0, 0))->depth = 1;
  event_log().clear();
  run_step();
  std::vector<std::string> want;
  for (const char* pass : {"pre ", "begin ", "end ", "post ", "gui begin ", "gui ", "gui end "})
    for (const char* depth : {"1", "-1"}) want.push_back(std::string(pass) + depth);
  EXPECT_EQ(event_log(), want);
}

// Logs its Draw and Draw End with its id.
struct Drawn : Instance {
  void draw() override { log_event("draw " + std::to_string(id)); }
  void draw_end() override { log_event("end " + std::to_string(id)); }
};
struct DrawnLate : Drawn {};

// Instances made, destroyed, put to sleep, woken and given new depths, a few at a time over many
// steps (ties of depth included): every step draws by depth, then object index, then creation or
// waking order, in Draw as in Draw End.
TEST_F(FrameTest, TheDrawOrderFollowsEveryChangeAcrossSteps) {
  reg<Drawn>("obj_Drawn", 15);
  reg<DrawnLate, Drawn>("obj_DrawnLate", 14);  // a child with the lower index draws first at a tie
  start_room({});
  RandomChanges changes(12345);
  const double depths[] = {-5, 0, 0, 5, 12};
  for (int step = 0; step < 40; ++step) {
    for (int op = 0; op < 6; ++op) {
      const std::uint32_t what = changes.empty() ? 0 : changes.roll(5);
      RandomChanges::Known* k = changes.pick();
      if (what == 0 || step < 3) {
        const ObjectIndex obj = changes.roll(2) ? 15 : 14;
        const InstanceId id = changes.make(obj);
        find_instance(id)->depth = depths[changes.roll(5)];
      } else if (what == 1) {
        changes.destroy(k);
      } else if (what == 2 && k->awake) {
        find_instance(k->id)->depth = depths[changes.roll(5)];
      } else if (what == 3 && k->awake) {
        changes.sleep(k);
      } else if (what == 4 && !k->awake) {
        changes.wake(k);
      }
    }
    const auto awake = changes.awake(RandomChanges::by_depth);
    std::vector<std::string> want_draw, want_end;
    for (const RandomChanges::Known* k : awake) {
      want_draw.push_back("draw " + std::to_string(k->id));
      want_end.push_back("end " + std::to_string(k->id));
    }
    event_log().clear();
    run_step();
    ASSERT_EQ(only("draw"), want_draw) << "step " << step;
    ASSERT_EQ(only("end"), want_end) << "step " << step;
  }
}

// Runs what a test gives it in Draw GUI, after the step's Draw and Draw End.
struct Director : Instance {
  static inline std::function<void()> on_gui;
  void draw_gui() override {
    if (on_gui) on_gui();
  }
};

// As above, with instances also shown and hidden, and changes made during the draw stage too,
// after the order was settled for it (one freed there still had its place): every step draws the
// visible ones by depth, then object index, then creation or waking order.
TEST_F(FrameTest, TheDrawOrderFollowsVisibilityAndChangesMadeWhileDrawing) {
  reg<Drawn>("obj_Drawn", 15);
  reg<DrawnLate, Drawn>("obj_DrawnLate", 14);
  reg<Director>("obj_Director", 13);
  start_room({});
  instance_create(0, 0, 13);
  RandomChanges changes(4242);
  const double depths[] = {-5, 0, 0, 5, 12};
  auto mutate = [&](int ops, bool grow) {
    for (int op = 0; op < ops; ++op) {
      const std::uint32_t what = changes.empty() || grow ? 0 : changes.roll(6);
      RandomChanges::Known* k = changes.pick();
      Instance* inst = k ? find_instance(k->id) : nullptr;
      if (what == 0) {
        const ObjectIndex obj = changes.roll(2) ? 15 : 14;
        const InstanceId id = changes.make(obj);
        find_instance(id)->depth = depths[changes.roll(5)];
      } else if (what == 1) {
        changes.destroy(k);
      } else if (what == 2 && k->awake) {
        inst->depth = depths[changes.roll(5)];
      } else if (what == 3 && k->awake) {
        changes.sleep(k);
      } else if (what == 4 && !k->awake) {
        changes.wake(k);
      } else if (what == 5) {
        inst->visible = !inst->visible;
      }
    }
  };
  Director::on_gui = [&] { mutate(3, false); };
  for (int step = 0; step < 60; ++step) {
    mutate(4, step < 3);
    const auto shown = changes.awake(
        [](const RandomChanges::Known& k) { return find_instance(k.id)->visible.get(); },
        RandomChanges::by_depth);
    std::vector<std::string> want_draw, want_end;
    for (const RandomChanges::Known* k : shown) {
      want_draw.push_back("draw " + std::to_string(k->id));
      want_end.push_back("end " + std::to_string(k->id));
    }
    event_log().clear();
    run_step();
    ASSERT_EQ(only("draw"), want_draw) << "step " << step;
    ASSERT_EQ(only("end"), want_end) << "step " << step;
  }
  Director::on_gui = nullptr;
}

// The draw stage walks only the instances visible when it starts; one shown, hidden or moved by
// a draw event must still be seen as it is at its turn, and a drawer between depths must draw
// where it did when every instance was walked.
TEST_F(FrameTest, DrawSeesVisibilityAndDepthAsTheyAreAtEachTurn) {
  PlacedInstance hand = at("obj_Stagehand");
  std::vector<PlacedInstance> placed = {hand};
  for (const char* label : {"a", "h", "b", "c"}) {
    placed.push_back(at("obj_Staged"));
    placed.back().fields = {{"label", Value(label)}};
  }
  start_room(placed);
  Instance* stagehand = collect(object_index_of<Stagehand>())[0];
  auto staged = collect(object_index_of<Staged>());
  Instance *a = staged[0], *h = staged[1], *b = staged[2], *c = staged[3];
  a->depth = 10;
  stagehand->depth = 5;
  h->depth = 4;
  b->depth = 0;
  c->depth = -5;
  h->visible = false;
  b->visible = false;
  auto draws = [&] {
    event_log().clear();
    run_step();
    return only("draw");
  };
  using Log = std::vector<std::string>;

  Stagehand::on_draw = [&] {
    b->visible = true;
    c->visible = false;
  };
  EXPECT_EQ(draws(), (Log{"draw a", "draw stagehand", "draw b"}));
  Stagehand::on_draw = nullptr;
  EXPECT_EQ(draws(), (Log{"draw a", "draw stagehand", "draw b"}));
  Stagehand::on_draw_begin = [&] { c->visible = true; };
  EXPECT_EQ(draws(), (Log{"draw a", "draw stagehand", "draw b", "draw c"}));
  Stagehand::on_draw_begin = nullptr;

  // A drawer at depth 3. Moved during Draw Begin without a new sort, the hidden h (now at 1)
  // lets it draw before b (now at 4), as a walk over every instance does.
  add_depth_drawer({[] { return 3.0; }, [] { log_event("drawer"); }, 0, nullptr});
  EXPECT_EQ(draws(), (Log{"draw a", "draw stagehand", "drawer", "draw b", "draw c"}));
  Stagehand::on_draw_begin = [&] {
    h->depth = 1;
    b->depth = 4;
  };
  EXPECT_EQ(draws(), (Log{"draw a", "draw stagehand", "drawer", "draw b", "draw c"}));
  // Moved below the drawer by a Draw before its turn, b lets the drawer go first: its depth is
  // taken as it is at its turn, not as it was sorted.
  Stagehand::on_draw_begin = nullptr;
  Stagehand::on_draw = [&] { b->depth = 2; };
  EXPECT_EQ(draws(), (Log{"draw a", "draw stagehand", "drawer", "draw b", "draw c"}));
}

TEST_F(FrameTest, ViewFollowsWithBordersAndStopsAtTheRoomEdge) {
  RoomData r;
  r.name = "rm_View";
  r.width = 4000;
  r.height = 3000;
  r.views_enabled = true;
  r.views[0].visible = true;
  r.views[0].wview = 1280;
  r.views[0].hview = 720;
  r.views[0].object = "obj_Animated";
  r.views[0].hborder = 1000;  // wider than half the view: keeps the instance centred
  r.views[0].vborder = 1920;
  r.instances = {at("obj_Animated", 2000, 1500)};
  room_start_run(room_add(r));
  run_step();
  EXPECT_EQ(view_xview[0], 2000 - 640);
  EXPECT_EQ(view_yview[0], 1500 - 360);
  find_instance(instance_find(object_index_of<Animated>(), 0))->x = 100;
  run_step();
  EXPECT_EQ(view_xview[0], 0);
}

TEST_F(FrameTest, IndexListParsing) {
  ObjectRegistry r;
  EXPECT_TRUE(r.load_index_list("# comment\n0\tobj_A\n186\tobj_B\n\n"));
  EXPECT_FALSE(r.load_index_list("x\tobj_C\n"));
  EXPECT_FALSE(r.load_index_list("5\tobj_A\n"));  // a name given twice
  EXPECT_FALSE(r.load_index_list("6\t  \n")) << "a number and blanks but no name";
}

}  // namespace
}  // namespace eng::test
