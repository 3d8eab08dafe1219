// The creation code of rm_P01M03 and rm_P01M04 that does more than set fields.
#pragma once

namespace game {

void register_roanoke_room_code();

}  // namespace game
