// A settings row.
#include "menus/settings/settings_row.h"

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/controller.h"
#include "gui/button.h"
#include "gui/small_square_button.h"
#include "gui/square_button.h"
#include "menus/settings/settings_file.h"

namespace game {
namespace {

double sprite_w(const char* name) {
  return eng::sprite_get_width(eng::asset_get_index(name));
}

/// The value of the button's row at the face's middle, in the current font.
void draw_setting_value(const SquareFace& face) {
  // A button whose master is no settings row gives null here, and its face stays empty.
  const auto* s = eng::as<const obj_Setting>(face.master);
  if (!s) return;
  const double x = face.centre_x(), y = face.centre_y();
  // A highest value of 1 is what marks an on/off row; there is no separate flag. Whatever differs
  // from 1 then reads as "Off".
  if (eng::real_eq(s->maxValue, 1)) {
    eng::draw_text(x, y, eng::real_eq(s->currentValue, 1) ? "On" : "Off");
    return;
  }
  // Only a value equal to the maximum turns red: 5 of 5 does, 4 of 5 or a hand-edited 7 of 5 does
  // not.
  if (eng::real_eq(s->currentValue, s->maxValue)) eng::draw_set_colour(eng::c_red);
  eng::draw_text(x, y, eng::string(s->currentValue));
}

// The menu's large buttons show the value in the large font.
void draw_large_setting_value(const SquareFace& face) {
  eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
  draw_setting_value(face);
}

constexpr FaceRow kLargeFace[] = {
    {.command = "btnSetting", .look = FaceLook::Readout, .readout = draw_large_setting_value}};
constexpr FaceRow kSmallFace[] = {
    {.command = "btnSetting", .look = FaceLook::Readout, .readout = draw_setting_value}};

}  // namespace

void add_setting_faces() {
  add_face_rows(FaceSize::Large, kLargeFace);
  add_face_rows(FaceSize::Small, kSmallFace);
}

// Sets defaults that the page overwrites afterwards. The row's x and y must already be set,
// because the button is placed from them.
void obj_Setting::create() {
  maxValue = 5;
  currentValue = maxValue;
  displayText = "Setting";
  type = 0;
  // A controller instance is the sign of a running game; draw_gui makes the same test, so caption
  // and button size agree.
  btn = eng::instance_number(eng::object_index_of<obj_Controller>()) > 0
            ? create_command_button<obj_BtnSquareSmall>(x, y, "btnSetting")
            : create_command_button<obj_BtnSquare>(x, y, "btnSetting");
  // Without this link the button's face finds no row and shows no value.
  eng::set(btn, &obj_Btn::master, id);
  resList = eng::ds_list_create();
  for (const Resolution& r : kResolutions) eng::ds_list_add(resList, std::string(r.text));
}

void obj_Setting::draw_gui() {
  const auto* controller = eng::first<obj_Controller>();
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_halign(eng::fa_left);
  // Tested before the controller, so this row looks the same in play and in the menu and ignores
  // hideGUI.
  if (eng::real_eq(type, 6)) {
    eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_bottom);
    eng::draw_text(x + sprite_w("spr_BtnSquareXLong") / 2, y - 4, displayText);
    eng::draw_set_halign(eng::fa_left);
  } else if (controller) {
    // Leaving early is fine for the alignment: the vertical one has not been changed on this path.
    if (eng::is_true(controller->hideGUI)) return;
    eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
    eng::draw_text(x + sprite_w("spr_BtnSquareSmall") + 4, y + 2, displayText);
  } else {
    eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
    eng::draw_set_valign(eng::fa_middle);
    eng::draw_text(x + sprite_w("spr_BtnSquare") + 4,
                   y + eng::sprite_get_height(eng::asset_get_index("spr_BtnSquare")) / 2,
                   displayText);
  }
  // The in-play branch draws without setting a vertical alignment and relies on it being top, so
  // the other branches must put it back.
  eng::draw_set_valign(eng::fa_top);
}

void obj_Setting::destroy() {
  drop_list();
}

void obj_Setting::room_end() {
  drop_list();
}

// Both destroy and room_end may run for one row. Resetting the id to -1 makes the second call do
// nothing instead of destroying the list twice.
void obj_Setting::drop_list() {
  if (resList >= 0) eng::ds_list_destroy(resList);
  resList = -1;
}

void scr_step_setting(obj_Setting& row) {
  // Compares before adding: with a maximum of 5, 2 becomes 3, while 5 and 7 both become 0.
  if (eng::real_lt(row.currentValue, row.maxValue))
    row.currentValue += 1;
  else
    row.currentValue = 0;
}

}  // namespace game
