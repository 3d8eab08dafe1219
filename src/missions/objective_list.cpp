// The objective list's lines.
#include "missions/objective_list.h"

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/text.h"
#include "engine/value.h"
#include "missions/objective.h"
#include "missions/objective_conditions.h"
#include "missions/objective_panel.h"
#include "text/outlined_text.h"

namespace game {

namespace {

// The description is a dynamic value; when it holds no string the pointer is null and the fallback
// is used.
std::string desc_or(const obj_ObjectiveUnit& o, const std::string& fallback) {
  const std::string* desc = o.desc.string_ptr();
  return desc ? *desc : fallback;
}

}  // namespace

// Special lines are recognised by the label's exact text, so a label changed in the conditions
// table must be changed here too, or its line falls through to the numbered form.
std::string objective_line_text(const std::string& label, double target, double current,
                                const obj_ObjectiveUnit& o) {
  if (label == "Destination") return desc_or(o, "Reach the target destination");
  if (label == "Cutscene") return "Watch the cutscene";
  if (label == "Inf") return "Survive";
  if (label == "Ascension Portal") return label + ": " + eng::string(current) + "%";
  return desc_or(o, label) + ": " + eng::string(current) + "/" + eng::string(target);
}

// Both early returns come before anything is drawn or the cursor moves, so a skipped condition
// leaves no gap. The unused target is tested first and gives 0 even for a hidden objective.
double scr_draw_objective_box(obj_ObjectivePanel& panel, double target, double current,
                              const std::string& label, obj_ObjectiveUnit& o, double /*mode*/,
                              double /*isVictory*/, std::vector<ObjectiveLine>& drawn) {
  if (eng::real_eq(target, -1)) return 0;
  const bool complete = eng::is_true(o.complete);
  if (!complete && eng::is_true(o.isHidden)) return -1;
  const ObjectiveLine line{complete ? 3.0 : 2.0, objective_line_text(label, target, current, o),
                           panel.xx, panel.yy};
  // A text too long for the panel wraps at its edge; the line's box grows under the rows it adds.
  const double sep = panel.inc * kPanelRowShare, width = objective_panel_text_right() - line.x;
  // The height of one row, measured with the same spacing and width, is taken off the text's
  // height. A text that fits on one row gives 0 and gets the box unstretched.
  const double added =
      eng::string_height_ext(line.text, sep, width) - eng::string_height_ext("A", sep, width);
  const eng::AssetIndex box = eng::asset_get_index("spr_Tasks");
  if (added > 0)
    eng::draw_sprite_stretched(box, line.frame, line.x - 24, line.y - 8,
                               eng::sprite_get_width(box), eng::sprite_get_height(box) + added);
  else
    eng::draw_sprite(box, line.frame, line.x - 24, line.y - 8);
  draw_text_outline_ext(line.x, line.y, line.text, sep, width, eng::c_white, eng::c_teal);
  drawn.push_back(line);
  // The next line starts below the wrapped rows: with inc 31 and no wrapping, 200 becomes 231.
  panel.yy += panel.inc + added;
  return 0;
}

std::vector<ObjectiveLine> scr_draw_objective(obj_ObjectivePanel& panel, obj_ObjectiveUnit& o) {
  std::vector<ObjectiveLine> drawn;
  // The same panel goes to each call, so its cursor carries from one condition to the next.
  for (const ObjectiveCondition& c : objective_conditions(o, ConditionUse::Show))
    scr_draw_objective_box(panel, c.target, c.current, c.label, o, 0, c.isVictory, drawn);
  return drawn;
}

}  // namespace game
