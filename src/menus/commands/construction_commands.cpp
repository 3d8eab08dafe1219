// The build panel's commands.
#include "menus/commands/construction_commands.h"

#include <vector>

#include "engine/runtime.h"
#include "game/controller.h"
#include "hud_panels/build_panel.h"
#include "menus/commands/command_index.h"
#include "missions/objective_activation.h"
#include "player/player.h"

namespace game {
namespace {

struct BuildCommand {
  const char* command;
  const char* mode;
};
constexpr BuildCommand kBuildCommands[] = {
    {"btnBuildWall", "obj_Wall"},
    {"btnBuildTurret", "obj_Tower"},
    {"btnBuildHealingTurret", "obj_HealingTower"},
    {"btnBuildRepairTurret", "obj_RepairTurret"},
    {"btnBuildHiddenSpikes", "obj_HiddenSpikes"},
    {"btnBuildSLight", "obj_SmallLight"},
    {"btnBuildLLight", "obj_StreetLamp"},
    {"btnBuildSearchlight", "obj_Searchlight"},
    {"btnBuildBarrel", "obj_Barrel"},
    {"btnBuildMill", "obj_LumberCamp"},
    {"btnBuildMine", "obj_MiningCamp"},
    {"btnBuildWharf", "obj_Wharf"},
    {"btnBuildFarm", "obj_Farm"},
    {"btnBuildGranary", "obj_Granary"},
    {"btnBuildTownCenter", "obj_TownHall"},
    {"btnBuildArmory", "obj_Armory"},
    {"btnBuildForge", "obj_Forge"},
    {"btnBuildBarracks", "obj_Barracks"},
    {"btnBuildWorkshop", "obj_Workshop"},
    {"btnBuildFish", "obj_Fish"},
    {"btnBuildTree", "obj_Tree"},
    {"btnBuildBush", "obj_BerryBush"},
    {"btnBuildAutoturret", "obj_AutoTurret"},
    {"btnBuildImmturret", "obj_ImmTurret"},
    {"btnBuildTeleporter", "obj_Teleporter"},
    {"btnBuildFountain", "obj_HealingFountain"},
    {"btnBuildPortalDisabler", "obj_PortalDisabler"},
    {"btnBuildTransporter", "obj_Transporter"},
    {"btnBuildGrass", "tile_Grass"},
    {"btnBuildWater", "tile_Water"},
    {"btnBuildDirt", "tile_Dirt"},
    {"btnBuildBlueFlowers", "tile_BlueFlowers"},
    {"btnBuildRedFlowers", "tile_RedFlowers"},
    {"btnBuildRocks", "tile_Rocks"},
    {"btnBuildStone", "tile_Stone"},
    {"btnBuildDirtRoad", "tile_DirtRoad"},
    {"btnBuildStoneRoad", "tile_StoneRoad"},
    {"btnBuildRoughGrass", "tile_RoughGrass"},
    {"btnBuildFarmland", "tile_Farmland"},
    {"btnBuildDamageBoostPath", "tile_DamageBoost"},
    {"btnBuildDefenseBoostPath", "tile_DefenseBoost"},
    {"btnBuildRegenBoostPath", "tile_RegenBoost"},
};

void stop_gathering() {
  eng::set(eng::object_index_of<obj_Player>(), &obj_Player::gathering, 0.0);
}

void start_placing() {
  eng::each<obj_Controller>([](obj_Controller& c) { c.playerMode = kModePlacing; });
}

// The transporter leaves the commander at his gathering.
void select_build_mode(const std::string& command, eng::InstanceId) {
  const std::string mode = build_mode_of_command(command);
  eng::each<obj_Controller>([&](obj_Controller& c) { c.buildMode = mode; });
  start_placing();
  if (command != "btnBuildTransporter") stop_gathering();
}

void choose_demolition() {
  eng::set(eng::object_index_of<obj_Player>(), &obj_Player::buildDelete, 1.0);
}

// The demolition tool of the build panel chooses demolition only; placing starts with the next
// build command.
void choose_demolition_tool(const std::string&, eng::InstanceId) {
  choose_demolition();
  stop_gathering();
}

void demolish(const std::string&, eng::InstanceId) {
  start_placing();
  stop_gathering();
  choose_demolition();
}

void toggle_build_panel(const std::string&, eng::InstanceId) {
  toggleBuildMenu();
}

void toggle_objectives(const std::string&, eng::InstanceId) {
  scr_toggle_objectives();
}

}  // namespace

std::string build_mode_of_command(const std::string& command) {
  for (const BuildCommand& b : kBuildCommands)
    if (command == b.command) return b.mode;
  return "";
}

CommandGroup construction_commands() {
  static const std::vector<CommandEntry> table = [] {
    std::vector<CommandEntry> t = {{"btnToggleBuild", toggle_build_panel},
                                   {"btnToggleObjectives", toggle_objectives},
                                   {"btnDelete", demolish},
                                   {"btnBuildDelete", choose_demolition_tool}};
    for (const BuildCommand& b : kBuildCommands) t.push_back({b.command, select_build_mode});
    return t;
  }();
  return table;
}

}  // namespace game
