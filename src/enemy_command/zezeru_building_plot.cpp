// The Zezeru building site's clearing.
#include "enemy_command/enemy_structures.h"
#include "world/fish.h"
#include "world/props.h"
#include "world/trees.h"

namespace game {

void obj_ZezeruBuildingPlot::events(eng::EventTable<obj_ZezeruBuildingPlot>& t) {
  t.collision<obj_Tree>(&obj_ZezeruBuildingPlot::clear<obj_Tree>);
  t.collision<obj_TreeThickBottom>(&obj_ZezeruBuildingPlot::clear<obj_TreeThickBottom>);
  t.collision<obj_Fish>(&obj_ZezeruBuildingPlot::clear<obj_Fish>);
  t.collision<obj_MoveableStone>(&obj_ZezeruBuildingPlot::clear<obj_MoveableStone>);
}

}  // namespace game
