// Recruits, armory purchases and forge upgrades, and the right click that takes one back.
#include "menus/commands/recruitment_commands.h"

#include <utility>

#include "construction/recruitment.h"
#include "construction/upgrades.h"
#include "economy/forge.h"
#include "economy/hubs.h"
#include "economy/training_queue.h"
#include "menus/commands/command_index.h"

namespace game {
namespace {

/// The armory's goods a buy command asks for, or -1.
double armory_item_of(const std::string& command) {
  // The second number of each pair is the item scr_buy_from_armory receives. The numbering skips
  // 1, so no command here gives that item.
  const std::pair<const char*, double> items[] = {
      {"btnBuyMedkit", 0}, {"btnBuyAssault", 2}, {"btnBuyShotgun", 3}, {"btnBuyRifle", 4}};
  for (const auto& [name, item] : items)
    if (command == name) return item;
  return -1;
}

// The six recruit commands share this handler; recruit_kind_of tells them apart by name, and a
// null kind queues nothing.
void recruit(const std::string& command, eng::InstanceId sender) {
  if (const RecruitKind* kind = recruit_kind_of(command)) scr_purchase(*kind, sender);
}

// The building comes from the clicked control and the item from the command. The four names
// kCommands sends here are the four armory_item_of lists; an entry added to the table alone would
// pass -1 on as the item.
void buy_from_armory(const std::string& command, eng::InstanceId sender) {
  scr_buy_from_armory(scr_building_of_control(sender), armory_item_of(command));
}

void order_forge_upgrade(const std::string& command, eng::InstanceId sender) {
  scr_forge_command(command, sender);
}

constexpr CommandEntry kCommands[] = {
    {"btnRecruitLumberjack", recruit},
    {"btnRecruitFisherman", recruit},
    {"btnRecruitMiner", recruit},
    {"btnRecruitFarmer", recruit},
    {"btnRecruitBuilder", recruit},
    {"btnRecruitSoldier", recruit},
    {"btnBuyMedkit", buy_from_armory},
    {"btnBuyAssault", buy_from_armory},
    {"btnBuyRifle", buy_from_armory},
    {"btnBuyShotgun", buy_from_armory},
    {"btnBuyDamageBoost1", order_forge_upgrade},
    {"btnBuyHitpointsBoost1", order_forge_upgrade},
    {"btnBuySpeedBoost1", order_forge_upgrade},
    {"btnBuyRegenBoost1", order_forge_upgrade},
};

}  // namespace

CommandGroup recruitment_commands() {
  return kCommands;
}

// Recruits and structure upgrades are the two cases handled. A command such as btnBuyMedkit or
// btnBuyDamageBoost1 matches neither, so a right click on it changes nothing.
void scr_gui_cancel_command(const std::string& command, eng::InstanceId control) {
  if (const RecruitKind* kind = recruit_kind_of(command))
    scr_cancel_purchase(*kind, control);
  else if (command == "btnUpgradeStructure")
    scr_cancel_upgrade_command(control, scr_building_of_control(control));
}

}  // namespace game
