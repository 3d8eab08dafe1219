// Dawn and dusk in a headless play room: the clock's call, the colony's upkeep, the day count,
// the demons and portals, the flashlight hint, the music, the ambient phase and clock jumps.
#include "session/day_cycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "enemy_command/controllers.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/portals.h"
#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "game/audio_test_support.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/music.h"
#include "hud/text_emitter.h"
#include "hud_panels/top_panel.h"
#include "lighting/flashlight.h"
#include "lighting/glr.h"
#include "missions/objective_panel.h"
#include "player/player.h"
#include "render/shadow_layers.h"
#include "settlers/trades.h"
#include "soldiers/soldiers.h"

namespace game::test {
namespace {

// Texts meant to appear over the commander are checked against this position, which differs from
// the origin where make() puts things by default.
constexpr double kCommanderX = 320;
constexpr double kCommanderY = 240;
constexpr const char* kHint = "It's dark! Press 'F' to turn on your flashlight";

// Every test begins in a running play room at 06:00 by day, with one settler and no food. Tests
// call the script directly unless the clock itself is what they check.
class DayCycleTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_play_room();
  }
  /// A fresh play room with the game controller and the commander.
  void start_play_room() {
    // The runtime is emptied first, then the globals are reset, and only then is the room started,
    // because start-up writes its own start values into those globals. Table tests call this for
    // each case, which makes references to earlier instances useless.
    eng::reset_runtime();
    reset_globals();
    start_room(play_room({at("obj_Player", kCommanderX, kCommanderY)}));
  }

  // The clock is looked up at each call, so it stays right after start_play_room has built a new
  // room.
  static obj_TopPanel& clock() { return *eng::first<obj_TopPanel>(); }
  static bool clock_reads(double hour, double tens = 0, double units = 0) {
    return clock().cntMinutes == hour && clock().cntTens == tens && clock().cntSeconds == units;
  }
  // This writes the digits directly and runs no dawn or dusk, so a test can put the clock anywhere
  // without side effects.
  static void set_clock(double hour, double tens, double units) {
    clock().cntMinutes = hour;
    clock().cntTens = tens;
    clock().cntSeconds = units;
  }
  static eng::DsId stock() { return eng::first<obj_Controller>()->itemMap; }
  static double stock_of(const char* key) { return eng::ds_map_find_value(stock(), key).real(); }
  static void set_stock(const char* key, double value) { eng::ds_map_set(stock(), key, value); }

  /// The floating texts now on screen that show `resource` (or any text, for "").
  static std::vector<obj_TextEmitter*> texts(const std::string& resource) {
    // The pointers refer to live instances, so use them before stepping or restarting the room.
    std::vector<obj_TextEmitter*> out;
    eng::each<obj_TextEmitter>([&](obj_TextEmitter& t) {
      if (resource.empty() || t.resource == resource) out.push_back(&t);
    });
    return out;
  }
  // The reference lets a test set fields right after creation, before any step has run on the
  // instance.
  template <class T>
  static T& make(double x = 0, double y = 0) {
    return *eng::as<T>(eng::instance_create<T>(x, y));
  }
};

// Day is checked before each step, so it must still hold its old value until the very step on
// which the clock reads the new hour. A switch one step early or late fails.
TEST_F(DayCycleTest, NightFallsOnTheStepTheClockReads2000AndDayBreaksOnTheStepItReads0600) {
  ASSERT_TRUE(clock_reads(6));
  int steps = 0;
  // The step limit ends the test if the clock stalls. The counter runs on into the second loop, so
  // 40000 bounds the whole day and night.
  while (!clock_reads(20) && steps < 20000) {
    ASSERT_EQ(global.Day, 1) << "at step " << steps;
    step(1);
    ++steps;
  }
  ASSERT_TRUE(clock_reads(20));
  EXPECT_EQ(global.Day, 0);
  // Dusk does not raise the level; only the dawn that follows does.
  EXPECT_EQ(global.Level, 0);

  while (!clock_reads(6) && steps < 40000) {
    ASSERT_EQ(global.Day, 0) << "at step " << steps;
    step(1);
    ++steps;
  }
  ASSERT_TRUE(clock_reads(6));
  EXPECT_EQ(global.Day, 1);
  EXPECT_EQ(global.Level, 1);
  EXPECT_EQ(global.Famine, 1) << "the one settler found no food at the first dawn";
}

struct UpkeepCase {
  double population, food;
  double food_after, famine;
  const char* cost_text;  ///< nullptr: no cost text
};

TEST_F(DayCycleTest, DawnEats60FoodAHeadAndAShortageEmptiesTheStoreAndStartsAFamine) {
  // Each head eats 60 but shows as 20: 2 heads with 500 food leave 500 - 120 = 380 and a text of
  // -40. The first two rows sit on either side of the shortage limit, and the last has nobody to
  // feed.
  const UpkeepCase cases[] = {
      {3, 180, 0, 0, "-60"},  // exactly enough
      {3, 179, 0, 1, "-60"},  // one short: the cost text is the same
      {2, 500, 380, 0, "-40"},
      {0, 50, 50, 0, nullptr},
  };
  for (const UpkeepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.population << " heads, " << c.food << " food");
    // A fresh room is needed for each row because a famine is never cleared by a later dawn and
    // old cost texts could still be on screen.
    start_play_room();
    set_stock("population", c.population);
    set_stock("food", c.food);
    scr_toggle_day(1);
    EXPECT_EQ(stock_of("food"), c.food_after);
    EXPECT_EQ(global.Famine, c.famine);
    const auto costs = texts("food");
    if (!c.cost_text) {
      EXPECT_TRUE(costs.empty());
      continue;
    }
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs[0]->text, c.cost_text);
    EXPECT_EQ(costs[0]->x, kCommanderX);
    EXPECT_EQ(costs[0]->y, kCommanderY);
  }
}

// The first dawn finds one settler and no food, which starts the famine. The second takes 60 of
// 1000, and the famine stays because eating enough does not reset the flag. Both calls count as a
// day, although no night came between them.
TEST_F(DayCycleTest, AFamineLastsThroughLaterDawnsOfPlenty) {
  scr_toggle_day(1);
  ASSERT_EQ(global.Famine, 1);
  set_stock("food", 1000);
  scr_toggle_day(1);
  EXPECT_EQ(stock_of("food"), 940);
  EXPECT_EQ(global.Famine, 1);
  EXPECT_EQ(global.Level, 2);
}

// All three start as already charged, so the fisherman keeping his 1 shows that dawn resets by
// type and not for every unit with a daily cost.
TEST_F(DayCycleTest, DawnChargesTheCommanderAndSoldiersAgainButNotOtherUnits) {
  auto& soldier = make<obj_PlayerSoldier>(100, 100);
  auto& fisher = make<obj_Fisherman>(120, 100);
  soldier.dailyCost = 1;
  fisher.dailyCost = 1;
  eng::first<obj_Player>()->dailyCost = 1;
  scr_toggle_day(1);
  EXPECT_EQ(eng::first<obj_Player>()->dailyCost, 0);
  EXPECT_EQ(soldier.dailyCost, 0);
  EXPECT_EQ(fisher.dailyCost, 1);
}

// Five leave: the demon, soldier, ranged enemy, bomber and the roaming generic enemy of faction 1.
// The posted one, the one of faction 2 and the Zezeru melee unit stay.
TEST_F(DayCycleTest, DawnRecallsRoamingDemonsAndDestroysEveryPortal) {
  make<obj_Demon>(50, 50);
  make<obj_Soldier>(60, 50);
  make<obj_RangedEnemy>(70, 50);
  make<obj_Bomber>(80, 50);
  make<obj_GenericEnemy>(90, 50).faction = 1;
  auto& posted = make<obj_GenericEnemy>(100, 50);
  posted.faction = 1;
  posted.isStationary = 1;
  make<obj_GenericEnemy>(110, 50).faction = 2;
  make<obj_ZezeruMelee>(120, 50);
  make<obj_MobSpawner>(200, 200);
  make<obj_MobSpawner>(400, 200);
  // The count is taken after everything has been placed, so the difference below comes from dawn
  // alone.
  const int particles = eng::part_particles_count(global.P_System);

  scr_toggle_day(1);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_Demon>()), 0);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_GenericEnemy>()), 2);
  EXPECT_TRUE(eng::instance_exists(posted.id));
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_ZezeruMelee>()), 1);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_MobSpawner>()), 0);
  // Five demons with 5 sparks each give 25, and two portals with 4 pieces each at 10 particles
  // give 80, so 105 are added in all.
  EXPECT_EQ(eng::part_particles_count(global.P_System), particles + 5 * 5 + 2 * (1 + 3) * 10)
      << "five recall sparks for each of the five recalled demons, and ten pieces of rubble for "
         "each portal and each of its three anchors";
}

TEST_F(DayCycleTest, DawnAndDuskSetTheClockAndTheShadowPhase) {
  // An odd time such as 20:34 shows that the minutes are cleared too and not just the hour.
  set_clock(20, 3, 4);
  scr_toggle_day(1);
  EXPECT_TRUE(clock_reads(6));
  EXPECT_EQ(eng::first<obj_ShadowLayer>()->lighting, 0.4);
  set_clock(5, 5, 9);
  scr_toggle_day(0);
  EXPECT_TRUE(clock_reads(20));
  EXPECT_EQ(global.Day, 0);
  EXPECT_EQ(eng::first<obj_ShadowLayer>()->lighting, 0.983);
}

TEST_F(DayCycleTest, DuskWakesThePortalControllerButNoSpawner) {
  auto& spawner = make<obj_MobSpawner>(200, 200);
  scr_toggle_day(0);
  EXPECT_EQ(eng::first<obj_PortalController>()->alarm[0], 1);
  // A value of -1 means the spawner's alarm is not set: dusk goes through the controller and
  // leaves existing portals alone.
  EXPECT_EQ(spawner.alarm[0], -1);
}

// The case with the light on has to come first, since a hint made by the other case would still be
// alive and fail it.
TEST_F(DayCycleTest, DuskRemindsTheCommanderOfHisFlashlightOnlyWhenItIsOff) {
  clock().flashIndex = 11;
  scr_toggle_day(0);
  for (obj_TextEmitter* t : texts("")) EXPECT_NE(t->text, kHint);

  clock().flashIndex = 10;
  scr_toggle_day(0);
  int hints = 0;
  for (obj_TextEmitter* t : texts("")) {
    // Other texts may be on screen, so only those with the hint's wording are counted and checked
    // for position.
    if (t->text != kHint) continue;
    ++hints;
    EXPECT_EQ(t->x, kCommanderX);
    EXPECT_EQ(t->y, kCommanderY);
  }
  EXPECT_EQ(hints, 1);
}

// Dusk reaches the torch through the prop's flashlight field, so the test has to link the two
// itself. The light is switched off beforehand so that finding it on is a real change.
TEST_F(DayCycleTest, TheSoldierPropsTorchesComeOnAtDuskAndGoOutAtDawn) {
  obj_PlayerSoldierProp& prop = make<obj_PlayerSoldierProp>(600, 600);
  obj_Flashlight& torch = make<obj_Flashlight>(600, 600);
  torch.owner = prop.id;
  prop.flashlight = torch.id;
  glr_light_set_active(torch.light, 0);
  scr_toggle_day(0);
  EXPECT_EQ(glr_light_get_active(torch.light), 1);
  scr_toggle_day(1);
  EXPECT_EQ(glr_light_get_active(torch.light), 0);
}

// Dusk is run three times under different conditions and must keep the song, queue the night song,
// and finally start it. The steps build on each other and cannot be reordered.
TEST_F(DayCycleTest, DuskStartsTheNightSongWhenTheMissionLetsTheMusicFollowTheDay) {
  step(30);
  obj_MusicController& music = *eng::first<obj_MusicController>();
  const eng::AssetIndex day_song = music.activeMusic;
  ASSERT_TRUE(eng::audio_is_playing(day_song));

  // With loopMusic at 0 the mission keeps its own song, so dusk changes neither the active song
  // nor what is playing.
  eng::first<obj_ObjectivePanel>()->loopMusic = 0;
  scr_toggle_day(0);
  EXPECT_EQ(music.activeMusic, day_song);
  EXPECT_TRUE(eng::audio_is_playing(day_song));

  eng::first<obj_ObjectivePanel>()->loopMusic = 1;
  // While this song plays the night song only waits in nextSong. Once it has been stopped below,
  // the same call makes the switch.
  scr_play_sound(snd("sfx_Zezeru001"), false);
  scr_toggle_day(0);
  EXPECT_EQ(music.activeMusic, day_song) << "the Zezeru song plays on";
  EXPECT_EQ(music.nextSong, snd("sfx_night001"));

  eng::audio_stop_sound(snd("sfx_Zezeru001"));
  scr_toggle_day(0);
  EXPECT_EQ(music.activeMusic, snd("sfx_night001"));
  EXPECT_TRUE(playing("sfx_night001"));
  EXPECT_FALSE(eng::audio_is_playing(day_song));

  // Dawn still picks a new active song with the music off, but must not start it.
  scr_toggle_music();
  scr_toggle_day(1);
  EXPECT_NE(music.activeMusic, snd("sfx_night001"));
  EXPECT_FALSE(eng::audio_is_playing(music.activeMusic)) << "music switched off stays off";
}

TEST_F(DayCycleTest, AmbientPhaseFollowsTheClock) {
  struct Case {
    double hour, tens, units, phase;
  };
  // The rows sit on the edges of each band. 19:20 reaches exactly 1.0 and 19:30 wraps to 0.0125,
  // while hour 24 falls in the night band because it is not below 22.
  const Case cases[] = {
      {10, 0, 0, 0.6}, {13, 5, 9, 0.6}, {22, 0, 0, 0.2},    {1, 5, 9, 0.2},
      {24, 3, 0, 0.2}, {2, 0, 0, 0.2},  {6, 0, 0, 0.4},     {9, 5, 9, 0.5961667},
      {14, 0, 0, 0.6}, {19, 2, 0, 1.0}, {19, 3, 0, 0.0125}, {21, 5, 9, 0.19425},
  };
  for (const Case& c : cases) {
    set_clock(c.hour, c.tens, c.units);
    // The expected 0.5961667 and the factor for tens of minutes are both rounded, so the
    // comparison allows a small difference.
    EXPECT_NEAR(scr_calculate_ambient_daylight(), c.phase, 1e-6)
        << c.hour << ":" << c.tens << c.units;
  }
}

TEST_F(DayCycleTest, ClockJumpsRunDawnOrDuskOnlyWhenTheTimeOfDayChanges) {
  struct Case {
    const char* what;
    double day, hour;
    double day_after, clock_hour, level_after;
    bool portals_woken;
  };
  // The first row ends at 6 and not 8 because dawn sets the clock after the jump does. Rows where
  // the time of day already matches leave Level and the portals alone, which shows that neither
  // dawn nor dusk ran.
  const Case cases[] = {
      {"morning jump at night", 0, 10, 1, 6, 1, false},
      {"morning jump by day", 1, 6, 1, 8, 0, false},
      {"evening jump by day", 1, 23, 0, 20, 0, true},
      {"evening jump at night", 0, 20, 0, 20, 0, false},
      {"a jump before dawn is an evening jump", 1, 5, 0, 20, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_play_room();
    // Day is overwritten without running dusk, so the level and the portal alarm are still those
    // of a new room and any change comes from the jump.
    global.Day = c.day;
    // 14:27 is none of the expected results, so a jump that left the clock alone would fail.
    set_clock(14, 2, 7);
    scr_timejump(c.hour);
    EXPECT_EQ(global.Day, c.day_after);
    EXPECT_TRUE(clock_reads(c.clock_hour));
    EXPECT_EQ(global.Level, c.level_after);
    EXPECT_EQ(eng::first<obj_PortalController>()->alarm[0] == 1, c.portals_woken);
  }
}

}  // namespace
}  // namespace game::test
