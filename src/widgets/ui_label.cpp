/*
 * Draws a text label, wrapped to the widget's width, with optional background, outlines and
 * shadows. A draw that gets past draw_base sets the font, then has choose_lines pick between the
 * text as one line and a wrapped layout, which it reaches through user event 1. Either way the
 * outcome is left in items, numitems and multLines, which the drawing passes read. The choice is
 * made again only when the text differs from lasttext, so a new width or font alone keeps the old
 * lines.
 */
#include "widgets/ui_label.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/strings.h"
#include "engine/text.h"

namespace game {

namespace {

/// Capitals and descenders: the full height of a line whatever characters it holds.
constexpr const char* kLineProbe = "XgpT";

// Characters that are kept out of a word. A carriage return is only dropped and does not end the
// word: "tw\ro" gives "two".
bool ends_word(const std::string& c) {
  return c == " " || c == "\r" || c == "\n" || c == "#";
}

}  // namespace

void ui_label::events(eng::EventTable<ui_label>& t) {
  t.user_event(1, &ui_label::layout);
}

void ui_label::create() {
  ui_defaults::create();
  uiDrawBackColor = 0;
  uiBackColor2 = 12632256;
  canfocus = 0;
  multLines = 0;
  uiLineSpacing = 1;
  uiAlignV = 0;
  uiCenterWrap = 1;
  uiDrawOutlines = 0;
  uiDrawShadows = 0;
  items = {std::string()};
  numitems = 1;
  lasttext.clear();
  curRot = 0;
}

void ui_label::layout() {
  eng::draw_set_font(uiFont);
  const std::string text = uiTextValue;
  const double length = eng::string_length(text);
  const double room = sprite_width() - 3;
  double pos = 1;
  std::string word, line;
  items.clear();
  lastchar.clear();
  const auto store = [this](std::string& l) { items.push_back(l); };
  if (length > 0) {
    do {
      linebreak = 0;
      curchar = eng::string_char_at(text, pos);
      // One word: up to the next space, line feed or unescaped "#"; a carriage return is skipped.
      for (;;) {
        // A pass stops on its break character without stepping over it, so the next pass begins on
        // that character and drops it here.
        if (!ends_word(curchar)) word += curchar;
        pos += 1;
        if (pos > length) break;
        lastchar = curchar;
        curchar = eng::string_char_at(text, pos);
        if (curchar == "\n") {
          linebreak = 1;
          break;
        }
        if (curchar == "#") {
          if (lastchar != "\\") {
            linebreak = 1;
            break;
          }
          // Added by hand, since ends_word drops it at the top of the loop. The backslash before
          // it stays in the word as well.
          word += "#";
          continue;
        }
        if (curchar == " ") break;
      }
      word += " ";
      if ((eng::string_width(line) + eng::string_width(" " + word)) * uiXscale < room) {
        line += word;
      } else {
        // Stored even when empty: a word too wide for an empty line gets an empty line above it.
        store(line);
        line = word;
      }
      if (eng::real_eq(linebreak, 1)) {
        store(line);
        line.clear();
      }
      // A break in last place ends the loop, so it adds no line of its own: in "one two " pos
      // stops at 8, which is the length.
      word.clear();
    } while (pos < length);
  }
  if (!line.empty()) store(line);
  numitems = static_cast<double>(items.size());
  multLines = numitems > 1 ? 1 : 0;
  uiCurHeight = numitems * (eng::string_height(kLineProbe) * uiYscale + uiLineSpacing) + 5;
}

void ui_label::choose_lines() {
  if (lasttext != uiTextValue) {
    lasttext = uiTextValue;
    // Measured at scale 1 with an "X" of slack; uiXscale counts only in layout.
    if (eng::real_gt(eng::string_width(uiTextValue + "X"), sprite_width())) {
      event_user(1);
    } else {
      multLines = 0;
      items = {uiTextValue};
      numitems = 1;
    }
  }
  // This also holds when layout came out with one line: the text as given then replaces the
  // laid-out one, which has a space added at its end.
  if (eng::real_eq(multLines, 0)) {
    if (items.empty()) items.emplace_back();
    items[0] = uiTextValue;
  }
}

std::size_t ui_label::line_count() const {
  // numitems is a separate double, so it is held between 0 and the size of items before it bounds
  // an index.
  const double n = eng::max(0, eng::int64(numitems));
  return std::min(items.size(), static_cast<std::size_t>(n));
}

void ui_label::draw_lines(double xx, double yy, double xs, double ys, double lh) const {
  for (std::size_t j = 0; j < line_count(); ++j) {
    eng::draw_text_transformed(xx, yy, items[j], xs, ys, curRot);
    yy += lh + uiLineSpacing;
  }
}

void ui_label::draw() {
  if (!draw_base()) return;
  curRot = uiAngle + uiAniWobble;
  double xs = uiXscale + uiAniPulse;
  double ys = uiYscale + uiAniPulse;
  // An alignment that is none of the three draws as the left one.
  const std::int64_t align = eng::int64(uiAlign);
  const int halign = align >= eng::fa_left && align <= eng::fa_right ? static_cast<int>(align) : 0;
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(halign);
  eng::draw_set_valign(uiAlignV);
  // Jello: the pulse widens and flattens the text instead of growing it both ways.
  if (eng::real_ne(uiAniPulse, 0) && eng::int64(uiPulseJello) >= 1) {
    // With both scales at 1, a pulse of 0.5 gives 1.5 by 0.5, and one of -0.25 gives 1.25 by 0.75.
    if (eng::real_ge(uiAniPulse, 0)) {
      ys = uiYscale - uiAniPulse;
    } else {
      xs = uiXscale - uiAniPulse;
    }
  }
  // Needs the font set above for its measuring, and must come before numitems is read for the
  // height.
  choose_lines();
  const double lh = eng::string_height(kLineProbe) * ys;
  uiCurHeight = numitems * (lh + uiLineSpacing);
  const double w = sprite_width(), h = sprite_height();
  if (eng::is_true(uiDrawBackColor)) {
    eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, uiBackColor,
                                  uiBackColor, false);
  }
  const double yo = eng::int64(uiCenterWrap) >= 1 || eng::real_eq(numitems, 1)
                        ? eng::div(h - uiCurHeight * ys, 2)
                        : 0;
  // The margins: 5 pixels on the left, 8 on the right.
  double xx = x + 5;
  if (halign == eng::fa_center) xx = x + eng::div(w, 2);
  if (halign == eng::fa_right) xx = x + w - 8;
  const double yy = y + yo;
  if (eng::real_gt(uiDrawOutlines, 0)) {
    eng::draw_set_colour(uiBackColor2);
    for (double r = 1; eng::real_le(r, uiDrawOutlines); r += 1) {
      const double ring[8][2] = {{0, -r}, {0, r},   {r, 0},  {-r, 0},
                                 {r, r},  {-r, -r}, {r, -r}, {-r, r}};
      double ly = yy;
      // Eight copies of a line for each radius, so two lines with uiDrawOutlines at 2 take 32
      // draws. Shadows and text come later and cover them.
      for (std::size_t j = 0; j < line_count(); ++j) {
        for (const auto& d : ring)
          eng::draw_text_transformed(xx + d[0], ly + d[1], items[j], xs, ys, curRot);
        ly += lh + uiLineSpacing;
      }
    }
  }
  if (eng::real_gt(uiDrawShadows, 0)) {
    eng::draw_set_colour(uiBackColor2);
    for (double d = 1; eng::real_le(d, uiDrawShadows); d += 1)
      draw_lines(xx + d, yy + d, xs, ys, lh);
  }
  eng::draw_set_colour(uiTextColor);
  draw_lines(xx, yy, xs, ys, lh);
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
