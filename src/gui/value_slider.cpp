// The value slider: holding the button walks its marker, drawing it, and applying the brightness.
#include "gui/value_slider.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "gui/hud_faces.h"
#include "lighting/controllers.h"

namespace game {
namespace {

// Holding the mouse on the track drives left_button, which makes at most one move, applies a
// changed value as brightness and shuts itself off until alarm 0 runs ready. Hit testing uses x
// and y, which step shifts by the view, while drawing uses the fixed startX and startY.
constexpr double kCaptionGap = 5;  ///< pixels between the caption's lower edge and the track

}  // namespace

void obj_Slider::events(eng::EventTable<obj_Slider>& t) {
  t.alarm(0, &obj_Slider::ready);
}

void obj_Slider::create() {
  // Keeps the GUI place before step overwrites x and y with room coordinates.
  startX = x;
  startY = y;
  currentValue = 0;
  lastValue = 0;
  minValue = 0;
  maxValue = 100;
  rate = 2;
  type = 8;
  btn = eng::noone;
  debounceTime = eng::room_speed / 10;
  canBeClicked = 1;
  clickPadding = 5;
}

void obj_Slider::step() {
  x = startX + eng::view_xview[0];
  y = startY + eng::view_yview[0];
}

void obj_Slider::left_button() {
  if (!eng::is_true(canBeClicked)) return;
  const double pointer = eng::mouse_x() - x;
  // Measured from zero, not minValue, so maxValue must not be 0: 50 of 100 on a 156-pixel track
  // gives 78.
  const double marker = currentValue / maxValue * sprite_width();
  if (eng::real_gt(std::abs(pointer - marker), clickPadding)) {
    if (eng::real_lt(pointer, marker))
      scr_slider_decrease(*this);
    else
      scr_slider_increase(*this);
  }
  // The wait starts even when the marker did not move.
  canBeClicked = 0;
  alarm[0] = debounceTime;
  // Since lastValue starts at 0, a preset 50 is applied on the first hold, even without a move.
  if (!eng::real_eq(currentValue, lastValue)) {
    scr_set_brightness(currentValue);
    lastValue = currentValue;
  }
}

void obj_Slider::ready() {
  canBeClicked = 1;
}

void obj_Slider::draw_gui() {
  if (hud_faces_hidden()) return;
  eng::draw_sprite(sprite_index, image_index, startX, startY);
  eng::draw_sprite(eng::asset_get_index("spr_SliderMarker"), 0,
                   startX + currentValue / maxValue * sprite_width(), startY);
  // Set before string_height, which measures in the current font.
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  eng::draw_set_halign(eng::fa_center);
  // The caption stands on its lower edge, whatever alignment the last drawing left.
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_colour(eng::c_white);
  eng::draw_text(startX + sprite_width() / 2,
                 startY - eng::string_height(displayText) - kCaptionGap, displayText);
}

double scr_slider_increase(obj_Slider& slider) {
  // Out-of-range values return at once: 150 + 2 becomes 100.
  slider.currentValue =
      eng::clamp(slider.currentValue + slider.rate, slider.minValue, slider.maxValue);
  return 0;
}

double scr_slider_decrease(obj_Slider& slider) {
  slider.currentValue =
      eng::clamp(slider.currentValue - slider.rate, slider.minValue, slider.maxValue);
  return 0;
}

}  // namespace game
