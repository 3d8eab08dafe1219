// What lays itself over the kit's controls for a while (an entry dialog's question, a combo box's
// list, the on-screen keyboard) deafens the controls to the mouse and, when it goes, gives each
// back what it had: behind a modal panel a control stays deaf until the panel lets it go.
#include <gtest/gtest.h>

#include <vector>

#include "engine/dialogs.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "widgets/ui_button.h"
#include "widgets/ui_button_ani.h"
#include "widgets/ui_combobox.h"
#include "widgets/ui_editbox.h"
#include "widgets/ui_keyboard.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_textbox.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

class WidgetOverlaysTest : public WidgetReportTest {
 public:
  /// A modal 400 x 300 panel at (100, 100), in force from the step this takes, and a button
  /// outside it at (150, 420) that reports its clicks.
  void start_behind_modal_panel() {
    start_widget_room();
    receiver_ = &make_receiver();
    panel_ = &make<ui_panel>(100, 100);
    panel_->uiSetWidth = 400;
    panel_->uiSetHeight = 300;
    behind_ = &make<ui_button>(150, 420);
    behind_->uiSetWidth = 100;
    behind_->uiSetHeight = 32;
    behind_->event_user(11);
    behind_->uiEventObject = receiver_object();
    panel_->uiSetModal = 1;
    step();
    ASSERT_EQ(panel_->panelfocused, 1);
  }
  /// A member of the panel at (x, y).
  template <class T>
  T& member(double x, double y) {
    T& w = make<T>(x, y);
    w.uiAnchor = panel_->id;
    w.uiAnchorProps = 0;
    return w;
  }
  /// The button behind the panel is deaf while the panel is modal, and hears once it is not.
  void expect_behind_deaf_until_the_panel_lets_go() {
    EXPECT_EQ(behind_->uiMouseHandle, 0);
    EXPECT_EQ(panel_->uiMouseHandle, 1);
    click_at(160, 430);
    step();  // a click is reported a step after the release
    EXPECT_EQ(receiver_->reports, 0) << "a click behind a modal panel";
    panel_->uiSetModal = 0;
    step();
    EXPECT_EQ(behind_->uiMouseHandle, 1);
    click_at(160, 430);
    step();
    EXPECT_EQ(receiver_->reports, 1);
  }
  obj_TestReceiver* receiver_ = nullptr;
  ui_panel* panel_ = nullptr;
  ui_button* behind_ = nullptr;
};

TEST_F(WidgetOverlaysTest, AnEntryDialogsAnswerLeavesAModalPanelModal) {
  std::vector<eng::PromptRequest> asked;
  eng::set_prompt_presenter([&](const eng::PromptRequest& r) { asked.push_back(r); });
  start_behind_modal_panel();
  ui_editbox& box = member<ui_editbox>(150, 150);
  box.uiInLineEditing = 0;
  box.uiSetWidth = 200;
  step();
  click_at(160, 160);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(box.uiMouseHandle, 0) << "nothing hears the mouse while the question is open";
  eng::window_input::prompt_answer(true, "Riverwatch");
  step();
  EXPECT_EQ(box.uiTextValue, "Riverwatch");
  EXPECT_EQ(box.uiMouseHandle, 1) << "the panel's member hears again";
  expect_behind_deaf_until_the_panel_lets_go();
  eng::set_prompt_presenter(nullptr);
}

// A box that goes while its question is open gives back what the question took, as the answer
// would have: the kit does not stay deaf for want of an answer nobody waits for.
TEST_F(WidgetOverlaysTest, ABoxThatGoesWhileItAsksGivesTheMouseBack) {
  std::vector<eng::PromptRequest> asked;
  eng::set_prompt_presenter([&](const eng::PromptRequest& r) { asked.push_back(r); });
  start_behind_modal_panel();
  const struct {
    const char* kind;
    ui_defaults& (*make_member)(WidgetOverlaysTest& t);
  } boxes[] = {
      {"edit box",
       [](WidgetOverlaysTest& t) -> ui_defaults& {
         ui_editbox& e = t.member<ui_editbox>(150, 150);
         e.uiInLineEditing = 0;
         return e;
       }},
      {"text box",
       [](WidgetOverlaysTest& t) -> ui_defaults& { return t.member<ui_textbox>(150, 150); }},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.kind);
    ui_defaults& box = b.make_member(*this);
    box.uiSetWidth = 200;
    box.uiSetHeight = 40;
    box.event_user(11);
    ui_defaults& neighbour = member<ui_defaults>(150, 300);
    step();
    click_at(160, 160);
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(neighbour.uiMouseHandle, 0);
    box.instance_destroy();
    step();
    EXPECT_EQ(neighbour.uiMouseHandle, 1);
    EXPECT_EQ(behind_->uiMouseHandle, 0) << "the modal panel still holds it";
    asked.clear();
    neighbour.instance_destroy();
  }
  expect_behind_deaf_until_the_panel_lets_go();
  eng::set_prompt_presenter(nullptr);
}

TEST_F(WidgetOverlaysTest, AComboListClosingOverAControlLeavesAModalPanelModal) {
  start_behind_modal_panel();
  ui_combobox& combo = member<ui_combobox>(140, 360);
  combo.uiSetWidth = 200;
  combo.uiSetHeight = 32;
  combo.event_user(11);
  combo.items = eng::Array{eng::Value("Wood"), eng::Value("Stone"), eng::Value("Gold")};
  step();
  click_at(150, 370);
  ASSERT_NE(combo.lookupid, eng::noone) << "the list is open over the button behind";
  ASSERT_LT(combo.cy1, behind_->y);
  click_at(150, 370);  // closes it a step later
  step();
  ASSERT_EQ(combo.lookupid, eng::noone);
  expect_behind_deaf_until_the_panel_lets_go();
}

TEST_F(WidgetOverlaysTest, TheKeyboardHidingOverAControlLeavesAModalPanelModal) {
  start_behind_modal_panel();
  ui_keyboard& kb = make<ui_keyboard>(0, 0);
  kb.uiGUIWidth = 800;
  kb.uiGUIHeight = 600;
  ui_editbox& box = member<ui_editbox>(150, 150);
  box.uiSetWidth = 200;
  box.uiSetHeight = 40;
  box.event_user(11);
  step();
  click_at(160, 160);
  step(40);
  ASSERT_EQ(kb.uiVisible, 1);
  ASSERT_LT(kb.boardy, behind_->y + behind_->sprite_height()) << "the board covers the button";
  const auto& hide = *eng::as<ui_button_ani>(kb.hide_key);
  click_at(hide.x + hide.sprite_width() / 2, hide.y + hide.sprite_height() / 2);
  step(40);
  ASSERT_EQ(kb.uiVisible, 0);
  expect_behind_deaf_until_the_panel_lets_go();
}

}  // namespace
}  // namespace game::test
