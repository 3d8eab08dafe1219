// The circular buttons of the action bar: icons, counters, the weapon ring, the switches' states.
#include "hud_panels/action_buttons.h"

#include <algorithm>
#include <string>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/controller.h"
#include "gui/hud_faces.h"
#include "hud_panels/top_panel.h"
#include "player/player.h"

namespace game {

namespace {

enum class Content { Icon, Medkit, Flashlight, Garrison, Weapon };

/// What a command's button shows: `icon` is its frame of spr_ActionPanelIcons; a weapon button
/// names its weapon and the key of its rounds in the commander's weaponMap (none: unlimited).
struct FaceRow {
  const char* command;
  Content content;
  double icon;
  double weapon;
  const char* rounds;
};
constexpr FaceRow kFaces[] = {
    {"btnToggleSettings", Content::Icon, 5, -1, nullptr},
    {"btnUseMedkit", Content::Medkit, 1, -1, nullptr},
    {"btnToggleFlashlight", Content::Flashlight, 0, -1, nullptr},
    {"btnGarrison", Content::Garrison, 0, -1, nullptr},
    {"btnSwapKnife", Content::Weapon, 2, kSword, nullptr},
    {"btnSwapPistol", Content::Weapon, 4, kPistol, nullptr},
    {"btnSwapAssault", Content::Weapon, 3, kAssaultRifle, "assaultRifle"},
    {"btnSwapShotgun", Content::Weapon, 6, kShotgun, "shotgun"},
    {"btnSwapSniper", Content::Weapon, 7, kSniperRifle, "rifle"},
};

constexpr double kBodyAlpha = 0.66;
constexpr double kRingFrame = 1;       ///< the body's lit frame rings the weapon in hand
constexpr double kCounterLift = 4;     ///< pixels from the body's lower edge up to the counter
constexpr double kFlashlightOff = 10;  ///< the top bar's flashIndex with the flashlight off
constexpr double kFlashlightOn = 11;

/// A figure of a stock map; 0 when the map or the key is missing.
double stock_of(eng::DsId map, const char* key) {
  if (!eng::ds_exists(static_cast<double>(map), eng::ds_type_map)) return 0;
  return eng::ds_map_find_value(map, key).real();
}

std::string count_text(double n) {
  return "[" + eng::string(std::max(0.0, n)) + "]";
}

}  // namespace

void obj_BtnCircle::draw_gui() {
  obj_Btn::draw_gui();
  if (hud_faces_hidden()) return;
  draw_body(image_index, kBodyAlpha);
  set_caption_style();

  const auto row = std::find_if(std::begin(kFaces), std::end(kFaces),
                                [&](const FaceRow& r) { return uiControlName == r.command; });
  if (row == std::end(kFaces)) return;
  const eng::AssetIndex icons = eng::asset_get_index("spr_ActionPanelIcons");
  const double cx = startX + sWidth / 2, cy = startY + sHeight / 2;
  const eng::InstanceId controller = eng::object_index_of<obj_Controller>();
  const eng::InstanceId player = eng::object_index_of<obj_Player>();
  switch (row->content) {
    case Content::Icon:
      eng::draw_sprite(icons, row->icon, startX, startY);
      break;
    case Content::Medkit:
      eng::draw_sprite(icons, row->icon, startX, startY);
      draw_counter(count_text(
          stock_of(eng::get(controller, &obj_Controller::itemMap, eng::DsId{-1}), "medkits")));
      break;
    case Content::Flashlight: {
      // Without a top bar the flashlight shows as at the start of a game: on.
      const double flash =
          eng::get(eng::object_index_of<obj_TopPanel>(), &obj_TopPanel::flashIndex, kFlashlightOn);
      eng::draw_sprite_ext(eng::asset_get_index("spr_FlashlightIcon"), flash - kFlashlightOff, cx,
                           cy, 1, 1, 0, eng::c_white, 1);
      break;
    }
    case Content::Garrison:
      eng::draw_sprite(eng::asset_get_index("spr_Garrison"),
                       eng::is_true(eng::get(controller, &obj_Controller::garrisonNPCs)) ? 1 : 0,
                       cx, cy);
      break;
    case Content::Weapon:
      // Without a commander no weapon is in hand.
      if (eng::real_eq(eng::get(player, &obj_Player::weapon, -1.0), row->weapon))
        eng::draw_sprite(eng::asset_get_index("spr_BtnCircle"), kRingFrame, startX, startY);
      eng::draw_sprite(icons, row->icon, startX, startY);
      draw_counter(row->rounds
                       ? count_text(stock_of(
                             eng::get(player, &obj_Player::weaponMap, eng::DsId{-1}), row->rounds))
                       : "[INF]");
      break;
  }
}

void obj_BtnCircle::draw_counter(const std::string& text) const {
  eng::draw_set_font(eng::asset_get_index("fnt_SmallInterface"));
  const double h = eng::string_height("hi");
  eng::draw_text(startX + sWidth / 2, startY + sHeight - h / 2 - kCounterLift, text);
}

}  // namespace game
