// The game controller's GUI layer: the low-health tint, the game-over box and the pause frame.
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/text.h"
#include "game/controller.h"
#include "game/globals.h"
#include "hud_panels/placement_description.h"
#include "text/draw_box.h"

namespace game {

namespace {
/// Below this health the screen takes a red tint, stronger as health falls.
constexpr double kLowHealth = 35;
// Red sits in the lowest byte of a colour, so 128 is red at half strength with no green or blue.
constexpr double kDarkRed = 128;
}  // namespace

void obj_Controller::draw_gui_begin() {
  if (hideGUI > 0.5) return;
  // Zero is left out because the alpha below divides by health.
  if (eng::real_lt(global.Health, kLowHealth) && eng::real_ne(global.Health, 0)) {
    // This equals 35 / health x 0.15: just over 0.15 below the threshold, 0.2625 at 20, and 1 at
    // 5.25.
    eng::draw_set_alpha((1 / (global.Health / kLowHealth)) * 0.15);
    eng::draw_set_colour(kDarkRed);
    eng::draw_rectangle(0, 0, eng::view_wview[0], eng::view_hview[0], false);
    // Colour and alpha outlast this call, so later draws would otherwise inherit the tint.
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(1);
  }
}

void obj_Controller::draw_gui() {
  const double wview = eng::view_wview[0], hview = eng::view_hview[0];
  // Comes before the `hideGUI` test, so the box shows even with the GUI hidden.
  if (gameOver > 0.5) {
    const double w = eng::sprite_get_width(eng::asset_get_index("spr_BtnSquareSmallLong"));
    draw_box_bgd(wview / 2 - 4 * w / 2, hview / 2 - 50, wview / 2 + 4 * w / 2, hview / 2 + 50,
                 eng::asset_get_index("spr_ObjectiveBox"));
    eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_halign(eng::fa_center);
    eng::draw_text(wview / 2, hview / 2 - 40, "GAME OVER");
  }
  if (hideGUI > 0.5) return;
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_halign(eng::fa_center);
  if (eng::real_eq(playerMode, 7)) scr_display_building();
  if (global.Paused > 0.5) {
    eng::draw_set_colour(eng::c_yellow);
    // Outline only; the -1 keeps the right and bottom edges inside the view.
    eng::draw_rectangle(0, 0, wview - 1, hview - 1, true);
  }
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
}

}  // namespace game
