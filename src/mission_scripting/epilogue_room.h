// The epilogue room's own code: the soldier who greets the commander at the portal speaks as
// "soldier".
#pragma once

namespace game {

/// Registers the creation code of rm_P05M04's placed instances.
void register_epilogue_room_code();

}  // namespace game
