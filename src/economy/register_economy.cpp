// The economy's objects.
#include "economy/farm.h"
#include "economy/forge.h"
#include "economy/hubs.h"
#include "economy/training_queue.h"
#include "economy/wharf.h"
#include "engine/object.h"

namespace game {

// Adds the economy's objects to the engine's registry, each with its C++ class, its parent and a
// record that starts with the object's name, sprite and depth. The name is the key for lookups by
// string, such as the town hall's search for its towers, so renaming an object means changing
// those strings too. Within the list a parent comes before its children.
void register_economy() {
  auto& reg = eng::objects();
  reg.add<obj_Farm, obj_PlayerStructure>(
      {"obj_Farm", "spr_FarmSmall", "", 6000, true, true, false});
  reg.add<obj_PlayerResourceHub, obj_PlayerStructure>(
      {"obj_PlayerResourceHub", "", "", 0, true, true, false});
  // The parent given is the hub, although the class derives from WorkerHome, which has no entry of
  // its own here.
  reg.add<obj_LumberCamp, obj_PlayerResourceHub>(
      {"obj_LumberCamp", "spr_LumberCamp", "", -5, true, true, false});
  reg.add<obj_Wharf, obj_PlayerResourceHub>({"obj_Wharf", "spr_Wharf", "", -5, true, true, false});
  reg.add<obj_MiningCamp, obj_PlayerResourceHub>(
      {"obj_MiningCamp", "spr_MiningCamp", "", -5, true, true, false});
  reg.add<obj_Granary, obj_PlayerResourceHub>(
      {"obj_Granary", "spr_Granary", "", -100, true, true, false});
  reg.add<obj_Workshop, obj_PlayerResourceHub>(
      {"obj_Workshop", "spr_Workshop", "", -100, true, true, false});
  reg.add<obj_Barracks, obj_PlayerResourceHub>(
      {"obj_Barracks", "spr_Barracks", "", -100, true, true, false});
  reg.add<obj_TownHall, obj_PlayerStructure>(
      {"obj_TownHall", "spr_TownHall", "", -100, true, true, false});
  reg.add<obj_TownHallRiverwatch, obj_TownHall>(
      {"obj_TownHallRiverwatch", "spr_TownHallRiverwatch", "", -100, true, true, false});
  reg.add<obj_Armory, obj_PlayerStructure>(
      {"obj_Armory", "spr_Armory", "", -100, true, true, false});
  reg.add<obj_Forge, obj_PlayerStructure>({"obj_Forge", "spr_Forge", "", -100, true, true, false});
  reg.add<obj_QueuedAction, GameObject>({"obj_QueuedAction", "", "", 0, true, false, false});
  // Hands over the function that reads a queue's remaining seconds and count.
  show_queue_countdowns();
}

}  // namespace game
