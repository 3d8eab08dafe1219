// The description of the building chosen for placement.
#include "hud_panels/placement_description.h"

#include <string>

#include "construction/building_costs.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/controller.h"
#include "hud_panels/build_panel.h"
#include "player/player.h"
#include "text/draw_box.h"

namespace game {

namespace {

constexpr double kNoCost = -4;      ///< a cost of exactly this shows no line
constexpr double kLeftMargin = 20;  ///< pixels, besides four small buttons' widths
constexpr double kPadding = 4;      ///< text inside the box's edge, pixels
constexpr double kWidthExtra = 20;  ///< the box is this much wider than the description, pixels

/// A cost line, unless the cost is the number that means none.
void draw_cost(double x, double y, const char* label, const eng::Value& cost) {
  if (cost == eng::Value(kNoCost)) return;
  eng::draw_text(x, y, label + eng::string(cost));
}

}  // namespace

void scr_display_building() {
  const obj_BuildPanel* panel = eng::first<obj_BuildPanel>();
  if (!panel) return;
  std::string title, desc;
  eng::Value wood = kNoCost, gold = kNoCost;
  if (eng::is_true(eng::get(eng::object_index_of<obj_Player>(), &obj_Player::buildDelete))) {
    title = "Delete";
    desc = "Removes structures";
    wood = 0.0;
    gold = 0.0;
  } else {
    const std::string mode =
        eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::buildMode,
                 std::string("none"));
    // A build mode the table lacks has no title, and shows nothing.
    if (mode == "none" || building_cost_entry(mode) < 0) return;
    title = eng::string(building_cost(mode, "title"));
    desc = eng::string(building_cost(mode, "desc"));
    wood = building_cost(mode, "wood");
    gold = building_cost(mode, "gold");
  }
  if (title.empty()) return;

  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  const eng::AssetIndex small = eng::asset_get_index("spr_BtnSquareSmall");
  const double lh = eng::string_height("Title");
  const double left = kLeftMargin + 4 * eng::sprite_get_width(small);
  const double top = panel->buildStartY + eng::sprite_get_height(small);
  const double right = left + eng::string_width(desc) + kWidthExtra;
  draw_box(left, top, right, top + 4 * lh + 20);
  eng::draw_set_colour(eng::c_black);
  eng::draw_rectangle(left, top, right, top + lh + 4, false);
  eng::draw_set_colour(eng::c_white);
  const double tx = left + kPadding;
  eng::draw_text(tx, top + 2, title);
  eng::draw_text(tx, top + lh + 6, desc);
  draw_cost(tx, top + 2 * lh + 10, "Wood: ", wood);
  draw_cost(tx, top + 3 * lh + 16, "Gold: ", gold);
}

}  // namespace game
