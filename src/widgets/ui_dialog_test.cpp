/*
 * Drives a ui_dialog through whole steps with simulated clicks and keys, and checks how it looks,
 * what it answers and what it leaves behind. Captions and labels are set on its children first,
 * then a flag shows it, and the layout and the clicks are checked once the fade-in has run out.
 * The children are reached through the ids the dialog keeps as numbers. Answers are read inside
 * the receiver's handler, where the dialog is the other instance.
 */
#include "widgets/ui_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/ui_button_ani.h"
#include "widgets/ui_checkbox.h"
#include "widgets/ui_editbox.h"
#include "widgets/ui_label.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

// Captions and labels come first, then show(), then click_on(), because a click aims at the place
// and size that the layout has given the child.
class WidgetDialogTest : public WidgetReportTest {
 protected:
  // Half of it is a whole 350, so the button sums below come out whole and can be compared
  // exactly.
  static constexpr double kWidth = 700;

  template <class T>
  static T& child(double id) {
    // The id must name a live instance of type T, as the result is dereferenced without a check.
    return *eng::as<T>(static_cast<eng::InstanceId>(id));
  }
  /// A dialog 700 wide asking "Yes" or "No".
  static ui_dialog& make_dialog() {
    // The children exist as soon as make returns: the lines below already read their ids.
    ui_dialog& d = make<ui_dialog>(0, 0);
    d.uiDialogWidth = kWidth;
    child<ui_label>(d.uiTitle).uiTextValue = "Leave the colony?";
    child<ui_button_ani>(d.uiButtons1).uiTextValue = "Yes";
    child<ui_button_ani>(d.uiButtons2).uiTextValue = "No";
    return d;
  }
  /// The dialog with its two edit boxes and its check box in use.
  static ui_dialog& make_form() {
    ui_dialog& d = make_dialog();
    // The label is what brings an edit box into the layout; a box with text but no label stays
    // hidden.
    child<ui_editbox>(d.uiEditBox1).uiTextLabel = "Name";
    child<ui_editbox>(d.uiEditBox2).uiTextLabel = "Password";
    child<ui_checkbox>(d.uiCheckBox).uiTextValue = "Remember me";
    return d;
  }
  /// Shows the dialog and lets its fade-in run out.
  static void show(ui_dialog& d) {
    d.uiShowDialog = 1;
    // The first step leaves the alpha at 0.11. At 0.08 a step, twelve more reach 0.11 + 0.96 =
    // 1.07, held at 1, so 14 steps leave one to spare.
    for (int i = 0; i < 14; ++i) step();
  }
  static void click_on(const ui_defaults& w) {
    click_at(w.x + w.sprite_width() / 2, w.y + w.sprite_height() / 2);
  }
};

TEST_F(WidgetDialogTest, ShownItIsModalAndAClickOnNoAnswersTwoAndHandsTheMouseBack) {
  start_draw_log();
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  obj_TestReceiver& outside_receiver = make_receiver();
  ui_button_ani& outside = make<ui_button_ani>(20, 20);
  outside.uiEventObject = outside_receiver.id;
  outside.depth = -50;  // in front of the dialog's own children
  ui_dialog& d = make_form();
  d.uiEventObject = r.id;
  d.uiEventNum = 1;
  // This depth holds until the dialog is shown. The showing step then works out a new one from the
  // outside button's -50, which gives -50 - 1 = -51.
  EXPECT_EQ(d.depth, 123321);
  EXPECT_EQ(d.uiVisible, 0) << "hidden until shown";

  d.uiShowDialog = 1;
  step();
  EXPECT_EQ(d.panelfocused, 1) << "modal in the step that shows it";
  EXPECT_EQ(outside.uiMouseHandle, 0);
  EXPECT_EQ(child<ui_button_ani>(d.uiButtons2).uiMouseHandle, 1);
  EXPECT_EQ(d.depth, -51) << "just in front of the front-most widget";
  EXPECT_DOUBLE_EQ(d.uiAlpha, 0.11) << "fading in from nearly clear, 0.08 a step";
  for (int i = 0; i < 13; ++i) step();
  EXPECT_DOUBLE_EQ(d.uiAlpha, 1);

  click_at(30, 30);
  step();
  EXPECT_EQ(outside_receiver.reports, 0) << "a widget outside the dialog takes no click";
  // The draw whose box starts at x 20 is the outside button's, and the last such draw decides. The
  // tolerance of 0.01 is wider than one 8-bit step of about 0.004, so a stored half still passes.
  bool half = false;
  // The log keeps alpha in 8 bits.
  for (const auto& c : draws_of_a_step())
    if (eng::real_eq(draw_box(c).left, 20)) half = std::abs(draw_box(c).alpha - 0.5) < 0.01;
  EXPECT_TRUE(half) << "and is drawn at half alpha";

  ui_checkbox& remember = child<ui_checkbox>(d.uiCheckBox);
  click_on(remember);
  EXPECT_EQ(remember.checked, 1);

  // The starting values differ from the expected 2, 1 and 0, so a handler that never runs cannot
  // pass the checks.
  double result = 0, ticked = -1, modal_then = -1;
  r.on_report = [&](obj_TestReceiver&) {
    const ui_dialog* from = eng::as<ui_dialog>(eng::other_id());
    // In a lambda a failed ASSERT leaves the handler and not the test; the checks after the click
    // then fail on the starting values.
    ASSERT_NE(from, nullptr) << "the dialog is the other instance";
    result = from->uiDialogResult;
    ticked = child<ui_checkbox>(from->uiCheckBox).checked;
    modal_then = outside.uiMouseHandle;
  };
  click_on(child<ui_button_ani>(d.uiButtons2));
  step();
  EXPECT_EQ(r.reports, 1);
  EXPECT_EQ(r.last_event, 1);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(ticked, 1);
  EXPECT_EQ(modal_then, 0) << "the answer comes before the modal state ends";
  EXPECT_EQ(d.uiFadeOut, 1);
  EXPECT_EQ(d.panelfocused, 0) << "the step after the answer ends the modal state";
  EXPECT_EQ(outside.uiMouseHandle, 1);
  EXPECT_EQ(child<ui_button_ani>(d.uiButtons1).uiEnabled, 0) << "no second answer while it fades";

  for (int i = 0; i < 14; ++i) step();
  EXPECT_EQ(d.uiVisible, 0);
  EXPECT_EQ(d.uiFadeOut, 0);
  EXPECT_EQ(child<ui_button_ani>(d.uiButtons2).uiVisible, 0);
  EXPECT_EQ(child<ui_editbox>(d.uiEditBox1).uiVisible, 0);
  click_at(30, 30);
  step();
  EXPECT_EQ(outside_receiver.reports, 1) << "the widget outside takes clicks again";
}

TEST_F(WidgetDialogTest, TheLayoutCentresTheButtonRowAndTheDialogAndStacksTheRows) {
  start_widget_room();
  ui_dialog& d = make_form();
  show(d);
  const double w = kWidth;
  EXPECT_EQ(d.uiNumButtons, 2);
  EXPECT_EQ(d.butspace, 50);
  EXPECT_EQ(d.x, (1920 - 700) / 2);
  const auto& yes = child<ui_button_ani>(d.uiButtons1);
  const auto& no = child<ui_button_ani>(d.uiButtons2);
  // Each of the two buttons gets its half of 700, less the gap of 50, which is 300.
  const double bw = 350 - 50;
  EXPECT_EQ(yes.sprite_width(), bw);
  EXPECT_EQ(yes.sprite_height(), 50);
  // The row is 2 * 300 + 50 = 650 wide, which leaves 25 on each side. With the dialog at 610,
  // "Yes" starts at 635 and "No" at 985.
  EXPECT_EQ(yes.x, d.x + (w - (2 * bw + 50)) / 2);
  EXPECT_EQ(no.x, yes.x + bw + 50);
  EXPECT_EQ(child<ui_button_ani>(d.uiButtons3).uiVisible, 0);

  const auto& title = child<ui_label>(d.uiTitle);
  const auto& sub = child<ui_label>(d.uiSubTitle);
  const auto& name = child<ui_editbox>(d.uiEditBox1);
  const auto& pass = child<ui_editbox>(d.uiEditBox2);
  const auto& remember = child<ui_checkbox>(d.uiCheckBox);
  EXPECT_EQ(title.x, d.x + 10);
  EXPECT_EQ(title.y, d.y + 10);
  EXPECT_EQ(title.sprite_width(), w);
  EXPECT_EQ(sub.sprite_width(), w - 20);
  for (const ui_editbox* e : {&name, &pass}) {
    EXPECT_EQ(e->x, d.x + w / 2) << "in the right half";
    EXPECT_EQ(e->sprite_width(), w / 2 - 50);
    EXPECT_EQ(e->uiVisible, 1);
  }
  EXPECT_EQ(name.y, sub.y + sub.uiCurHeight + 8);
  EXPECT_EQ(pass.y, name.y + name.uiCurHeight + 5);
  // string_width measures in the current font, so the dialog's own font has to be set first.
  eng::draw_set_font(d.uiFont);
  const double t = eng::string_width(remember.uiTextValue);
  EXPECT_EQ(remember.sprite_width(), t + 100);
  // The row is centred as if it were t + 150 wide, 50 more than the check box itself, so the box
  // stands 25 left of the true middle.
  EXPECT_EQ(remember.x, d.x + eng::div(w - (t + 150), 2));
  EXPECT_EQ(remember.y, pass.y + pass.uiCurHeight + 5);
  EXPECT_EQ(yes.y, remember.y + remember.uiCurHeight + 5 + 20);

  // The same stack from top to bottom: a margin of 10, the rows with their gaps, 20 more above the
  // buttons, the buttons' 50 and a margin of 10.
  const double height = 10 + title.uiCurHeight + sub.uiCurHeight + 8 + name.uiCurHeight + 5 +
                        pass.uiCurHeight + 5 + remember.uiCurHeight + 5 + 20 + 50 + 10;
  EXPECT_EQ(d.sprite_height(), height);
  EXPECT_EQ(d.sprite_width(), w);
  EXPECT_EQ(d.y, eng::div(1080 - height, 2));
}

TEST_F(WidgetDialogTest, WithNoCaptionItOffersOneOkButtonAndHidesTheEmptyRows) {
  start_widget_room();
  ui_dialog& d = make<ui_dialog>(0, 0);
  d.uiDialogWidth = kWidth;
  child<ui_editbox>(d.uiEditBox1).uiTextValue = "no label, no row";
  d.uiDialogPosX = 100;
  d.uiDialogPosY = 50;
  show(d);
  const auto& ok = child<ui_button_ani>(d.uiButtons1);
  EXPECT_EQ(ok.uiTextValue, "OK");
  EXPECT_EQ(d.uiNumButtons, 1);
  // A single button gets the full 700 less 50, so 650, and again 25 remain on each side.
  EXPECT_EQ(ok.sprite_width(), kWidth - 50);
  EXPECT_EQ(ok.x, 100 + 25);
  EXPECT_EQ(d.x, 100);
  EXPECT_EQ(d.y, 50);
  EXPECT_EQ(child<ui_editbox>(d.uiEditBox1).uiVisible, 0);
  EXPECT_EQ(child<ui_checkbox>(d.uiCheckBox).uiVisible, 0);
  const auto& title = child<ui_label>(d.uiTitle);
  const auto& sub = child<ui_label>(d.uiSubTitle);
  // Hidden rows add neither height nor gap: the 8 below the subtitle and the 20 above the button
  // are all that is left between them.
  EXPECT_EQ(ok.y, 50 + 10 + title.uiCurHeight + sub.uiCurHeight + 8 + 20);
}

TEST_F(WidgetDialogTest, ClicksAndTabMoveTheFocusBetweenItsEditBoxesAndTheReceiverReadsTheTexts) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_dialog& d = make_form();
  d.uiEventObject = r.id;
  show(d);
  ui_editbox& name = child<ui_editbox>(d.uiEditBox1);
  ui_editbox& pass = child<ui_editbox>(d.uiEditBox2);
  // Tab looks for uiTabOrder + 1, so the second box has to answer to 90002 for the focus to move
  // below.
  EXPECT_EQ(name.uiTabOrder, 90001);
  EXPECT_EQ(pass.uiPasswordChar, "*");

  click_on(name);
  EXPECT_EQ(name.isFocused, 1);
  type_key('a', 'A');
  type_key('l', 'L');
  eng::window_input::key_down(eng::vk_tab);
  step();
  eng::window_input::key_up(eng::vk_tab);
  step();
  EXPECT_EQ(pass.isFocused, 1);
  EXPECT_EQ(name.isFocused, 0);
  type_key('s', 'S');
  eng::window_input::key_down(eng::vk_lshift);
  eng::window_input::key_down(eng::vk_tab);
  step();
  eng::window_input::key_up(eng::vk_tab);
  eng::window_input::key_up(eng::vk_lshift);
  step();
  EXPECT_EQ(name.isFocused, 1);
  type_key('f', 'F');
  // The press lands in the middle of the box, right of the single "s", so the caret goes to the
  // end and "3" follows it.
  click_on(pass);
  EXPECT_EQ(pass.isFocused, 1);
  type_key('3', '3');

  std::string typed_name, typed_pass;
  r.on_report = [&](obj_TestReceiver&) {
    const ui_dialog& from = *eng::as<ui_dialog>(eng::other_id());
    typed_name = child<ui_editbox>(from.uiEditBox1).uiTextValue;
    typed_pass = child<ui_editbox>(from.uiEditBox2).uiTextValue;
  };
  click_on(child<ui_button_ani>(d.uiButtons1));
  step();
  EXPECT_EQ(r.reports, 1);
  EXPECT_EQ(d.uiDialogResult, 1);
  EXPECT_EQ(typed_name, "alf");
  EXPECT_EQ(typed_pass, "s3");
}

TEST_F(WidgetDialogTest, ItsChildrenGoWithItAndAnUnknownControlGivesNoAnswer) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_dialog& d = make_dialog();
  d.uiEventObject = r.id;
  ui_button_ani& stranger = make<ui_button_ani>(0, 0);
  stranger.uiControlName = "elsewhere";
  {
    // The stranger stands in as the calling instance for this one event; the block ends that
    // before the checks.
    eng::ContextGuard as_stranger(&stranger, &stranger);
    d.event_user(0);
  }
  EXPECT_EQ(d.uiDialogResult, -1);
  EXPECT_EQ(d.uiFadeOut, 1);
  EXPECT_EQ(r.reports, 1) << "the click is still passed on";

  // The ids are copied out first, as the dialog's fields must not be read once it is destroyed.
  const std::vector<double> children = {d.uiTitle,    d.uiSubTitle, d.uiCheckBox,
                                        d.uiButtons1, d.uiButtons2, d.uiButtons3,
                                        d.uiButtons4, d.uiEditBox1, d.uiEditBox2};
  // One child goes early, so the dialog's own destruction also meets an id that no longer exists.
  eng::instance_destroy(static_cast<eng::InstanceId>(d.uiButtons3));
  eng::instance_destroy(d.id);
  for (double c : children) EXPECT_FALSE(eng::instance_exists(static_cast<eng::InstanceId>(c)));
  EXPECT_TRUE(eng::instance_exists(stranger.id));
}

}  // namespace
}  // namespace game::test
