// The mission's tally, found through the objective panel's name.
#include "game/mission_tally.h"

#include "engine/instance.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/named_instance.h"

namespace game {
namespace {

eng::ObjectIndex objective_panel() {
  return eng::objects().find("obj_ObjectivePanel");
}

}  // namespace

MissionTally* mission_tally() {
  return first_named<MissionTally>("obj_ObjectivePanel");
}

void tally(double MissionTally::*counter) {
  const eng::ObjectIndex panel = objective_panel();
  // A negative index means the name found no object, so the count is dropped here.
  if (panel < 0) return;
  eng::with(panel, [counter](eng::Instance& i) {
    // An instance that doesn't derive from MissionTally casts to null and is skipped; `counter`
    // selects which field goes up.
    if (auto* t = dynamic_cast<MissionTally*>(&i)) t->*counter += 1;
  });
}

}  // namespace game
