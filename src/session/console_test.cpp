// The debug console through the keyboard: F12, typed lines and Enter, the history with Up, the
// commands that hand out resources, kill the commander, print and toggle, and what is no command.
#include "session/console.h"

#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "player/player_test_support.h"

namespace game::test {
namespace {

class ConsoleTest : public GameTest {
 protected:
  obj_Console& console() { return the<obj_Console>(); }
  /// F12 down and up.
  void f12() {
    tap(eng::vk_f12);
    step();
  }
  /// Types the line and presses Enter, as the window reports them.
  void enter(const std::string& line) {
    eng::window_input::text(line);
    step();
    tap(eng::vk_enter);
    step();
  }
  std::string history(int i) { return eng::ds_list_find_value(console().console_history, i).str(); }
  static double stock(const char* key) {
    return eng::ds_map_find_value(controller().itemMap, key).real();
  }
  static double ammo(const char* key) { return eng::ds_map_find_value(me().weaponMap, key).real(); }
};

TEST_F(ConsoleTest, TypedLinesRunTheirCommandsAndGoIntoTheHistory) {
  start_commander(600, 600);
  f12();
  ASSERT_EQ(console().console_enabled, 1);
  enter("sparechange");
  EXPECT_EQ(stock("wood"), 500);
  EXPECT_EQ(stock("gold"), 500);
  EXPECT_EQ(ammo("assaultRifle"), 299);  // from the -1 of no rifle yet
  EXPECT_EQ(ammo("shotgun"), 29);
  EXPECT_EQ(ammo("rifle"), 49);
  enter("powerball");
  enter("powerball");
  EXPECT_EQ(stock("wood"), 12500);  // twice 6000 more
  EXPECT_EQ(history(0), "powerball");
  EXPECT_EQ(history(2), "sparechange");
  EXPECT_EQ(eng::ds_list_size(console().console_history), 20);

  // No command: capitals, a leading space, an empty line; each still goes into the history.
  for (const char* line : {"DAY", " day", ""}) {
    enter(line);
    EXPECT_EQ(history(0), line);
  }
  EXPECT_EQ(global.Day, 1);

  enter("betterguns");
  EXPECT_EQ(the<obj_PlayerUpgradesController>().hasDamageBoost1, 1);
  enter("rome");
  EXPECT_EQ(global.instantBuild, 1);
  enter("day");
  EXPECT_EQ(global.Day, 0);  // the day alarm ran at the next step: night
}

TEST_F(ConsoleTest, HelpFillsTheBottomRowsAndUpRecallsTheLastReply) {
  start_commander(600, 600);
  f12();
  enter("help");
  EXPECT_EQ(history(0), "help2 - more commands");
  EXPECT_EQ(history(16), "day - toggle day");
  EXPECT_EQ(history(17), "help");
  // The entered line took a row and gave the oldest back; the help gives back one of its 17.
  EXPECT_EQ(eng::ds_list_size(console().console_history), 20 + 17 - 1);

  enter("location");
  EXPECT_EQ(history(0), "600,600");
  tap(eng::vk_up);
  step();
  EXPECT_EQ(eng::keyboard_string, "600,600");
}

TEST_F(ConsoleTest, F12ClosesItAgainAndTextTypedWhileClosedIsDropped) {
  obj_Player& p = start_commander(600, 600);
  f12();
  // While open the commander stays put and the weapon keys do nothing.
  hold('D');
  step(10);
  let_go('D');
  EXPECT_EQ(p.x, 600);
  enter("exit");
  EXPECT_EQ(console().console_enabled, 0);
  eng::window_input::text("junk");
  step();
  f12();
  EXPECT_EQ(console().console_enabled, 1);
  EXPECT_EQ(eng::keyboard_string, "");
  f12();
  EXPECT_EQ(console().console_enabled, 0);
}

TEST_F(ConsoleTest, KillmeEndsTheGameLikeAnyOtherDeath) {
  start_commander(600, 600);
  f12();
  enter("killme");
  step();
  EXPECT_EQ(controller().gameOver, 1);
}

TEST_F(ConsoleTest, SpawnCommandsRaiseABattalionOfTheirFactionAtThePointGiven) {
  start_commander(600, 600);
  f12();
  for (const auto& spawn : {std::pair{"spawn_demons,900,700", 1.0},
                            std::pair{"spawn_zezeru,1200,700", 2.0}}) {
    const char* line = spawn.first;
    const double faction = spawn.second;
    SCOPED_TRACE(line);
    const int before = eng::instance_number(eng::object_index_of<obj_GenericEnemy>());
    enter(line);
    int raised = 0;
    eng::each<obj_GenericEnemy>([&](obj_GenericEnemy& e) {
      if (eng::real_eq(e.faction, faction)) {
        ++raised;
        EXPECT_TRUE(eng::instance_exists(e.battalion));
      }
      return true;
    });
    EXPECT_GT(raised, 0);
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_GenericEnemy>()) - before, raised);
  }
  const int before = eng::instance_number(eng::object_index_of<obj_GenericEnemy>());
  enter("spawn_demons,900");  // one number is not a place
  EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_GenericEnemy>()), before);
}

}  // namespace
}  // namespace game::test
