// The info box's buttons for the selected structure or unit: each acts on the box's owner.
#include "construction/repair.h"
#include "construction/upgrades.h"
#include "defences/lamps.h"
#include "defences/transporters.h"
#include "economy/training_queue.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "gui/button.h"
#include "menus/commands/command_index.h"
#include "settlers/orders.h"
#include "settlers/player_npc.h"
#include "soldiers/battalion.h"
#include "soldiers/soldier_kinds.h"

namespace game {
namespace {

constexpr double kCursorSetTarget = 2;  ///< the next left click on the map picks the unit's target
constexpr double kCursorSetHome = 3;    ///< the next left click picks the unit's home

/// A unit is given 0 hit points and dies by its own rules; anything else goes at once.
void destroy_owner(const std::string&, eng::InstanceId sender) {
  const eng::InstanceId owner = scr_building_of_control(sender);
  eng::Instance* b = eng::find_active(owner);
  if (!b) return;
  if (auto* unit = dynamic_cast<obj_PlayerNPC*>(b))
    unit->hp = 0;
  else
    eng::instance_destroy(owner);
}

void upgrade_owner(const std::string&, eng::InstanceId sender) {
  scr_upgrade_command(sender, scr_building_of_control(sender));
}

// The order itself is given by the controller on the next click on the map.
void await_map_click(eng::InstanceId sender, double cursorMode) {
  const eng::InstanceId owner = scr_building_of_control(sender);
  eng::each<obj_Controller>([&](obj_Controller& c) {
    c.targetFor = owner;
    c.cursorMode = cursorMode;
  });
}

void set_target(const std::string&, eng::InstanceId sender) {
  await_map_click(sender, kCursorSetTarget);
}

void set_home(const std::string&, eng::InstanceId sender) {
  await_map_click(sender, kCursorSetHome);
}

void sleep_owner(const std::string&, eng::InstanceId sender) {
  scr_toggle_sleep_structure(scr_building_of_control(sender));
}

void repair_owner(const std::string&, eng::InstanceId sender) {
  scr_repair_structure(scr_building_of_control(sender));
}

void next_light_colour(const std::string&, eng::InstanceId sender) {
  scr_light_next_color(scr_building_of_control(sender));
}

void next_tuning(const std::string&, eng::InstanceId sender) {
  scr_transporter_next_tuning(scr_building_of_control(sender));
}

void follow_or_stay(const std::string&, eng::InstanceId sender) {
  if (auto* unit = eng::as<obj_PlayerNPC>(scr_building_of_control(sender))) {
    scr_soldier_toggle_follow(*unit);
    scr_play_command_sfx(unit->id);
  }
}

void transform_unit(const std::string&, eng::InstanceId sender) {
  const auto* unit = eng::as<obj_PlayerNPC>(scr_building_of_control(sender));
  if (unit &&
      eng::is_true(scr_purchase_if_affordable(unit->upgradeWoodCost, unit->upgradeGoldCost)))
    scr_transform_soldier(unit->id, eng::get(sender, &obj_Btn::transformType, 0.0));
}

constexpr CommandEntry kCommands[] = {
    {"btnLightToggleColor", next_light_colour},
    {"btnTransporterChangeTuning", next_tuning},
    {"btnDestroyStructure", destroy_owner},
    {"btnUpgradeStructure", upgrade_owner},
    {"btnSleepStructure", sleep_owner},
    {"btnRepairStructure", repair_owner},
    {"btnSetTarget", set_target},
    {"btnFollowStay", follow_or_stay},
    {"btnSetHome", set_home},
    {"btnTransformUnit", transform_unit},
};

}  // namespace

CommandGroup structure_commands() {
  return kCommands;
}

}  // namespace game
