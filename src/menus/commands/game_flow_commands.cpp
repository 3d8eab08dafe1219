// Leaving, continuing and ending a game, and closing message boxes.
#include "engine/runtime.h"
#include "gui/buttons.h"
#include "gui/message_stack.h"
#include "menus/commands/command_index.h"
#include "missions/campaign_order.h"

namespace game {
namespace {

void continue_campaign(const std::string&, eng::InstanceId) {
  scr_continue_campaign();
}

void quit(const std::string&, eng::InstanceId) {
  eng::game_end();
}

void close_message_box(const std::string&, eng::InstanceId sender) {
  scr_destroy_message(static_cast<eng::InstanceId>(eng::get(sender, &obj_Btn::assocWindow).real()));
}

constexpr CommandEntry kCommands[] = {
    {"btnQuit", quit},
    {"btnContinue", continue_campaign},
    {"btnCloseWindow", close_message_box},
};

}  // namespace

CommandGroup game_flow_commands() {
  return kCommands;
}

}  // namespace game
