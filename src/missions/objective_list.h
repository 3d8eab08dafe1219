// The objective list of the objective panel: each objective draws one line per condition of its
// kind, a check box beside an outlined text of the condition's name and numbers.
#pragma once

#include <string>
#include <vector>

namespace game {

class obj_ObjectivePanel;
class obj_ObjectiveUnit;

/// One line of the list: the check box (frame 2 open, 3 complete) at (x - 24, y - 8), the text
/// at (x, y).
struct ObjectiveLine {
  double frame;
  std::string text;
  double x, y;
};

/// The text of a condition's line. "Destination", "Cutscene", "Inf" and "Ascension Portal" have
/// texts of their own; any other label reads "label: current/target", the objective's desc
/// standing in for the label when it has one.
std::string objective_line_text(const std::string& label, double target, double current,
                                const obj_ObjectiveUnit& objective);

/// Draws the objective's lines at the panel's cursor (xx, yy), each one line height (inc) below
/// the last, and leaves the cursor under them. Returns the lines drawn.
std::vector<ObjectiveLine> scr_draw_objective(obj_ObjectivePanel& panel,
                                              obj_ObjectiveUnit& objective);

/// One condition's line, added to `drawn`: nothing for a condition the objective does not use
/// (target -1) or for a hidden objective that is not complete. The check box follows the whole
/// objective, not the condition. `mode` and `isVictory` do not change the line. Returns -1 when
/// it skipped a hidden objective, else 0.
double scr_draw_objective_box(obj_ObjectivePanel& panel, double target, double current,
                              const std::string& label, obj_ObjectiveUnit& objective, double mode,
                              double isVictory, std::vector<ObjectiveLine>& drawn);

}  // namespace game
