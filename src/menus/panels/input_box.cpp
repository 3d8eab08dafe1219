// The save panel's name field.
#include "menus/panels/input_box.h"

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"

namespace game {
namespace {

// Copies the engine's typed-text buffer into the field each step while it is open, and draws it at
// a fixed place in the GUI layer with a caret that an alarm switches. scr_toggle_input_box opens
// and closes it: opening empties the buffer, and the field follows at its next step. A closed box
// is deactivated and takes no steps, so its text stays as it was.
constexpr double kInset = 5;  ///< the dark field lies this far inside the box on every side
constexpr double kVeilAlpha = 0.5;

}  // namespace

void obj_InputBox::create() {
  startX = x;
  startY = y;
  image_speed = 0;
  inputString = "";
  panelIsActive = 1;
  showCarot = 0;
  alarm[0] = eng::room_speed;
}

void obj_InputBox::blink() {
  showCarot = eng::is_true(showCarot) ? 0 : 1;
  alarm[0] = eng::room_speed;
}

void obj_InputBox::step() {
  // With startX 200 and the view at 1000, x becomes 1200, while drawing keeps using 200.
  x = startX + eng::view_xview[0];
  y = startY + eng::view_yview[0];
  if (eng::is_true(panelIsActive)) inputString = eng::keyboard_string;
}

void obj_InputBox::draw_gui() {
  const double w = eng::sprite_get_width(sprite_index), h = eng::sprite_get_height(sprite_index);
  eng::draw_set_alpha(1);
  eng::draw_sprite(sprite_index, image_index, startX, startY);
  eng::draw_set_colour(eng::c_black);
  eng::draw_set_alpha(kVeilAlpha);
  eng::draw_rectangle(startX + kInset, startY + kInset, startX + w - kInset, startY + h - kInset,
                      false);
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_alpha(1);
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_middle);
  eng::draw_text(startX + 2 * kInset, startY + h / 2,
                 eng::is_true(showCarot) ? inputString + "|" : inputString);
  // Back to the top, so that text drawn later without its own alignment is not shifted up.
  eng::draw_set_valign(eng::fa_top);
}

void scr_toggle_input_box(eng::InstanceId box, double show) {
  if (box == eng::noone) return;
  // A closed box is deactivated, so it has to be activated before it is looked up and changed.
  eng::instance_activate_object(box);
  auto* b = eng::as<obj_InputBox>(box);
  if (!b) return;
  if (eng::is_true(show)) {
    b->panelIsActive = 1;
    eng::keyboard_string = "";
  } else {
    b->panelIsActive = 0;
    eng::instance_deactivate_object(box);
  }
}

}  // namespace game
