// Boxes, panels and grids behind the interface's texts.
#include "text/draw_box.h"

#include <cstdint>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/text.h"
#include "text/outlined_text.h"

namespace game {

namespace {

constexpr double kBoxAlpha = 0.66;  ///< the dark box's fill
constexpr double kMargin = 2;       ///< pixels between a fitted box's edge and its text
/// The fitted text's colour: the engine keeps the low 24 bits, so this is white.
constexpr double kFittedTextColour = -1;
/// A grid rules at most this many lines each way, so a cell too small to move on from its start
/// cannot stall the frame.
constexpr int kMaxGridLines = 16384;

/// The fill in dark grey, then the frame in black, at whatever alpha is current for each.
void dark_fill_then_frame(double x1, double y1, double x2, double y2, auto between) {
  eng::draw_set_colour(eng::c_dkgray);
  eng::draw_rectangle(x1, y1, x2, y2, false);
  between();
  eng::draw_set_colour(eng::c_black);
  eng::draw_rectangle(x1, y1, x2, y2, true);
}

/// A background of the text's size plus the margins from (x, y), then the text at the top,
/// aligned by `halign` within it; `background(x1, y1, x2, y2)` and `text_at(x, y)` draw.
void fitted(double x, double y, std::string_view text, double halign, auto background,
            auto text_at) {
  const double w = eng::string_width(text) + 2 * kMargin;
  const double h = eng::string_height(text) + 2 * kMargin;
  background(x, y, x + w, y + h);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_colour(kFittedTextColour);
  switch (eng::int64(halign)) {
    case eng::fa_left:
      eng::draw_set_halign(eng::fa_left);
      text_at(x + kMargin, y + kMargin);
      break;
    case eng::fa_center:
      eng::draw_set_halign(eng::fa_center);
      text_at(x + w / 2, y + kMargin);
      break;
    case eng::fa_right:
      eng::draw_set_halign(eng::fa_right);
      text_at(x + w - kMargin, y + kMargin);
      break;
    default:
      break;
  }
}

/// Lines at start + cell, start + 2 cell, ... while below `loop_end` + cell, the last one the first
/// whose next would pass `stop_end`.
void rule(double start, double cell, double loop_end, double stop_end, auto line) {
  // A cell of 0 or less never moves on: no lines, as wherever such a grid would end at all.
  if (!(cell > 0)) return;
  double at = start + cell;
  for (int n = 0; n < kMaxGridLines && eng::real_lt(at, loop_end + cell); ++n) {
    line(at);
    if (eng::real_gt(at + cell, stop_end)) break;
    at += cell;
  }
}

}  // namespace

void draw_box(double x1, double y1, double x2, double y2) {
  eng::draw_set_alpha(kBoxAlpha);
  dark_fill_then_frame(x1, y1, x2, y2, [] { eng::draw_set_alpha(1); });
}

void draw_box_text(double x, double y, std::string_view text, double halign) {
  fitted(x, y, text, halign, draw_box,
         [text](double tx, double ty) { eng::draw_text(tx, ty, text); });
}

void draw_box_bgd(double x1, double y1, double x2, double y2, eng::AssetIndex sprite) {
  eng::draw_set_alpha(1);
  eng::draw_sprite_stretched(sprite, 0, x1, y1, x2 - x1, y2 - y1);
}

void draw_box_text_bgd(double x, double y, std::string_view text, double halign) {
  fitted(
      x, y, text, halign,
      [](double x1, double y1, double x2, double y2) {
        draw_box_bgd(x1, y1, x2, y2, eng::asset_get_index("spr_ObjectiveBox"));
      },
      [text](double tx, double ty) { draw_text_outline(tx, ty, text, eng::c_white, eng::c_teal); });
}

void draw_box_view(double x1, double y1, double x2, double y2) {
  const double vx = eng::view_xview[0], vy = eng::view_yview[0];
  dark_fill_then_frame(vx + x1, vy + y1, vx + x2, vy + y2, [] {});
}

void draw_grid(double x1, double y1, double x2, double y2, double cell_w, double cell_h,
               double line_width) {
  rule(x1, cell_w, x2, x2, [&](double x) { eng::draw_line_width(x, y1, x, y2, line_width); });
  rule(y1, cell_h, eng::room_height, y2,
       [&](double y) { eng::draw_line_width(x1, y, x2, y, line_width); });
  eng::draw_line_width(x1, y1, x2, y1, line_width);
  eng::draw_line_width(x1, y2, x2, y2, line_width);
  eng::draw_line_width(x1, y1, x1, y2, line_width);
  eng::draw_line_width(x2, y1, x2, y2, line_width);
}

}  // namespace game
