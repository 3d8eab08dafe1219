// The buttons of the panels and of the tutorial panes.
#include "gui/panel_buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/controller.h"

namespace game {
namespace {

// Draws two kinds of button at their GUI place, startX and startY, using the start scales. The
// short text button looks up its caption from uiControlName at every draw, so a changed command
// shows at the next one. Both run the base draw first and then leave early when the controller
// hides the interface, a question the short button skips in the main menu.
constexpr double kCaptionOffset = 6;

struct Caption {
  const char* command;
  const char* caption;
};
constexpr Caption kCaptions[] = {
    {"btnClosePauseMenu", "Resume"},      {"btnOpenMissionPanel", "Mission"},
    {"btnOpenSaveScreen", "Save"},        {"btnOpenLoadScreen", "Load"},
    {"btnOpenSettingsPanel", "Settings"}, {"btnMainMenu", "Quit"},
    {"btnSaveAndCloseSavePanel", "Save"}, {"btnCloseSavePanel", "Back"},
    {"btnLoadAndCloseLoadPanel", "Load"}, {"btnCloseLoadPanel", "Back"},
    {"btnCloseMissionPanel", "Back"},     {"btnStartCampaign", "Play"},
    {"btnStartSurvival", "Play"},
};

double hide_gui() {
  return eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::hideGUI, 0.0);
}

}  // namespace

std::string dorvel_short_caption(const std::string& command) {
  // Matches the whole command by content, case included; an unlisted one reaches the empty string,
  // so only the sprite shows.
  for (const Caption& c : kCaptions)
    if (command == c.command) return c.caption;
  return "";
}

void obj_BtnDorvelShort::create() {
  obj_Btn::create();
  drawOffsetX = kCaptionOffset;
  drawOffsetY = kCaptionOffset;
}

void obj_BtnDorvelShort::draw_gui() {
  obj_Btn::draw_gui();
  // The main menu has no game controller to ask.
  if (eng::room != eng::asset_get_index("rm_MainMenu") && hide_gui() > 0.5) return;
  eng::draw_sprite_ext(sprite_index, image_index, startX, startY, start_xscale, start_yscale, 0,
                       eng::c_white, 1);
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_middle);
  // The size is scaled but the caption's shift is not: at startX 100, a sprite 156 wide at scale
  // 0.5 gives w = 78 and a caption middle at 100 + 39 + 6 = 145.
  const double w = start_xscale * eng::sprite_get_width(sprite_index);
  const double h = start_yscale * eng::sprite_get_height(sprite_index);
  eng::draw_text(startX + w / 2 + drawOffsetX, startY + h / 2 + drawOffsetY,
                 dorvel_short_caption(uiControlName));
}

void obj_BtnTutorialPane::draw_gui() {
  obj_Btn::draw_gui();
  // Truncation means a value below 1, such as 0.7, still draws here, while the short button hides
  // above 0.5.
  if (std::trunc(hide_gui()) > 0) return;
  eng::draw_sprite_ext(sprite_index, image_index, startX, startY, start_xscale, start_yscale, 0,
                       eng::c_white, std::clamp(image_alpha, 0.0, 1.0));
}

}  // namespace game
