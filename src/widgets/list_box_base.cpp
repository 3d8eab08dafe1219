#include "widgets/list_box_base.h"

#include <cstdint>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/collision.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "widgets/caption_trim.h"

namespace game {

namespace {

/// A press and a release closer than this along the axis are a click.
constexpr double kClickDistance = 15;
/// A drag released this many milliseconds after its press or later does not glide.
constexpr double kFlickTime = 160;
constexpr double kCreditsSpeed = 0.6;
/// The scroll arrows' and the row marker's distance from the box's right edge.
constexpr double kArrowInset = 40;
constexpr double kFrameMarker = 3, kFrameArrowDown = 4, kFrameArrowUp = 5;

bool is_break(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '#';
}

}  // namespace

eng::Array wrap_into_items(std::string_view text, double width) {
  // The special characters are all ASCII, which no byte of a longer UTF-8 character is, so the
  // scan walks bytes; only its end is counted in characters, as the text's length is.
  eng::Array out;
  const std::int64_t length = eng::int64(eng::string_length(text));
  // The byte at which the last character starts: the scan runs while it is before it, so a text
  // of fewer than 2 characters gives no item.
  const std::size_t last = eng::string_copy(text, 1, static_cast<double>(length - 1)).size();
  const double space = eng::string_width(" ");
  std::string word, line;
  double line_width = 0;
  std::size_t p = 0;
  while (p < last) {
    bool linebreak = false;
    char cur = text[p];
    for (;;) {
      if (!is_break(cur)) word += cur;
      if (++p >= text.size()) break;
      const char prev = cur;
      cur = text[p];
      if (cur == '\n') {
        linebreak = true;
        break;
      }
      if (cur == '#') {
        if (prev != '\\') {
          linebreak = true;
          break;
        }
        word += '#';
      }
      if (cur == ' ') break;
    }
    word += ' ';
    // The width of a space followed by the word is the space's and the word's: the engine's
    // advances are whole pixels and there is no kerning.
    const double word_width = eng::string_width(word);
    if (eng::real_lt(line_width + space + word_width, width)) {
      line += word;
      line_width += word_width;
    } else {
      out.emplace_back(line);
      line = word;
      line_width = word_width;
    }
    if (linebreak) {
      out.emplace_back(line);
      line.clear();
      line_width = 0;
    }
    word.clear();
  }
  if (!line.empty()) out.emplace_back(line);
  return out;
}

// ---- the family ----

void ListBoxBase::create() {
  ui_defaults::create();
  items = eng::Array{};
  itemindex = -1;
  drawy = bottomline = noscroll = 0;
  mouse_move = mouse_time = 0;
  flicked = rubberbanding = bandstep = 0;
  uiMemo.clear();
  uiComboID = eng::noone;
  uiCredits = 0;
  uiCustomDrawScript = -1;
  uiDrawLines = 1;
  uiDrawSquare = 0;
  uiDrawHilite = 1;
  uiScrollArrows = 1;
  uiScrollColor = 4210752;
  curArrowPulse = 1;
  curArrowSpeed = 0.05;
}

double ListBoxBase::item_count() const {
  return eng::array_length_1d(items);
}

// ---- the gesture ----

void ListBoxBase::left_pressed() {
  if (!takes_input()) return;
  ui_defaults::left_pressed();
  if (eng::real_eq(mouse_move, 1)) return;
  start_gesture();
}

void ListBoxBase::start_gesture() {
  last_pointer() = pointer_along();
  mouse_move = 1;
  gesture_origin() = pointer_along();
  flicked = 0;
  mouse_time = eng::get_timer();
}

void ListBoxBase::left_button() {
  if (!takes_input()) return;
  if (!eng::real_eq(mouse_move, 1) || !eng::real_eq(noscroll, 0)) return;
  drawy += pointer_along() - last_pointer();
  last_pointer() = pointer_along();
}

void ListBoxBase::left_released() {
  if (!takes_input()) return;
  event_user(0);
}

void ListBoxBase::mouse_leave() {
  if (!takes_input()) return;
  if (eng::real_eq(mouse_move, 1)) event_user(0);
}

void ListBoxBase::end_gesture() {
  mouse_move = 0;
  rubberbanding = 0;
  const double d = pointer_along() - gesture_origin();
  if (eng::real_lt(eng::abs(d), kClickDistance)) {
    select_at(gesture_origin());
    clamp_selection();
    deliver_selection();
    notify_combo();
    soundindex = 1;
    event_user(10);
    return;
  }
  if (!eng::real_eq(noscroll, 0)) return;
  const double t = (eng::get_timer() - mouse_time) / 1000;
  if (eng::real_lt(t, kFlickTime)) flicked = eng::abs((50 - t) + glide().drag_factor * eng::abs(d));
  if (eng::real_lt(d, 0)) flicked = -flicked;
  after_flick();
}

void ListBoxBase::clamp_selection() {
  const double last = item_count() - 1;
  if (eng::real_gt(itemindex, last)) itemindex = last;
  if (eng::real_lt(itemindex, 0)) itemindex = 0;
}

void ListBoxBase::notify_combo() const {
  const double n = uiEventNum;
  if (!eng::real_ge(uiComboID, 0) || !eng::real_ge(n, 0)) return;
  const auto combo = static_cast<eng::InstanceId>(eng::int64(uiComboID));
  if (eng::instance_exists(combo)) eng::event_user(combo, static_cast<int>(eng::int64(n)));
}

// ---- the wheel ----

void ListBoxBase::mouse_wheel_up() {
  wheel(1);
}

void ListBoxBase::mouse_wheel_down() {
  wheel(-1);
}

void ListBoxBase::wheel(double direction) {
  if (eng::real_eq(noscroll, 1)) return;
  if (!eng::position_meeting(eng::mouse_x(), eng::mouse_y(), id)) return;
  const double box = box_along();
  drawy += direction * eng::div(box, 10);
  const bool too_far = direction > 0 ? eng::real_gt(drawy, eng::div(box, 3))
                                     : eng::real_lt(drawy, bottomline - eng::div(box, 3));
  // The wheel ends a press gesture that it carries too far; with no gesture in progress there is
  // nothing to end, and a turn of the wheel is never a click on an item.
  if (too_far && eng::real_eq(mouse_move, 1)) event_user(0);
}

// ---- the step ----

void ListBoxBase::scroll_step() {
  const Glide& g = glide();
  if (eng::real_ne(flicked, 0)) {
    if (eng::real_eq(rubberbanding, 0)) {
      drawy += flicked * g.share;
      flicked *= g.keep;
    } else {
      flicked = 0;
    }
    if (eng::real_le(eng::abs(flicked), g.stop)) {
      if (g.lands) drawy += flicked;
      flicked = 0;
    }
  }
  const bool idle = eng::real_eq(mouse_move, 0);
  if (idle && eng::is_true(uiCredits)) {
    drawy -= kCreditsSpeed;
    if (eng::real_le(drawy, bottomline)) {
      drawy = 0;
      return;
    }
  }
  if (idle && eng::real_gt(drawy, 0)) {
    if (eng::real_eq(rubberbanding, 0)) {
      rubberbanding = 1;
      bandstep = eng::div(drawy, 6) + 2;
    }
    if (eng::real_gt(drawy, 0)) drawy -= bandstep;
    if (eng::real_le(drawy, 0)) {
      drawy = 0;
      rubberbanding = 0;
      flicked = 0;
    }
  }
  if (idle && eng::real_lt(drawy, bottomline) && eng::real_eq(noscroll, 0)) {
    if (eng::real_eq(rubberbanding, 0)) {
      rubberbanding = 1;
      bandstep = eng::abs(eng::div(drawy - bottomline, 6)) + 2;
    }
    if (eng::real_lt(drawy, bottomline)) drawy += bandstep;
    if (eng::real_ge(drawy, bottomline)) {
      drawy = bottomline;
      rubberbanding = 0;
      flicked = 0;
    }
  }
  const double s = eng::div(box_along(), 3);
  // Items that fit rest above their lowest offset, so that end is only passed by a list that
  // can scroll; without the test every press on a short list would end as a click at once, and
  // its release would click a second time.
  if (eng::real_lt(drawy, bottomline - s) && eng::real_eq(mouse_move, 1) &&
      eng::real_eq(noscroll, 0))
    event_user(0);
  if (eng::real_gt(drawy, s) && eng::real_eq(mouse_move, 1)) event_user(0);
}

// ---- items from a text ----

void ListBoxBase::wrap_memo() {
  eng::draw_set_font(uiFont);
  const std::string text = std::move(uiMemo);
  uiMemo.clear();
  items = wrap_into_items(text, sprite_width() - 3);
  drawy = 0;
}

// ---- drawing ----

void ListBoxBase::pulse_arrows() {
  curArrowPulse += curArrowSpeed;
  if (eng::real_gt(curArrowPulse, 1)) {
    curArrowSpeed = -curArrowSpeed;
  } else if (eng::real_lt(curArrowPulse, 0.3)) {
    curArrowSpeed = -curArrowSpeed;
  }
}

// ---- the vertical lists ----

void VerticalListBase::create() {
  ListBoxBase::create();
  mouse_pressedy = mouse_origy = 0;
  lineheight = 24;
  uiDrawHeader = 1;
}

double VerticalListBase::pointer_along() const {
  return eng::mouse_y();
}

double VerticalListBase::box_along() const {
  return sprite_height();
}

double list_row_height(double yscale) {
  const double h = eng::string_height("XgpT") * yscale + 5;
  // A scale of 0 or less (or no number) would leave rows that never move on.
  return h >= 1 ? h : 1;
}

double VerticalListBase::row_height() const {
  return list_row_height(uiYscale);
}

void VerticalListBase::draw_text_row(double i, double left, double top) {
  const double w = sprite_width(), l = lineheight;
  const std::string text = cut_caption(eng::string(eng::array_get(items, i)), uiXscale, w, 2);
  const std::int64_t align = eng::int64(uiAlign);
  const double tx = align == 0 ? left + 5 : align == 1 ? left + eng::div(w, 2) : left + w - 5;
  const bool selected = eng::real_eq(itemindex, i);
  eng::draw_set_colour(uiTextColor);
  if (selected && eng::real_eq(uiDrawHilite, 1)) {
    eng::draw_rectangle_color(left, top, left + w - 1, top + l, uiHiliteBackColor,
                              uiHiliteBackColor2, uiHiliteBackColor, uiHiliteBackColor2, false);
    eng::draw_set_colour(uiHiliteColor);
  }
  eng::draw_text_transformed(tx, top + 2, text, uiXscale, uiYscale, 0);
  if (eng::real_eq(uiShowArrows, 1))
    eng::draw_sprite(sprite_index, kFrameMarker, left + w - kArrowInset, top);
  if (!selected && eng::int64(uiDrawLines) > 0) {
    eng::draw_set_colour(uiBorderBackColor);
    eng::draw_line_width(left, top + l, left + w, top + l, 1);
  }
}

void VerticalListBase::draw_scroll_arrows() {
  if (!eng::real_eq(noscroll, 0) || !eng::real_eq(uiScrollArrows, 1)) return;
  pulse_arrows();
  const double w = sprite_width(), h = sprite_height();
  if (eng::real_lt(drawy, 0))
    eng::draw_sprite_ext(sprite_index, kFrameArrowUp, x + w - kArrowInset, y + 2, 1, 1, 0,
                         uiScrollColor, curArrowPulse);
  if (eng::real_gt(drawy, bottomline))
    eng::draw_sprite_ext(sprite_index, kFrameArrowDown, x + w - kArrowInset, y + h - 30, 1, 1, 0,
                         uiScrollColor, curArrowPulse);
}

}  // namespace game
