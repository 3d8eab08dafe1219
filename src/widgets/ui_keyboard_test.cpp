#include "widgets/ui_keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "widgets/ui_button_ani.h"
#include "widgets/ui_editbox.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

/// A kind of edit box of a screen's own, which the keyboard does not type into.
class obj_TestEditBox : public ui_editbox {};

class KeyboardTest : public WidgetReportTest {
 protected:
  void SetUp() override {
    WidgetReportTest::SetUp();
    eng::objects().set_index("obj_TestEditBox", 9101);
    eng::objects().add<obj_TestEditBox, ui_editbox>(
        {"obj_TestEditBox", "spr_ui", "", 0, true, false, false});
  }
  /// A keyboard for a GUI area of w by h, laid out by its first step.
  static ui_keyboard& make_keyboard(double w = 800, double h = 600) {
    ui_keyboard& kb = make<ui_keyboard>(0, 0);
    kb.uiGUIWidth = w;
    kb.uiGUIHeight = h;
    step();
    return kb;
  }
  static ui_button_ani& key(eng::InstanceId id) { return *eng::as<ui_button_ani>(id); }
  /// The character key showing `label`.
  static ui_button_ani& char_key(const ui_keyboard& kb, const std::string& label) {
    for (const eng::InstanceId id : kb.buttons)
      if (key(id).uiTextValue == label) return key(id);
    ADD_FAILURE() << "no key " << label;
    return key(kb.space_key);
  }
  /// A click on the key's middle and the step that delivers it.
  static void press(const ui_button_ani& k) {
    click_at(k.x + k.sprite_width() / 2, k.y + k.sprite_height() / 2);
    step();
  }
  static void type(const ui_keyboard& kb, const std::string& word) {
    for (const char c : word) press(char_key(kb, std::string(1, c)));
  }
  /// Long enough for the board's slide and fade to end.
  static void settle() { step(40); }
  /// An edit box 200 x 40 at (x, y) that calls up the keyboard.
  static ui_editbox& make_box(double x, double y) {
    ui_editbox& e = make<ui_editbox>(x, y);
    e.uiSetWidth = 200;
    e.uiSetHeight = 40;
    e.event_user(11);
    return e;
  }
};

struct KeyPlace {
  const char* name;
  double x, y, w, h;
};

TEST_F(KeyboardTest, TheKeysAreLaidOutForTheGuiSize) {
  struct Case {
    double gw, gh;
    double boardy, boardh;
    KeyPlace first_of_row[3];
    std::vector<KeyPlace> special;  // back, enter, shift, state, space, hide
  };
  const Case cases[] = {
      {800,
       600,
       330,
       270,
       {{"q", 10, 335, 71, 67}, {"a", 30, 402, 71, 67}, {"z", 130, 469, 71, 67}},
       {{"back", 724, 341, 71, 55},
        {"enter", 685, 408, 110, 55},
        {"shift", 3, 475, 110, 55},
        {"state", 3, 542, 100, 55},
        {"space", 150, 538, 500, 55},
        {"hide", 720, 542, 78, 55}}},
      {1024,
       768,
       422.4,
       345.6,
       {{"q", 12.8, 428.8, 91, 86}, {"a", 38.4, 514.8, 91, 86}, {"z", 166.4, 600.8, 91, 86}},
       {{"back", 1030.4 - 91 - 12.8, 434.8, 91, 74},
        {"enter", 876.8, 520.8, 140.8, 74},
        {"shift", 3.84, 606.8, 140.8, 74},
        {"state", 3.84, 692.8, 128, 74},
        {"space", 192, 688.8, 640, 74},
        {"hide", 921.6, 692.8, 99.84, 74}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gw);
    fresh();
    start_widget_room();
    ui_keyboard& kb = make_keyboard(c.gw, c.gh);
    step();  // the sizes are applied at a draw
    EXPECT_NEAR(kb.boardy, c.boardy, 1e-9);
    EXPECT_NEAR(kb.boardh, c.boardh, 1e-9);
    EXPECT_EQ(kb.uiVisible, 0) << "laid out closed";
    EXPECT_EQ(kb.y, 1080 + 10) << "parked below the room";
    const auto expect_at = [&](const ui_button_ani& k, const KeyPlace& p) {
      SCOPED_TRACE(p.name);
      EXPECT_NEAR(k.xstart, p.x, 1e-9);
      EXPECT_NEAR(k.ystart, p.y, 1e-9);
      EXPECT_NEAR(k.uiOrigWidth, p.w, 1e-9);
      EXPECT_NEAR(k.uiOrigHeight, p.h, 1e-9);
      EXPECT_NEAR(k.y, p.y + kb.y - kb.ystart, 1e-9) << "it follows the parked board";
      EXPECT_EQ(k.uiEventObject, kb.id);
      EXPECT_EQ(k.canfocus, 0);
    };
    for (const KeyPlace& p : c.first_of_row) expect_at(char_key(kb, p.name), p);
    const double step_x = c.first_of_row[0].w;
    EXPECT_NEAR(key(kb.buttons[9]).xstart, c.first_of_row[0].x + 9 * step_x, 1e-9)
        << "keys side by side";
    const eng::InstanceId special[] = {kb.back_key,  kb.enter_key, kb.shift_key,
                                       kb.state_key, kb.space_key, kb.hide_key};
    for (std::size_t i = 0; i < c.special.size(); ++i) expect_at(key(special[i]), c.special[i]);
    // A lower row is drawn over the row above it, the special keys over the board.
    EXPECT_EQ(key(kb.buttons[0]).depth, kb.uiSetDepth - 1);
    EXPECT_EQ(key(kb.buttons[27]).depth, kb.uiSetDepth - 3);
    EXPECT_EQ(key(kb.space_key).depth, kb.uiSetDepth);
    EXPECT_EQ(kb.depth, kb.uiSetDepth + 1);
    EXPECT_EQ(key(kb.hide_key).uiDrawBackColor, 0) << "the hide key has no face";
    EXPECT_EQ(key(kb.hide_key).uiDownColor, kb.uiKeyBackColor);
  }
}

TEST_F(KeyboardTest, EmptyLabelsShowPicturesAndTheThirdSymbolsRowKeepsNineCharacters) {
  start_widget_room();
  ui_keyboard& kb = make<ui_keyboard>(0, 0);
  kb.uiGUIWidth = 800;
  kb.uiGUIHeight = 600;
  kb.uiBackStr = "Del";
  step();
  struct Case {
    eng::InstanceId k;
    double sprite, image;
  };
  for (const Case& c :
       {Case{kb.shift_key, 314, 8}, Case{kb.enter_key, 314, 7}, Case{kb.hide_key, 314, 4},
        Case{kb.back_key, -1, 0}, Case{kb.state_key, -1, 0}}) {
    EXPECT_EQ(key(c.k).uiButtonSprite, c.sprite) << key(c.k).uiControlName;
    if (c.sprite >= 0) {
      EXPECT_EQ(key(c.k).uiSpriteIndex, c.image) << key(c.k).uiControlName;
    }
  }
  EXPECT_EQ(key(kb.back_key).uiTextValue, "Del");
  EXPECT_EQ(key(kb.state_key).uiTextValue, "?123");
  EXPECT_EQ(kb.buttons.size(), 28u);

  kb.curState = 2;
  kb.event_user(3);
  std::string third_row;
  for (std::size_t k = 19; k < 28; ++k) third_row += key(kb.buttons[k]).uiTextValue;
  EXPECT_EQ(third_row, "[]~\\/:;'\"");
  EXPECT_EQ(key(kb.state_key).uiTextValue, "ABC");
}

class KeyboardOpenTest : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    start_widget_room();
    kb_ = &make_keyboard();
    // 100 pixels below the open board's top: it is lifted by 100 + 40 + 50.
    box_ = &make_box(100, 430);
    // A button that the lifted board covers.
    covered_ = &make<ui_button_ani>(300, 600);
    step();
  }
  /// The box pressed and the board's slide let end.
  void open_for_box() {
    click_at(110, 440);
    settle();
  }
  ui_keyboard* kb_ = nullptr;
  ui_editbox* box_ = nullptr;
  ui_button_ani* covered_ = nullptr;
};

TEST_F(KeyboardOpenTest, PressingTheBoxSlidesTheBoardUpAndLiftsTheControlsClearOfIt) {
  ui_keyboard& kb = *kb_;
  open_for_box();
  EXPECT_EQ(kb.uiVisible, 1);
  EXPECT_EQ(kb.guiSlide, 190);
  // The kit's glide stops one pixel short of where it is sent.
  EXPECT_NEAR(kb.y, 330 + 1, 1e-6) << "the board at its place";
  EXPECT_NEAR(box_->y, 240 + 1, 1e-6) << "the box clear above the board";
  EXPECT_NEAR(covered_->y, 410 + 1, 1e-6);
  EXPECT_EQ(covered_->uiMouseHandle, 0) << "a control under the board is put out of reach";
  EXPECT_NEAR(char_key(kb, "q").y, 335 + 1, 1e-6) << "the keys ride on the board";
  for (const eng::InstanceId k : kb.buttons) EXPECT_EQ(key(k).uiMouseHandle, 1);
  EXPECT_EQ(box_->isFocused, 1) << "the focus stays on the box";
  EXPECT_EQ(box_->uiMouseHandle, 1) << "lifted clear, the box still takes the mouse";

  // The focus leaves for empty space: the board slides away and the controls come down.
  click_at(1500, 100);
  settle();
  EXPECT_EQ(kb.uiVisible, 0);
  EXPECT_EQ(kb.guiSlide, 0);
  EXPECT_NEAR(box_->y, 430, 1e-6);
  EXPECT_NEAR(covered_->y, 600, 1e-6);
  EXPECT_EQ(covered_->uiMouseHandle, 1);
}

TEST_F(KeyboardOpenTest, ItsKeysTypeIntoTheBoxWithAOneShotShiftCapsLockAndSymbols) {
  ui_keyboard& kb = *kb_;
  open_for_box();
  type(kb, "hi");
  press(key(kb.space_key));
  EXPECT_EQ(box_->uiTextValue, "hi ");

  // One shift: one capital.
  press(key(kb.shift_key));
  EXPECT_EQ(kb.curState, 1);
  type(kb, "W");
  type(kb, "e");
  EXPECT_EQ(box_->uiTextValue, "hi We");
  step(20);  // well apart from the last tap

  // Two quick shifts lock caps until shift is pressed again later.
  press(key(kb.shift_key));
  press(key(kb.shift_key));
  EXPECT_EQ(kb.cap_lock, 1);
  type(kb, "O");
  // Through the symbols and back, caps stay locked.
  press(key(kb.state_key));
  press(key(kb.state_key));
  EXPECT_EQ(kb.curState, 1);
  type(kb, "K");
  step();
  EXPECT_EQ(key(kb.shift_key).drawpress, 1) << "shift shows pressed while caps are locked";
  step(20);
  press(key(kb.shift_key));
  EXPECT_EQ(kb.cap_lock, 0);
  EXPECT_EQ(kb.curState, 0);
  EXPECT_EQ(box_->uiTextValue, "hi WeOK");

  // Symbols, and back from them; then back and enter.
  press(key(kb.state_key));
  EXPECT_EQ(key(kb.state_key).uiTextValue, "ABC");
  type(kb, "42");
  press(key(kb.state_key));
  type(kb, "x");
  press(key(kb.back_key));
  EXPECT_EQ(box_->uiTextValue, "hi WeOK42");
  step(20);
  press(key(kb.state_key));
  EXPECT_EQ(kb.curState, 2);
  press(key(kb.shift_key));
  EXPECT_EQ(kb.curState, 0) << "shift in the symbols goes to lower case";
}

// Caps lock takes two shift taps within half a second: 0.4 s apart they lock it, 0.6 s apart the
// second tap only ends the first's one-shot shift.
TEST_F(KeyboardOpenTest, TwoShiftTapsLockCapsOnlyWithinHalfASecond) {
  const struct {
    int steps_apart;  ///< at 30 steps a second
    double cap_lock, state;
  } cases[] = {{12, 1, 1}, {18, 0, 0}};
  open_for_box();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps_apart);
    ui_keyboard& kb = *kb_;
    kb.cap_lock = 0;
    kb.curState = 0;
    step(30);  // well apart from any earlier tap
    press(key(kb.shift_key));
    const double first = eng::get_timer();
    step(c.steps_apart - 3);  // a press takes three steps
    press(key(kb.shift_key));
    ASSERT_NEAR(eng::get_timer() - first, c.steps_apart * 1e6 / 30, 1);
    EXPECT_EQ(kb.cap_lock, c.cap_lock);
    EXPECT_EQ(kb.curState, c.state);
  }
}

TEST_F(KeyboardOpenTest, EnterIsReportedAndTheHideKeyClosesTheBoard) {
  ui_keyboard& kb = *kb_;
  obj_TestReceiver& r = make_receiver();
  kb.uiEventObject = r.id;
  kb.uiEventNum = 1;
  open_for_box();
  type(kb, "a");
  press(key(kb.enter_key));
  EXPECT_EQ(r.reports, 1);
  EXPECT_EQ(r.last_event, 1);
  EXPECT_EQ(box_->uiTextValue, "a");
  press(key(kb.hide_key));
  settle();
  EXPECT_EQ(kb.uiVisible, 0);
  EXPECT_GT(kb.y, 500) << "on its way below the GUI area";
  EXPECT_NEAR(box_->y, 430, 1e-6);

  // Opened again: the symbols give way to lower case, a pending shift stays.
  struct Case {
    double state, cap_lock, after;
  };
  for (const Case& c : {Case{2, 1, 0}, Case{1, 0, 1}}) {
    kb.curState = c.state;
    kb.cap_lock = c.cap_lock;
    click_at(110, 440);
    settle();
    EXPECT_EQ(kb.uiVisible, 1);
    EXPECT_EQ(kb.curState, c.after) << c.state;
    if (c.after == 0) {
      EXPECT_EQ(kb.cap_lock, 0);
    }
    press(key(kb.hide_key));
    settle();
  }
}

TEST_F(KeyboardOpenTest, DestroyedWhileSlidingItTakesItsKeysAndLeavesTheLiftedControlsBe) {
  click_at(110, 440);
  step(3);
  kb_->instance_destroy();
  step(40);
  EXPECT_EQ(eng::instance_number(eng::object_index_of<ui_button_ani>()), 1) << "the covered one";
  EXPECT_NEAR(box_->y, 240 + 1, 1e-6);
}

TEST_F(KeyboardOpenTest, AKeyIsIgnoredWhenTheFocusedBoxHasGone) {
  ui_keyboard& kb = *kb_;
  open_for_box();
  box_->instance_destroy();
  press(char_key(kb, "q"));
  press(key(kb.shift_key));
  press(key(kb.back_key));
  EXPECT_EQ(kb.curState, 0) << "even shift does nothing";
  EXPECT_EQ(kb.uiVisible, 1);
}

TEST_F(KeyboardTest, KeysCaughtParkedUnderTheLiftedBoardTakeTheMouseOnceItIsOpen) {
  start_widget_room();
  // The GUI area is the room: the parked keys lie just below it.
  ui_keyboard& kb = make_keyboard(kRoomW, kRoomH);
  ui_editbox& box = make_box(100, kb.boardy + 70);
  step();
  click_at(110, box.y + 10);
  settle();
  ASSERT_EQ(kb.uiVisible, 1);
  EXPECT_NEAR(kb.guiSlide, 70 + 40 + 50 * kb.yfc, 1e-9);
  for (const eng::InstanceId k : kb.buttons) EXPECT_EQ(key(k).uiMouseHandle, 1);
  for (const eng::InstanceId k :
       {kb.shift_key, kb.space_key, kb.state_key, kb.back_key, kb.enter_key, kb.hide_key})
    EXPECT_EQ(key(k).uiMouseHandle, 1);
}

TEST_F(KeyboardOpenTest, ABoardPressKeepsTheFocusAndOnlyAPlainEditBoxKeepsTheBoardOpen) {
  ui_keyboard& kb = *kb_;
  open_for_box();
  // Between the end of the first row and the back key.
  click_at(722, 360);
  step();
  EXPECT_EQ(box_->isFocused, 1);
  EXPECT_EQ(kb.uiVisible, 1);

  // A box of another kind takes the focus: the keys do not type into it and the board goes.
  obj_TestEditBox& own = *eng::as<obj_TestEditBox>(eng::instance_create<obj_TestEditBox>(100, 50));
  own.event_user(0);
  step();
  EXPECT_EQ(kb.isHiding, 1);
  press(char_key(kb, "q"));
  EXPECT_EQ(own.uiTextValue, "");
}

TEST_F(KeyboardTest, ANoughtOrNegativeGuiAreaAndOddRowCharactersDoNoHarm) {
  for (const double size : {0.0, -800.0, 1e12}) {
    SCOPED_TRACE(size);
    fresh();
    start_widget_room();
    ui_keyboard& kb = make<ui_keyboard>(0, 0);
    kb.uiGUIWidth = size;
    kb.uiGUIHeight = size;
    kb.uiRow[2] = "\xff\xfe#\x01\n\xc3\xa9kl";
    step(3);
    kb.uiKeyboardShow = 1;
    step(3);
    kb.event_user(3);
    kb.uiKeyboardHide = 1;
    step(3);
    EXPECT_EQ(kb.uiKeyboardHide, 0);
  }
}

TEST_F(KeyboardTest, ItTakesItsKeysWithItAndSurvivesRowsResizedAfterItsCreation) {
  start_widget_room();
  ui_keyboard& kb = make_keyboard();
  EXPECT_EQ(eng::instance_number(eng::object_index_of<ui_button_ani>()), 34);
  kb.uiRow[1] = "qwe";
  kb.uiRow[3] = "zxcvbnm,.-+*/";
  kb.initkeys = 1;
  step();
  kb.event_user(3);
  EXPECT_EQ(key(kb.buttons[3]).uiTextValue, "a") << "row 2 follows the shorter row 1";
  EXPECT_EQ(key(kb.buttons[27]).uiVisibleChild, 0) << "a key left over stays hidden";
  // Rows longer than the keys made at the start: the surplus characters get no key.
  kb.uiRow[1] = "qwertyuiopqwertyuiopqwertyuiop";
  kb.initkeys = 1;
  step();
  kb.event_user(3);
  EXPECT_EQ(key(kb.buttons[27]).uiTextValue, "i");
  EXPECT_EQ(key(kb.buttons[27]).uiVisibleChild, 1);
  kb.instance_destroy();
  step();
  EXPECT_EQ(eng::instance_number(eng::object_index_of<ui_button_ani>()), 0);
}

}  // namespace
}  // namespace game::test
