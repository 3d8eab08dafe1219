// Every record family of a save file, each bound to a kind by name. Each family lives in its own
// file and keeps a table of the kinds it serves; the stage tables (stages.cpp) call these.
#pragma once

#include <string_view>

#include "save/kind_record.h"

namespace game::save {

// The environment.
KindRecord tree_record(std::string_view kind);
KindRecord food_node_record(std::string_view kind);
KindRecord mineable_block_record(std::string_view kind);
KindRecord loot_crate_record(std::string_view kind);

// The buildings.
KindRecord plot_record(std::string_view kind);
KindRecord rubble_record(std::string_view kind);
KindRecord building_ghost_record(std::string_view kind);
KindRecord upgrade_ghost_record(std::string_view kind);
KindRecord teleporter_record(std::string_view kind);
KindRecord light_record(std::string_view kind);
KindRecord common_building_record(std::string_view kind);
/// The common writer with the barracks' own reader.
KindRecord barracks_record(std::string_view kind);
/// The common writer with the town hall's own reader.
KindRecord town_hall_record(std::string_view kind);
KindRecord farm_record(std::string_view kind);
KindRecord hidden_spikes_record(std::string_view kind);
KindRecord demon_portal_record(std::string_view kind);

// The actors.
KindRecord soldier_record(std::string_view kind);
KindRecord worker_record(std::string_view kind);
KindRecord settler_death_record(std::string_view kind);
KindRecord enemy_battalion_record(std::string_view kind);
KindRecord ambient_creature_record(std::string_view kind);

// The other objects.
KindRecord projectile_record(std::string_view kind);
KindRecord drop_record(std::string_view kind);
KindRecord buff_record(std::string_view kind);
KindRecord trigger_record(std::string_view kind);
KindRecord trigger_disable_ai_record(std::string_view kind);
KindRecord objective_panel_record(std::string_view kind);
KindRecord zezeru_spawner_record(std::string_view kind);
KindRecord queued_action_record(std::string_view kind);

}  // namespace game::save
