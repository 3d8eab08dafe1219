/*
 * Runs vertical lists in a simulated room and checks them through their public fields, a report
 * receiver and the logged draw calls. The first tests cover input: clicks, drags, glides,
 * springing back, the wheel and the rolling credits. The later ones cover the wrapping of a text
 * into items and the drawing. Layout is known only once a list has drawn, so make_list() takes a
 * step before it returns, and a changed setting mostly needs another. Expected places are counted
 * in row heights, since that height follows the font.
 */
#include "widgets/ui_listbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/scripts.h"
#include "engine/text.h"
#include "game/draw_log_test_support.h"
#include "widgets/widget_receiver_test_support.h"

namespace game::test {
namespace {

class ListBoxTest : public WidgetReportTest {
 public:
  // Public because textured_in_box(), a free function further down, reads the box from here.
  static constexpr double kX = 100, kY = 100, kW = 200, kH = 240;

  /// A list of `n` items "Item 0" ... at (kX, kY), kW x kH, drawn once so that it knows its
  /// layout, with the pointer resting outside it.
  static ui_listbox& make_list(int n, double h = kH) {
    ui_listbox& l = make<ui_listbox>(kX, kY);
    l.uiSetWidth = kW;
    l.uiSetHeight = h;
    l.event_user(11);
    eng::Array items;
    for (int i = 0; i < n; ++i) items.emplace_back("Item " + std::to_string(i));
    l.items = items;
    point(kX + kW + 300, kY + 10);
    step();
    return l;
  }
  // The height of a row at vertical scale 1. It leaves font 0 set, which the tests that measure
  // text afterwards also need.
  static double row() {
    eng::draw_set_font(0);
    return eng::string_height("XgpT") + 5;
  }
  /// Pressed at (x, y0), moved to y1 in the next step while held, released `wait` steps later.
  static void drag(double x, double y0, double y1, int wait = 1) {
    // From press to release is wait + 1 steps of a thirtieth of a second: a wait of 1 gives 67 ms,
    // quick enough to glide, and a wait of 4 gives 167 ms, past the 160 ms from which a drag stays
    // where it is let go.
    point(x, y0);
    press();
    point(x, y1);
    step(wait);
    release();
  }
};

TEST_F(ListBoxTest, AClickSelectsTheItemUnderThePressAndReportsItAtOnce) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_listbox& l = make_list(20);
  l.uiEventObject = receiver_object();
  l.uiEventNum = 5;
  // No item has index -2, so the check below fails if the report never ran. The callback reads the
  // selection through the sender, which shows that the index is set before the report goes out.
  double seen = -2;
  r.on_report = [&](obj_TestReceiver&) { seen = eng::as<ui_listbox>(eng::other_id())->itemindex; };
  const double L = row();
  ASSERT_EQ(l.lineheight, L);
  // The header row is row 0 on screen; item 2 is the fourth row.
  point(kX + 20, kY + 3 * L + 3);
  press();
  EXPECT_EQ(r.reports, 0);
  point(kX + 180, kY + 3 * L + 3 + 14);  // far sideways, 14 pixels down: still a click
  release();
  EXPECT_EQ(r.reports, 1) << "reported in the release's own step";
  EXPECT_EQ(r.last_event, 5);
  EXPECT_EQ(r.from, l.id);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(l.itemindex, 2);
  EXPECT_EQ(l.soundindex, 1);

  // One pixel more than the click above. The long wait keeps it from gliding, so the distance
  // alone makes it a drag; the press lay on item 4, and the selection must stay at 2.
  drag(kX + 20, kY + 5 * L + 3, kY + 5 * L + 3 + 15, 6);
  EXPECT_EQ(r.reports, 1) << "15 pixels apart is a drag";
  EXPECT_EQ(l.itemindex, 2);
  // The drag pulled the content 15 pixels past its top; it has to spring back before the rows
  // below can be counted from offset 0.
  step(10);

  click_at(kX + 20, kY + 3);
  EXPECT_EQ(l.itemindex, 0) << "the header row selects item 0 at the top";
  EXPECT_EQ(r.reports, 2);
  l.uiEventNum = -1;
  click_at(kX + 20, kY + 2 * L + 3);
  EXPECT_EQ(l.itemindex, 1);
  EXPECT_EQ(r.reports, 2) << "a negative event number tells no one";
}

// The index is the row under the press, less one when a header is shown, held between 0 and the
// last item.
TEST_F(ListBoxTest, ClicksBeyondTheItemsOrOnTheHeaderOfAScrolledListAreClamped) {
  start_widget_room();
  const double L = row();
  ui_listbox& few = make_list(3);
  click_at(kX + 20, kY + kH - 5);
  EXPECT_EQ(few.itemindex, 2) << "below the last item: the last item";
  few.uiDrawHeader = 0;
  click_at(kX + 20, kY + 3);
  EXPECT_EQ(few.itemindex, 0) << "without a header the first row is item 0";
  click_at(kX + 20, kY + L + 3);
  EXPECT_EQ(few.itemindex, 1);
  few.instance_destroy();

  ui_listbox& many = make_list(40);
  // Three rows up, a press 3 pixels into the box lies in content row 3; less the header's row that
  // is item 2.
  many.drawy = -3 * L;
  click_at(kX + 20, kY + 3);
  EXPECT_EQ(many.itemindex, 2) << "the item hidden under the header";
}

TEST_F(ListBoxTest, TheContentFollowsADragAndAQuickOneGlidesOnSlowingByATenthAStep) {
  start_widget_room();
  ui_listbox& l = make_list(200);
  point(kX + 20, kY + 200);
  press();
  point(kX + 20, kY + 160);
  step();
  EXPECT_EQ(l.drawy, -40) << "one to one";
  point(kX + 20, kY + 100);
  step();
  EXPECT_EQ(l.drawy, -100);
  release();
  // Three steps from press to release: 100 ms.
  const double t = 3 * 1000.0 / 30;
  // In numbers: |(50 - 100) + 300| = 250 pixels upward. The release's own step already glides a
  // tenth of it, so the offset is -125 and 225 pixels are left.
  const double want = -std::abs((50 - t) + 3 * 100);
  EXPECT_NEAR(l.flicked, want * 0.9, 1e-6) << "measured at the release, one glide step done";
  EXPECT_NEAR(l.drawy, -100 + want * 0.1, 1e-6);
  double moved = want * 0.1, f = want * 0.9;
  int steps = 0;
  // The loop repeats the list's own sum. The glide ends as soon as no more than 5 pixels are left
  // and does not travel those, so the content stops short of the full 250: 225 * 0.9^n first falls
  // to 5 or less at n = 37.
  while (std::abs(f) > 5) {
    moved += f * 0.1;
    f *= 0.9;
    ++steps;
  }
  step(steps);
  EXPECT_EQ(l.flicked, 0);
  EXPECT_NEAR(l.drawy, -100 + moved, 1e-6);
  EXPECT_EQ(l.mouse_move, 0);

  // A slow drag (160 ms or more) stays where it is let go.
  const double before = l.drawy;
  drag(kX + 20, kY + 200, kY + 150, 4);
  EXPECT_EQ(l.flicked, 0);
  EXPECT_EQ(l.drawy, before - 50);
  // A press stops a glide at once.
  drag(kX + 20, kY + 200, kY + 100, 1);
  ASSERT_NE(l.flicked, 0);
  // The pointer stays where the drag ended, so what stops the glide is the press and not a
  // movement.
  point(kX + 20, kY + 100);
  press();
  EXPECT_EQ(l.flicked, 0);
  release();
}

TEST_F(ListBoxTest, ContentPulledPastEitherEndSpringsBackAtAnEvenPace) {
  start_widget_room();
  const double L = row();
  ui_listbox& l = make_list(30);
  // The room for the items is the box less a header row and a footer row, hence 30 + 2 rows. The
  // limit is negative for a list that is longer than its box.
  const double bottom = kH - 30 * L - 2 * L;
  EXPECT_EQ(l.bottomline, bottom);
  EXPECT_EQ(l.noscroll, 0);

  drag(kX + 20, kY + 100, kY + 130, 5);
  // The first value is read after the release's step, which has already sprung back once: 30 - 7 =
  // 23. The last step would go from 2 to -5 and is held at 0.
  std::vector<double> seen{l.drawy};
  for (int i = 0; i < 4; ++i) {
    step();
    seen.push_back(l.drawy);
  }
  EXPECT_EQ(seen, (std::vector<double>{23, 16, 9, 2, 0})) << "bandstep 30 div 6 + 2";
  EXPECT_EQ(l.rubberbanding, 0);

  l.uiDrawHeader = 0;
  // The limit is laid out while drawing, so switching the header needs a step before it shows.
  step();
  EXPECT_EQ(l.bottomline, kH - 31 * L) << "without a header the last item rests a row up";
  l.uiDrawHeader = 1;
  step();

  l.drawy = bottom;
  drag(kX + 20, kY + 150, kY + 110, 5);
  EXPECT_EQ(l.drawy, bottom - 40 + 8) << "bandstep 40 div 6 + 2";
  // The release's step left 32 pixels to go; at 8 a step four steps are enough, and the fifth
  // shows that the content stays at the limit.
  step(5);
  EXPECT_EQ(l.drawy, bottom);
  EXPECT_EQ(l.rubberbanding, 0);
}

TEST_F(ListBoxTest, APressDuringAGestureKeepsWhereTheGestureBegan) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_listbox& l = make_list(30);
  l.uiEventObject = receiver_object();
  point(kX + 20, kY + 200);
  press();
  step(5);
  point(kX + 20, kY + 150);
  step();
  // The button let go and pressed again between two steps: released and pressed in one step.
  eng::window_input::button_up(eng::mb_left);
  // No step runs between the two calls, so the list meets a release and a press together. Were the
  // starting point taken anew here, the distance would be 0 and the gesture would end as a click.
  eng::window_input::button_down(eng::mb_left);
  step();
  EXPECT_EQ(r.reports, 0) << "judged from the first press, 50 pixels away: a drag";
  release();
}

TEST_F(ListBoxTest, PullingMoreThanAThirdOfTheBoxPastAnEndEndsTheGestureWhileHeld) {
  start_widget_room();
  ui_listbox& l = make_list(30);
  point(kX + 20, kY + 10);
  press();
  step(5);  // slow, so that it does not glide
  // A third of the 240 pixel box is 80, so 81 pixels from offset 0 is just past the limit.
  point(kX + 20, kY + 10 + kH / 3 + 1);
  step();
  EXPECT_EQ(l.mouse_move, 0) << "ended in the step that went too far";
  const double pulled = l.drawy;
  // 39 pixels further the same way: if the gesture were still running the offset would grow.
  point(kX + 20, kY + 10 + kH / 3 + 40);
  step();
  EXPECT_LT(l.drawy, pulled) << "the held pointer drags no more; the content springs back";
  release();
  step(10);
  EXPECT_EQ(l.drawy, 0);
}

TEST_F(ListBoxTest, LeavingTheBoxWhileHeldEndsTheGestureAsAClickNearThePressPoint) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  const double L = row();
  ui_listbox& l = make_list(20);
  l.uiEventObject = receiver_object();
  point(kX + 100, kY + 4 * L + 3);
  press();
  // Left sideways and 7 pixels lower. Only the vertical distance counts, so this is a click on the
  // row that was pressed, content row 4 or item 3.
  point(kX + kW + 50, kY + 4 * L + 10);
  step();
  EXPECT_EQ(l.mouse_move, 0);
  EXPECT_EQ(l.itemindex, 3);
  EXPECT_EQ(r.reports, 1);
  release();
  EXPECT_EQ(r.reports, 1) << "the release outside the box reaches nothing";

  // A release over the box after a press elsewhere is judged against the last press point.
  point(kX + kW + 50, kY + 4 * L + 30);
  press();
  // The press outside never reached the list, so the earlier press at 4 L + 3 still counts: 2
  // pixels away is a click. Measured from the outside press at 4 L + 30 it would be 25 pixels, a
  // drag.
  point(kX + 100, kY + 4 * L + 5);
  release();
  EXPECT_EQ(r.reports, 2);
  EXPECT_EQ(l.itemindex, 3);
}

TEST_F(ListBoxTest, TheWheelScrollsATenthOfTheBoxWhileThePointerIsOverIt) {
  start_widget_room();
  ui_listbox& l = make_list(100);
  point(kX + 20, kY + 50);
  eng::window_input::wheel(-1);
  step();
  EXPECT_EQ(l.drawy, -24) << "240 div 10";
  l.uiEnabled = 0;
  eng::window_input::wheel(-1);
  step();
  EXPECT_EQ(l.drawy, -48) << "a disabled list still takes the wheel";
  l.uiEnabled = 1;
  eng::window_input::wheel(1);
  step();
  EXPECT_EQ(l.drawy, -24);
  point(kX + kW + 20, kY + 50);
  eng::window_input::wheel(-1);
  step();
  EXPECT_EQ(l.drawy, -24) << "nothing outside the box";

  // Past the top it springs back.
  point(kX + 20, kY + 50);
  // From -24 the first notch reaches 0 and the next ones go past it, where the wheel and the
  // springing back work against each other.
  for (int i = 0; i < 3; ++i) {
    eng::window_input::wheel(1);
    step();
  }
  EXPECT_GT(l.drawy, 0);
  step(10);
  EXPECT_EQ(l.drawy, 0);

  // It lies over the first list, so the wheel may move both; only the short one is checked.
  ui_listbox& fits = make_list(3);
  point(kX + 20, kY + 50);
  eng::window_input::wheel(-2);
  step();
  EXPECT_EQ(fits.drawy, 0) << "a list whose items fit does not scroll";
}

TEST_F(ListBoxTest, TheWheelPastTheLimitsEndsAGestureButIsNeverAClick) {
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  ui_listbox& l = make_list(100);
  l.uiEventObject = receiver_object();
  // A real click first, with the pointer left on the spot: the last press point is then 0 pixels
  // away, so a gesture wrongly ended by the wheel below would count as a second click.
  click_at(kX + 20, kY + 100);
  ASSERT_EQ(r.reports, 1);
  const double picked = l.itemindex;
  double highest = 0;
  // A notch adds 24 pixels and springing back takes some away in each step, so getting past 80
  // needs several notches in a row.
  for (int i = 0; i < 8; ++i) {
    eng::window_input::wheel(1);
    step();
    highest = std::max(highest, l.drawy);
  }
  ASSERT_GT(highest, kH / 3) << "carried past the limit";
  EXPECT_EQ(r.reports, 1) << "no gesture, no click";
  EXPECT_EQ(l.itemindex, picked);
  step(20);
  point(kX + 20, kY + 100);
  press();
  // Four notches come to 96 pixels, more than the 80 that end a held press; the loop stops as soon
  // as the gesture has ended.
  for (int i = 0; i < 4 && l.mouse_move == 1; ++i) {
    eng::window_input::wheel(1);
    step();
  }
  EXPECT_EQ(l.mouse_move, 0) << "a press carried too far by the wheel ends";
  release();
}

TEST_F(ListBoxTest, TheCreditsRollUpAndStartAgainFromTheTop) {
  start_widget_room();
  ui_listbox& l = make_list(12);
  l.uiCredits = 1;
  step();
  EXPECT_NEAR(l.drawy, -0.6, 1e-9);
  // Half a pixel before the end the next 0.6 goes past it, and the offset jumps to 0 instead of
  // springing back.
  l.drawy = l.bottomline + 0.5;
  step();
  EXPECT_EQ(l.drawy, 0);
  ui_listbox& fits = make_list(2);
  fits.uiCredits = 1;
  step(3);
  EXPECT_EQ(fits.drawy, 0) << "a list that fits stays at the top";
}

// ---- drawing ----

/// The untextured draws (fills, outlines, lines) of a log.
std::vector<eng::LoggedDrawCall> shapes(const std::vector<eng::LoggedDrawCall>& log) {
  std::vector<eng::LoggedDrawCall> out;
  // Draws without vertices are left out, because has_shape() reads the colour of the first vertex.
  for (const auto& c : log)
    if (c.texture < 0 && !c.vertices.empty()) out.push_back(c);
  return out;
}
// Each edge may be a pixel off, as fills and outlines cover slightly different pixels, but the
// colour must match exactly. Only the first vertex's colour is compared, and an outline is not
// told from a fill of the same box.
bool has_shape(const std::vector<eng::LoggedDrawCall>& log, double left, double top, double right,
               double bottom, double colour) {
  for (const auto& c : shapes(log)) {
    const DrawBox b = draw_box(c);
    if (std::abs(b.left - left) <= 1 && std::abs(b.top - top) <= 1 &&
        std::abs(b.right - right) <= 1 && std::abs(b.bottom - bottom) <= 1 &&
        c.vertices[0].colour == colour)
      return true;
  }
  return false;
}
/// The textured draws (texts, sprites) that start inside the list's box.
int textured_in_box(const std::vector<eng::LoggedDrawCall>& log) {
  int n = 0;
  for (const auto& c : log) {
    if (c.texture < 0) continue;
    const DrawBox b = draw_box(c);
    if (b.left >= ListBoxTest::kX - 1 && b.top >= ListBoxTest::kY - 1 &&
        b.left < ListBoxTest::kX + ListBoxTest::kW && b.top < ListBoxTest::kY + ListBoxTest::kH)
      ++n;
  }
  return n;
}
// Compares the place alone and not which texture was drawn; the arrow checks rely on nothing else
// being drawn at those exact corners.
int textured_at(const std::vector<eng::LoggedDrawCall>& log, double left, double top) {
  int n = 0;
  for (const auto& c : log) {
    if (c.texture < 0) continue;
    const DrawBox b = draw_box(c);
    if (std::abs(b.left - left) < 0.5 && std::abs(b.top - top) < 0.5) ++n;
  }
  return n;
}

// A value that is no array gives an empty list, the same as an array with no items.
std::vector<std::string> texts(const eng::Value& items) {
  std::vector<std::string> out;
  if (const eng::Array* a = items.array())
    for (const eng::Value& v : *a) out.push_back(v.str());
  return out;
}

TEST_F(ListBoxTest, ATextIsWordWrappedIntoItemsWithHashSignsAndLineFeedsAsBreaks) {
  start_widget_room();
  eng::draw_set_font(0);
  // 200 wide letters cannot fit a 200 pixel box, so this word is broader than any row.
  const std::string wide(200, 'W');
  struct Case {
    std::string text;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"one two", {"one two "}},
      {"a#b", {"a ", "b "}},
      {"a\\#b", {"a\\#b "}},
      {"x", {}},  // one character: the scan never starts
      {"", {}},
      {"#a", {"a "}},  // a leading break makes no empty item
      {"a\n\nb", {"a ", " ", "b "}},
      {"a\r\nb", {"a ", "b "}},
      {wide + " b", {"", wide + " ", "b "}},  // too wide: alone, after an empty first item
  };
  ui_listbox& l = make_list(5);
  // One list serves all cases, so a case starts with the items the one before it left. The empty
  // text comes right after "x", which has already left none.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    l.uiMemo = c.text;
    step();
    EXPECT_EQ(texts(l.items), c.items);
    // The text is handed over once: after it has been wrapped the field is empty again, so later
    // steps do not wrap it anew.
    EXPECT_EQ(l.uiMemo, "");
  }

  // Words go on to the next item where the box's width less 3 pixels would be passed.
  std::string text;
  // Each word ends in a space, as the wrapped items do, so joining the items must give back the
  // text exactly, with no word lost, doubled or moved.
  for (int i = 0; i < 60; ++i) text += "word" + std::to_string(i) + " ";
  l.uiMemo = text;
  step();
  const std::vector<std::string> lines = texts(l.items);
  ASSERT_GT(lines.size(), 3u);
  std::string joined;
  for (const std::string& line : lines) {
    // The inner width is 200 - 3 = 197 pixels, and the check leaves room for one more space beyond
    // the item's own.
    EXPECT_LT(eng::string_width(line) + eng::string_width(" "), kW - 3) << line;
    joined += line;
  }
  EXPECT_EQ(joined, text);
}

TEST_F(ListBoxTest, ANewTextScrollsToTheTopKeepsTheSelectionAndSetsTheRowHeight) {
  start_widget_room();
  ui_listbox& l = make_list(40);
  l.drawy = -100;
  l.itemindex = 7;
  // The scale applies to the text's height and not to the 5 pixels added to it, so a scale of 2
  // gives twice the height plus 5.
  l.uiYscale = 2;
  l.uiMemo = "alpha beta";
  step();
  EXPECT_EQ(l.drawy, 0);
  // The index is kept as it stands even though the new text makes far fewer than eight items.
  EXPECT_EQ(l.itemindex, 7);
  eng::draw_set_font(0);
  EXPECT_EQ(l.lineheight, eng::string_height("XgpT") * 2 + 5);
  // Run by hand, user event 1 takes the text and measures the rows at once.
  l.uiMemo = "gamma delta";
  l.uiYscale = 3;
  l.event_user(1);
  EXPECT_EQ(texts(l.items), (std::vector<std::string>{"gamma delta "}));
  EXPECT_EQ(l.uiMemo, "");
  EXPECT_EQ(l.lineheight, eng::string_height("XgpT") * 3 + 5);
}

TEST_F(ListBoxTest, TextsOfAnyBytesAndLengthAreWrappedAndDrawnWithoutHarm) {
  start_widget_room();
  ui_listbox& l = make_list(5);
  std::string bytes;
  // A fixed seed gives the same bytes in every run. The multiplication wraps round, which is
  // defined for unsigned numbers, and bits 16 to 23 are taken because the lowest bits of such a
  // sequence repeat after a few values.
  unsigned v = 12345;
  for (int i = 0; i < 200000; ++i) {
    v = v * 1103515245 + 12345;
    bytes += static_cast<char>(v >> 16);
  }
  // Mixed bytes, one word with no place to break, nothing but breaks, and bytes that are no valid
  // UTF-8 next to escaped and plain hash signs.
  for (const std::string& text : {bytes, std::string(300000, 'M'), std::string(100000, '#'),
                                  std::string("\xff\xfe#\\#\x01\x80 \xc3")}) {
    l.uiMemo = text;
    step(2);
    EXPECT_EQ(l.uiMemo, "");
    // Whatever the bytes, an item made by wrapping ends in a space, except the empty one that
    // comes before a first word that is too wide.
    for (const std::string& item : texts(l.items)) EXPECT_TRUE(item.empty() || item.back() == ' ');
  }
  // One very long item, set directly, is cut to the box in every frame.
  l.items = eng::Array{eng::Value(std::string(500000, 'i'))};
  step(3);
}

TEST_F(ListBoxTest, NoItemsOrItemsThatAreNoArrayDrawNoRowsAndAClickSelectsZero) {
  start_draw_log();
  start_widget_room();
  obj_TestReceiver& r = make_receiver();
  for (const eng::Value& none : {eng::Value(eng::Array{}), eng::Value(5.0), eng::Value("text")}) {
    ui_listbox& l = make_list(0);
    l.items = none;
    l.uiEventObject = receiver_object();
    // No textured draw at all means that there are no row texts and no scroll arrows either.
    EXPECT_EQ(textured_in_box(draws_of_a_step()), 0);
    EXPECT_EQ(l.noscroll, 1);
    // The receiver lives through all three cases, so reports are counted from here and not from
    // zero.
    const int before = r.reports;
    point(kX + 20, kY + 60);
    press();
    EXPECT_EQ(r.reports, before) << "a list that fits is never pulled too far";
    release();
    // With nothing to select the index is still held at 0, and the click is reported all the same.
    EXPECT_EQ(l.itemindex, 0);
    EXPECT_EQ(r.reports, before + 1) << "one click, one report";
    eng::window_input::wheel(-1);
    step();
    EXPECT_EQ(l.drawy, 0);
    // The next list stands in the same place, and a list left behind would draw there and take its
    // clicks too.
    l.instance_destroy();
  }
}

TEST_F(ListBoxTest, AHundredThousandItemsScrollToTheirEndAndDrawOnlyTheRowsInView) {
  start_draw_log();
  start_widget_room();
  const double L = row();
  ui_listbox& l = make_list(100000);
  EXPECT_EQ(l.bottomline, kH - 100002 * L);
  // Flicked on and on, it glides to the end and springs back there.
  for (int i = 0; i < 2000 && l.drawy > l.bottomline; ++i) {
    l.drawy -= 5000;  // far on, as a long run of flicks would carry it
    step();
  }
  // The last jump may land up to about 5000 pixels past the end. The pace grows with the distance,
  // 5000 div 6 + 2 = 835 a step, so a few steps bring it back.
  step(20);
  EXPECT_EQ(l.drawy, l.bottomline);
  point(kX + 20, kY + 50);
  eng::window_input::wheel(-1);
  step();
  step(20);
  EXPECT_EQ(l.drawy, l.bottomline) << "the wheel past the end springs back";
  // Held long enough not to glide, so the offset moves by exactly the 80 pixels of the drag.
  drag(kX + 20, kY + 100, kY + 180, 6);
  EXPECT_EQ(l.drawy, l.bottomline + 80) << "a drag moves it back";
  l.drawy = l.bottomline;
  // The last item rests one row above the footer.
  click_at(kX + 20, kY + kH - 2 * L + 2);
  // The press lies 240 - 2 L + 2 into the box; less the offset of 240 - 100002 L that is 100000 L
  // + 2, content row 100000, and less the header's row item 99999.
  EXPECT_EQ(l.itemindex, 99999);
  // The arrow is counted with the row texts, and the rows at the edges may be partly covered, so
  // the bounds are loose. They show that the drawing depends on the box's height and not on the
  // number of items.
  const int rows = textured_in_box(draws_of_a_step());
  EXPECT_LE(rows, static_cast<int>(kH / L) + 2);
  EXPECT_GE(rows, static_cast<int>(kH / L) - 3);
}

TEST_F(ListBoxTest, RowsHeaderFooterAndHighlightAreDrawnInTheirOrderAndPlaces) {
  start_draw_log();
  start_widget_room();
  const double L = row();
  ui_listbox& l = make_list(30);
  l.itemindex = 1;
  const std::string font = eng::font_get_name(0);
  const std::vector<eng::LoggedDrawCall> log = draws_of_a_step();
  EXPECT_TRUE(has_shape(log, kX, kY, kX + kW, kY + kH, l.uiBackColor)) << "background";
  EXPECT_TRUE(has_shape(log, kX, kY, kX + kW, kY + L, l.uiBorderBackColor)) << "header bar";
  EXPECT_TRUE(has_shape(log, kX, kY + kH - L, kX + kW, kY + kH, l.uiBorderBackColor)) << "footer";
  // Item i stands in row i + 1 because of the header, with its text 5 pixels in and 2 down.
  EXPECT_TRUE(drew_text(log, font, 0, 0, l.uiTextColor, kX + 5, kY + L + 2, "Item 0"));
  EXPECT_TRUE(drew_text(log, font, 0, 0, l.uiHiliteColor, kX + 5, kY + 2 * L + 2, "Item 1"));
  EXPECT_TRUE(has_shape(log, kX, kY + 2 * L, kX + kW - 1, kY + 3 * L, l.uiHiliteBackColor))
      << "the selected row's highlight";
  EXPECT_TRUE(has_shape(log, kX, kY + 2 * L, kX + kW, kY + 2 * L, l.uiBorderBackColor))
      << "a separator under item 0";
  EXPECT_FALSE(has_shape(log, kX, kY + 3 * L, kX + kW, kY + 3 * L, l.uiBorderBackColor))
      << "none under the selected item";
  // The last row drawn is the one whose successor would start below H - L.
  int last = 0;
  for (int i = 0; i < 30; ++i)
    if (drew_text(log, font, 0, 0, l.uiTextColor, kX + 5, kY + (i + 1) * L + 2,
                  "Item " + std::to_string(i)))
      last = i;
  // Were a row 20 pixels high, (240 - 20) / 20 would be 11 and the last item 10: it starts at 220,
  // and the one after it would start at 240, past the limit of 220.
  EXPECT_EQ(last, static_cast<int>(std::floor((kH - L) / L)) - 1);
  // The header covers the rows: it comes after them; the footer after the header.
  std::vector<double> order;
  // The log keeps the order of drawing, so the tops show what covers what; the bars must come
  // after the rows to hide the parts that reach under them.
  for (const auto& c : shapes(log)) order.push_back(draw_box(c).top);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.back(), kY + kH - L) << "the footer bar last";

  l.uiTextLabel = "Pick";
  // Without the header the rows move up by one, so the caption and item 0 now share the top row.
  l.uiDrawHeader = 0;
  const std::vector<eng::LoggedDrawCall> plain = draws_of_a_step();
  EXPECT_TRUE(drew_text(plain, font, 1, 0, l.uiBorderColor, kX + kW / 2, kY + 2, "Pick"))
      << "the caption with no header bar";
  EXPECT_FALSE(has_shape(plain, kX, kY, kX + kW, kY + L, l.uiBorderBackColor));
  EXPECT_TRUE(drew_text(plain, font, 0, 0, l.uiTextColor, kX + 5, kY + 2, "Item 0"));
}

TEST_F(ListBoxTest, ArrowsShowWhichWayMoreItemsLieAndPulse) {
  start_draw_log();
  start_widget_room();
  ui_listbox& l = make_list(30);
  // The corners where the arrows are drawn: both 40 pixels left of the right edge, one near the
  // top and one near the bottom.
  const double ax = kX + kW - 40, up_y = kY + 2, down_y = kY + kH - 30;
  std::vector<eng::LoggedDrawCall> log = draws_of_a_step();
  EXPECT_EQ(textured_at(log, ax, up_y), 0);
  EXPECT_EQ(textured_at(log, ax, down_y), 1);
  const double pulse = l.curArrowPulse;
  // At the start there is more only below, at half the limit there is more both ways, and at the
  // limit only above.
  l.drawy = l.bottomline / 2;
  log = draws_of_a_step();
  EXPECT_EQ(textured_at(log, ax, up_y), 1);
  EXPECT_EQ(textured_at(log, ax, down_y), 1);
  EXPECT_NE(l.curArrowPulse, pulse);
  l.drawy = l.bottomline;
  log = draws_of_a_step();
  EXPECT_EQ(textured_at(log, ax, up_y), 1);
  EXPECT_EQ(textured_at(log, ax, down_y), 0);
  // The swing turns at 1 and at 0.3.
  std::vector<double> seen;
  for (int i = 0; i < 40; ++i) {
    step();
    seen.push_back(l.curArrowPulse);
  }
  // The turn comes after a limit has been passed, so the value may overshoot 1 and 0.3 by part of
  // a step; the bounds leave 0.06 for that.
  EXPECT_LT(*std::max_element(seen.begin(), seen.end()), 1.06);
  EXPECT_GT(*std::min_element(seen.begin(), seen.end()), 0.24);

  ui_listbox& fits = make_list(3);
  fits.uiDrawBackColor = 0;
  // Only this list's draw() is logged. The longer list stands in the same place and would add the
  // very background, footer and arrow that must be missing here.
  log = draws_of([&] { fits.draw(); });
  EXPECT_TRUE(has_shape(log, kX, kY, kX + kW, kY + row(), fits.uiBorderBackColor));
  EXPECT_FALSE(has_shape(log, kX, kY, kX + kW, kY + kH, fits.uiBackColor)) << "no background";
  EXPECT_FALSE(has_shape(log, kX, kY + kH - row(), kX + kW, kY + kH, fits.uiBorderBackColor))
      << "no footer";
  EXPECT_EQ(textured_at(log, ax, down_y), 0) << "no arrow";
  fits.uiDrawSquare = 1;
  step();
  // Squaring sets both corner radii to 0, and switching it off again does not bring the old ones
  // back.
  fits.uiDrawSquare = 0;
  step();
  EXPECT_EQ(fits.uiRadiusX, 0);
  EXPECT_EQ(fits.uiRadiusY, 0);
}

TEST_F(ListBoxTest, ADrawScriptDrawsTheRowsTheListWouldAndNothingElseOfThem) {
  start_draw_log();
  start_widget_room();
  const double L = row();
  struct Call {
    double id, i, x, y, h;
  };
  // The registered script outlives this function's locals, so the calls are kept in a static,
  // which the lambda can also use without a capture.
  static std::vector<Call> calls;
  static const double script = eng::script_register("scr_test_list_row", [](const auto& a) {
    calls.push_back({a[0].real(), a[1].real(), a[2].real(), a[3].real(), a[4].real()});
    return eng::Value(0.0);
  });
  ui_listbox& l = make_list(30);
  l.drawy = -2.5 * L;
  l.itemindex = 3;
  l.uiCustomDrawScript = script;
  // Scroll arrows are textured and would spoil the check that nothing textured is logged. The
  // other arrow setting is on, to show that scripted rows get no marker from the list.
  l.uiScrollArrows = 0;
  l.uiShowArrows = 1;
  // Earlier draws may have added calls; cleared here, the list holds those of the single draw()
  // below.
  calls.clear();
  const std::vector<eng::LoggedDrawCall> log = draws_of([&] { l.draw(); });
  ASSERT_FALSE(calls.empty());
  // Item 0 starts at -1.5 L, under the header row; item 1 at -0.5 L, above the box.
  EXPECT_EQ(calls.front().i, 2);
  EXPECT_EQ(calls.front().id, l.id);
  EXPECT_EQ(calls.front().x, kX);
  EXPECT_DOUBLE_EQ(calls.front().y, kY + 0.5 * L);
  EXPECT_EQ(calls.front().h, L);
  for (std::size_t k = 1; k < calls.size(); ++k) EXPECT_EQ(calls[k].i, calls[k - 1].i + 1);
  // The bound comes to the box's bottom edge, so the last row may lie under the footer but not
  // reach out of the box.
  EXPECT_LE(calls.back().y + L, kY + kH - L + L);
  EXPECT_GT(calls.back().y + 2 * L, kY + kH - L) << "the next row would pass the limit";
  for (const auto& c : log) EXPECT_LT(c.texture, 0) << "no text and no marker of the list's own";
  EXPECT_FALSE(has_shape(log, kX, calls[0].y, kX + kW - 1, calls[0].y + L, l.uiHiliteBackColor));
}

TEST_F(ListBoxTest, ABoxLowerThanTwoRowsStopsBeforeARowThatStartsPastItsLimit) {
  start_draw_log();
  start_widget_room();
  const double L = row();
  // The drawing limit is the box's height less one row, here 1.2 L - L = 0.2 L, so only a row that
  // starts in the top fifth of a row can be drawn.
  ui_listbox& l = make_list(30, 1.2 * L);
  l.uiDrawHeader = 0;
  l.uiScrollArrows = 0;
  // Item 0 starts half a row above the box and is skipped, which leaves item 1 as the first
  // candidate.
  l.drawy = -0.5 * L;
  std::vector<eng::LoggedDrawCall> log = draws_of([&] { l.draw(); });
  EXPECT_EQ(textured_in_box(log), 0) << "item 1 starts at 0.5 L, past the limit of 0.2 L";
  l.drawy = 0;
  log = draws_of([&] { l.draw(); });
  EXPECT_EQ(textured_in_box(log), 1) << "item 0 is drawn, and the drawing stops";
}

TEST_F(ListBoxTest, HiddenOrZoomedOutItDrawsNothingAndLaysNothingOutButMeasuresItsRows) {
  start_draw_log();
  start_widget_room();
  ui_listbox& l = make_list(30);
  const double bottom = l.bottomline;
  l.uiVisible = 0;
  l.uiYscale = 2;
  // One item instead of 30 would give another scroll limit; the old limit staying shows that a
  // hidden list is not laid out again.
  l.items = eng::Array{eng::Value("only")};
  const std::vector<eng::LoggedDrawCall> log = draws_of([&] {
    // An unusual alpha, so that a draw() which set or reset it before finding the list hidden
    // would be noticed.
    eng::draw_set_alpha(0.7);
    l.draw();
  });
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(eng::draw_get_alpha(), 0.7);
  EXPECT_EQ(l.bottomline, bottom);
  eng::draw_set_font(0);
  EXPECT_EQ(l.lineheight, eng::string_height("XgpT") * 2 + 5);
  // Three times the text's height taken negatively, plus 5, is below zero; clicks are turned into
  // rows by this height, so it is held at 1 or more.
  l.uiYscale = -3;
  l.draw();
  EXPECT_GE(l.lineheight, 1) << "a row is never less than a pixel high";
}

}  // namespace
}  // namespace game::test
