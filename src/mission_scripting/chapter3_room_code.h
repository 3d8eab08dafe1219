// The creation code of chapter 3's rooms, run by room and placed instance name.
#pragma once

namespace game {

/// rm_P03M01: the two heroes wait at the camp until the player sets them to follow.
void register_chapter3_room_code();

}  // namespace game
