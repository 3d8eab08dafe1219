// The action bar's commands, the build panel's tabs and the HUD's toggles.
#include "engine/input.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "gui/buttons.h"
#include "hud/build_panel.h"
#include "hud/panels.h"
#include "menus/commands/command_index.h"
#include "settlers/garrison.h"

namespace game {
namespace {

void show_build_tab(const std::string&, eng::InstanceId sender) {
  scr_build_tab_command(eng::get(sender, &obj_Btn::tabValue, 0.0));
}

// The action bar opens and closes on its own Q key, so the button and the key behave alike.
void toggle_action_panel(const std::string&, eng::InstanceId) {
  eng::event_perform_key(eng::object_index_of<obj_ActionPanel>(), eng::KeyEvent::Release,
                         eng::ord('Q'));
}

void toggle_garrison(const std::string&, eng::InstanceId) {
  scr_toggle_garrison();
}

constexpr CommandEntry kCommands[] = {
    {"btnConstTab", show_build_tab},
    {"btnGarrison", toggle_garrison},
    {"btnToggleActionPanel", toggle_action_panel},
};

}  // namespace

CommandGroup player_commands() {
  return kCommands;
}

}  // namespace game
