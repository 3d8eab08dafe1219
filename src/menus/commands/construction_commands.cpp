// The build panel's commands.
#include <string>
#include <vector>

#include "construction/build_commands.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "hud_panels/build_panel.h"
#include "menus/commands/command_index.h"
#include "missions/objective_activation.h"
#include "player/player.h"

namespace game {
namespace {

// Carries out the build panel's commands by writing modes to the controllers and flags to the
// players. The table pairs each command string with an action, and find_command picks the action
// for a clicked control. The small helpers hold the steps that several actions share.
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

// Unlike the build panel's tool, this also enters placing mode, so demolition is ready without a
// build command first.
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

CommandGroup construction_commands() {
  // Built once, on the first call. The returned span points into this vector, so it must stay
  // static and unchanged.
  static const std::vector<CommandEntry> table = [] {
    std::vector<CommandEntry> t = {{"btnToggleBuild", toggle_build_panel},
                                   {"btnToggleObjectives", toggle_objectives},
                                   {"btnDelete", demolish},
                                   {"btnBuildDelete", choose_demolition_tool}};
    // All build commands share one action, which tells them apart by the string it receives.
    for (const BuildCommand& b : build_commands()) t.push_back({b.command, select_build_mode});
    return t;
  }();
  return table;
}

}  // namespace game
