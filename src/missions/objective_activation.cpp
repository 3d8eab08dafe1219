// Revealing, activating and completing objectives.
#include "missions/objective_activation.h"

#include <cmath>

#include "dialogue/dialog_controller.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {

// Changes objectives directly, without judging their conditions. Revealing searches all objective
// instances by `objectiveId`, listed or not, while activating goes by place in the panel's main
// list. Completing sets the flag first, then uses the activation and the line queue.
double scr_unhide_hidden_objective(double objectiveId) {
  eng::each<obj_ObjectiveUnit>([objectiveId](obj_ObjectiveUnit& o) {
    if (!eng::real_eq(o.objectiveId, objectiveId)) return;
    o.isHidden = 0;
    o.active = 1;
  });
  return 0;
}

double scr_activate_objective(double index) {
  eng::each<obj_ObjectivePanel>([index](obj_ObjectivePanel& panel) {
    // In a list of two, -3, 2 and 0.5 are all refused; only 0 and 1 pass.
    if (index < 0 || index >= eng::ds_list_size(panel.objList) || index != std::floor(index))
      return;
    const eng::Value entry = eng::ds_list_find_value(panel.objList, index);
    if (entry.is_real())
      eng::set(static_cast<eng::InstanceId>(entry.real()), &obj_ObjectiveUnit::active, 1.0);
  });
  return 0;
}

void queue_completion_line(const obj_ObjectiveUnit& o) {
  scr_queue_dialog(o.mesTitle + " " + o.mesDesc, o.actor, o.audio);
}

double scr_complete_objective(obj_ObjectiveUnit& o) {
  // The judged path tests the same flag, so an objective completed here first gets no sound,
  // reward or completion script from it later.
  if (!eng::real_eq(o.complete, 0)) return 0;
  o.complete = 1;
  if (!eng::real_eq(o.objToActivate, -1)) scr_activate_objective(o.objToActivate);
  if (eng::is_true(o.completeMessage)) queue_completion_line(o);
  return 0;
}

double scr_toggle_objectives() { return 0; }

}  // namespace game
