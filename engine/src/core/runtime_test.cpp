#include "engine/runtime.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/test_support.h"

namespace eng::test {
namespace {

// ---- objects used across these tests ----

struct Logger : Instance {
  std::string tag() const { return object_get_name(object_index) + "#" + std::to_string(id); }
  void create() override { log_event("create " + tag() + " other=" + std::to_string(other_id())); }
  void step() override { log_event("step " + tag()); }
  void destroy() override { log_event("destroy " + tag()); }
};

struct LoggerChild : Logger {};

// Creates a Logger during its Step; the new one must not step in the same pass.
struct Spawner : Instance {
  void step() override {
    log_event("step spawner");
    instance_create(0, 0, object_index_of<Logger>());
  }
};

// Destroys itself in Step and logs after the call: the event carries on.
struct SelfDestroyer : Instance {
  void step() override {
    instance_destroy();
    log_event("after destroy");
  }
  void end_step() override { log_event("end_step of a dead instance"); }
  void destroy() override { log_event("destroyed"); }
};

struct Parent : Instance {
  static void events(EventTable<Parent>& t) {
    t.alarm(0, &Parent::alarm0);
    t.alarm(1, &Parent::alarm1);
    t.user_event(3, &Parent::user3);
  }
  void alarm0() { log_event("parent alarm0"); }
  void alarm1() { log_event("parent alarm1"); }
  void user3() { log_event("parent user3"); }
  void draw() override {}
};

struct Child : Parent {
  static void events(EventTable<Child>& t) { t.alarm(0, &Child::child_alarm0); }
  void child_alarm0() { log_event("child alarm0"); }
};

struct Plain : Instance {
  double hp = 7;
  std::string label = "plain";
};

struct PlainChild : Plain {};

// Destroys itself again from its own Destroy, and its partner, whose Destroy destroys it back.
struct Doomed : Instance {
  InstanceId partner = noone;
  void destroy() override {
    log_event("destroy " + std::to_string(id));
    instance_destroy();
    if (partner != noone) eng::instance_destroy(partner);
  }
  void cleanup() override { log_event("cleanup " + std::to_string(id)); }
};

struct OtherReporter : Instance {
  static void events(EventTable<OtherReporter>& t) { t.user_event(0, &OtherReporter::user0); }
  void step() override { log_event("step other=" + std::to_string(other_id())); }
  void user0() { log_event("user0 other=" + std::to_string(other_id())); }
};

class RuntimeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    reg<Logger>("obj_Logger", 3);
    reg<LoggerChild, Logger>("obj_LoggerChild", 1);
    reg<Spawner>("obj_Spawner", 2);
    reg<SelfDestroyer>("obj_SelfDestroyer", 4);
    reg<Parent>("obj_Parent", 5);
    reg<Child, Parent>("obj_Child", 6);
    reg<Plain>("obj_Plain", 7);
    reg<PlainChild, Plain>("obj_PlainChild", 8);
    reg<Doomed>("obj_Doomed", 9);
    reg<OtherReporter>("obj_OtherReporter", 10);
    start_room({});
    event_log().clear();
  }
};

TEST_F(RuntimeTest, IdsCountFromTheFirstInstanceIdAndAreNeverReused) {
  EXPECT_EQ(instance_next_id(), kFirstInstanceId);
  const InstanceId a = instance_create<Plain>(0, 0);
  const InstanceId b = instance_create<Plain>(0, 0);
  EXPECT_EQ(a, kFirstInstanceId);
  EXPECT_EQ(b, kFirstInstanceId + 1);
  instance_destroy(a);
  run_step();
  EXPECT_EQ(instance_next_id(), kFirstInstanceId + 2);
  EXPECT_EQ(instance_create<Plain>(0, 0), kFirstInstanceId + 2);
  EXPECT_EQ(instance_create(0, 0, 999), noone);
  // A destroyed instance, once freed at the end of its step, is found by no id; nor is an id never
  // handed out or one below the first.
  for (InstanceId id : {a, kFirstInstanceId + 3, kFirstInstanceId - 1, noone})
    EXPECT_EQ(find_instance(id), nullptr) << id;
  EXPECT_EQ(find_instance(b)->id, b);
}

TEST_F(RuntimeTest, StepRunsByObjectIndexThenCreationOrder) {
  const InstanceId l1 = instance_create<Logger>(0, 0);
  const InstanceId c1 = instance_create<LoggerChild>(0, 0);
  const InstanceId l2 = instance_create<Logger>(0, 0);
  event_log().clear();
  run_step();
  // obj_LoggerChild has index 1, below obj_Logger's 3.
  std::vector<std::string> want = {"step obj_LoggerChild#" + std::to_string(c1),
                                   "step obj_Logger#" + std::to_string(l1),
                                   "step obj_Logger#" + std::to_string(l2)};
  EXPECT_EQ(event_log(), want);
}

TEST_F(RuntimeTest, CreateRunsInsideTheCallWithTheCreatorAsOther) {
  const InstanceId spawner = instance_create<Spawner>(0, 0);
  event_log().clear();
  run_step();
  ASSERT_EQ(event_log().size(), 2u);
  EXPECT_EQ(event_log()[0], "step spawner");
  EXPECT_EQ(event_log()[1].substr(0, 6), "create");
  EXPECT_NE(event_log()[1].find("other=" + std::to_string(spawner)), std::string::npos);
  // The Logger made during the Step pass (index 3, after the spawner) did not step.
  event_log().clear();
  run_step();
  EXPECT_EQ(std::count(event_log().begin(), event_log().end(),
                       "step obj_Logger#" + std::to_string(spawner + 1)),
            1);
}

TEST_F(RuntimeTest, DestroyRunsAtOnceTheEventCarriesOnAndNothingMoreRuns) {
  const InstanceId s = instance_create<SelfDestroyer>(0, 0);
  run_step();
  EXPECT_EQ(event_log(), (std::vector<std::string>{"destroyed", "after destroy"}));
  EXPECT_FALSE(instance_exists(s));
  instance_destroy(s);  // a dead id does nothing
  EXPECT_EQ(event_log().size(), 2u);
}

TEST_F(RuntimeTest, NumberedEventsAreInheritedPerNumber) {
  const InstanceId c = instance_create<Child>(0, 0);
  auto* child = as<Child>(c);
  child->alarm[0] = 1;
  child->alarm[1] = 1;
  run_step();
  EXPECT_EQ(event_log(), (std::vector<std::string>{"child alarm0", "parent alarm1"}));
  event_log().clear();
  event_user(c, 3);
  EXPECT_EQ(event_log(), (std::vector<std::string>{"parent user3"}));
}

TEST_F(RuntimeTest, RegistryKnowsWhichClassesDefineDraw) {
  const ObjectInfo* child = objects().info(object_index_of<Child>());
  const ObjectInfo* plain = objects().info(object_index_of<Plain>());
  EXPECT_TRUE(child->defines[static_cast<int>(Event::draw)]);  // inherited from Parent
  EXPECT_FALSE(plain->defines[static_cast<int>(Event::draw)]);
  EXPECT_FALSE(plain->defines[static_cast<int>(Event::step)]);
  EXPECT_TRUE(
      objects().info(object_index_of<LoggerChild>())->defines[static_cast<int>(Event::step)]);
}

TEST_F(RuntimeTest, ObjectQueriesIncludeChildren) {
  const ObjectIndex plain = object_index_of<Plain>();
  EXPECT_TRUE(object_is_ancestor(object_index_of<PlainChild>(), plain));
  EXPECT_FALSE(object_is_ancestor(plain, plain));
  EXPECT_EQ(object_get_parent(object_index_of<PlainChild>()), plain);
  EXPECT_EQ(object_get_name(plain), "obj_Plain");
  EXPECT_EQ(asset_get_index("obj_PlainChild"), object_index_of<PlainChild>());
  EXPECT_EQ(asset_get_index("obj_Nothing"), -1);

  const InstanceId a = instance_create<PlainChild>(10, 0);
  const InstanceId b = instance_create<Plain>(50, 0);
  EXPECT_EQ(instance_number(plain), 2);
  EXPECT_EQ(instance_number(object_index_of<PlainChild>()), 1);
  EXPECT_EQ(instance_find(plain, 0), a);
  EXPECT_EQ(instance_find(plain, 1), b);
  EXPECT_EQ(instance_find(plain, 2), noone);
  EXPECT_EQ(instance_nearest(45, 0, plain), b);
  EXPECT_EQ(instance_furthest(45, 0, plain), a);
  EXPECT_EQ(instance_nearest(0, 0, object_index_of<Logger>()), noone);
  EXPECT_TRUE(instance_exists(a));
  EXPECT_FALSE(instance_exists(noone));
}

// A tie goes to the earliest-created instance of the family, whichever object's list it is in;
// activation gives an instance a new place at the end of that order.
TEST_F(RuntimeTest, NearestAndFurthestBreakTiesByCreationOrderAcrossAFamily) {
  const ObjectIndex plain = object_index_of<Plain>();
  const InstanceId c1 = instance_create<PlainChild>(0, 0);
  const InstanceId p1 = instance_create<Plain>(20, 0);
  instance_create<Plain>(0, 0);
  const InstanceId c2 = instance_create<PlainChild>(40, 0);
  instance_create<Plain>(40, 0);
  const double nan = std::nan("");
  struct Case {
    const char* what;
    double x;
    bool nearest;
    InstanceId want;
  };
  for (const Case& c : {Case{"three at 10 px", 10, true, c1}, Case{"two at 30 px", 10, false, c2},
                        Case{"no distance is a number", nan, true, c1},
                        Case{"no distance is a number, furthest", nan, false, c1}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.nearest ? instance_nearest(c.x, 0, plain) : instance_furthest(c.x, 0, plain),
              c.want);
  }
  instance_deactivate_object(c1);
  instance_activate_object(c1);
  EXPECT_EQ(instance_nearest(10, 0, plain), p1);
}

TEST_F(RuntimeTest, WithVisitsASnapshotInCreationOrderAndSkipsTheFallen) {
  std::vector<InstanceId> ids;
  for (int i = 0; i < 4; ++i) ids.push_back(instance_create<Plain>(0, 0));
  ids.insert(ids.begin() + 1, instance_create<PlainChild>(0, 0));  // created last
  std::vector<InstanceId> seen;
  const InstanceId caller = instance_create<Logger>(0, 0);
  {
    ContextGuard ctx(find_instance(caller), find_instance(caller));
    with(object_index_of<Plain>(), [&](Instance& i) {
      EXPECT_EQ(other_id(), caller);
      EXPECT_EQ(self_id(), i.id);
      seen.push_back(i.id);
      if (seen.size() == 1) {
        eng::instance_destroy(ids[2]);       // the second Plain: gone before its turn
        instance_deactivate_object(ids[3]);  // the third: deactivated before its turn
        instance_create<Plain>(0, 0);        // not in the snapshot
      }
    });
  }
  EXPECT_EQ(seen, (std::vector<InstanceId>{ids[0], ids[4], ids[1]}));
  int visited = 0;
  with(all, [&](Instance&) { return ++visited < 2; });
  EXPECT_EQ(visited, 2);
}

// Walks inside walks, one after another, as the map objects' events make them: each walks the
// snapshot taken at its own start, whatever the walks before it and inside it took.
TEST_F(RuntimeTest, NestedWalksEachKeepTheSnapshotTakenAtTheirStart) {
  std::vector<InstanceId> ids;
  for (int i = 0; i < 3; ++i) ids.push_back(instance_create<Plain>(0, 0));
  std::vector<InstanceId> outer;
  std::vector<std::vector<InstanceId>> inner;
  with(object_index_of<Plain>(), [&](Instance& o) {
    outer.push_back(o.id);
    std::vector<InstanceId> seen;
    with(object_index_of<Plain>(), [&](Instance& i) {
      seen.push_back(i.id);
      // Made here: in the later walks' snapshots, not in this one's nor the outer one's.
      if (seen.size() == 1) ids.push_back(instance_create<Plain>(0, 0));
      int alone = 0;
      with(i.id, [&](Instance& self) { alone += self.id == i.id; });
      EXPECT_EQ(alone, 1);
    });
    inner.push_back(seen);
  });
  const auto first = [&](std::size_t n) {
    return std::vector<InstanceId>(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(n));
  };
  EXPECT_EQ(outer, first(3));
  ASSERT_EQ(inner.size(), 3u);
  for (std::size_t k = 0; k < inner.size(); ++k) EXPECT_EQ(inner[k], first(3 + k)) << k;
  std::vector<InstanceId> after;
  with(object_index_of<Plain>(), [&](Instance& i) { after.push_back(i.id); });
  EXPECT_EQ(after, ids);
}

// Object order and creation order disagree here: the child is the earliest created.
TEST_F(RuntimeTest, WithAndReadsThroughAParentFollowCreationOrderNotObjectOrder) {
  const InstanceId child = instance_create<PlainChild>(0, 0);
  const InstanceId parent = instance_create<Plain>(0, 0);
  as<Plain>(parent)->label = "parent";
  as<Plain>(child)->label = "child";
  std::vector<InstanceId> seen;
  with(object_index_of<Plain>(), [&](Instance& i) { seen.push_back(i.id); });
  EXPECT_EQ(seen, (std::vector<InstanceId>{child, parent}));
  EXPECT_EQ(first<Plain>()->id, child);
  EXPECT_EQ(get(object_index_of<Plain>(), &Plain::label, std::string()), "child");
  EXPECT_EQ(instance_find(object_index_of<Plain>(), 0), child);
}

TEST_F(RuntimeTest, ADestroyThatDestroysAgainRunsOnce) {
  const InstanceId lone = instance_create<Doomed>(0, 0);
  eng::instance_destroy(lone);
  EXPECT_EQ(event_log(), (std::vector<std::string>{"destroy " + std::to_string(lone),
                                                   "cleanup " + std::to_string(lone)}));
  event_log().clear();
  const InstanceId a = instance_create<Doomed>(0, 0);
  const InstanceId b = instance_create<Doomed>(0, 0);
  as<Doomed>(a)->partner = b;
  as<Doomed>(b)->partner = a;
  eng::instance_destroy(a);
  const std::string sa = std::to_string(a), sb = std::to_string(b);
  EXPECT_EQ(event_log(), (std::vector<std::string>{"destroy " + sa, "destroy " + sb,
                                                   "cleanup " + sb, "cleanup " + sa}));
  EXPECT_FALSE(instance_exists(a));
  EXPECT_FALSE(instance_exists(b));
}

TEST_F(RuntimeTest, InstanceCountCountsActiveInstancesOnly) {
  const InstanceId a = instance_create<Plain>(0, 0);
  const InstanceId b = instance_create<PlainChild>(0, 0);
  const InstanceId c = instance_create<Plain>(0, 0);
  EXPECT_EQ(instance_count(), 3);
  instance_deactivate_object(b);
  EXPECT_EQ(instance_count(), 2);
  eng::instance_destroy(b);  // destroying a deactivated one leaves the count alone
  EXPECT_EQ(instance_count(), 2);
  instance_deactivate_object(c);
  eng::instance_destroy(a);
  EXPECT_EQ(instance_count(), 0);
  instance_activate_all();
  EXPECT_EQ(instance_count(), 1);
  run_step();  // reclaiming the dead changes nothing
  EXPECT_EQ(instance_count(), 1);
}

TEST_F(RuntimeTest, PerformedEventsKeepTheCallerAsOther) {
  const InstanceId target = instance_create<OtherReporter>(0, 0);
  const InstanceId caller = instance_create<Plain>(0, 0);
  {
    ContextGuard ctx(find_instance(caller), find_instance(caller));
    event_perform(target, Event::step);
    event_user(target, 0);
  }
  event_perform(target, Event::step);  // no caller: the instance itself
  const std::string c = std::to_string(caller), t = std::to_string(target);
  EXPECT_EQ(event_log(),
            (std::vector<std::string>{"step other=" + c, "user0 other=" + c, "step other=" + t}));
}

TEST_F(RuntimeTest, DeactivatedInstancesKeepStateAndAreFoundByNothing) {
  const InstanceId a = instance_create<Child>(0, 0);
  const InstanceId b = instance_create<Child>(0, 0);
  as<Child>(a)->alarm[0] = 2;
  instance_deactivate_object(a);
  EXPECT_FALSE(instance_exists(a));
  EXPECT_EQ(instance_number(object_index_of<Child>()), 1);
  EXPECT_EQ(as<Child>(a), nullptr);
  EXPECT_EQ(instance_find(object_index_of<Parent>(), 0), b);
  for (int i = 0; i < 5; ++i) run_step();
  EXPECT_TRUE(event_log().empty());  // its alarm did not count down
  EXPECT_EQ(find_instance(a)->alarm[0], 2);

  instance_activate_object(a);
  // Reactivation gives it a new place at the end of the creation order.
  EXPECT_EQ(instance_find(object_index_of<Child>(), 0), b);
  EXPECT_EQ(instance_find(object_index_of<Child>(), 1), a);
  run_step();
  run_step();
  EXPECT_EQ(event_log(), (std::vector<std::string>{"child alarm0"}));
}

TEST_F(RuntimeTest, DestroyingADeactivatedInstanceByIdRunsItsDestroy) {
  const InstanceId a = instance_create<Logger>(0, 0);
  instance_deactivate_object(a);
  event_log().clear();
  eng::instance_destroy(a);
  EXPECT_EQ(event_log(), (std::vector<std::string>{"destroy obj_Logger#" + std::to_string(a)}));
  instance_activate_object(a);
  EXPECT_FALSE(instance_exists(a));
}

// Instances made, destroyed, put to sleep and woken a few at a time over many steps, the same
// instance sometimes put to sleep and woken again, or one destroyed and one made, within a step:
// every Step runs by object index, then creation or waking order, and queries agree.
TEST_F(RuntimeTest, TheStepOrderFollowsEveryChangeAcrossSteps) {
  RandomChanges changes(777);
  const ObjectIndex logger = object_index_of<Logger>(), child = object_index_of<LoggerChild>();
  for (int step = 0; step < 40; ++step) {
    for (int op = 0; op < 6; ++op) {
      const std::uint32_t what = changes.empty() || step < 3 ? 0 : changes.roll(5);
      RandomChanges::Known* k = changes.pick();
      if (what == 0) {
        changes.make(changes.roll(2) ? logger : child);
      } else if (what == 1) {
        changes.destroy(k);
      } else if (what == 2 && k->awake) {
        changes.sleep(k);
        changes.wake(k);
      } else if (what == 3 && k->awake) {
        changes.sleep(k);
      } else if (what == 4 && !k->awake) {
        changes.wake(k);
      }
    }
    const auto awake = changes.awake(RandomChanges::by_object);
    std::vector<std::string> want;
    for (const RandomChanges::Known* k : awake)
      want.push_back("step " + object_get_name(k->obj) + "#" + std::to_string(k->id));
    event_log().clear();
    run_step();
    ASSERT_EQ(event_log(), want) << "step " << step;
    int n = 0;
    for (const RandomChanges::Known* k : awake) n += k->obj == logger;
    ASSERT_EQ(instance_number(logger), static_cast<int>(awake.size())) << "step " << step;
    ASSERT_EQ(instance_find(child, 0) == noone, n == static_cast<int>(awake.size()));
  }
}

TEST_F(RuntimeTest, DeactivationByRegionAndAll) {
  const InstanceId in = instance_create<Plain>(10, 10);
  const InstanceId out = instance_create<Plain>(300, 300);
  instance_deactivate_region(0, 0, 100, 100, true, false);
  EXPECT_FALSE(instance_exists(in));
  EXPECT_TRUE(instance_exists(out));
  instance_activate_region(0, 0, 100, 100, true);
  EXPECT_TRUE(instance_exists(in));
  instance_deactivate_all(false);
  EXPECT_EQ(instance_number(all), 0);
  instance_activate_all();
  EXPECT_EQ(instance_number(all), 2);
}

TEST_F(RuntimeTest, ReadsAndWritesThroughIdsObjectsAndDeadIds) {
  const InstanceId a = instance_create<Plain>(0, 0);
  const InstanceId b = instance_create<PlainChild>(0, 0);
  const ObjectIndex plain = object_index_of<Plain>();
  EXPECT_EQ(get(a, &Plain::hp), 7);
  set(plain, &Plain::hp, 3.0);  // a write through an object reaches every instance
  EXPECT_EQ(get(a, &Plain::hp), 3);
  EXPECT_EQ(get(b, &Plain::hp), 3);
  as<Plain>(a)->hp = 11;
  EXPECT_EQ(get(plain, &Plain::hp), 11);  // a read takes the earliest created
  eng::instance_destroy(a);
  EXPECT_EQ(get(a, &Plain::hp, -1.0), -1);
  EXPECT_EQ(get(noone, &Plain::label), "");
  set(a, &Plain::hp, 99.0);  // does nothing
  EXPECT_EQ(get(plain, &Plain::hp), 3);
  EXPECT_EQ(as<Logger>(b), nullptr);  // wrong kind
  EXPECT_EQ(first<Plain>()->id, b);
  int n = 0;
  each<Plain>([&](Plain& p) { n += static_cast<int>(p.hp); });
  EXPECT_EQ(n, 3);
}

// A target read as one instance: an id names itself, an object its earliest active instance
// (a deactivated or destroyed one is passed over), and nothing names no instance.
TEST_F(RuntimeTest, ATargetNamesItsIdsInstanceOrItsObjectsEarliestActiveOne) {
  const InstanceId a = instance_create<Plain>(0, 0);
  const InstanceId b = instance_create<PlainChild>(0, 0);
  const ObjectIndex plain = object_index_of<Plain>();
  EXPECT_EQ(find_target(b), find_active(b));
  EXPECT_EQ(find_target(plain), find_active(a));
  EXPECT_EQ(find_target(object_index_of<PlainChild>()), find_active(b));
  instance_deactivate_object(a);
  EXPECT_EQ(find_target(plain), find_active(b));
  EXPECT_EQ(find_target(a), nullptr);
  instance_activate_object(a);
  eng::instance_destroy(a);
  EXPECT_EQ(find_target(plain), find_active(b));
  EXPECT_EQ(find_target(a), nullptr);
  eng::instance_destroy(b);
  EXPECT_EQ(find_target(plain), nullptr);
  EXPECT_EQ(find_target(noone), nullptr);
}

// A group of fields that objects of unrelated families share, placed before or after their
// instance part.
struct Armour {
  double plates = 4;
};
struct ArmouredFirst : Armour, Instance {};
struct ArmouredAfter : Instance, Armour {
  double padding = 0;
};

TEST_F(RuntimeTest, AFieldGroupOrParentIsFoundWhereTheClassTreePutsIt) {
  reg<ArmouredFirst>("obj_ArmouredFirst", 11);
  reg<ArmouredAfter>("obj_ArmouredAfter", 12);
  const InstanceId first_kind = instance_create<ArmouredFirst>(0, 0);
  const InstanceId after_kind = instance_create<ArmouredAfter>(0, 0);
  const InstanceId plain_child = instance_create<PlainChild>(0, 0);
  const InstanceId logger = instance_create<Logger>(0, 0);
  // Asked twice, the second answer comes from what the first found for the object.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(as<Armour>(first_kind), dynamic_cast<Armour*>(find_active(first_kind)));
    EXPECT_EQ(as<Armour>(after_kind), dynamic_cast<Armour*>(find_active(after_kind)));
    EXPECT_EQ(as<Armour>(logger), nullptr);
    EXPECT_EQ(as<Plain>(plain_child), dynamic_cast<Plain*>(find_active(plain_child)));
    EXPECT_EQ(as<Plain>(logger), nullptr);
  }
  EXPECT_EQ(as<Armour>(after_kind)->plates, 4);
  // Another class registered under an object index already asked about gets its own answer.
  objects().clear();
  reg<ArmouredAfter>("obj_ArmouredAfter", 11);
  const InstanceId moved = instance_create<ArmouredAfter>(0, 0);
  EXPECT_EQ(as<Armour>(moved), dynamic_cast<Armour*>(find_active(moved)));
  EXPECT_EQ(as<Armour>(first_kind), dynamic_cast<Armour*>(find_active(first_kind)));
}

TEST_F(RuntimeTest, ContextStackNestsThroughWithAndCreate) {
  const InstanceId outer = instance_create<Plain>(0, 0);
  const InstanceId inner = instance_create<Plain>(0, 0);
  EXPECT_EQ(self_instance(), nullptr);
  with(outer, [&](Instance&) {
    with(inner, [&](Instance&) {
      EXPECT_EQ(self_id(), inner);
      EXPECT_EQ(other_id(), outer);
      const InstanceId made = instance_create<Logger>(0, 0);
      EXPECT_NE(event_log().back().find("other=" + std::to_string(inner)), std::string::npos);
      EXPECT_EQ(self_id(), inner) << made;
    });
    EXPECT_EQ(self_id(), outer);
  });
  EXPECT_EQ(self_instance(), nullptr);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

struct LateParent : Instance {
  static void events(EventTable<LateParent>& t) { t.alarm(1, &LateParent::a1); }
  void a1() { log_event("late parent alarm1"); }
};
struct EarlyChild : LateParent {
  static void events(EventTable<EarlyChild>& t) { t.collision<LateParent>(&EarlyChild::touch); }
  void touch(LateParent&) {}
};

class RegistryOrderTest : public EngineTest {};

TEST_F(RegistryOrderTest, ChildrenMayBeRegisteredBeforeTheirParents) {
  reg<EarlyChild, LateParent>("obj_EarlyChild", 3);
  reg<LateParent>("obj_LateParent", 9);
  EXPECT_EQ(object_get_parent(3), 9);
  EXPECT_TRUE(object_is_ancestor(3, 9));
  ASSERT_NE(objects().collision_handler(3, 9), nullptr);  // target registered after the handler
  EXPECT_EQ(objects().collision_handler(9, 3), nullptr);
  start_room({});
  find_instance(instance_create<EarlyChild>(0, 0))->alarm[1] = 1;
  run_step();
  EXPECT_EQ(event_log(), std::vector<std::string>{"late parent alarm1"});
}

}  // namespace
}  // namespace eng::test
