// The stage dispatcher and the default mission.
#include "missions/level_stage.h"

#include "construction/ghosts.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "missions/mission_end.h"
#include "missions/objective_panel.h"

namespace game {

// Connects a room to its mission code through a script name. Registration wraps the typed function
// in a generic engine script that takes the panel from the current instance and the stage from the
// first argument, 0 if there is none. The dispatcher supplies both, so scripts must be registered
// before their room's first stage runs.
void register_mission_script(const std::string& name, MissionScript script) {
  eng::script_register(name, [script](const std::vector<eng::Value>& args) {
    // The dispatcher runs the script inside a `with` on the panel.
    auto* panel = dynamic_cast<obj_ObjectivePanel*>(eng::self_instance());
    if (panel) script(*panel, args.empty() ? 0.0 : args[0].real());
    return eng::Value();
  });
}

void scr_level_stage(obj_ObjectivePanel& panel, double stage) {
  eng::AssetIndex script = eng::asset_get_index("scr_level_" + eng::room_get_name(eng::room));
  // Room rm_P01M01, for example, looks for scr_level_rm_P01M01 first.
  if (!eng::script_exists(script)) script = eng::asset_get_index("scr_level_rm_default");
  eng::with(panel.id, [&](eng::Instance&) { eng::script_execute(script, {stage}); });
  ghosts_enter_stage(stage);
}

void scr_level_rm_default(obj_ObjectivePanel& panel, double /*stage*/) {
  eng::ds_list_clear(panel.objList);
  scr_complete_objectives(panel);
}

void register_stage_scripts() {
  register_mission_script("scr_level_rm_default", scr_level_rm_default);
}

}  // namespace game
