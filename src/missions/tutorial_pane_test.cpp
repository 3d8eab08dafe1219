// Tutorial panes: centred by their frame, they come up after their delay and pause the game, wait
// for one another, fade in and out, close on a click or Escape, and lay out picture and text.
#include "missions/tutorial_pane.h"

#include <vector>

#include "engine/assets.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "game/globals.h"
#include "gui/panel_buttons.h"
#include "menus/panels/pause_menu.h"
#include "missions/mission_test_support.h"

namespace game::test {
namespace {

// The tests count whole steps because each phase of a pane hangs on an alarm. At 30 steps a second
// the default delay is 15 steps, the turn check comes 5 steps after a lone pane comes up or 30 in
// company, and the default show time is 120. Changing any of these in the pane shifts the step
// counts below.
class TutorialPaneTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    start_mission();
    step();  // the room without a script is won; nothing else raises panes
  }
  // The pointers hold only while their panes exist, so a test that closes a pane copies its id
  // first and asks gone() about that. spawn() takes the last entry as the newest, which relies on
  // the panes being visited in order of creation.
  static std::vector<obj_TutorialPane*> panes() {
    std::vector<obj_TutorialPane*> out;
    eng::each<obj_TutorialPane>([&](obj_TutorialPane& p) { out.push_back(&p); });
    return out;
  }
  /// The pane spawned last.
  static obj_TutorialPane& spawn(double fadeOutAfter, double delay) {
    scr_spawn_tutorial_pane("Press F for the flashlight.", eng::noone, fadeOutAfter, delay);
    return *panes().back();
  }
  static bool paused() { return eng::is_true(global.Paused); }
  // A pane that is up has paused the game but may still be waiting its turn at opacity 0. It
  // counts as showing once wait_turn lets it through, and from then on both flags stay set until
  // it is destroyed.
  static bool up(const obj_TutorialPane& p) { return eng::is_true(p.fadingIn); }
  static bool showing(const obj_TutorialPane& p) { return eng::is_true(p.alive); }
  static bool gone(eng::InstanceId id) { return !eng::instance_exists(id); }
  /// Escape goes down in one step and is let go in the next, when its release events run.
  static void press_escape() {
    // The two steps spent here also run down the panes' alarms, so callers must count them in
    // their timings.
    eng::window_input::key_down(eng::vk_escape);
    step();
    eng::window_input::key_up(eng::vk_escape);
    step();
  }
  /// A left click at GUI pixel (gx, gy), down in one step and up in the next.
  static void click_gui(double gx, double gy) {
    // Scales from view size to port size, then adds the port's offset: with a view 640 wide shown
    // 1280 wide, GUI x 100 becomes window x 200 plus the offset.
    eng::window_input::pointer(gx * eng::view_wport[0] / eng::view_wview[0] + eng::view_xport[0],
                               gy * eng::view_hport[0] / eng::view_hview[0] + eng::view_yport[0]);
    eng::window_input::button_down(eng::mb_left);
    step();
    eng::window_input::button_up(eng::mb_left);
    step();
  }
  static bool pause_menu_open() {
    const auto* menu = eng::first<obj_PauseMenuPanel>();
    return menu && eng::is_true(menu->settingsActive);
  }
};

TEST_F(TutorialPaneTest, APaneIsCentredByItsFrameAndKeepsItsDefaultsWhereLeftOut) {
  const eng::AssetIndex frame = eng::asset_get_index("spr_TutorialPanel");
  const eng::AssetIndex picture = eng::asset_get_index("spr_Note");
  const double cx = eng::view_wview[0] / 2 - eng::sprite_get_width(frame) / 2.0;
  const double cy = eng::view_hview[0] / 2 - eng::sprite_get_height(frame) / 2.0;
  struct Case {
    const char* name;
    double fadeOutAfter, delay;  // -1: left out
    double wantFade, wantDelay;
  };
  const double s = eng::room_speed;
  // A -1 keeps what create() set, 4 * 30 = 120 steps shown and 30 / 2 = 15 of delay. A delay of 0
  // is raised to 1, since an alarm set to 0 never rings.
  const Case cases[] = {
      {"two arguments", -1, -1, 4 * s, s / 2},
      {"three arguments", 3 * s, -1, 3 * s, s / 2},
      {"four arguments", 10 * s, 7 * s, 10 * s, 7 * s},
      {"no delay comes up at the next step", 10 * s, 0, 10 * s, 1},
  };
  // No step runs in this loop, so alarm 2 still reads exactly as it was set and the panes of
  // earlier cases are still there; panes().back() picks the new one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(scr_spawn_tutorial_pane("Build a farm.", picture, c.fadeOutAfter, c.delay), 0);
    const auto& pane = *panes().back();
    EXPECT_EQ(pane.startX, cx);
    EXPECT_EQ(pane.startY, cy);
    EXPECT_EQ(pane.text, "Build a farm.");
    EXPECT_EQ(pane.image, picture);
    EXPECT_EQ(pane.image_speed, 2 / s);
    EXPECT_EQ(pane.fadeOutAfter, c.wantFade);
    EXPECT_EQ(pane.alarm[2], c.wantDelay);
    const auto* button = eng::as<obj_BtnTutorialPane>(pane.button);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->startX, cx + 194);
    EXPECT_EQ(button->startY, cy + 162);
    EXPECT_EQ(button->image_alpha, 0);
  }
}

TEST_F(TutorialPaneTest, APaneComesUpPausesFadesInShowsFadesOutAndResumes) {
  auto& pane = spawn(4 * eng::room_speed, eng::room_speed);
  const eng::InstanceId id = pane.id, button = pane.button;
  step(static_cast<int>(eng::room_speed) - 1);
  EXPECT_FALSE(up(pane));
  EXPECT_FALSE(paused());
  step();
  EXPECT_TRUE(up(pane));
  EXPECT_TRUE(paused()) << "the pane pauses the game as it comes up";
  EXPECT_FALSE(showing(pane));
  step(4);
  EXPECT_FALSE(showing(pane)) << "alone, it starts showing five steps after coming up";
  EXPECT_EQ(pane.image_alpha, 0);
  step();
  EXPECT_TRUE(showing(pane));
  // The opacity gains 10 / 30 a step. The step that set alive already added the first third, so
  // two more reach 1.
  step(2);
  EXPECT_NEAR(pane.image_alpha, 1, 1e-9) << "a fade takes three steps";
  EXPECT_EQ(eng::get(button, &eng::Instance::image_alpha, -1.0), pane.image_alpha);

  // Alarm 0 was set to 120 in the step the pane began to show. Two steps have passed since, so 117
  // more stop one short of its ringing.
  step(static_cast<int>(4 * eng::room_speed) - 3);
  EXPECT_TRUE(eng::instance_exists(button));
  EXPECT_GT(pane.changeRate, 0);
  step();
  EXPECT_FALSE(eng::instance_exists(button)) << "the close button goes as the fade-out starts";
  EXPECT_LT(pane.changeRate, 0);
  EXPECT_GT(pane.image_alpha, 1) << "the opacity climbed on past 1 and falls back from there";
  EXPECT_TRUE(paused());
  // 120 gains of a third brought the opacity to 40, and the step that started the fade-out took
  // the first third back. After 117 more it stands near 0.67. The four steps that follow leave
  // room for rounding in the sum.
  step(static_cast<int>(4 * eng::room_speed) - 3);
  EXPECT_TRUE(eng::instance_exists(id)) << "it falls from about 40 a third a step";
  step(4);
  EXPECT_TRUE(gone(id));
  EXPECT_FALSE(paused()) << "its going resumes the game";
}

TEST_F(TutorialPaneTest, TwoPanesSpawnedTogetherComeOneAfterTheOther) {
  const double s = eng::room_speed;
  auto& first = spawn(4 * s, s);
  auto& second = spawn(4 * s, 3 * s);
  const eng::InstanceId firstId = first.id;
  step(static_cast<int>(s));
  EXPECT_TRUE(up(first));
  EXPECT_FALSE(up(second));
  step(static_cast<int>(s) - 1);
  EXPECT_FALSE(showing(first)) << "with another pane about, the first check is a second later";
  step();
  EXPECT_TRUE(showing(first));
  // The first pane is by now 30 steps into its fade-out, yet its opacity is still near 30, so it
  // exists, holds the pause and can be closed by Escape.
  step(static_cast<int>(5 * s));
  EXPECT_FALSE(up(second)) << "the second's delay stands still while the game is paused";

  press_escape();
  EXPECT_TRUE(gone(firstId));
  EXPECT_FALSE(paused());
  step(static_cast<int>(2 * s) - 1);
  EXPECT_FALSE(up(second));
  // Two steps rather than one, so the test does not depend on whether the step of the resume
  // itself counts towards the delay.
  step(2);
  EXPECT_TRUE(up(second)) << "it comes up after the rest of its own delay, two seconds";
  EXPECT_TRUE(paused());
  step(5);
  EXPECT_TRUE(showing(second)) << "alone now, it shows five steps later";
}

TEST_F(TutorialPaneTest, PanesRaisedWhileOneShowsKeepTheirTimersAndTheOlderOfTwoGoesFirst) {
  const double s = eng::room_speed;
  // Ten seconds of showing keep this pane up through all the waiting below, so that only Escape
  // ends it.
  auto& first = spawn(10 * s, 1);
  step(1 + 5);
  ASSERT_TRUE(showing(first));
  // Both come up in the same step while the first has the game paused, and both wait for it.
  auto& older = spawn(4 * s, s / 2);
  auto& younger = spawn(4 * s, s / 2);
  const eng::InstanceId olderId = older.id;
  step(static_cast<int>(s / 2));
  EXPECT_TRUE(up(older));
  EXPECT_TRUE(up(younger));
  // Long enough for two turn checks, 30 steps apart. Each finds the first pane alive and sets
  // alarm 1 again.
  step(static_cast<int>(2 * s));
  EXPECT_FALSE(showing(older));
  EXPECT_FALSE(showing(younger));

  press_escape();
  EXPECT_FALSE(paused());
  step(static_cast<int>(s));
  EXPECT_TRUE(showing(older)) << "the resume keeps the checks they made while paused";
  EXPECT_FALSE(showing(younger)) << "the younger waits for the older";
  EXPECT_TRUE(paused()) << "the pane that shows holds the game paused";
  // The younger pane gets this Escape too, but close() does nothing while alive is 0, so one press
  // never clears both.
  press_escape();
  EXPECT_TRUE(gone(olderId));
  step(static_cast<int>(s));
  EXPECT_TRUE(showing(younger));
  EXPECT_TRUE(paused());
}

TEST_F(TutorialPaneTest, EscapeOrAClickClosesAShowingPaneAtOnceButNotTheFadeInOfOneStillWaiting) {
  struct Case {
    const char* name;
    bool click;
  };
  for (const Case c : {Case{"escape", false}, Case{"click", true}}) {
    SCOPED_TRACE(c.name);
    auto& pane = spawn(4 * eng::room_speed, 1);
    const eng::InstanceId id = pane.id;
    // A spot on the frame away from the close button's place at (194, 162), so the pane's own
    // click handler is tested. It is worked out before the pane can be destroyed.
    const double gx = pane.startX + 100, gy = pane.startY + 40;
    const auto close = [&] { c.click ? click_gui(gx, gy) : press_escape(); };
    step();
    ASSERT_TRUE(up(pane));
    close();
    EXPECT_FALSE(gone(id)) << "a pane not yet showing ignores the player";
    // The ignored attempt used two of the five steps before the turn check; these three are the
    // rest.
    step(3);
    ASSERT_TRUE(showing(pane));
    close();
    EXPECT_TRUE(gone(id)) << "closed during its fade-in";
    EXPECT_FALSE(paused()) << "the game resumes in the same step";
    EXPECT_FALSE(pause_menu_open()) << "Escape went to the pane, not to the pause menu";
    EXPECT_EQ(eng::instance_number(eng::object_index_of<obj_BtnTutorialPane>()), 0);
  }
  press_escape();
  EXPECT_TRUE(pause_menu_open()) << "with no pane about, Escape opens the pause menu";
}

TEST_F(TutorialPaneTest, TheTextStandsRightOfThePictureAndTheDarkeningStopsAtHalf) {
  const eng::AssetIndex picture = eng::asset_get_index("spr_Note");
  const double w = eng::sprite_get_width(picture), h = eng::sprite_get_height(picture);
  auto& pane = spawn(-1, -1);
  struct Case {
    const char* name;
    eng::AssetIndex image;
    double alpha;
    double textX, wrap, imageY, darkening, drawnAlpha;
  };
  // Without a picture its width counts as -1: the text starts at 2 * 15 - 1 = 29 and wraps at 500
  // - 45 + 1 = 456. At opacity 30 the darkening would be 15 and is held at 0.5.
  const Case cases[] = {
      {"no picture", eng::noone, 0.4, 29, 456, 97.5, 0.2, 0.4},
      {"a picture", picture, 1, 30 + w, 455 - w, 97 - h / 2, 0.5, 1},
      {"long shown", picture, 30, 30 + w, 455 - w, 97 - h / 2, 0.5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pane.image = c.image;
    pane.image_alpha = c.alpha;
    const PaneLayout at = pane_layout(pane);
    EXPECT_EQ(at.textX, pane.startX + c.textX);
    EXPECT_EQ(at.textY, pane.startY + 45);
    EXPECT_EQ(at.textWrap, c.wrap);
    EXPECT_EQ(at.imageX, pane.startX + 15);
    // Without a picture the layout still yields a place for one, but draw_gui never uses it.
    if (c.image != eng::noone) {
      EXPECT_EQ(at.imageY, pane.startY + c.imageY);
    }
    EXPECT_DOUBLE_EQ(at.darkening, c.darkening);
    EXPECT_DOUBLE_EQ(at.alpha, c.drawnAlpha);
  }
}

}  // namespace
}  // namespace game::test
