// Chapter 2's room code.
#include "mission_scripting/chapter2_rooms.h"

#include "engine/rooms.h"
#include "engine/runtime.h"
#include "settlers/player_npc.h"
#include "soldiers/battalion.h"

namespace game {

void register_chapter2_rooms() {
  // The hero already follows from his Create; a second call adds no second place in the list.
  eng::register_instance_code("rm_P02M02", "elswerth", [] {
    if (auto* hero = dynamic_cast<obj_PlayerNPC*>(eng::self_instance())) scr_follow_player(*hero, 1);
  });
}

}  // namespace game
