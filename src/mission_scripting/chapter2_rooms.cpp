// Chapter 2's room code.
#include "mission_scripting/chapter2_rooms.h"

#include "engine/rooms.h"
#include "engine/runtime.h"
#include "settlers/player_npc.h"
#include "settlers/refugee_markers.h"
#include "soldiers/battalion.h"

namespace game {

void register_chapter2_rooms() {
  // A placed instance's `name` is its own name in the room, which keys its code; the code gives
  // each of Exodus's refugee spawners the road it stands for.
  for (const char* road : {"northern road", "southern road", "western road"})
    eng::register_instance_code("rm_P02M01", road, [road] {
      if (auto* spawner = dynamic_cast<obj_RefugeeSpawner*>(eng::self_instance()))
        spawner->name = road;
    });
  // The hero already follows from his Create; a second call adds no second place in the list.
  eng::register_instance_code("rm_P02M02", "elswerth", [] {
    if (auto* hero = dynamic_cast<obj_PlayerNPC*>(eng::self_instance())) scr_follow_player(*hero, 1);
  });
}

}  // namespace game
