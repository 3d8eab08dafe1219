// Missions: the objective panel, objectives and tutorial panes.
#include "engine/object.h"
#include "missions/objective_panel.h"

namespace game {

void register_missions() {
  auto& reg = eng::objects();
  reg.add<obj_ObjectivePanel, GameObject>({"obj_ObjectivePanel", "", "", 0, true, false, false});
  reg.add<obj_ObjectiveUnit, obj_Btn>(
      {"obj_ObjectiveUnit", "spr_Tasks", "", 0, true, false, false});
  reg.add<obj_TutorialPane, GameObject>(
      {"obj_TutorialPane", "spr_TutorialPanel", "", 150, true, false, false});
}

}  // namespace game
