// The creation code of chapter 3's rooms.
#include "mission_scripting/chapter3_room_code.h"

#include "engine/rooms.h"
#include "engine/runtime.h"
#include "soldiers/battalion.h"
#include "soldiers/soldiers.h"

namespace game {

namespace {

/// A hero follows the commander from his own create event; this one stays where he stands.
void stays_put() {
  if (auto* hero = dynamic_cast<obj_PlayerNPC*>(eng::self_instance())) scr_follow_player(*hero, 0);
}

}  // namespace

void register_chapter3_room_code() {
  eng::register_instance_code("rm_P03M01", "kestermole", stays_put);
  eng::register_instance_code("rm_P03M01", "elswerth", stays_put);
}

}  // namespace game
