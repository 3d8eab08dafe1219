// The stock read-outs of the top bar: the figures with their icons, and their tooltips.
#include "hud_panels/resource_readouts.h"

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
#include "game/globals.h"
#include "gui/hud_faces.h"

namespace game {

namespace {

/// Food each head of the population eats at dawn.
constexpr double kFoodPerHead = 60;
constexpr double kIconInset = 6;  ///< pixels from the read-out's left edge to its icon

/// Frames of spr_resourceIcons.
constexpr double kFoodIcon = 0, kGoldIcon = 1, kWoodIcon = 2, kPopulationIcon = 3;

// One fixed tooltip: name is compared with the button's uiControlName, text is shown as it stands.
struct TooltipRow {
  const char* name;
  const char* text;
};
// "resDay" has no row because its text is put together in mouse_enter. The 60 in the population
// text is written by hand, so it must change along with kFoodPerHead.
constexpr TooltipRow kTooltips[] = {
    {"resFood", "Food: Gathered from fish, farms, and berry bushes"},
    {"resGold", "Gold: Gathered by mining loose stone and killing enemies"},
    {"resWood", "Wood: Gathered from trees."},
    {"resPop", "Population: Costs 60 food per population point daily to maintain"},
};

/// A figure of the colony's stock; 0 without a game controller or its stock.
double stock(const char* key) {
  // Without a controller the lookup yields -1, which the check below turns into a stock of 0.
  const eng::DsId map =
      eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::itemMap, eng::DsId{-1});
  if (!eng::ds_exists(static_cast<double>(map), eng::ds_type_map)) return 0;
  return eng::ds_map_find_value(map, key).real();
}

}  // namespace

// A name with no row leaves hoverDescription as it was. Level counts from 0, so Level 0 reads
// "Day: 1".
void obj_BtnResource::mouse_enter() {
  obj_Btn::mouse_enter();
  if (uiControlName == "resDay") {
    hoverDescription = "Day: " + eng::string(global.Level + 1);
    return;
  }
  for (const TooltipRow& row : kTooltips)
    if (uiControlName == row.name) hoverDescription = row.text;
}

// The base call comes last and runs in every case, because it draws the tooltip even for "resDay"
// and while the HUD is hidden.
void obj_BtnResource::draw_gui() {
  if (!hud_faces_hidden() && uiControlName != "resDay") {
    set_caption_style(false);
    // These defaults stay for a name that no branch knows: the food icon beside "NOTHING".
    double icon = kFoodIcon;
    std::string text = "NOTHING";
    if (uiControlName == "resFood") {
      const double food = stock("food"), upkeep = kFoodPerHead * stock("population");
      // With 5 heads the upkeep is 300: 240 food turns red, 300 does not, and neither does
      // 299.99999999999, which the tolerant comparison takes as equal.
      if (eng::real_lt(food, upkeep)) eng::draw_set_colour(eng::c_red);
      text = eng::string(food) + "/" + eng::string(upkeep);
    } else if (uiControlName == "resGold") {
      icon = kGoldIcon;
      text = eng::string(stock("gold"));
    } else if (uiControlName == "resWood") {
      icon = kWoodIcon;
      text = eng::string(stock("wood"));
    } else if (uiControlName == "resPop") {
      icon = kPopulationIcon;
      text = eng::string(stock("population"));
    }
    const eng::AssetIndex icons = eng::asset_get_index("spr_resourceIcons");
    eng::draw_sprite(icons, icon, startX + kIconInset,
                     startY + sHeight / 2 - eng::sprite_get_height(icons) / 2);
    // With a 16-pixel icon the text starts 6 + 16 = 22 pixels from the left edge, right behind it.
    eng::draw_text(startX + kIconInset + eng::sprite_get_width(icons), startY + sHeight / 2, text);
  }
  obj_Btn::draw_gui();
}

}  // namespace game
