// The briefing: it pauses the room's first step, waits for the player from the seventeenth step,
// fades out, continues a pending load once, and shows the mission's map and texts.
#include "menus/panels/loading_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "missions/objective_panel.h"
#include "save/save_load_controller.h"

namespace game::test {
namespace {

// Starts small play rooms with the briefing switched on and checks it at exact steps, 30 to the
// second. A test may register a level script first, which writes the mission's title and
// description into the objective panel before the briefing reads them. Input goes through the
// engine's window input, so the order of alarm, input and step events within a step is tested too.
// Cases in a loop each get a fresh game.
class BriefingTest : public GameTest {
 protected:
  // The briefing is switched on after the base set-up, since tests of play run without it.
  void SetUp() override {
    GameTest::SetUp();
    show_briefing();
  }
  /// A play room of that name, entered; its stage-0 script (if `title`) names the mission.
  void start_play_room(const std::string& name = "rm_GameTest", const char* title = nullptr,
                       const char* desc = nullptr) {
    // Registered before the room starts, because the briefing copies the texts when it is created.
    if (title)
      eng::script_register("scr_level_" + name, [title, desc](const std::vector<eng::Value>& a) {
        // Writes the texts only when called without a stage or with stage 0, so other stages leave
        // the panel alone.
        if (a.empty() || a[0].real() == 0) {
          eng::first<obj_ObjectivePanel>()->title = title;
          eng::first<obj_ObjectivePanel>()->desc = desc;
        }
        return eng::Value();
      });
    eng::RoomData r;
    r.name = name;
    r.width = r.height = 2048;
    r.instances = play_room();
    eng::room_start_run(
        eng::room_add(std::move(r), eng::assets().find(eng::AssetKind::Room, name)));
  }
  static obj_LoadingScreen* briefing() { return eng::first<obj_LoadingScreen>(); }
  /// A key released in the next step (pressed in the one before).
  static void tap_key() {
    // Takes two steps, because the engine must see the key down in one step before it can see the
    // release in the next.
    eng::window_input::key_down('K');
    step();
    eng::window_input::key_up('K');
    step();
  }
  static void step_to(int n) {
    while (static_cast<int>(eng::step_count()) < n) step();
  }
};

TEST_F(BriefingTest, PausesTheFirstStepAndWaitsSixteenStepsForThePlayer) {
  // Step 3 is far too early, 16 is the last step that refuses the key and 17 the first that
  // accepts it.
  for (const int release_step : {3, 16, 17}) {
    SCOPED_TRACE(release_step);
    TearDown();
    SetUp();
    start_play_room();
    ASSERT_NE(briefing(), nullptr);
    EXPECT_EQ(global.Paused, 0) << "shown from the first frame, paused only in the first step";
    step();
    EXPECT_EQ(global.Paused, 1);
    // tap_key adds two steps, so the release falls exactly on release_step: for 17, the key goes
    // down in step 16.
    step_to(release_step - 2);
    tap_key();
    ASSERT_EQ(static_cast<int>(eng::step_count()), release_step);
    const bool dismissed = release_step >= 17;
    EXPECT_EQ(briefing()->isFading, dismissed ? 1 : 0);
    EXPECT_EQ(global.Paused, dismissed ? 0 : 1);
  }
}

TEST_F(BriefingTest, TheLeftButtonDismissesItAndItFadesOutOverASecond) {
  start_play_room();
  // Held from the story intro: it dismisses the briefing as soon as it may.
  eng::window_input::button_down(eng::mb_left);
  step_to(16);
  EXPECT_EQ(briefing()->isFading, 0);
  step_to(17);
  ASSERT_EQ(briefing()->isFading, 1);
  EXPECT_EQ(global.Paused, 0);
  const double text = briefing()->textAlpha;
  // The fade begins in step 17 itself, because step runs after the input that dismissed the
  // briefing.
  EXPECT_LT(briefing()->image_alpha, 1);
  step_to(18);
  // The button is still down, so dismiss is called again and has to be ignored.
  EXPECT_EQ(global.Paused, 0) << "input while it fades does not pause again";
  EXPECT_LT(briefing()->textAlpha, text);
  eng::window_input::button_up(eng::mb_left);
  tap_key();
  EXPECT_EQ(global.Paused, 0);
  // After step 45 the alpha has dropped 29 times and about 1/30 is left. The thirtieth drop comes
  // in step 46, and checking at 47 leaves room for rounding.
  step_to(17 + 28);
  ASSERT_NE(briefing(), nullptr);
  step_to(17 + 30);
  EXPECT_EQ(briefing(), nullptr) << "gone once the picture has faded";
}

TEST_F(BriefingTest, TheTextsFadeInOverASecondAndThePictureStaysOpaque) {
  start_play_room();
  EXPECT_EQ(briefing()->textAlpha, 0);
  step_to(15);
  // Fifteen steps of 1/30 make a half, compared with a tolerance because the sum is built up in
  // floating point.
  EXPECT_NEAR(briefing()->textAlpha, 0.5, 1e-9);
  EXPECT_EQ(briefing()->image_alpha, 1);
  step_to(40);
  // Exactly 1, because the sum is capped there after some 30 steps.
  EXPECT_EQ(briefing()->textAlpha, 1);
}

TEST_F(BriefingTest, APendingLoadStartsOnTheFifthStepOnce) {
  capture_debug();
  global.loadgameName = "colony.ini";
  start_play_room();
  // One step before the load is due, the name must still be waiting and the loader idle.
  step_to(4);
  EXPECT_EQ(global.loadgameName, "colony.ini");
  EXPECT_EQ(eng::first<obj_SaveLoadController>()->isLoading, 0);
  step_to(5);
  EXPECT_EQ(global.loadgameName, "");
  const auto* loader = eng::first<obj_SaveLoadController>();
  EXPECT_EQ(loader->filename, "colony.ini");
  EXPECT_EQ(briefing()->isFading, 1) << "it leaves by itself";
  // Runs well past the fifth step, so that a second attempt would show up in the counts below.
  step_to(40);
  EXPECT_EQ(std::count(debug_lines.begin(), debug_lines.end(),
                       "Attempting to load from agent - colony.ini"),
            1);
  // There is no such save here: the load that started once is refused once.
  EXPECT_EQ(std::count(debug_lines.begin(), debug_lines.end(),
                       "Not loaded: \"colony.ini\" was not found."),
            1);

  // The next room started without the menu shows an ordinary briefing.
  start_play_room();
  // Relative to the current count, since the game was not set up anew; six steps take the new
  // briefing past its fifth.
  step_to(eng::step_count() + 6);
  // The name was emptied by the first load, so this briefing waits for the player instead of
  // fading.
  EXPECT_EQ(briefing()->isFading, 0);
}

// The first two rooms have a map picture of their own; the other two have none and keep the
// general one.
TEST_F(BriefingTest, ShowsTheRoomsMapPictureAndTheMissionsTexts) {
  const struct {
    const char* room;
    const char* picture;
  } cases[] = {{"rm_P01M01", "bgd_map_rm_P01M01"},
               {"rm_P04M03", "bgd_map_rm_P04M03"},
               {"rm_P05M01", "bgd_concept_art_main"},
               {"rm_Riverwatch", "bgd_concept_art_main"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    TearDown();
    SetUp();
    start_play_room(c.room, "Into the Cave", "Find the way through.");
    EXPECT_EQ(briefing()->image, eng::asset_get_index(c.picture));
    EXPECT_EQ(briefing()->titleText, "Into the Cave");
    EXPECT_EQ(briefing()->bottomText, "Find the way through.#Press any key to begin");
  }
  // A fresh game, so that no title from the cases above is left in the panel.
  TearDown();
  SetUp();
  start_play_room("rm_GameTest");
  EXPECT_EQ(briefing()->titleText, "UNDEF") << "a mission that names nothing";
  EXPECT_EQ(briefing()->bottomText, "UNDEF#Press any key to begin");
}

TEST_F(BriefingTest, TestsOfPlayLeaveItOut) {
  // Switched off after SetUp has switched it on, and before the room creates its briefing.
  g_briefing_shown = false;
  start_play_room();
  // One step is enough: the briefing starts out transparent and fading, so it destroys itself
  // without pausing.
  step();
  EXPECT_EQ(global.Paused, 0);
  EXPECT_EQ(briefing(), nullptr);
}

}  // namespace
}  // namespace game::test
