// The creation code of chapter 1's rooms 3 and 4 that does more than set fields.
#pragma once

namespace game {

void register_chapter1_room_code();

}  // namespace game
