// The action bar: its buttons and its slide.
#include <cmath>
#include <string>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/console_state.h"
#include "game/globals.h"
#include "gui/button.h"
#include "gui/hud_faces.h"
#include "hud/info_box.h"
#include "hud_panels/action_buttons.h"
#include "hud_panels/action_panel.h"
#include "hud_panels/build_panel.h"

namespace game {

namespace {

// One button of the row. The command becomes the button's uiControlName, which
// obj_BtnCircle::draw_gui looks up in its own table: a word not found there leaves a bare body
// without icon or counter.
struct ButtonRow {
  const char* command;
  const char* tooltip;
};
// Table order is screen order from the left, and the row's width follows from the count.
constexpr ButtonRow kButtons[] = {
    {"btnToggleSettings", "Settings (ESC)"},
    {"btnUseMedkit", "Use medkit (E)"},
    {"btnSwapKnife", "Equipt sword (1)"},
    {"btnSwapPistol", "Equipt pistol (2)"},
    {"btnSwapAssault", "Equipt assault rifle (3)"},
    {"btnSwapShotgun", "Equipt shotgun (4)"},
    {"btnSwapSniper", "Equipt sniper rifle (5)"},
    {"btnToggleFlashlight", "Toggle flashlight (F)"},
    {"btnGarrison", "Toggle garrison (G)"},
};
constexpr int kButtonCount = sizeof(kButtons) / sizeof(kButtons[0]);

double height_of(const char* name) {
  return eng::sprite_get_height(eng::asset_get_index(name));
}

/// The bar's height: closed, it stands this far above the screen.
double bar_height() {
  return height_of("spr_WeaponPanel");
}

}  // namespace

void obj_ActionPanel::events(eng::EventTable<obj_ActionPanel>& t) {
  t.key_release('Q', &obj_ActionPanel::toggle);
}

void obj_ActionPanel::create() {
  drawInc = eng::sprite_get_width(eng::asset_get_index("spr_BtnSquare"));
  // Half the row's width left of the middle: on a 1920-pixel view, nine places of 56 pixels give
  // 960 - 252 = 708.
  drawStartX = eng::view_wview[0] / 2 - drawInc * kButtonCount / 2;
  // The buttons stand in the middle of the open bar's part below the top bar.
  drawY = (bar_height() - height_of("spr_TopPanel")) / 2 + height_of("spr_TopPanel") -
          height_of("spr_BtnCircle") / 2;
  // Only the target is set here. The buttons already stand at their open place, so step() must
  // carry them and the bar by equal amounts to keep them aligned.
  topY = -bar_height();
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_font(static_cast<double>(eng::asset_get_index("fnt_Interface")));
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_top);
  btnList = eng::ds_list_create();
  for (int i = 0; i < kButtonCount; ++i) {
    auto* b = eng::as<obj_BtnCircle>(
        eng::instance_create<obj_BtnCircle>(drawStartX + i * drawInc, drawY));
    b->uiControlName = kButtons[i].command;
    b->hoverDescription = kButtons[i].tooltip;
    eng::ds_list_add(btnList, static_cast<double>(b->id));
  }
}

void obj_ActionPanel::step() {
  // The root makes the slide slow down near its end, and rounding up keeps it from stalling. From
  // a whole distance it lands exactly: 115 left moves 11, 3 left moves 2, then 1 moves 1.
  scrollSpeed = eng::ceil(std::sqrt(std::abs(topY - y)));
  const double move = y < topY ? scrollSpeed : y > topY ? -scrollSpeed : 0;
  if (move == 0) return;
  // A button that no longer exists is skipped.
  for (int i = 0; i < eng::ds_list_size(btnList); ++i)
    if (auto* b = eng::as<obj_Btn>(
            static_cast<eng::InstanceId>(eng::ds_list_find_value(btnList, i).real())))
      b->startY += move;
  y += move;
}

void obj_ActionPanel::room_end() {
  // The list is held by a plain id, so it has to be released explicitly.
  eng::ds_list_destroy(btnList);
  btnList = -1;
}

void obj_ActionPanel::draw_gui_begin() {
  if (hud_faces_hidden()) return;
  const eng::AssetIndex strip = eng::asset_get_index("spr_WeaponPanel");
  eng::draw_sprite(strip, 0, eng::view_wview[0] / 2 - eng::sprite_get_width(strip) / 2, y);
}

void obj_ActionPanel::toggle() {
  if (eng::is_true(global.Paused) || console_open()) return;
  // Compares the target, not y, so a second Q in mid-slide turns the bar round at once.
  if (eng::real_eq(topY, 0)) {
    topY = -bar_height();
  } else if (eng::real_eq(topY, -bar_height())) {
    topY = 0;
    // A leftX of 0 counts as an open build panel; the fallback 1 skips the call when there is
    // none.
    if (eng::real_eq(eng::get(eng::object_index_of<obj_BuildPanel>(), &obj_BuildPanel::leftX, 1.0),
                     0))
      toggleBuildMenu();
  }
}

}  // namespace game
