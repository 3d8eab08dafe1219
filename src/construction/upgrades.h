// Raising a standing structure a level: its kind's effects, then the common steps (the title's
// prefix, the next price doubled, the upgrade button's tooltip or its removal at the last level).
#pragma once

#include "engine/ids.h"

namespace game {

/// The upgrade command of an info-box button or of its due queue (`control`, whose info box shows
/// `structure`): while the structure is below its last level, one upgrade is ordered in the
/// control's training queue at the structure's upgrade price (30 seconds, one at a time) and made
/// when it comes due.
void scr_upgrade_command(eng::InstanceId control, eng::InstanceId structure);
/// Its right click: takes back the ordered upgrade and refunds its price.
void scr_cancel_upgrade_command(eng::InstanceId control, eng::InstanceId structure);

/// The upgrade sound, then one upgrade.
void scr_upgrade_structure(eng::InstanceId structure);
/// One upgrade, silent and unpaid (room set-up code raises placed structures with it). A kind that
/// has no upgrade of its own keeps its level; its next price still doubles.
void scr_perform_structure_upgrade(eng::InstanceId structure);

/// How many structures of `kind` (and of its children) stand above level 1.
double scr_count_upgraded_structures(eng::ObjectIndex kind);

}  // namespace game
