// What the frame needs from the room and timeline code of the core.
#pragma once

namespace eng::detail {

void timeline_stage();
void reset_timelines();

bool room_change_pending();
/// Room End for every instance, the non-persistent ones leave, then the next room starts.
void perform_room_change();
/// Game End for every instance, then everything leaves.
void end_game();
void reset_rooms();

}  // namespace eng::detail
