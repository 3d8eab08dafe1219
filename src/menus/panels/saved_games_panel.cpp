// What the save and load panels share.
#include "menus/panels/saved_games_panel.h"

#include <string>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/rooms.h"
#include "gui/button.h"
#include "gui/panel_buttons.h"

namespace game::saved_games {
namespace {

// Works out one set of places for both panels from the view and sprite sizes, makes their buttons,
// and frees their name lists.
constexpr double kButtonMargin = 50;  ///< from the backdrop's top and bottom to the buttons
constexpr double kListDrop = 40;      ///< the list's head lies this far below two button heights

double width_of(const char* sprite) {
  return eng::sprite_get_width(eng::asset_get_index(sprite));
}
double height_of(const char* sprite) {
  return eng::sprite_get_height(eng::asset_get_index(sprite));
}

}  // namespace

Layout layout() {
  const double w = eng::view_wview[0], h = eng::view_hview[0];
  const double panel_h = height_of("spr_PausePanel");
  const double button_h = height_of("spr_BtnDorvelShort");
  // The lower edge of the bottom button; the caption and name field are measured upwards from it.
  // With a backdrop 607 high and buttons 56 high, it lies 557 below the backdrop's top, the name
  // field at 557 - 112 = 445 and the caption at 557 - 140 = 417.
  const double bottom = h / 2 + panel_h / 2 - kButtonMargin;
  Layout l{};
  l.panelX = w / 2 - width_of("spr_PausePanel") / 2;
  l.panelY = h / 2 - panel_h / 2;
  l.buttonX = w / 2 - width_of("spr_BtnDorvelShort") / 2;
  l.topButtonY = l.panelY + kButtonMargin;
  l.bottomButtonY = bottom - button_h;
  l.listX = w / 2 - width_of("spr_SavesPanel") / 2;
  l.headY = l.panelY + kListDrop + 2 * button_h;
  l.captionY = bottom - 2.5 * button_h;
  l.inputX = w / 2 - width_of("spr_NewSaveInputBox") / 2;
  l.inputY = bottom - 2 * button_h;
  l.buttonH = button_h;
  return l;
}

eng::InstanceId make_button(double x, double y, const char* command) {
  return create_command_button<obj_BtnDorvelShort>(x, y, command);
}

void drop_names(eng::DsId& list) {
  if (list >= 0 && eng::ds_exists(list, eng::ds_type_list)) eng::ds_list_destroy(list);
  // Forgetting the id makes a second call do nothing.
  list = -1;
}

}  // namespace game::saved_games
