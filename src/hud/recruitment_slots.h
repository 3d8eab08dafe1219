// The recruit button of a home of workers or soldiers and its recruitment slots: one slot button
// per place, showing the trade's walking figure for each member.
#pragma once

#include <string>

#include "engine/ids.h"

namespace game {

class obj_PlayerResourceHub;

/// The recruit button (made on the first call, at `self`'s recruit price) and up to five slots,
/// two beside it and three below, never more than `slotCount`; a later call (after an upgrade)
/// keeps the recruit button and lays the slots out again. The slots are then marked.
void scr_spawn_recruit_buttons(const obj_PlayerResourceHub& self, eng::InstanceId infoBox,
                               double slotCount, eng::AssetIndex slotIcon,
                               const std::string& recruitDescription,
                               const std::string& recruitCommand);

/// Marks as filled the first as many slot buttons of the home's info box as its member list
/// holds, and the rest as empty, shown or hidden alike. Nothing for a home without slots.
void scr_refresh_recruitment_slots(eng::InstanceId owner);

}  // namespace game
