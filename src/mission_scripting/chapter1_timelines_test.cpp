// Chapter 1's timelines played by a cutscene objective in a small room: each cutscene fades,
// arranges its scene in the dark with the GUI hidden and gives it back at its end; the depot's
// onslaught, the Riverwatch assault and Roanoke's battle send what they send at their steps.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dialogue/cutscene_fade.h"
#include "dialogue/dialog_controller.h"
#include "enemies/battalion.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/timeline.h"
#include "game/music.h"
#include "game/pause.h"
#include "game/sound.h"
#include "hud_panels/top_panel.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "player/explosion.h"
#include "player/player_test_support.h"
#include "session/day_cycle.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

// One spoken line as it waits in the dialogue controller. Its three parts come from three parallel
// queues, and the defaulted equality lets a test compare the whole waiting list, order included,
// in one expectation.
struct Line {
  std::string text;
  eng::Value speaker;
  eng::AssetIndex clip;
  bool operator==(const Line&) const = default;
};

// Plays one timeline at a time through an objective unit and looks at the room between moments.
// The usual order is start(), then holder(), then run_past() with rising moments, since a timeline
// is only ever stepped forward here.
class Chapter1TimelineTest : public GameTest {
 protected:
  /// The commander's room with `rest`; the dialogue controller holds every line in its queue.
  void start(std::vector<eng::PlacedInstance> rest = {}) {
    start_commander(200, 1800, std::move(rest));
    // An alarm of -1 is off, so nothing is taken from the queue for playing. Lines pile up from
    // the start of the test, which is why the tests compare against everything heard so far and
    // not only the newest line.
    eng::first<obj_DialogController>()->alarm[0] = -1;
  }

  /// A cutscene objective that runs `timeline`, as a stage makes it.
  obj_ObjectiveUnit& holder(const char* timeline, double type = kObjCutscene) {
    auto* o = eng::as<obj_ObjectiveUnit>(eng::instance_create<obj_ObjectiveUnit>(0, 0));
    o->type = type;
    o->timeline_index = eng::asset_get_index(timeline);
    holder_ = o->id;
    return *o;
  }
  double position() const {
    // The -1 stands in when the holder no longer exists. That is at or below any moment from 0 up,
    // so run_past() would then go on stepping until its limit.
    return eng::get(holder_, &obj_ObjectiveUnit::timeline_position, -1.0);
  }
  /// Steps until the moment at `moment` has run (the holder's position is past it).
  void run_past(double moment, int limit = 4000) {
    // The test comes before the step, so a moment already passed costs no steps. With run_past(30)
    // the loop goes on while the position is 30 and stops once it is greater, when moment 30 has
    // run. The limit counts steps per call, not moments from the start.
    for (int i = 0; i < limit && position() <= moment; ++i) step();
  }

  static std::vector<Line> queued() {
    const obj_DialogController& d = *eng::first<obj_DialogController>();
    std::vector<Line> out;
    // Reading a queue means emptying it, so the work is done on copies and the controller's own
    // lines stay put. A test can therefore call this as often as it likes.
    const eng::DsId t = eng::ds_queue_create(), s = eng::ds_queue_create(),
                    c = eng::ds_queue_create();
    eng::ds_queue_copy(t, d.queue);
    eng::ds_queue_copy(s, d.charQueue);
    eng::ds_queue_copy(c, d.audioQueue);
    // Only the text queue ends the loop: the three queues are taken to be equally long, with entry
    // n of each belonging to the same line.
    while (!eng::ds_queue_empty(t))
      out.push_back({eng::ds_queue_dequeue(t).str(), eng::ds_queue_dequeue(s),
                     static_cast<eng::AssetIndex>(eng::ds_queue_dequeue(c).real())});
    // These queues are held by id and not by a C++ owner, so each copy must be released by hand.
    for (eng::DsId q : {t, s, c}) eng::ds_queue_destroy(q);
    return out;
  }
  static Line unmarked(const char* text, const char* clip) {
    // A line without a voice clip carries noone in the clip queue, so a null name is never looked
    // up as a sound.
    return {text, eng::Value(eng::noone), clip ? sound_asset(clip) : eng::noone};
  }

  template <class T>
  static int count() {
    return eng::instance_number(eng::object_index_of<T>());
  }
  static int count(const char* object) {
    return eng::instance_number(eng::objects().find(object));
  }
  static bool portal_at(double x, double y) {
    bool found = false;
    eng::with(eng::objects().find("obj_MobSpawner"),
              [&](eng::Instance& p) { found |= p.x == x && p.y == y; });
    return found;
  }
  static std::vector<obj_Battalion*> battalions() { return all_of<obj_Battalion>(); }
  /// The battalions the moment at `moment` raised (the portals' own may come on top).
  std::vector<obj_Battalion*> made_at(double moment) {
    // The snapshot is taken just before the moment and compared with the list just after it. For
    // moment 270 the timeline first runs past 269. For moment 0 the first call asks for -1, which
    // a timeline standing at 0 has already passed, so the snapshot still precedes the opening
    // moment.
    run_past(moment - 1);
    const auto before = battalions();
    run_past(moment);
    std::vector<obj_Battalion*> made;
    for (obj_Battalion* b : battalions())
      if (std::find(before.begin(), before.end(), b) == before.end()) made.push_back(b);
    return made;
  }
  /// One of `made` whose `members` units stand at (x, y): a battalion gathers on its units.
  static bool raised_at(const std::vector<obj_Battalion*>& made, double x, double y,
                        int members) {
    return std::any_of(made.begin(), made.end(), [&](obj_Battalion* b) {
      // The count must match exactly, so a battalion of four at the right place does not pass for
      // one of three.
      if (eng::ds_list_size(b->unitList) != members) return false;
      for (int i = 0; i < members; ++i) {
        // The list holds unit ids as plain numbers. Each is looked up again, and a unit that no
        // longer exists fails the whole battalion.
        const eng::Instance* u = eng::find_instance(
            static_cast<eng::InstanceId>(eng::ds_list_find_value(b->unitList, i).real()));
        if (!u || std::abs(u->x - x) > kNear || std::abs(u->y - y) > kNear) return false;
      }
      return true;
    });
  }
  /// Those of `made` with units (a random Zezeru pick too strong for the day leaves one empty).
  static std::vector<obj_Battalion*> manned(std::vector<obj_Battalion*> made) {
    std::erase_if(made, [](obj_Battalion* b) { return eng::ds_list_size(b->unitList) == 0; });
    return made;
  }
  static constexpr double kNear = 8;  // pixels a unit may walk in the step it is made
  static bool flags(double value) {
    // Both switches must agree, so a scene that hides the GUI without marking itself active, or
    // the reverse, satisfies neither flags(0) nor flags(1).
    return controller().hideGUI == value && controller().cutsceneActive == value;
  }
  static eng::AssetIndex music() { return eng::first<obj_MusicController>()->activeMusic; }

  // Kept as an id and not a pointer, so position() can still ask after the holder once it has been
  // destroyed.
  eng::InstanceId holder_ = eng::noone;
};

// ---- the cutscene pattern ----

struct Cutscene {
  const char* timeline;
  double arrangedX, arrangedY;  // where the commander stands once the scene is set
  double end;                   // the moment that gives the GUI back; 0 for none
};

TEST_F(Chapter1TimelineTest, EachCutsceneFadesArrangesInTheDarkAndGivesTheGuiBack) {
  const Cutscene cutscenes[] = {
      {"tml_P01M01_cutscene", 1152, 352, 310},
      {"tml_P01M04_reclaim", 992, 1248, 430},
      {"tml_P01M03", 1056, 160, 0},
  };
  for (const Cutscene& c : cutscenes) {
    SCOPED_TRACE(c.timeline);
    // Each timeline needs a fresh world, or the flags and fades of the one before would be counted
    // again. Tearing down first and then setting up keeps the pairs balanced with the SetUp before
    // the test body and the TearDown after it.
    TearDown();
    SetUp();
    start();
    holder(c.timeline);
    run_past(0);
    ASSERT_EQ(count<obj_CutsceneFade>(), 1);
    // The pair 29 and 30 pins the exact step: nothing may be arranged one moment early.
    run_past(29);
    EXPECT_TRUE(flags(0)) << "the scene is set only once the view is dark";
    run_past(30);
    EXPECT_TRUE(flags(1));
    EXPECT_EQ(me().x, c.arrangedX);
    EXPECT_EQ(me().y, c.arrangedY);
    step(20);
    EXPECT_EQ(me().x, c.arrangedX) << "the commander takes no orders";
    if (c.end == 0) {
      step(600);
      EXPECT_TRUE(flags(1)) << "this one never gives the GUI back";
      // With an end of 0 the closing checks would ask for moments below zero, so they are left out
      // for this timeline.
      continue;
    }
    // Ten moments before the end, 300 for an end at 310, exactly one fade must exist, so the
    // opening one has to be gone by then.
    run_past(c.end - 10);
    EXPECT_EQ(count<obj_CutsceneFade>(), 1) << "the closing fade";
    EXPECT_TRUE(flags(1));
    run_past(c.end - 1);
    EXPECT_TRUE(flags(1));
    run_past(c.end);
    EXPECT_TRUE(flags(0));
  }
}

TEST_F(Chapter1TimelineTest, APauseHoldsTheNextMomentAndNoMomentRunsTwice) {
  start();
  holder("tml_P01M04_reclaim");
  run_past(100);
  pause_game();
  step();  // the objective stops its timeline in its own step
  // Read after the step above, because the timeline may still move until the objective has noticed
  // the pause.
  const double held = position();
  // Far more steps than the 20 or so moments left before 120, so a timeline that was still running
  // would have queued its line.
  step(300);
  EXPECT_EQ(position(), held);
  EXPECT_TRUE(queued().empty()) << "the line of step 120 waits";
  // The same call lifts the pause.
  pause_game();
  run_past(120);
  EXPECT_EQ(queued().size(), 1u);
  run_past(400);
  // One line more than at 120: had the resumed timeline run that moment again, there would be
  // three.
  EXPECT_EQ(queued().size(), 2u);
}

// ---- the depot ----

TEST_F(Chapter1TimelineTest, NightfallAtTheDepotOpensAPortalAndSendsTheNearestGuardToIt) {
  // Distances from the search point (1216, 384) decide who goes: this guard is 32 pixels away, the
  // one at (832, 416) about 385, and the one at (800, 1920) about 1591.
  eng::PlacedInstance gone = at("obj_PlayerSoldierProp", 1216, 416);
  start({gone, at("obj_PlayerSoldierProp", 832, 416), at("obj_PlayerSoldierProp", 800, 1920)});
  ASSERT_EQ(global.Day, 1);
  holder("tml_P01M01_cutscene");
  run_past(30);
  EXPECT_EQ(global.Day, 0) << "night falls";
  EXPECT_EQ(eng::first<obj_TopPanel>()->cntMinutes, 20);
  EXPECT_EQ(music(), sound_asset("msc_CampaignP01M01track03"));
  run_past(199);
  EXPECT_EQ(count("obj_MobSpawner"), 0);
  run_past(200);
  EXPECT_TRUE(portal_at(1024, 736));
  // The guard nearest the search point has fallen: the next nearest goes.
  eng::instance_destroy(
      eng::instance_nearest(1216, 384, eng::object_index_of<obj_PlayerSoldierProp>()));
  run_past(230);
  const auto props = all_of<obj_PlayerSoldierProp>();
  ASSERT_EQ(props.size(), 2u);
  // The second guard's new home lies 64 pixels above the portal at (1024, 736), not on it.
  EXPECT_EQ(props[0]->homeX, 1024);
  EXPECT_EQ(props[0]->homeY, 672);
  EXPECT_EQ(props[1]->homeX, 800) << "the far guard keeps his post";
  EXPECT_TRUE(raised_at(made_at(270), 1024, 736, 3)) << "two soldiers and a ranger";
}

TEST_F(Chapter1TimelineTest, NightfallWhenItIsAlreadyNightOnlySetsTheClock) {
  start();
  scr_toggle_day(0);
  // Taken after night has been set by hand, so the comparison at the end sees only what the
  // cutscene itself changes.
  const double level = global.Level;
  holder("tml_P01M01_cutscene");
  run_past(30);
  EXPECT_EQ(global.Day, 0);
  EXPECT_EQ(eng::first<obj_TopPanel>()->cntMinutes, 20);
  EXPECT_EQ(global.Level, level);
}

TEST_F(Chapter1TimelineTest, TheOnslaughtSendsThreeBattalionsAndEndsInAMorningWithoutPortals) {
  start();
  scr_toggle_day(0);
  // Two portals are set up: the one at the waves' point is destroyed before the second wave, while
  // the other stays, so that the morning still has a portal to remove.
  eng::instance_create(1024, 736, eng::objects().find("obj_MobSpawner"));
  eng::instance_create(1500, 736, eng::objects().find("obj_MobSpawner"));
  ASSERT_GT(count("obj_DemonPortalAnchor"), 0);
  holder("tml_P01M01", kObjSurviveTimeline);
  struct Wave {
    double step;
    std::vector<Line> lines;
  };
  const Wave waves[] = {
      {500, {unmarked("Supply Depot Guard: What are those things?", "sfx_P01M01_018")}},
      {1000, {}},
      {1500,
       {unmarked("Supply Depot Guard: These don’t look like any Zezeru I’ve ever seen.",
                 "sfx_P01M01_019")}},
  };
  std::vector<Line> heard;
  for (const Wave& w : waves) {
    SCOPED_TRACE(w.step);
    // The first portal is taken down by the player: the waves come all the same.
    if (w.step == 1000)
      eng::instance_destroy(
          eng::instance_nearest(1024, 736, eng::objects().find("obj_MobSpawner")));
    EXPECT_TRUE(raised_at(made_at(w.step), 1024, 736, 3));
    // A wave without lines adds nothing here, so the comparison then proves that the queue did not
    // grow.
    heard.insert(heard.end(), w.lines.begin(), w.lines.end());
    EXPECT_EQ(queued(), heard);
  }
  EXPECT_FALSE(portal_at(1024, 736)) << "a fallen portal does not come back";
  run_past(2029);
  EXPECT_EQ(global.Day, 0);
  // This is the portal at (1500, 736), still open one moment before morning.
  EXPECT_EQ(count("obj_MobSpawner"), 1);
  run_past(2030);
  EXPECT_EQ(global.Day, 1) << "morning";
  EXPECT_EQ(count("obj_MobSpawner"), 0);
  EXPECT_EQ(count("obj_DemonPortalAnchor"), 0);
}

// ---- Riverwatch ----

TEST_F(Chapter1TimelineTest, TheGateAssaultSendsItsBattalionsWhereTheSoldiersCallThem) {
  start();
  global.Level = 10;  // every recipe may come
  holder("tml_P01M02", kObjSurviveTimeline);
  struct Assault {
    double step;
    double x, y;  // the battalion's point; 0 for none
    std::vector<Line> lines;
  };
  const Assault moments[] = {
      {0, 2432, 1440, {unmarked("Soldier: They’re attacking the southern gate!", "sfx_P01M02_009")}},
      {450, 1984, 1344,
       {unmarked("Elswerth: We’ve got some extra guns lying around our barricade - arm yourself, "
                 "quickly!",
                 nullptr)}},
      {1050, 3360, 576, {unmarked("Soldier: They're coming from the east!", "sfx_P01M02_013")}},
      {1500, 3360, 736, {unmarked("Elswerth: Hah! Serves 'em right!", "sfx_P01M02_012")}},
      {1800, 1312, 640,
       {unmarked("Soldier: They’re coming for the west gate now.", "sfx_P01M02_014")}},
      {2100, 1248, 864, {}},
      {2550, 2400, 1408,
       {unmarked("Soldier: They’re back at the Southern Gate! And there’s a lot of them.",
                 "sfx_P01M02_016"),
        unmarked("Elswerth: Shouldn’t be a problem.", nullptr)}},
      {3000, 3072, 1248, {}},
      {3700, 0, 0,
       {unmarked("Elswerth: That should keep those teach those nasty creatures to mess with us.",
                 nullptr)}},
  };
  std::vector<Line> heard;
  for (const Assault& m : moments) {
    SCOPED_TRACE(m.step);
    const auto made = manned(made_at(m.step));
    // An x of 0 marks a moment that only speaks, such as 3700, and there no battalion with units
    // may appear.
    if (m.x == 0) {
      EXPECT_TRUE(made.empty());
    } else {
      ASSERT_EQ(made.size(), 1u);
      EXPECT_GT(eng::ds_list_size(made[0]->unitList), 0);
      // The battalion's own size is passed in, so this checks only where its units stand. The
      // recipe is picked at random, and its number of units cannot be known beforehand.
      EXPECT_TRUE(raised_at(made, m.x, m.y, eng::ds_list_size(made[0]->unitList)));
      EXPECT_EQ(made[0]->state, 1) << "attacking at once";
    }
    heard.insert(heard.end(), m.lines.begin(), m.lines.end());
    EXPECT_EQ(queued(), heard);
  }
}

// ---- the rout ----

TEST_F(Chapter1TimelineTest, TheRoutLinesUpFourSoldiersAndKestermoleFacingWestAndPraisesThrice) {
  start();
  const obj_ObjectiveUnit& scene = holder("tml_P01M03");
  run_past(30);
  const auto props = all_of<obj_PlayerSoldierProp>();
  ASSERT_EQ(props.size(), 4u);
  const auto& panel = *eng::first<obj_ObjectivePanel>();
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(props[i]->x, 1280);
    // The four stand 64 pixels apart at y 32, 96, 160 and 224, from north to south in the order
    // they were made.
    EXPECT_EQ(props[i]->y, 32 + 64 * static_cast<double>(i));
    // The angle is compared as stored: 180 is the same heading but would fail.
    EXPECT_EQ(props[i]->direction, -180) << "facing west";
    EXPECT_EQ(props[i]->image_angle, -180);
    EXPECT_EQ(panel.cutsceneSoldier[i], props[i]->id) << "the panel keeps them in order";
  }
  const auto* kestermole = eng::first<obj_Kestermole>();
  ASSERT_NE(kestermole, nullptr);
  EXPECT_EQ(kestermole->x, 1184);
  EXPECT_EQ(scene.kestermole, kestermole->id) << "the timeline's holder keeps him";
  run_past(60);
  const Line praise = unmarked("Kestermole: They're in a rout! Good work West.", nullptr);
  // The queue keeps repeated lines, so all three must be there as separate entries.
  EXPECT_EQ(queued(), (std::vector<Line>{praise, praise, praise}));
}

// ---- Roanoke ----

TEST_F(Chapter1TimelineTest, ThePushNorthBlowsTheNearestBarricadeAndAdvancesTheSoldiers) {
  // Two jeeps with the same angle, so that only distance can tell the barricade from the other
  // one.
  eng::PlacedInstance barricade = at("obj_Jeep", 992, 1120), far = at("obj_Jeep", 1500, 1500);
  barricade.angle = far.angle = -90;
  start({barricade, far});
  holder("tml_P01M04_reclaim");
  run_past(30);
  EXPECT_EQ(global.Day, 0);
  const auto soldiers = all_of<obj_PlayerSoldierProp>();
  ASSERT_EQ(soldiers.size(), 4u);
  run_past(120);
  EXPECT_EQ(queued(),
            (std::vector<Line>{unmarked("Kestermole: Alright, let’s blow it in 3...2...1...",
                                        "sfx_P01M04_007")}));
  run_past(309);
  EXPECT_EQ(count("obj_Jeep"), 2);
  run_past(310);
  ASSERT_EQ(count("obj_Jeep"), 1);
  // The survivor is known by its x: the jeep at (992, 1120) is the one that went.
  eng::with(eng::objects().find("obj_Jeep"), [](eng::Instance& j) { EXPECT_EQ(j.x, 1500); });
  bool burst_at_blast = false;
  eng::with(eng::objects().find("obj_PSystemBuildingCollapse"), [&](eng::Instance& c) {
    // The burst is centred 26.5 pixels right of and 48 below the jeep's placed position, not on
    // that position.
    burst_at_blast = c.x == 1018.5 && c.y == 1168;
  });
  EXPECT_TRUE(burst_at_blast);
  EXPECT_EQ(count("obj_PSystemBuildingCollapse"), 1);
  EXPECT_EQ(music(), sound_asset("msc_CampaignP01M04track01"));
  run_past(409);
  // The posts are listed by each soldier's place in the original line of four.
  const double posts[][2] = {{800, 640}, {1088, 640}, {768, 640}, {1120, 640}};
  eng::instance_destroy(soldiers[1]->id);  // fallen by now: skipped
  run_past(410);
  const auto left = all_of<obj_PlayerSoldierProp>();
  ASSERT_EQ(left.size(), 3u);
  // Here i walks the posts and k the soldiers still alive. With soldier 1 gone, i = 2 goes with
  // left[1], who must be sent to (768, 640): a fallen soldier's post is not passed on to the next
  // man.
  for (size_t i = 0, k = 0; i < 4; ++i) {
    if (i == 1) continue;
    EXPECT_EQ(left[k]->homeX, posts[i][0]) << i;
    EXPECT_EQ(left[k]->homeY, posts[i][1]) << i;
    ++k;
  }
  run_past(429);
  EXPECT_TRUE(flags(1));
  // Moment 429 has already run, so made_at() takes its snapshot at once and steps only through
  // 430.
  const auto made = made_at(430);
  EXPECT_TRUE(flags(0));
  ASSERT_EQ(made.size(), 3u) << "in the step the GUI comes back";
  EXPECT_TRUE(raised_at(made, 416, 640, 4)) << "four Runners";
  EXPECT_TRUE(raised_at(made, 1792, 480, 5)) << "five Gunnars";
  EXPECT_TRUE(raised_at(made, 1824, 1216, 2)) << "two Runners";
  for (const obj_Battalion* b : made) EXPECT_EQ(b->state, 1);
}

// The blast that opens the way north, made by the timeline before the step's alarms, meets
// what it covers in that step's collisions: the enemy's rubble beside the jeep and an enemy unit
// there.
TEST_F(Chapter1TimelineTest, ThePushNorthsBlastHurtsWhatStandsAtTheBarricade) {
  eng::PlacedInstance barricade = at("obj_Jeep", 992, 1120);
  barricade.angle = -90;
  start({barricade});
  holder("tml_P01M04_reclaim");
  run_past(309);
  // Set down just before the blast, past the scene the cutscene arranges.
  eng::instance_create(992, 1184, eng::objects().find("obj_DestructableRubble"));
  auto* unit = eng::as<obj_GenericEnemy>(eng::instance_create<obj_GenericEnemy>(1040, 1168));
  // Collisions go by the sprite's mask, so the unit is given one for the blast to meet.
  unit->sprite_index = eng::asset_get_index("spr_UnitMask");
  // Enough health to outlast the blast, so that the damage can be read from what is left.
  unit->hp = 1000;
  unit->isStationary = 1;
  run_past(310);
  // Two hits of 120 are expected in the blast's own step, which leaves 760.
  EXPECT_EQ(unit->hp, 1000 - 2 * 120);
  step();
  EXPECT_EQ(count<obj_EnemyExplosion>(), 0);
  EXPECT_EQ(count("obj_DestructableRubble"), 0);
}

TEST_F(Chapter1TimelineTest, ThePushNorthWithoutABarricadeOnlyChangesTheMusic) {
  start();
  holder("tml_P01M04_reclaim");
  run_past(310);
  // Without a jeep to blow up there is neither blast nor collapse, yet the music of moment 310
  // must still change.
  EXPECT_EQ(count<obj_EnemyExplosion>(), 0);
  EXPECT_EQ(count("obj_PSystemBuildingCollapse"), 0);
  EXPECT_EQ(music(), sound_asset("msc_CampaignP01M04track01"));
}

TEST_F(Chapter1TimelineTest, TheBattleOpensFivePortalsAndLastsEightyFiveSeconds) {
  start({at("obj_Kestermole", 1120, 3168)});
  const eng::AssetIndex battle = eng::asset_get_index("tml_P01M04_battle");
  // At 30 steps a second, 2550 steps make the 85 seconds of the test's name.
  EXPECT_EQ(eng::timeline_max_moment(battle), 2550);
  holder("tml_P01M04_battle", kObjSurviveTimeline);
  struct Call {
    double step;
    const char* text;
    const char* clip;
  };
  const Call calls[] = {
      {900, "Kestermole: Shit what was that! ", "sfx_P01M04_009"},
      {1125, "Kestermole: I’ve lost connection with Roanoke. I’ve got a bad feeling about this…",
       "sfx_P01M04_010"},
      {1245, "Kestermole: What’s going on? Back to Roanoke, now!", "sfx_P01M04_011"},
  };
  std::vector<Line> heard;
  auto call = [&](const Call& c) {
    run_past(c.step);
    // These lines name their speaker with a string, unlike those built by unmarked(), whose
    // speaker is noone.
    heard.push_back({c.text, eng::Value("kestermole"), sound_asset(c.clip)});
    EXPECT_EQ(queued(), heard) << c.step;
  };
  call(calls[0]);
  call(calls[1]);
  // The portal checks sit between the calls because the timeline cannot be run back: 1200 falls
  // after the call at 1125 and before the one at 1245.
  run_past(1199);
  EXPECT_EQ(count("obj_MobSpawner"), 0);
  run_past(1200);
  EXPECT_EQ(count("obj_MobSpawner"), 2);
  EXPECT_TRUE(portal_at(1152, 672));
  EXPECT_TRUE(portal_at(768, 672));
  call(calls[2]);
  run_past(1350);
  // The two portals opened at 1200 are still counted, with three new ones beside them.
  EXPECT_EQ(count("obj_MobSpawner"), 5);
  EXPECT_TRUE(portal_at(1152, 1692));
  EXPECT_TRUE(portal_at(1376, 3264));
  EXPECT_TRUE(portal_at(448, 2144));
}

}  // namespace
}  // namespace game::test
