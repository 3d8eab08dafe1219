// Building plots.
#include "construction/plot.h"

#include "engine/runtime.h"
#include "world/fish.h"
#include "world/props.h"
#include "world/trees.h"

namespace game {

void obj_Plot::events(eng::EventTable<obj_Plot>& t) {
  t.collision<obj_TreeParent>(&obj_Plot::clear<obj_TreeParent>);
  t.collision<obj_TreeThickBottom>(&obj_Plot::clear<obj_TreeThickBottom>);
  t.collision<obj_Fish>(&obj_Plot::clear<obj_Fish>);
  t.collision<obj_MoveableStone>(&obj_Plot::clear<obj_MoveableStone>);
}

}  // namespace game
