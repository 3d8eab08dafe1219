// The main menu's drawing.
#include "menus/main_menu/main_menu_drawing.h"

#include <string>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/globals.h"
#include "gui/radio_lists.h"

namespace game {
namespace {

// Paints the menu from the controller's current state: side bar and logo first, then the panel of
// the open page, then the footer strip. activeTab picks the page, and for the two mission pages
// the head of a radio list supplies the title and the room that keys the description. The helpers
// hand the drawing state on to each other: draw_panel sets font, colour and alignment for the
// texts that follow it, and the footer sets its own again. Positions come from the room size and
// the sprite sizes, as they do where the buttons are laid out.
constexpr double kLogoTop = 96;
constexpr double kLogoShare = 0.8;  ///< of the side bar's width
constexpr double kFooterAlpha = 0.3;
constexpr const char* kVersion = "1.1.0.1";

/// The description of a mission room, "" for none.
std::string description_of(const eng::Value& room) {
  // The lookup may yield something other than a string, as for a room without an entry; testing
  // the type first turns that into an empty description.
  const eng::Value d = eng::ds_map_find_value(global.MissionDesc, room);
  return d.is_string() ? d.str() : "";
}

struct Chosen {
  std::string title;
  eng::Value room;
};

/// A mission list's choice: the head's title and room.
Chosen chosen_of(const eng::Value& head) {
  // A list lookup can give a value that is no number, so the type is tested before the cast to an
  // id. An id that leads to no RadioEntry ends as null too, and the page is then drawn with an
  // empty title.
  const auto* h = head.is_real() ? dynamic_cast<const RadioEntry*>(eng::find_instance(
                                       static_cast<eng::InstanceId>(head.real())))
                                 : nullptr;
  if (!h) return {"", eng::Value()};
  return {h->text, h->state};
}

/// The panel centred on the whole window, and the drawing state its texts start from.
void draw_panel(double w, double h, double paneH) {
  const eng::AssetIndex pane = eng::asset_get_index("spr_MainMenuLevelPane");
  // The offset uses half the size of spr_MainMenuLevelPane, not of the panel drawn, so the panel
  // starts at the same corner the title and description are measured from.
  eng::draw_sprite(eng::asset_get_index("spr_CampaignMissionPanel"), 0,
                   w / 2 - eng::sprite_get_width(pane) / 2.0, h / 2 - paneH / 2);
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
  eng::draw_set_colour(eng::c_white);
}

/// A mission page: the title, the description and the difficulty label.
void draw_mission_page(const Chosen& chosen, double w, double h) {
  const double paneH = eng::sprite_get_height(eng::asset_get_index("spr_MainMenuLevelPane"));
  const double panelH = eng::sprite_get_height(eng::asset_get_index("spr_CampaignMissionPanel"));
  const double shortH = eng::sprite_get_height(eng::asset_get_index("spr_BtnDorvelShort"));
  draw_panel(w, h, paneH);
  // Measured while the large font from draw_panel is still set, so the title sits one large line
  // below the pane's top.
  eng::draw_text(w / 2, h / 2 - paneH / 2 + eng::string_height("HI"), chosen.title);
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  // Measured again after the font change: string_height follows the current font, and the
  // description starts three of these smaller lines down.
  const double hi = eng::string_height("HI");
  eng::draw_text_ext(w / 2, h / 2 - paneH / 2 + 3 * hi, description_of(chosen.room),
                     eng::string_height("test") + 4, w / 3);
  // The difficulty buttons are placed 1.5 button heights above the same base line, so 2.3 puts the
  // label 0.8 of a button height above them.
  eng::draw_text(w / 2, h / 2 + panelH / 2 - 128 - 2.3 * shortH, "Difficulty");
  eng::draw_set_halign(eng::fa_left);
}

void draw_settings_page(double w, double h) {
  const double paneH = eng::sprite_get_height(eng::asset_get_index("spr_MainMenuLevelPane"));
  draw_panel(w, h, paneH);
  eng::draw_text(w / 2, h / 2 - paneH / 2 + 20, "SETTINGS");
  eng::draw_set_halign(eng::fa_left);
}

void draw_footer(double w, double h) {
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_colour(eng::c_black);
  eng::draw_set_alpha(kFooterAlpha);
  eng::draw_rectangle(0, h - 30, w, h - 10, false);
  // Alpha goes back to 1 before the text, or the footer's line and whatever is drawn next would be
  // as faint as the strip.
  eng::draw_set_alpha(1);
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  eng::draw_set_halign(eng::fa_center);
  eng::draw_text(w / 2, h - 28, main_menu_footer(eng::current_year()));
}

}  // namespace

std::string main_menu_footer(int year) {
  return "Thresked, made by its developers. Copyright " + eng::string(static_cast<double>(year)) +
         ".          VERSION: " + kVersion;
}

void scr_draw_main_menu(obj_MenuController& self) {
  const double w = eng::room_width, h = eng::room_height;
  const eng::AssetIndex bar = eng::asset_get_index("spr_MainMenuSideBar");
  const eng::AssetIndex logo = eng::asset_get_index("bgd_GameLogo");
  eng::draw_sprite(bar, 0, 0, 0);
  // The cast keeps the division from dropping the fraction. With a 400 by 200 logo the ratio is 2;
  // on a bar 300 wide the logo is then 240 wide, 120 high and starts at x 30, leaving a tenth of
  // the bar free on either side.
  self.bgdRatio =
      static_cast<double>(eng::background_get_width(logo)) / eng::background_get_height(logo);
  const double s = eng::sprite_get_width(bar);
  eng::draw_background_stretched(logo, 0.1 * s, kLogoTop, kLogoShare * s,
                                 kLogoShare * s / self.bgdRatio);
  // The page switches store 0 for the top level, which falls to the default: side bar, logo and
  // footer without a panel.
  switch (static_cast<int>(self.activeTab)) {
    case 1:
      draw_mission_page(chosen_of(eng::ds_list_find_value(self.chapterList, self.activeChapter)), w,
                        h);
      break;
    case 2:
      draw_mission_page(chosen_of(static_cast<double>(self.selSurv)), w, h);
      break;
    case 3:
      draw_settings_page(w, h);
      break;
    default:
      break;
  }
  draw_footer(w, h);
}

}  // namespace game
