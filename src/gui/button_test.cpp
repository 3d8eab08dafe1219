// The button parent through the mouse: frames, lift, sounds and their priorities, the lock, the
// tooltip, the command handed to the command object on either release, following view 0, the
// queue's clean-up and the rectangle tests.
#include "gui/button.h"

#include <string>

#include "economy/training_queue.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "game/audio_test_support.h"
#include "gui/gui_test_support.h"
#include "gui/panel_buttons.h"
#include "gui/square_button.h"
#include "menus/settings/settings_row.h"

namespace game::test {
namespace {

class ButtonTest : public GuiTest {
 protected:
  /// A settings row whose value counts the left clicks its button hands on.
  obj_Setting& row() {
    obj_Setting& r = *eng::as<obj_Setting>(eng::instance_create<obj_Setting>(600, 600));
    r.maxValue = 5;
    r.currentValue = 0;
    return r;
  }
};

// Enter, press, release and leave, each delivered by the engine from the pointer and the left
// button, with and without the lock: frame, depth, isUp and the sounds each one starts.
TEST_F(ButtonTest, FramesDepthAndSoundsFollowTheMouseUnlessLocked) {
  enum Action { Enter, Press, Release, Leave };
  struct Row {
    Action action;
    double frame, lift, isUp;
    bool hover, clicks;
  };
  const Row unlocked[] = {{Enter, 1, 10, 0, true, false},
                          {Press, 2, 10, 0, false, false},
                          {Release, 1, 10, 0, false, true},
                          {Leave, 0, 0, 1, false, false}};
  for (const bool lock : {false, true}) {
    SCOPED_TRACE(lock ? "locked" : "unlocked");
    fresh_room();
    obj_Btn& b = make_button<obj_BtnSquare>(200, 100, "btnSetting", row().id);
    b.isLocked = lock ? 1 : 0;
    for (const Row& r : unlocked) {
      SCOPED_TRACE(r.action);
      eng::audio_stop_all();
      if (r.action == Enter) point_over(b);
      if (r.action == Press) eng::window_input::button_down(eng::mb_left);
      if (r.action == Release) eng::window_input::button_up(eng::mb_left);
      if (r.action == Leave) point_away();
      step();
      EXPECT_EQ(b.image_index, lock ? 0 : r.frame);
      EXPECT_EQ(b.depth, b.startDepth - (lock ? 0 : r.lift));
      EXPECT_EQ(b.isUp, lock ? 1 : r.isUp);
      EXPECT_EQ(playing("sfx_Hover"), !lock && r.hover);
      EXPECT_EQ(playing("sfx_ButtonClick"), !lock && r.clicks);
    }
    EXPECT_EQ(eng::as<obj_Setting>(b.master)->currentValue, lock ? 0 : 1) << "the command";
  }
}

// The lock freezes the state where it is: locking a hovered button keeps frame 1 and the lift,
// the next leave after unlocking drops both.
TEST_F(ButtonTest, LockingAHoveredButtonFreezesItUntilTheNextEventAfterUnlocking) {
  start_gui_room();
  obj_Btn& b = make_button<obj_BtnSquare>(200, 100);
  point_over(b);
  step();
  b.isLocked = 1;
  point_away();
  step();
  EXPECT_EQ(b.image_index, 1);
  EXPECT_EQ(b.depth, b.startDepth - 10);
  b.isLocked = 0;
  point_over(b);
  step();
  point_away();
  step();
  EXPECT_EQ(b.image_index, 0);
  EXPECT_EQ(b.depth, b.startDepth);
}

// The engine reaches hidden instances too: a hidden button neither pings nor is seen, yet a
// release still clicks and sends its command.
TEST_F(ButtonTest, AHiddenButtonIsSilentWhenEnteredYetClicksAndSends) {
  start_gui_room();
  obj_Btn& b = make_button<obj_BtnSquare>(200, 100, "btnSetting", row().id);
  b.visible = false;
  point_over(b);
  step();
  EXPECT_EQ(b.image_index, 1);
  EXPECT_FALSE(playing("sfx_Hover"));
  click(b);
  EXPECT_TRUE(playing("sfx_ButtonClick"));
  EXPECT_EQ(eng::as<obj_Setting>(b.master)->currentValue, 1);
}

// With a single voice, a sound only starts over one of no higher priority: the ping (7) takes the
// place of a 6, the click (5) only of a 5 or less.
TEST_F(ButtonTest, TheHoverPingAndTheClickPlayAtTheirPriorities) {
  struct Case {
    bool release;
    double held;  ///< priority of the voice already sounding
    bool starts;
  };
  for (const Case& c :
       {Case{false, 6, true}, Case{false, 8, false}, Case{true, 5, true}, Case{true, 6, false}}) {
    SCOPED_TRACE(std::to_string(c.held) + (c.release ? " click" : " ping"));
    fresh_room();
    obj_Btn& b = make_button<obj_BtnSquare>(200, 100);
    if (c.release) {
      point_over(b);
      eng::window_input::button_down(eng::mb_left);
      step();
    }
    eng::audio_stop_all();
    eng::audio_channel_num(1);
    eng::audio_play_sound(snd("msc_CampaignP01M01track01"), c.held, true);
    if (c.release)
      eng::window_input::button_up(eng::mb_left);
    else
      point_over(b);
    step();
    EXPECT_EQ(playing(c.release ? "sfx_ButtonClick" : "sfx_Hover"), c.starts);
    EXPECT_EQ(playing("msc_CampaignP01M01track01"), !c.starts);
  }
}

// Either release hands the button itself to the command object: the left one runs its command
// (the row it names steps on), the right one the take-back, which has nothing for a settings
// row. Only the left one clears the glow.
TEST_F(ButtonTest, EachReleaseHandsTheClickedButtonToTheCommandObject) {
  start_gui_room();
  obj_Btn& b = make_button<obj_BtnSquare>(200, 100, "btnSetting", row().id);
  obj_Btn& other = make_button<obj_BtnSquare>(300, 100, "btnSetting", row().id);
  const auto value = [](const obj_Btn& btn) {
    return eng::as<obj_Setting>(btn.master)->currentValue;
  };
  b.isGlowing = 1;
  click(b, eng::mb_right);
  EXPECT_EQ(b.image_index, 1);
  EXPECT_TRUE(playing("sfx_ButtonClick"));
  EXPECT_EQ(value(b), 0);
  EXPECT_EQ(b.isGlowing, 1);
  click(b);
  click(b);
  EXPECT_EQ(value(b), 2);
  EXPECT_EQ(value(other), 0) << "only the clicked button's row";
  EXPECT_EQ(b.isGlowing, 0);
}

// Without a command object a release still shows its frame and clicks, and sends nothing.
TEST_F(ButtonTest, WithoutACommandObjectAReleaseOnlyClicks) {
  start_gui_room();
  obj_Btn& b = make_button<obj_BtnSquare>(200, 100, "btnSetting", row().id);
  eng::instance_destroy(eng::objects().find("obj_GameGui"));
  click(b);
  EXPECT_EQ(b.image_index, 1);
  EXPECT_TRUE(playing("sfx_ButtonClick"));
  EXPECT_EQ(eng::as<obj_Setting>(b.master)->currentValue, 0);
}

// The button keeps its GUI place while view 0 moves, and stands under it in the room from the
// next step, so a click where it is drawn still reaches it.
TEST_F(ButtonTest, TheButtonFollowsViewZeroUnderItsGuiPlace) {
  start_gui_room(300, 200);
  obj_Btn& b = make_button<obj_BtnSquare>(100, 50, "btnSetting", row().id);
  EXPECT_EQ(b.x, 400);
  EXPECT_EQ(b.y, 250);
  eng::view_xview[0] = 900;
  eng::view_yview[0] = 40;
  step();
  EXPECT_EQ(b.x, 1000);
  EXPECT_EQ(b.y, 90);
  EXPECT_EQ(b.startX, 100);
  EXPECT_EQ(b.startY, 50);
  click(b);
  EXPECT_EQ(eng::as<obj_Setting>(b.master)->currentValue, 1);
}

// The tooltip shows only on the hover frame of an unlocked button with a description: not while
// pressed, locked or without a text, and again at once after unlocking.
TEST_F(ButtonTest, TheTooltipShowsWhileHoveredUnlockedAndDescribed) {
  start_draw_log();
  start_gui_room();
  obj_Btn& b = make_button<obj_BtnDorvelShort>(200, 100);
  b.hoverDescription = "Build a wall";
  // The tooltip is the only thing drawn on the screen below the button's own square.
  const auto tooltip = [&] {
    for (const auto& c : draws_of_a_step())
      for (const auto& v : c.vertices)
        if (v.y > b.startY + b.sHeight && v.y < kViewH && v.x < kViewW) return true;
    return false;
  };
  EXPECT_FALSE(tooltip());
  point_over(b);
  EXPECT_TRUE(tooltip());
  eng::window_input::button_down(eng::mb_left);
  EXPECT_FALSE(tooltip()) << "pressed";
  eng::window_input::button_up(eng::mb_left);
  EXPECT_TRUE(tooltip()) << "released";
  b.isLocked = 1;
  EXPECT_FALSE(tooltip()) << "locked";
  b.isLocked = 0;
  EXPECT_TRUE(tooltip()) << "unlocked";
  b.hoverDescription.clear();
  b.hoverTitle = "Wall";
  EXPECT_FALSE(tooltip()) << "a title alone";
}

// The queue goes with its button, also while it is deactivated with a hidden info box.
TEST_F(ButtonTest, ADestroyedButtonTakesItsQueueEvenADeactivatedOne) {
  start_gui_room();
  obj_Btn& b = make_button<obj_BtnSquare>(200, 100);
  b.queuedAction = eng::instance_create<obj_QueuedAction>(0, 0);
  const eng::InstanceId q = b.queuedAction;
  eng::instance_deactivate_object(q);
  eng::instance_destroy(b.id);
  step();
  EXPECT_EQ(eng::find_instance(q), nullptr);
}

TEST_F(ButtonTest, TheRectangleTestsHoldTheirEdges) {
  start_gui_room(500, 300);
  struct Case {
    double gx, gy;
    double inside;
  };
  // The rectangle (100, 50) .. (200, 80) from the view's corner.
  const Case cases[] = {{100, 50, 1}, {200, 80, 1}, {100, 80, 1}, {200, 50, 1}, {150, 65, 1},
                        {99, 60, 0},  {201, 60, 0}, {150, 49, 0}, {150, 81, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gx) + "," + std::to_string(c.gy));
    point_gui(c.gx, c.gy);
    step();
    EXPECT_EQ(detect_mouse_reg_view(100, 50, 200, 80), c.inside);
    EXPECT_EQ(detect_mouse_reg(600, 350, 700, 380), c.inside);
  }
}

}  // namespace
}  // namespace game::test
