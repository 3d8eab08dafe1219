// The build panel's tabs: their bodies and their icons, lit on the active one.
#include "hud_panels/build_panel_tabs.h"

#include <cmath>
#include <optional>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "gui/hud_faces.h"
#include "hud/info_box.h"
#include "hud_panels/action_panel.h"
#include "hud_panels/build_panel.h"

namespace game {

namespace {

constexpr double kBodyAlpha = 0.66;
constexpr double kIconInset = 2;  ///< the icon fills the body but for this margin on each side

/// Frames of spr_TabIcons: a category's icon, lit on the next frame while it is shown.
constexpr double kCategoryIcons[] = {2, 0, 4};  // military, economy, town
constexpr double kActionBarIcon = 6, kDemolitionIcon = 8;
constexpr double kActionBarTab = -1, kDemolitionTab = 3;

/// The icon of the tab `tabValue`, or none for a value no tab has.
std::optional<double> icon_frame(double tabValue) {
  const double tab = std::trunc(tabValue);
  if (tab >= 0 && tab <= 2) {
    const double shown =
        eng::get(eng::object_index_of<obj_BuildPanel>(), &obj_BuildPanel::activeCategory);
    return kCategoryIcons[static_cast<int>(tab)] + (eng::real_eq(shown, tabValue) ? 1 : 0);
  }
  if (tab == kDemolitionTab) return kDemolitionIcon;
  if (tab == kActionBarTab) {
    // The bar's target: lit from the moment it is toggled open, wherever the slide has got to.
    const double target =
        eng::get(eng::object_index_of<obj_ActionPanel>(), &obj_ActionPanel::topY, -1.0);
    return kActionBarIcon + (eng::real_eq(target, 0) ? 1 : 0);
  }
  return std::nullopt;
}

}  // namespace

void obj_BtnTab::create() {
  obj_Btn::create();
  tabValue = 0;
}

void obj_BtnTab::draw_gui() {
  if (!hud_faces_hidden()) {
    draw_body(image_index, kBodyAlpha);
    set_caption_style();
    if (const auto frame = icon_frame(tabValue))
      eng::draw_sprite_stretched(eng::asset_get_index("spr_TabIcons"), *frame, startX + kIconInset,
                                 startY + kIconInset, sWidth - 2 * kIconInset,
                                 sHeight - 2 * kIconInset);
  }
  obj_Btn::draw_gui();
}

}  // namespace game
