// Construction's objects (the structure parents, the building plots, rubble, blockers and tents)
// and the build commands' faces.
#include "construction/build_commands.h"
#include "construction/ghosts.h"
#include "construction/plot.h"
#include "construction/rubble.h"
#include "construction/structure.h"
#include "engine/object.h"

namespace game {

// Gives each construction object its engine entry: a name, a sprite or none, a depth and flags,
// with its C++ class and parent as template arguments. The build commands' faces are added first.
// A parent set up here comes ahead of its children, as obj_Structure does before
// obj_PlayerBuilding and the tent. The names matter beyond this function, because a structure's
// destruction passes its registered name to the loss record.
void register_construction() {
  add_build_command_faces();
  auto& reg = eng::objects();
  reg.add<obj_Structure, obj_Barrier>({"obj_Structure", "", "", 0, true, false, false});
  reg.add<obj_PlayerBuilding, obj_Structure>({"obj_PlayerBuilding", "", "", 0, true, false, false});
  reg.add<obj_PlayerStructure, obj_PlayerBuilding>(
      {"obj_PlayerStructure", "", "", 0, true, false, false});
  reg.add<obj_EnemyStructure, obj_Barrier>({"obj_EnemyStructure", "", "", 0, true, false, false});
  reg.add<obj_EnemyTargetable, obj_Shadowable>(
      {"obj_EnemyTargetable", "", "", 0, true, false, false});
  reg.add<obj_Plot, obj_Barrier>({"obj_Plot", "spr_Plot1", "", 160, true, true, false});
  reg.add<obj_Rubble, GameObject>({"obj_Rubble", "spr_Rubble", "", 1001, true, false, false});
  // The first flag is false for the blocker alone: it borrows the rubble sprite for its shape but
  // is not visible.
  reg.add<obj_BuildingBlocker, GameObject>(
      {"obj_BuildingBlocker", "spr_Rubble", "", 0, false, false, false});
  reg.add<obj_DestructableTent, obj_Structure>(
      {"obj_DestructableTent", "spr_Tent", "", -100, true, false, false});
  reg.add<obj_BuildingGhost, GameObject>(
      {"obj_BuildingGhost", "spr_BuildingGhost", "", 0, true, false, false});
  reg.add<obj_BuildingUpgradeGhost, GameObject>(
      {"obj_BuildingUpgradeGhost", "spr_BuildingGhost", "", -500, true, false, false});
  reg.add<obj_PlotPortal, obj_Plot>({"obj_PlotPortal", "spr_Plot3", "", 160, true, true, false});
}

}  // namespace game
