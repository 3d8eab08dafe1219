#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "collision/collision_test_support.h"
#include "engine/timeline.h"

namespace eng::test {
namespace {

std::string name_of(const Instance& i) {
  return object_get_name(i.object_index) + "#" + std::to_string(i.id);
}

// obj_Projectile and its children obj_Shot and obj_MeleeCone; obj_Animal handles both the
// projectile and the cone; obj_Barrel handles projectiles; projectiles handle barrels.
struct Barrel;
struct Projectile : Instance {
  bool destroy_on_hit = false;
  int side = 0;
  static void events(EventTable<Projectile>& t);
  void hit_barrel(Barrel& other);
};
struct Shot : Projectile {};
struct MeleeCone : Projectile {};

struct Barrel : Instance {
  bool destroy_other = false;
  double step_aside = 0;  // moves itself this far right after a hit
  double push_other = 0;  // moves the projectile this far right after a hit
  double push_down = 0;   // moves the projectile this far down after a hit, then looks around
  InstanceId shove = noone;  // moved well away by this barrel's first hit
  static void events(EventTable<Barrel>& t) { t.collision<Projectile>(&Barrel::hit); }
  void hit(Projectile& p) {
    log_event("barrel " + name_of(p) + " other=" + std::to_string(other_id()) + " at " +
              std::to_string(static_cast<int>(x)));
    if (destroy_other) eng::instance_destroy(p.id);
    x += step_aside;
    p.x += push_other;
    if (push_down != 0) {
      p.y += push_down;
      place_free(x, y);  // a query: the broad phase takes in the push before the next contact
    }
    if (Instance* i = find_active(shove)) {
      i->x += 200;
      shove = noone;
    }
  }
};

void Projectile::events(EventTable<Projectile>& t) {
  t.collision<Barrel>(&Projectile::hit_barrel);
}
void Projectile::hit_barrel(Barrel& other) {
  log_event(name_of(*this) + " hits " + name_of(other));
  if (destroy_on_hit) instance_destroy();
}

struct Animal : Instance {
  AssetIndex ghost_sprite = -1;  // when set, raises a ghost with it where a projectile hits
  static void events(EventTable<Animal>& t) {
    t.collision<Projectile>(&Animal::by_projectile);
    t.collision<MeleeCone>(&Animal::by_cone);
  }
  void by_projectile(Projectile& p);
  void by_cone(MeleeCone& c) { log_event("animal cone " + name_of(c)); }
};

// Handles projectiles, passing by those of its own side.
struct Ghost : Instance {
  int side = 0;
  static void events(EventTable<Ghost>& t) {
    t.collision<Projectile>(&Ghost::by_projectile, &Ghost::own_side);
  }
  static bool own_side(const Ghost& self, const Projectile& p) { return self.side == p.side; }
  void by_projectile(Projectile& p) { log_event("ghost " + name_of(p)); }
};

// Handles projectiles unless their side is its own, and barrels unless its mood is the barrel's
// step aside: two tests by keys, one a partner object.
struct Wisp : Instance {
  double side = 0;
  double mood = 0;
  static void events(EventTable<Wisp>& t) {
    t.collision_unless_same<Projectile>(
        &Wisp::by_projectile, [](const Wisp& w) { return w.side; },
        [](const Projectile& p) { return static_cast<double>(p.side); });
    t.collision_unless_same<Barrel>(
        &Wisp::by_barrel, [](const Wisp& w) { return w.mood; },
        [](const Barrel& b) { return b.step_aside; });
  }
  void by_projectile(Projectile& p) { log_event(name_of(*this) + " meets " + name_of(p)); }
  void by_barrel(Barrel& b) { log_event(name_of(*this) + " meets " + name_of(b)); }
};

void Animal::by_projectile(Projectile& p) {
  log_event("animal projectile " + name_of(p));
  if (ghost_sprite >= 0)
    find_instance(instance_create(p.x, p.y, object_index_of<Ghost>()))->sprite_index =
        ghost_sprite;
}

// Lives one step, as a blast or a sword's swing does: its Alarm 0 of 1 ends it.
struct Splash : Instance {
  static void events(EventTable<Splash>& t) {
    t.alarm(0, &Splash::expire);
    t.collision<Barrel>(&Splash::meet);
  }
  void create() override { alarm[0] = 1; }
  void expire() { instance_destroy(); }
  void meet(Barrel&) { log_event("splash"); }
};

// Makes one Splash where it stands, in the stage it is told: its Begin Step, a timeline moment,
// its Step or its collision with a barrel.
struct SplashMaker : Instance {
  static inline std::string stage;
  static void events(EventTable<SplashMaker>& t) { t.collision<Barrel>(&SplashMaker::touch); }
  void begin_step() override { make("begin step"); }
  void step() override { make("step"); }
  void touch(Barrel&) { make("collision"); }
  void make(const std::string& now) {
    if (now != stage) return;
    stage.clear();
    find_instance(instance_create(x, y, object_index_of<Splash>()))->sprite_index = sprite_index;
  }
};

// In its first collision with a barrel, makes a shot where it stands.
struct Gun : Instance {
  bool fired = false;
  static void events(EventTable<Gun>& t) { t.collision<Barrel>(&Gun::touch); }
  void touch(Barrel&) {
    if (fired) return;
    fired = true;
    find_instance(instance_create(x, y, object_index_of<Shot>()))->sprite_index = sprite_index;
  }
};

// A blast of one side, as a horde's own shot leaves: it meets the wisps of other sides, and every
// barrel.
struct Blast : Instance {
  double side = 0;
  static void events(EventTable<Blast>& t) {
    t.collision_unless_same<Wisp>(
        &Blast::by_wisp, [](const Blast& b) { return b.side; },
        [](const Wisp& w) { return w.side; });
    t.collision<Barrel>(&Blast::by_barrel);
  }
  void by_wisp(Wisp& w) { log_event(name_of(*this) + " meets " + name_of(w)); }
  void by_barrel(Barrel& b) { log_event(name_of(*this) + " meets " + name_of(b)); }
};

// In its first collision with a barrel, sets off a blast of its side where it stands.
struct Fuse : Instance {
  double side = 0;
  bool lit = false;
  static void events(EventTable<Fuse>& t) { t.collision<Barrel>(&Fuse::touch); }
  void touch(Barrel&) {
    if (lit) return;
    lit = true;
    auto& blast =
        static_cast<Blast&>(*find_instance(instance_create(x, y, object_index_of<Blast>())));
    blast.side = side;
    blast.sprite_index = sprite_index;
  }
};

// A spark meets the sparks of other sides and every barrel; an inert one meets no spark at all,
// told from itself alone.
struct Spark : Instance {
  bool inert = false;
  int side = 0;
  static void events(EventTable<Spark>& t) {
    t.collision<Spark>(
        &Spark::by_spark, [](const Spark& s, const Spark& o) { return s.inert || s.side == o.side; },
        [](const Spark& s) { return s.inert; });
    t.collision<Barrel>(&Spark::by_barrel);
  }
  void by_spark(Spark& o) { log_event(name_of(*this) + " meets " + name_of(o)); }
  void by_barrel(Barrel& b) { log_event(name_of(*this) + " meets " + name_of(b)); }
};

class CollisionEventTest : public CollisionTest {
 protected:
  void SetUp() override {
    CollisionTest::SetUp();
    reg<Projectile>("obj_Projectile", 3);
    reg<Shot, Projectile>("obj_Shot", 4);
    reg<MeleeCone, Projectile>("obj_MeleeCone", 2);
    reg<Barrel>("obj_Barrel", 5);
    reg<Animal>("obj_Animal", 6);
    reg<Ghost>("obj_Ghost", 7);
    reg<Splash>("obj_Splash", 8);
    reg<SplashMaker>("obj_SplashMaker", 9);
    reg<Gun>("obj_Gun", 10);
    reg<Wisp>("obj_Wisp", 11);
    reg<Blast>("obj_Blast", 12);
    reg<Fuse>("obj_Fuse", 13);
    reg<Spark>("obj_Spark", 14);
    cell = sprite("spr_Cell", 32, 32);
    start_room({});
  }
  template <class T>
  T& spawn(double x, double y) {
    return static_cast<T&>(make(object_index_of<T>(), x, y, cell));
  }
  AssetIndex cell = -1;
};

// The handler for the other instance's own object wins over its ancestor's.
TEST_F(CollisionEventTest, NearestAncestorHandlerRuns) {
  spawn<Animal>(0, 0);
  MeleeCone& cone = spawn<MeleeCone>(8, 8);
  Shot& shot = spawn<Shot>(16, 16);
  run_step();
  EXPECT_EQ(event_log(), (std::vector<std::string>{"animal cone " + name_of(cone),
                                                   "animal projectile " + name_of(shot)}));
}

// Both sides run their own handler in their own object's turn (ascending index); partners come
// by object index, then creation order; and it repeats every step of contact.
TEST_F(CollisionEventTest, BothSidesEveryStepInEventOrder) {
  Barrel& barrel = spawn<Barrel>(0, 0);
  Shot& shot = spawn<Shot>(4, 0);
  Projectile& first = spawn<Projectile>(8, 0);
  Projectile& second = spawn<Projectile>(12, 0);
  const std::vector<std::string> one_step = {
      name_of(first) + " hits " + name_of(barrel),
      name_of(second) + " hits " + name_of(barrel),
      name_of(shot) + " hits " + name_of(barrel),
      "barrel " + name_of(first) + " other=" + std::to_string(first.id) + " at 0",
      "barrel " + name_of(second) + " other=" + std::to_string(second.id) + " at 0",
      "barrel " + name_of(shot) + " other=" + std::to_string(shot.id) + " at 0",
  };
  run_step();
  EXPECT_EQ(event_log(), one_step);
  event_log().clear();
  run_step();
  EXPECT_EQ(event_log(), one_step);
  event_log().clear();
  shot.x = 32;  // the next cell: no contact
  first.instance_destroy();
  second.visible = false;  // invisible instances still collide
  run_step();
  EXPECT_EQ(event_log(), (std::vector<std::string>{name_of(second) + " hits " + name_of(barrel),
                                                   "barrel " + name_of(second) + " other=" +
                                                       std::to_string(second.id) + " at 0"}));
}

// Once one side destroys the other, the second handler does not run for it.
TEST_F(CollisionEventTest, DestroyedPartnerIsSkipped) {
  Barrel& barrel = spawn<Barrel>(0, 0);
  Projectile& p = spawn<Projectile>(0, 0);
  p.destroy_on_hit = true;
  const std::string hit = name_of(p) + " hits " + name_of(barrel);
  run_step();  // p is freed after the step
  EXPECT_EQ(event_log(), (std::vector<std::string>{hit}));

  event_log().clear();
  Shot& s1 = spawn<Shot>(0, 0);
  Shot& s2 = spawn<Shot>(0, 0);
  barrel.destroy_other = true;
  instance_deactivate_object(s2.id);  // deactivated instances collide with nothing
  const InstanceId s1_id = s1.id;
  const std::vector<std::string> expected = {
      name_of(s1) + " hits " + name_of(barrel),
      "barrel " + name_of(s1) + " other=" + std::to_string(s1_id) + " at 0"};
  run_step();
  EXPECT_EQ(event_log(), expected);
  EXPECT_FALSE(instance_exists(s1_id));
}

// When either instance is solid, both go back to where they were before the step's motion, and
// then the handler runs.
TEST_F(CollisionEventTest, SolidResponseMovesBothBack) {
  Barrel& barrel = spawn<Barrel>(40, 0);
  barrel.solid = true;
  barrel.hspeed = -2;
  Shot& shot = spawn<Shot>(0, 0);
  shot.hspeed = 4;
  for (int i = 0; i < 6; ++i) run_step();
  // Contact first comes when the shot reaches 8 (box 8..39) and the barrel 38: both go back.
  EXPECT_EQ(shot.x, 4);
  EXPECT_EQ(barrel.x, 30 + 8);
  ASSERT_FALSE(event_log().empty());
  EXPECT_EQ(event_log().back(),
            "barrel " + name_of(shot) + " other=" + std::to_string(shot.id) + " at 38");
  // Their boxes went back with them: the shot's starts at 4 again, not 8, so a query reaching
  // only 4..7 finds it.
  EXPECT_TRUE(barrel.place_meeting(-27, 0, object_index_of<Shot>()));
  EXPECT_FALSE(barrel.place_meeting(-28, 0, object_index_of<Shot>()));
}

// The same when the contacts are found from the shot's side (more barrels than shots): the pair
// the shot's turn moved apart still runs the barrel's handler.
TEST_F(CollisionEventTest, SolidResponseFromThePartnersSide) {
  Barrel& barrel = spawn<Barrel>(40, 0);
  barrel.solid = true;
  barrel.hspeed = -2;
  spawn<Barrel>(1000, 0);
  Shot& shot = spawn<Shot>(0, 0);
  shot.hspeed = 4;
  for (int i = 0; i < 6; ++i) run_step();
  EXPECT_EQ(shot.x, 4);
  EXPECT_EQ(barrel.x, 30 + 8);
  // The barrel's box went back to 38..69 with it: a query reaching only 68..69 finds it.
  EXPECT_TRUE(shot.place_meeting(68, 0, object_index_of<Barrel>()));
  EXPECT_FALSE(shot.place_meeting(70, 0, object_index_of<Barrel>()));
  ASSERT_FALSE(event_log().empty());
  EXPECT_EQ(event_log().back(),
            "barrel " + name_of(shot) + " other=" + std::to_string(shot.id) + " at 38");
}

// A handler that parts a pair still to come (by moving either side) skips it; one that moves an
// instance without parting it does not. Both ways of finding the contacts: from the receivers
// (one barrel, two shots) and from the partners (two barrels, one shot).
TEST_F(CollisionEventTest, PartnerMovedApartEarlierInTheStageIsSkipped) {
  struct Case {
    const char* what;
    int barrels, shots;
    double step_aside, push_other;
    bool solid;
    int barrel_lines;
    double push_down = 0;
  };
  const Case cases[] = {
      {"the barrel steps away from the second shot", 1, 2, 100, 0, false, 1},
      {"the barrel moves but still touches both", 1, 2, 3, 0, false, 2},
      {"the first barrel pushes the shot off the second", 2, 1, 0, 100, false, 1},
      {"the shot is pushed but still touches both", 2, 1, 0, 3, false, 2},
      // Its box stays within the cells it was listed in.
      {"the first barrel pushes the shot off the second within its cell", 2, 1, 0, 0, false, 1, 32},
      // The shots' turn put every pair back where it stood, still touching: found again, each
      // pair still runs once.
      {"solid, standing still, from the receivers", 1, 2, 0, 0, true, 2},
      {"solid, standing still, from the partners", 2, 1, 0, 0, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_runtime();
    start_room({});
    for (int i = 0; i < c.barrels; ++i) {
      Barrel& b = spawn<Barrel>(i * 10, 0);
      b.step_aside = c.step_aside;
      b.push_other = c.push_other;
      b.push_down = c.push_down;
      b.solid = c.solid;
    }
    for (int i = 0; i < c.shots; ++i) spawn<Shot>(5 + i * 10, 0);
    event_log().clear();
    run_step();
    int barrel_lines = 0;
    for (const std::string& line : event_log()) barrel_lines += line.rfind("barrel ", 0) == 0;
    EXPECT_EQ(barrel_lines, c.barrel_lines);
  }
}

// Only the receiver handles the contact: the solid response still moves the partner back.
TEST_F(CollisionEventTest, SolidResponseMovesAPartnerWithoutAHandler) {
  Animal& animal = spawn<Animal>(40, 0);
  animal.solid = true;
  animal.hspeed = -2;
  Shot& shot = spawn<Shot>(0, 0);
  shot.hspeed = 4;
  for (int i = 0; i < 6; ++i) run_step();
  EXPECT_EQ(shot.x, 4);
  EXPECT_EQ(animal.x, 38);
  ASSERT_FALSE(event_log().empty());
  EXPECT_EQ(event_log().back(), "animal projectile " + name_of(shot));
}

// A handler that moves a later partner out of reach takes that partner's contact away.
TEST_F(CollisionEventTest, APartnerMovedApartEarlierInTheStageIsSkipped) {
  Barrel& barrel = spawn<Barrel>(0, 0);
  Projectile& near = spawn<Projectile>(0, 0);
  Projectile& shoved = spawn<Projectile>(4, 0);
  barrel.shove = shoved.id;
  run_step();
  EXPECT_EQ(shoved.x, 204);
  EXPECT_EQ(event_log(),
            (std::vector<std::string>{
                name_of(near) + " hits " + name_of(barrel),
                name_of(shoved) + " hits " + name_of(barrel),
                "barrel " + name_of(near) + " other=" + std::to_string(near.id) + " at 0"}));
}

// A collision stage with thousands of receivers but one partner asks from the partner's side;
// the result is the same.
TEST_F(CollisionEventTest, FewPartnersManyReceivers) {
  for (int i = 0; i < 50; ++i) spawn<Barrel>(i * 40, 0);
  Shot& shot = spawn<Shot>(200, 0);
  run_step();
  const std::string barrel_line_prefix = "barrel " + name_of(shot);
  int barrel_lines = 0;
  for (const std::string& line : event_log())
    barrel_lines += line.rfind(barrel_line_prefix, 0) == 0;
  EXPECT_EQ(barrel_lines, 1);  // the barrel on 200
}

// A contact goes by both masks' shapes: a shot in the corner of a round barrel's box does not
// touch it, found from either side (one barrel and two shots; two barrels and one shot).
TEST_F(CollisionEventTest, ContactsGoByTheShapes) {
  const AssetIndex disc = sprite("spr_Disc", 128, 128, 0, 0, "ellipse");
  for (bool from_partners : {false, true}) {
    SCOPED_TRACE(from_partners);
    Barrel& barrel = spawn<Barrel>(0, 0);
    barrel.sprite_index = disc;
    spawn<Shot>(-24, -24);  // only the box's corner
    Shot& rim = spawn<Shot>(-24, 48);
    if (from_partners) {
      spawn<Barrel>(1000, 0);
      spawn<Barrel>(2000, 0);
    }
    event_log().clear();
    run_step();
    EXPECT_EQ(event_log(), (std::vector<std::string>{
                               name_of(rim) + " hits " + name_of(barrel),
                               "barrel " + name_of(rim) + " other=" + std::to_string(rim.id) +
                                   " at 0"}));
    instance_destroy(all);
    run_step();
  }
}

// Contacts found from the partners' side (fewer barrels than shots) still run in the receivers'
// creation order, then the partners': receivers close together in creation order, and far
// apart (thousands of instances made in between).
TEST_F(CollisionEventTest, ContactsFoundFromThePartnersSideRunInEventOrder) {
  for (int gap : {0, 5000}) {
    SCOPED_TRACE(gap);
    Barrel& left = spawn<Barrel>(0, 0);
    Barrel& right = spawn<Barrel>(100, 0);
    Projectile& first = spawn<Projectile>(100, 0);
    for (int i = 0; i < gap; ++i) spawn<Projectile>(5000, 5000).instance_destroy();
    Projectile& second = spawn<Projectile>(0, 0);
    Projectile& third = spawn<Projectile>(104, 0);
    spawn<Projectile>(5000, 0);
    event_log().clear();
    run_step();
    std::vector<std::string> hits;
    for (const std::string& line : event_log())
      if (line.find(" hits ") != std::string::npos) hits.push_back(line);
    EXPECT_EQ(hits, (std::vector<std::string>{name_of(first) + " hits " + name_of(right),
                                              name_of(second) + " hits " + name_of(left),
                                              name_of(third) + " hits " + name_of(right)}));
    instance_destroy(all);
    run_step();
  }
}

// The pairs a handler's own test passes by run nothing, found from either side (one ghost and
// three shots; five ghosts and three shots), and a solid one is not moved back for it.
TEST_F(CollisionEventTest, PairsTheHandlerPassesByAreLeftOut) {
  for (bool from_partners : {false, true}) {
    SCOPED_TRACE(from_partners);
    Ghost& ghost = spawn<Ghost>(0, 0);
    ghost.side = 1;
    if (from_partners)
      for (int i = 0; i < 4; ++i) spawn<Ghost>(1000 + i * 100, 0).side = 1;
    spawn<Shot>(4, 0).side = 1;
    Shot& foe = spawn<Shot>(8, 0);
    foe.side = 2;
    Shot& heavy = spawn<Shot>(12, 0);
    heavy.side = 1;
    heavy.solid = true;
    heavy.hspeed = 2;
    event_log().clear();
    run_step();
    EXPECT_EQ(event_log(), (std::vector<std::string>{"ghost " + name_of(foe)}));
    EXPECT_EQ(heavy.x, 14);
    instance_destroy(all);
    run_step();
  }
}

// A solid receiver flies through its own side's shots, which its handler passes by, and meets
// another side's, moved back with it; found from either side (one ghost and two shots; five
// ghosts and two shots).
TEST_F(CollisionEventTest, ASolidReceiverPassesItsOwnSideAndMeetsTheOther) {
  for (bool from_partners : {false, true}) {
    SCOPED_TRACE(from_partners);
    for (bool foe_there : {false, true}) {
      SCOPED_TRACE(foe_there);
      Ghost& ghost = spawn<Ghost>(0, 0);
      ghost.side = 1;
      ghost.solid = true;
      ghost.hspeed = 2;
      if (from_partners)
        for (int i = 0; i < 4; ++i) spawn<Ghost>(1000 + i * 100, 0).side = 1;
      spawn<Shot>(4, 0).side = 1;
      Shot& foe = spawn<Shot>(foe_there ? 8 : 500, 0);
      foe.side = 2;
      event_log().clear();
      run_step();
      EXPECT_EQ(event_log(), foe_there ? std::vector<std::string>{"ghost " + name_of(foe)}
                                       : std::vector<std::string>{});
      EXPECT_EQ(ghost.x, foe_there ? 0 : 2);
      instance_destroy(all);
      run_step();
    }
  }
}

// A receiver made during the stage by an earlier object's handler meets what it overlaps in a
// later round of the same stage, once, found from either side (the new ghost alone and one shot;
// five ghosts and one shot).
TEST_F(CollisionEventTest, AReceiverMadeDuringTheStageMeetsItsPartnersInALaterRound) {
  for (bool from_partners : {false, true}) {
    SCOPED_TRACE(from_partners);
    spawn<Animal>(0, 0).ghost_sprite = cell;
    if (from_partners)
      for (int i = 0; i < 4; ++i) spawn<Ghost>(1000 + i * 100, 0);
    Shot& shot = spawn<Shot>(4, 0);
    shot.side = 2;
    event_log().clear();
    run_step();
    EXPECT_EQ(event_log(), (std::vector<std::string>{"animal projectile " + name_of(shot),
                                                     "ghost " + name_of(shot)}));
    event_log().clear();
    run_step();  // the first ghost in its turn, the second in the later round
    EXPECT_EQ(event_log(),
              (std::vector<std::string>{"animal projectile " + name_of(shot),
                                        "ghost " + name_of(shot), "ghost " + name_of(shot)}));
    instance_destroy(all);
    run_step();
  }
}

// A partner made during the stage meets, in the later round, the receivers whose turn is over:
// the barrel, whose turn came before the gun's, and the new shot itself, each once.
TEST_F(CollisionEventTest, APartnerMadeDuringTheStageMeetsTheReceiversWhoseTurnIsOver) {
  Barrel& barrel = spawn<Barrel>(0, 0);
  spawn<Gun>(0, 0);
  event_log().clear();
  run_step();
  std::vector<Shot*> shots;
  with(object_index_of<Shot>(), [&](Instance& i) { shots.push_back(static_cast<Shot*>(&i)); });
  ASSERT_EQ(shots.size(), 1u);
  const Shot& shot = *shots[0];
  EXPECT_EQ(event_log(), (std::vector<std::string>{name_of(shot) + " hits " + name_of(barrel),
                                                   "barrel " + name_of(shot) + " other=" +
                                                       std::to_string(shot.id) + " at 0"}));
}

// A one-step effect meets what it overlaps in exactly one collision stage, whether its step
// made it before the alarms, in the Step or in the collisions: it is not ended by an alarm stage
// before it has met anything.
TEST_F(CollisionEventTest, AOneStepEffectMeetsWhatItOverlapsOnceWhereverItWasMade) {
  const AssetIndex tl = timeline_add("tml_Splash");
  timeline_moment_add(tl, 0, [] {
    if (SplashMaker* maker = first<SplashMaker>()) {
      SplashMaker::stage = "timeline";
      maker->make("timeline");
    }
  });
  for (const char* stage : {"begin step", "timeline", "step", "collision"}) {
    SCOPED_TRACE(stage);
    spawn<Barrel>(0, 0);
    SplashMaker& maker = spawn<SplashMaker>(0, 0);
    if (std::string(stage) == "timeline") {
      maker.timeline_index = tl;
      maker.timeline_running = true;
    } else {
      SplashMaker::stage = stage;
    }
    event_log().clear();
    for (int i = 0; i < 4; ++i) run_step();
    EXPECT_EQ(std::count(event_log().begin(), event_log().end(), "splash"), 1);
    EXPECT_EQ(instance_number(object_index_of<Splash>()), 0);
    instance_destroy(all);
    run_step();
  }
}

// Receivers with few partners among many other instances find them in cells of their own: the
// partners of every object the handler names (children too), followed as they are made, move
// and go.
TEST_F(CollisionEventTest, FewPartnersAmongManyOthers) {
  for (int i = 0; i < 100; ++i) spawn<Animal>(i % 10 * 8, i / 10 * 8);
  Barrel& barrel = spawn<Barrel>(0, 0);
  Barrel& other_barrel = spawn<Barrel>(3000, 0);
  Shot& shot = spawn<Shot>(10, 0);
  MeleeCone& cone = spawn<MeleeCone>(3000, 10);
  Projectile& far = spawn<Projectile>(600, 600);
  auto barrel_lines = [&] {
    std::vector<std::string> lines;
    for (const std::string& line : event_log())
      if (line.rfind("barrel ", 0) == 0) lines.push_back(line);
    return lines;
  };
  auto hit = [&](const Instance& b, const Instance& p) {
    return "barrel " + name_of(p) + " other=" + std::to_string(p.id) + " at " +
           std::to_string(static_cast<int>(b.x));
  };
  run_step();
  EXPECT_EQ(barrel_lines(),
            (std::vector<std::string>{hit(barrel, shot), hit(other_barrel, cone)}));
  // The far one comes to the first barrel, the shot leaves it, and a new one is made on it.
  far.x = 4;
  far.y = 4;
  shot.x = 2000;
  Projectile& made = spawn<Projectile>(20, 20);
  cone.instance_destroy();
  event_log().clear();
  run_step();
  EXPECT_EQ(barrel_lines(), (std::vector<std::string>{hit(barrel, far), hit(barrel, made)}));
}

// A test by keys leaves out the pairs whose keys are equal, and only those, each step as the
// keys then stand: a crowd of wisps round a shot and a barrel (found from the partners' side,
// each wisp's key read once for all of a partner object's contacts) and a wisp alone (from its
// own side). The keys change between steps, the second test's key is another member than the
// first's, and every wisp's keys meet every kind of pair in the table.
TEST_F(CollisionEventTest, ATestByKeysLeavesOutThePairsWithEqualKeysAsTheyStandThatStep) {
  struct Case {
    const char* what;
    std::vector<double> sides, moods;  // the wisps' keys, one wisp each
    int shot_side;
    double barrel_step = 0;  // the barrel's key
  };
  // Crowds large enough to have their keys read whole: all of one side, and all but one.
  const std::vector<double> horde(20000, 5), horde_moods(20000, 7);
  std::vector<double> horde_but_one = horde;
  horde_but_one[12345] = 6;
  const Case cases[] = {
      {"a horde all of the shot's side", horde, horde_moods, 5},
      {"a horde all but one of the shot's side", horde_but_one, horde_moods, 5},
      {"a horde of the shot's side beside a barrel whose key is that side", horde, horde_moods, 5,
       5},
      {"a crowd, mixed sides and moods", {1, 2, 1, 3, 2, 1}, {0, 0, 4, 4, 0, 1}, 1},
      {"the same crowd, the shot of the other side", {1, 2, 1, 3, 2, 1}, {0, 0, 4, 4, 0, 1}, 2},
      {"a crowd all of the shot's side and the barrel's mood", {5, 5, 5, 5}, {7, 7, 7, 7}, 5},
      {"a wisp alone of another side", {1}, {0}, 2},
      {"a wisp alone of the shot's side", {2}, {3}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Wisp*> wisps;
    for (std::size_t i = 0; i < c.sides.size(); ++i) wisps.push_back(&spawn<Wisp>(0, 0));
    Shot& shot = spawn<Shot>(4, 0);
    Barrel& barrel = spawn<Barrel>(8, 0);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      // The first step with the keys swapped round, the second with those of the table: a key
      // kept from the step before would show.
      const bool table = round == 1;
      for (std::size_t i = 0; i < wisps.size(); ++i) {
        wisps[i]->side = table ? c.sides[i] : c.sides[wisps.size() - 1 - i];
        wisps[i]->mood = table ? c.moods[i] : c.moods[wisps.size() - 1 - i];
        wisps[i]->x = 0;
      }
      shot.side = table ? c.shot_side : c.shot_side + 1;
      shot.x = 4;
      barrel.x = 8;
      barrel.step_aside = c.barrel_step;
      std::vector<std::string> expected;
      for (std::size_t i = 0; i < wisps.size(); ++i) {
        if (!real_eq(wisps[i]->side, shot.side))
          expected.push_back(name_of(*wisps[i]) + " meets " + name_of(shot));
        if (!real_eq(wisps[i]->mood, barrel.step_aside))
          expected.push_back(name_of(*wisps[i]) + " meets " + name_of(barrel));
      }
      event_log().clear();
      run_step();
      std::vector<std::string> met;
      for (const std::string& line : event_log())
        if (line.rfind("obj_Wisp", 0) == 0) met.push_back(line);
      EXPECT_EQ(met, expected);
    }
    instance_destroy(all);
    run_step();
  }
}

// The other way round: a few blasts among a crowd of wisps, each blast asking for its partners.
// One made before the step and one set off in it (found in the stage's next round) meet the same.
TEST_F(CollisionEventTest, AReceiverOfOneKeyPassesByACrowdOfPartnersAllOfThatKey) {
  struct Case {
    const char* what;
    std::vector<double> sides;  // the wisps', one wisp each
    double blast_side;
  };
  const std::vector<double> horde(20000, 5);
  std::vector<double> horde_but_one = horde;
  horde_but_one[12345] = 6;
  const Case cases[] = {
      {"a horde all of the blast's side", horde, 5},
      {"a horde all of another side", horde, 4},
      {"a horde all but one of the blast's side", horde_but_one, 5},
      {"a crowd of mixed sides", {1, 2, 1, 3}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Wisp*> wisps;
    for (std::size_t i = 0; i < c.sides.size(); ++i) wisps.push_back(&spawn<Wisp>(0, 0));
    Barrel& barrel = spawn<Barrel>(8, 0);
    Fuse& fuse = spawn<Fuse>(8, 0);
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      // The first step with the sides swapped round, the second with those of the table: a
      // crowd's key kept from the step before would show.
      const bool table = round == 1;
      for (std::size_t i = 0; i < wisps.size(); ++i)
        wisps[i]->side = table ? c.sides[i] : c.sides[wisps.size() - 1 - i];
      const double side = table ? c.blast_side : c.blast_side + 1;
      Blast& blast = spawn<Blast>(4, 0);
      blast.side = side;
      fuse.side = side;
      fuse.lit = false;
      event_log().clear();
      run_step();
      std::vector<std::string> met;
      for (const std::string& line : event_log())
        if (line.rfind("obj_Blast", 0) == 0) met.push_back(line);
      // The blast made before the step, then the one the fuse set off: the barrel first (the
      // lower object), then the wisps of other sides in the order they were made.
      std::vector<std::string> expected;
      for (const Blast* b : {&blast, as<Blast>(instance_find(object_index_of<Blast>(), 1))}) {
        ASSERT_NE(b, nullptr);
        expected.push_back(name_of(*b) + " meets " + name_of(barrel));
        for (const Wisp* w : wisps)
          if (!real_eq(w->side, side)) expected.push_back(name_of(*b) + " meets " + name_of(*w));
      }
      EXPECT_EQ(met, expected);
      instance_destroy(object_index_of<Blast>());
    }
    instance_destroy(all);
    run_step();
  }
}

// Sparks that cannot meet one another look only for the barrel; the others still meet the sparks
// of other sides, inert ones among them.
TEST_F(CollisionEventTest, AReceiverThatPassesEveryPartnerOfAnObjectLooksOnlyForTheOthers) {
  struct Case {
    const char* what;
    std::vector<int> sides;
    std::vector<bool> inert;
  };
  const Case cases[] = {
      {"every spark inert", {1, 2, 1, 3}, {true, true, true, true}},
      {"none inert", {1, 2, 1, 3}, {false, false, false, false}},
      {"some inert", {1, 2, 1, 3, 2}, {true, false, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Barrel& barrel = spawn<Barrel>(8, 0);
    std::vector<Spark*> sparks;
    for (std::size_t i = 0; i < c.sides.size(); ++i) {
      sparks.push_back(&spawn<Spark>(0, 0));
      sparks.back()->side = c.sides[i];
      sparks.back()->inert = c.inert[i];
    }
    std::vector<std::string> expected;
    for (const Spark* s : sparks) {
      expected.push_back(name_of(*s) + " meets " + name_of(barrel));
      for (const Spark* o : sparks)
        if (o != s && !s->inert && s->side != o->side)
          expected.push_back(name_of(*s) + " meets " + name_of(*o));
    }
    event_log().clear();
    run_step();
    std::vector<std::string> met;
    for (const std::string& line : event_log())
      if (line.rfind("obj_Spark", 0) == 0) met.push_back(line);
    EXPECT_EQ(met, expected);
    instance_destroy(all);
    run_step();
  }
}

}  // namespace
}  // namespace eng::test
