// The stage tables: every saved kind of the four dispatching stages, in the order written and read.
// A save and a load call the same kinds in the same order; only the barracks and the town hall
// are read by readers of their own while written by the common writer (their records bind both).
#include "save/stages.h"

#include <array>
#include <optional>

#include "engine/debug.h"
#include "engine/object.h"
#include "save/records.h"
#include "save/simple_record.h"
#include "world/mass_destroy.h"
#include "world/mineable_block.h"

namespace game::save {
namespace {

constexpr std::array kEnvironment = {
    StageRow{"obj_DeadTree", tree_record},
    StageRow{"obj_TreeParent", tree_record},
    StageRow{"obj_TreeThick", tree_record},
    StageRow{"obj_TreeGrassland001", tree_record},
    StageRow{"obj_TreeGrassland002", tree_record},
    StageRow{"obj_TreeGrassland003", tree_record},
    StageRow{"obj_TreeGrassland004", tree_record},
    StageRow{"obj_TreeGrassland005", tree_record},
    StageRow{"obj_TreeGrassland006", tree_record},
    StageRow{"obj_TreeGrassland007", tree_record},
    StageRow{"obj_TreeGrassland008", tree_record},
    StageRow{"obj_TreeGrassland009", tree_record},
    StageRow{"obj_TreeSnow001", tree_record},
    StageRow{"obj_TreeSnow002", tree_record},
    StageRow{"obj_TreeThickGrassland001", tree_record},
    StageRow{"obj_TreeThickGrassland002", tree_record},
    StageRow{"obj_TreeThickGrassland003", tree_record},
    StageRow{"obj_TreeThickGrassland004", tree_record},
    StageRow{"obj_TreeThickGrassland005", tree_record},
    StageRow{"obj_TreeThickGrassland006", tree_record},
    StageRow{"obj_TreeThickGrassland007", tree_record},
    StageRow{"obj_TreeThickGrassland008", tree_record},
    StageRow{"obj_TreeThickGrassland009", tree_record},
    StageRow{"obj_Fish", food_node_record},
    StageRow{"obj_BerryBush", food_node_record},
    StageRow{"obj_MineableBlock", mineable_block_record},
    // After the plain rock, as the gold: a cave-in mined open stays open.
    StageRow{"obj_MineableBlockSoft", mineable_block_record},
    StageRow{"obj_MineableBlockGold", mineable_block_record},
    StageRow{"obj_LootCrate", loot_crate_record},
    StageRow{"obj_LootCrateLarge", loot_crate_record},
    StageRow{"obj_RubbleSearchable", loot_crate_record},
    StageRow{"obj_FireEmitter", simple_record},
};

constexpr std::array kBuildings = {
    StageRow{"obj_Plot", plot_record},
    StageRow{"obj_Rubble", rubble_record},
    StageRow{"obj_BuildingGhost", building_ghost_record},
    StageRow{"obj_BuildingUpgradeGhost", upgrade_ghost_record},
    StageRow{"obj_Teleporter", teleporter_record},
    StageRow{"obj_StreetLamp", light_record},
    StageRow{"obj_SmallLight", light_record},
    StageRow{"obj_Searchlight", common_building_record},
    StageRow{"obj_HealingFountain", common_building_record},
    StageRow{"obj_DefensiveAlliedZezeruHut", common_building_record},
    StageRow{"obj_PDestructableRubble", common_building_record},
    StageRow{"obj_Wall", common_building_record},
    StageRow{"obj_WallAlliedZezeru", common_building_record},
    StageRow{"obj_Tower", common_building_record},
    StageRow{"obj_HealingTower", common_building_record},
    StageRow{"obj_Barrel", common_building_record},
    StageRow{"obj_CastleWallSnowy", common_building_record},
    StageRow{"obj_CastleWallSnowyBroken", common_building_record},
    StageRow{"obj_CastleWallSnowyGate", common_building_record},
    StageRow{"obj_HumanWallLarge", common_building_record},
    StageRow{"obj_HumanWallTower", common_building_record},
    StageRow{"obj_AutoTurret", common_building_record},
    StageRow{"obj_ImmTurret", common_building_record},
    StageRow{"obj_RepairTurret", common_building_record},
    StageRow{"obj_PortalDisabler", common_building_record},
    StageRow{"obj_Barracks", barracks_record},
    StageRow{"obj_Granary", common_building_record},
    StageRow{"obj_Workshop", common_building_record},
    StageRow{"obj_MiningCamp", common_building_record},
    StageRow{"obj_LumberCamp", common_building_record},
    StageRow{"obj_Wharf", common_building_record},
    StageRow{"obj_Farm", farm_record},
    StageRow{"obj_TownHallRiverwatch", common_building_record},
    StageRow{"obj_TownHall", town_hall_record},
    StageRow{"obj_Armory", common_building_record},
    StageRow{"obj_Forge", common_building_record},
    StageRow{"obj_HiddenSpikes", hidden_spikes_record},
    StageRow{"obj_DestructableTent", common_building_record},
    StageRow{"obj_DestructableRubble", common_building_record},
    StageRow{"obj_ZezeruHut", common_building_record},
    StageRow{"obj_ZezeruWall", common_building_record},
    StageRow{"obj_ZezeruTurret", common_building_record},
    StageRow{"obj_ZezeruPrison", common_building_record},
    StageRow{"obj_ZezeruResourceBuilding", common_building_record},
    StageRow{"obj_ZezeruBanner", common_building_record},
    StageRow{"obj_MobSpawner", demon_portal_record},
    StageRow{"obj_AscensionPortal", common_building_record},
    StageRow{"obj_DemonWall", common_building_record},
    StageRow{"obj_DemonOxygenTower", common_building_record},
};

constexpr std::array kActors = {
    StageRow{"obj_PlayerSoldier", soldier_record},
    StageRow{"obj_PlayerSoldierProp", soldier_record},
    StageRow{"obj_Fisherman", worker_record},
    StageRow{"obj_Farmer", worker_record},
    StageRow{"obj_Builder", worker_record},
    StageRow{"obj_Miner", worker_record},
    StageRow{"obj_Lumberjack", worker_record},
    StageRow{"obj_Refugee", common_building_record},
    StageRow{"obj_Kestermole", common_building_record},
    StageRow{"obj_Elswerth", common_building_record},
    StageRow{"obj_Scientist", soldier_record},
    StageRow{"obj_NPCDeath", settler_death_record},
    StageRow{"obj_Battalion", enemy_battalion_record},
    StageRow{"obj_AmbientBeetle", ambient_creature_record},
    StageRow{"obj_AmbientDeer", ambient_creature_record},
};

constexpr std::array kOther = {
    StageRow{"obj_Projectile", projectile_record},
    StageRow{"obj_Drop", drop_record},
    StageRow{"obj_BuildingObjectivePlot", simple_record},
    StageRow{"obj_Buff", buff_record},
    StageRow{"obj_Trigger", trigger_record},
    StageRow{"obj_TriggerDisableAI", trigger_disable_ai_record},
    StageRow{"obj_ObjectivePanel", objective_panel_record},
    StageRow{"obj_ZezeruSpawner", zezeru_spawner_record},
    // Last, once the buildings whose buttons they serve stand again: a recruit or an upgrade
    // paid for and in training comes back with its time left.
    StageRow{"obj_QueuedAction", queued_action_record},
};

/// The row's kind; -1, with a debug line, for a name no object has (a build without it).
eng::ObjectIndex kind_of(const StageRow& row) {
  const eng::ObjectIndex k = eng::objects().find(row.kind);
  if (k < 0) eng::show_debug_message("save: no object \"" + std::string(row.kind) + "\"");
  return k;
}

}  // namespace

std::span<const StageRow> environment_stage() { return kEnvironment; }
std::span<const StageRow> buildings_stage() { return kBuildings; }
std::span<const StageRow> actors_stage() { return kActors; }
std::span<const StageRow> other_stage() { return kOther; }

std::span<const StageRow> dispatching_stage(int stage) {
  switch (stage) {
    case 1: return environment_stage();
    case 2: return buildings_stage();
    case 3: return actors_stage();
    case 6: return other_stage();
    default: return {};
  }
}

void write_stage(eng::IniFile& file, std::span<const StageRow> rows) {
  for (const StageRow& row : rows)
    if (const eng::ObjectIndex k = kind_of(row); k >= 0)
      if (const KindRecord r = row.record(row.kind); r.write) r.write(file, k);
}

namespace {

/// Whether the rows from `first` on that read rock take every kind of it away: each kind has its
/// section in the file, so none is kept as the room has it.
bool takes_all_rock(const eng::IniFile& file, std::span<const StageRow> rows, std::size_t first) {
  for (std::size_t i = first; i < rows.size() && rows[i].record == mineable_block_record; ++i) {
    const eng::ObjectIndex k = eng::objects().find(rows[i].kind);
    if (k < 0 || !file.section_exists(section_of(k))) return false;
  }
  return true;
}

}  // namespace

void read_stage(const eng::IniFile& file, std::span<const StageRow> rows) {
  // The kinds of rock are taken away under one mass destroy: the chunk layers' lists and the
  // lighting's occluders lose the three kinds' ids in one pass each, when the last is made
  // again. Nothing they make reads those lists before their next step. When every kind goes,
  // the first kind's blocks leave their neighbours untested: those go too, before anything else.
  std::optional<MassDestroy> rock;
  std::optional<RockClearance> clearing;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const StageRow& row = rows[i];
    if (row.record != mineable_block_record) {
      clearing.reset();
      rock.reset();
    } else if (!rock) {
      rock.emplace();
      if (takes_all_rock(file, rows, i)) clearing.emplace();
    }
    if (const eng::ObjectIndex k = kind_of(row); k >= 0)
      if (const KindRecord r = row.record(row.kind); r.read) r.read(file, k);
  }
}

void check_stage(const eng::IniFile& file, std::span<const StageRow> rows, Problems& problems) {
  for (const StageRow& row : rows)
    if (const eng::ObjectIndex k = kind_of(row); k >= 0)
      if (const KindRecord r = row.record(row.kind); r.check) r.check(file, k, problems);
}

}  // namespace game::save
