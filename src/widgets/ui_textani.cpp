#include "widgets/ui_textani.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/rooms.h"
#include "engine/strings.h"
#include "engine/text.h"

namespace game {

namespace {

/// A path's end action that carries on from the end reached.
constexpr double kPathContinue = 2;
/// Where a path at rest lays the text out, and where each lap starts again.
constexpr double kRestPosition = 0.0005, kLapPosition = 0.005;

/// Moves value by speed and turns the speed round once value has left [low, high].
void swing(double& value, double& speed, double low, double high) {
  value += speed;
  if (eng::real_gt(value, high) || eng::real_lt(value, low)) speed = -speed;
}

}  // namespace

void ui_textani::events(eng::EventTable<ui_textani>& t) {
  t.user_event(0, &ui_textani::start);
}

void ui_textani::create() {
  ui_defaults::create();
  uiAlignV = 1;
  uiAlign = 1;
  CurFading = 1;
}

void ui_textani::step() {
  CurAniCounter += 1;
  if (eng::is_true(uiAnimated)) {
    uiAnimated = 0;
    event_user(0);
  }
}

void ui_textani::start() {
  CurDispText = uiTextValue;
  CurStartIndex = CurTypeIndex = 1;
  // A uiPath that names no path is not followed: the text lies in one line.
  if (eng::real_ne(uiPath, -1) && eng::path_exists(eng::index_of(uiPath))) {
    path_start(eng::index_of(uiPath), uiPathSpeed, kPathContinue, eng::is_true(uiPathAbsolute));
    if (eng::real_eq(uiPathSpeed, 0)) path_position = kRestPosition;
    CurInMotion = 1;
  }
  const auto len = static_cast<std::size_t>(eng::string_length(CurDispText));
  uiCArray.assign(len, "");
  uiCArrayXpos.assign(len, 0);
  uiCArrayYpos.assign(len, 0);
  uiCArrayRot.assign(len, 0);
  uiCArrayZoom.assign(len, uiXscale);
  uiCArrayAlpha.assign(len, uiAlpha);
  uiCArrayColor.assign(len, uiTextColor);
  for (std::size_t k = 0; k < len; ++k)
    uiCArray[k] = eng::string_char_at(CurDispText, static_cast<double>(k + 1));
  CurCanDraw = 1;
  const bool still =
      eng::real_eq(uiWobble, 0) && eng::real_eq(uiPulse, 0) && eng::real_eq(uiFading, 0);
  CurAnimated = still ? 0 : 1;
}

void ui_textani::path_ended() {
  if (eng::real_le(CurStartIndex, static_cast<double>(uiCArray.size()))) {
    path_position = kLapPosition;
    // A backward run drops its leading character at every arrival.
    if (eng::real_lt(uiPathSpeed, 0)) CurStartIndex += 1;
  } else {
    path_position = 0;
    CurInMotion = 0;
    path_end();
  }
}

// ---- drawing ----

std::size_t ui_textani::first_shown() const {
  // A start index below the first character shows from the first.
  return static_cast<std::size_t>(std::max<std::int64_t>(eng::int64(CurStartIndex) - 1, 0));
}

void ui_textani::swing_oscillators() {
  if (eng::real_ne(uiWobble, 0)) swing(CurWobble, uiWobbleSpeed, -uiWobble, uiWobble);
  if (eng::real_ne(uiPulse, 0)) swing(CurPulse, uiPulseSpeed, 1 - uiPulse, 1 + uiPulse);
  if (eng::real_ne(uiFading, 0)) swing(CurFading, uiFadingSpeed, 1 - uiFading, 1);
}

void ui_textani::lay_out_on_path() {
  // The characters follow one another along the path in its own coordinates, each turned along
  // the chord it covers.
  const double length = eng::path_get_length(path_index);
  double pos = path_position + uiPathSpeed / 10000;
  for (std::size_t k = first_shown(); k < uiCArray.size(); ++k) {
    const double x0 = eng::path_get_x(path_index, pos), y0 = eng::path_get_y(path_index, pos);
    pos += eng::string_width(uiCArray[k]) * uiCArrayZoom[k] / length;
    const double x1 = eng::path_get_x(path_index, pos), y1 = eng::path_get_y(path_index, pos);
    uiCArrayXpos[k] = x0;
    uiCArrayYpos[k] = y0;
    uiCArrayRot[k] = eng::point_direction(x0, y0, x1, y1);
  }
}

void ui_textani::lay_out_in_line() {
  const double w = eng::string_width(CurDispText) * uiYscale;
  const double h = eng::string_height(CurDispText) * uiYscale;
  const double yoff = eng::div(static_cast<double>(eng::int64(sprite_height() - h)), 2);
  double cx = x;
  if (eng::real_eq(uiAlignAni, 0)) {
    cx = x + 5;
  } else if (eng::real_eq(uiAlignAni, 1)) {
    cx = x + eng::div(static_cast<double>(eng::int64(sprite_width() - w)), 2);
  } else if (eng::real_eq(uiAlignAni, 2)) {
    cx = x + sprite_width() - w - 8;
  }
  for (std::size_t k = first_shown(); k < uiCArray.size(); ++k) {
    uiCArrayXpos[k] = cx;
    uiCArrayYpos[k] = y + yoff;
    cx += eng::ceil(eng::string_width(uiCArray[k]) * uiCArrayZoom[k]);
  }
}

void ui_textani::apply_effect() {
  const double effect = uiTextEffect;
  if (eng::real_eq(effect, 3)) {
    const double per = static_cast<double>(eng::int64(uiTypeSpeed));
    // A rate that truncates to 0 reveals nothing, as one beyond half of room_speed does.
    if (per != 0 && eng::real_eq(eng::real_mod(CurAniCounter, eng::div(eng::room_speed, per)), 1))
      CurTypeIndex += 1;
  }
  const bool wobble = eng::real_ne(uiWobble, 0), fading = eng::real_ne(uiFading, 0),
             pulse = eng::real_ne(uiPulse, 0);
  double word_sign = 1;
  for (std::size_t k = 0; k < uiCArray.size(); ++k) {
    const double i = static_cast<double>(k + 1);
    // The treatment of this character: the same as all (+1) or the opposite phase (-1).
    double sign = 1;
    if (eng::real_eq(effect, 1)) {
      sign = (k % 2 == 0) ? 1 : -1;
    } else if (eng::real_eq(effect, 2)) {
      // A space opens the word after it.
      if (uiCArray[k] == " ") word_sign = -word_sign;
      sign = word_sign;
    }
    if (eng::real_eq(effect, 0)) {
      if (wobble) uiCArrayRot[k] += CurWobble;
      if (fading) uiCArrayAlpha[k] = CurFading;
      if (pulse) uiCArrayZoom[k] = CurPulse;
    } else if (eng::real_eq(effect, 1) || eng::real_eq(effect, 2)) {
      if (wobble) uiCArrayRot[k] = sign * CurWobble;
      if (fading) {
        const bool opposite_alpha = eng::real_eq(effect, 1) && sign < 0;
        uiCArrayAlpha[k] = opposite_alpha ? 1 + uiFading - CurFading : CurFading;
      }
      if (pulse) uiCArrayZoom[k] = sign > 0 ? CurPulse : 2 - CurPulse;
    } else if (eng::real_eq(effect, 3)) {
      if (fading) uiCArrayAlpha[k] = eng::real_lt(i, CurTypeIndex) ? 1 : 0;
    }
  }
}

void ui_textani::draw_characters() {
  for (std::size_t k = first_shown(); k < uiCArray.size(); ++k) {
    const double c = uiCArrayColor[k];
    if (eng::is_true(uiFadeOut)) uiCArrayAlpha[k] = uiAlpha;
    eng::draw_text_transformed_color(uiCArrayXpos[k], uiCArrayYpos[k], uiCArray[k], uiCArrayZoom[k],
                                     uiCArrayZoom[k], uiCArrayRot[k], c, c, c, c, uiCArrayAlpha[k]);
  }
}

void ui_textani::draw() {
  if (!draw_base()) return;
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(uiAlignV);
  eng::draw_set_colour(uiTextColor);
  if (uiCArray.empty() || eng::real_eq(CurCanDraw, 0)) {
    eng::draw_set_alpha(backalpha);
    return;
  }
  if (eng::is_true(CurAnimated)) swing_oscillators();
  if (eng::is_true(uiFadeOut)) CurFading = 1 - uiAlpha;
  if (eng::is_true(CurInMotion)) {
    lay_out_on_path();
  } else {
    lay_out_in_line();
  }
  if (eng::real_ge(uiTextEffect, 0)) apply_effect();
  draw_characters();
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
