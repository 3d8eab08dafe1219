// "A Growing Threat" walked as the player walks it, in its own room and through the window's
// input: from the lab south and east through the maintenance chambers, through the rubble in
// their door, over the river's bridge, through the cave and its cave-in, north over the field into
// the supply depot, and south again once the guard has spoken. Each trigger says its line or
// opens its tutorial pane as he reaches it.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/collision.h"
#include "engine/input.h"
#include "engine/math.h"
#include "missions/chapter1_test_support.h"
#include "session/summary.h"
#include "world/barrier.h"

namespace game::test {
namespace {

enum class Act { Walk, Mine, Smash };

/// A voiced line: its words, its speaker key and its clip.
struct Line {
  const char* text = nullptr;
  const char* speaker = nullptr;
  const char* clip = nullptr;
};

struct Waypoint {
  Act act;
  double x, y;            ///< where he walks to, or the rock or rubble he clears
  Line line;              ///< the line queued on arrival, or none
  const char* tutorial;   ///< the tutorial pane open on arrival, or nullptr
  int spawnersLeft = -1;  ///< the reserve battalions not yet released on arrival; -1: any
};

// Stage 0: the road to the depot, every trigger on it in the order the player meets them.
const std::vector<Waypoint> kRoad = {
    {Act::Walk,
     280,
     1168,
     {"Scientist: We need to head the other way", "scientist", "sfx_P01M01_021"},
     nullptr},
    {Act::Walk,
     700,
     1168,
     {"Scientist: Cross the bridge.  I'll be right behind you..", "scientist", "sfx_P01M01_004"},
     nullptr},
    {Act::Walk, 784, 1168, {}, nullptr},
    {Act::Walk,
     784,
     1640,
     {"Scientist: I can't believe I didn't grab a gun.", "scientist", "sfx_P01M01_005"},
     nullptr},
    {Act::Walk, 784, 1840, {}, nullptr},
    {Act::Walk,
     1264,
     1840,
     {"Scientist: Head through the maintenance chambers.", "scientist", "sfx_P01M01_006"},
     "Press `F` to enable your flashlight."},
    {Act::Walk, 1488, 1840, {}, nullptr},
    {Act::Walk,
     1488,
     1720,
     {"Scientist: I think something else is in here with us. Keep your gun ready.", "scientist",
      "sfx_P01M01_007"},
     "Left click to fire your gun."},
    {Act::Walk,
     1680,
     1680,
     {"Scientist: There's rubble blocking the door. Use a weapon to break through.", "scientist",
      "sfx_P01M01_008"},
     nullptr},
    {Act::Smash, 1664, 1632, {}, nullptr},
    {Act::Walk, 1680, 1560, {}, nullptr},
    {Act::Walk,
     1600,
     1488,
     {"Scientist: Now let’s cross this river.", "scientist", "sfx_P01M01_009"},
     nullptr},
    {Act::Walk, 1584, 1488, {}, nullptr},
    {Act::Walk, 1584, 1240, {}, nullptr},
    {Act::Walk,
     1520,
     1200,
     {"Scientist: The depot should be right through this cave.", "scientist", "sfx_P01M01_010"},
     nullptr},
    {Act::Walk, 1520, 1104, {}, nullptr},
    {Act::Walk, 1024, 1104, {}, nullptr},
    {Act::Walk,
     1024,
     990,
     {"Scientist: Ugh. There's been a cave in. You're going to have to mine through.", "scientist",
      "sfx_P01M01_011"},
     "Approach the rocks and right-click on them to mine."},
    {Act::Walk, 1024, 974, {}, nullptr},  // up to the rocks, within his reach
    {Act::Mine, 992, 928, {}, nullptr},
    {Act::Mine, 1024, 928, {}, nullptr},
    {Act::Walk,
     1024,
     872,
     {"Supply Depot Guard: Look! Other survivors!", "southernPostGuard", "sfx_P01M01_012"},
     nullptr},
    {Act::Walk,
     1024,
     840,
     {"Supply Depot Guard: Run! The Zezeru are right behind you!", "southernPostGuard",
      "sfx_P01M01_013"},
     nullptr},
    // Each "spawnEnemy" trigger releases the reserve nearest to it that is still there: the first
    // the Runners at (704, 832), the second those at (1440, 672).
    {Act::Walk, 1024, 812, {}, nullptr, 1},
    {Act::Walk, 1024, 776, {}, nullptr, 0},
    {Act::Walk, 1232, 776, {}, nullptr},
    {Act::Walk, 1232, 440, {}, nullptr},  // into the depot: the road's end
};

// Stage 1: back out of the depot, south over the field.
const std::vector<Waypoint> kBackSouth = {
    {Act::Walk, 1232, 600, {}, nullptr},
    {Act::Walk, 1072, 600, {}, nullptr},
    {Act::Walk,
     1072,
     910,
     {"Supply Depot Guard: Be careful warndering too far from the outpost", "southernPostGuard",
      "sfx_P01M01_022"},
     nullptr},
};

class P01M01RouteTest : public ChapterOneTest {
 protected:
  void SetUp() override {
    ChapterOneTest::SetUp();
    ASSERT_TRUE(start_mission_room("rm_P01M01"));
  }

  static bool pane_shows(const std::string& text) {
    for (const obj_TutorialPane* p : all_of<obj_TutorialPane>())
      if (p->text == text) return true;
    return false;
  }

  /// True while a barrier stands on the cell at (x, y).
  static bool stands_at(double x, double y) {
    return eng::instance_position(x + 16, y + 16, eng::object_index_of<obj_Barrier>()) !=
           eng::noone;
  }

  /// Clears the rock or the rubble on the cell at (x, y) as a player does, at most `limit` steps;
  /// false when it still stands. He mines rock by right-clicking it (again whenever he has
  /// stopped); rubble, a structure of his own side that his shots pass, he hacks at with his
  /// fists ('R' cycles to them and back), clicking just short of it.
  bool clear(const Waypoint& w, int limit) {
    const bool smash = w.act == Act::Smash;
    if (smash) tap('R');
    for (int i = 0; i < limit && stands_at(w.x, w.y); ++i) {
      if (i % 20 == 0 && smash) click_at(w.x + 16, w.y + 34);
      if (i % 20 == 0 && !smash && !eng::is_true(me().gathering))
        click_at(w.x + 16, w.y + 16, eng::mb_right);
      step();
    }
    if (smash) tap('R');
    step();
    return !stands_at(w.x, w.y);
  }

  void go(const std::vector<Waypoint>& route) {
    for (const Waypoint& w : route) {
      SCOPED_TRACE(testing::Message() << "waypoint (" << w.x << ", " << w.y << ")");
      const bool done = w.act == Act::Walk ? walk_to(w.x, w.y) : clear(w, 30 * 30);
      ASSERT_TRUE(done) << "he stands at (" << me().x << ", " << me().y << ")";
      if (w.line.text) {
        EXPECT_TRUE(said(w.line.text)) << w.line.text;
        heard_.push_back(w.line);
      }
      if (w.tutorial) {
        EXPECT_TRUE(pane_shows(w.tutorial)) << w.tutorial;
      }
      if (w.spawnersLeft >= 0) {
        EXPECT_EQ(eng::instance_number(eng::objects().find("obj_EventBattalionSpawner")),
                  w.spawnersLeft);
      }
    }
  }

  /// Lets the queued lines play out, then checks that each line met on the way showed with its
  /// speaker and its clip, as the run's summary records them.
  void check_voices() {
    const auto shown = [](const Line& l) {
      std::ostringstream summary;
      write_summary(summary);
      return summary.str().find(std::string("by ") + l.speaker + ", " + l.clip + ", \"" + l.text +
                                "\"") != std::string::npos;
    };
    const auto all_shown = [&] { return std::all_of(heard_.begin(), heard_.end(), shown); };
    for (int i = 0; i < 120 && !all_shown(); ++i) step(eng::room_speed);
    for (const Line& l : heard_)
      EXPECT_TRUE(shown(l)) << l.text << " by " << l.speaker << " with " << l.clip;
  }

 private:
  std::vector<Line> heard_;
};

TEST_F(P01M01RouteTest, TheRoadToTheDepotAndBackSouthMeetsEveryTriggerWithItsLineAndPane) {
  EXPECT_TRUE(pane_shows("Use the arrow keys or ASWD to move."));
  step(eng::room_speed);  // the triggers arm a second after the room starts
  go(kRoad);
  if (HasFatalFailure()) return;
  step_to_stage(1, 30);
  ASSERT_EQ(stage(), 1);
  go(kBackSouth);
  check_voices();
}

}  // namespace
}  // namespace game::test
