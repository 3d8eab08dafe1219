// The build panel's commands.
#include "menus/commands/construction_commands.h"

#include <vector>

#include "engine/runtime.h"
#include "game/controller.h"
#include "hud/build_panel.h"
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

void select_build_mode(const std::string& command, eng::InstanceId) {
  obj_Controller* c = eng::first<obj_Controller>();
  if (!c) return;
  c->buildMode = build_mode_of_command(command);
  c->playerMode = kModePlacing;
  if (command != "btnBuildTransporter")
    eng::set(eng::object_index_of<obj_Player>(), &obj_Player::gathering, 0.0);
}

void choose_demolition(const std::string&, eng::InstanceId) {
  eng::each<obj_Player>([](obj_Player& p) {
    p.buildDelete = 1;
    p.gathering = 0;
  });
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
                                   {"btnBuildDelete", choose_demolition}};
    for (const BuildCommand& b : kBuildCommands) t.push_back({b.command, select_build_mode});
    return t;
  }();
  return table;
}

}  // namespace game
