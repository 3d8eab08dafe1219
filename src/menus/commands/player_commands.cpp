// The action bar's commands, the build panel's tabs and the HUD's toggles.
#include "engine/input.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "gui/button.h"
#include "hud/info_box.h"
#include "hud/message_log.h"
#include "hud_panels/action_panel.h"
#include "hud_panels/build_panel.h"
#include "menus/commands/command_index.h"
#include "player/flashlight.h"
#include "player/health.h"
#include "player/weapons.h"
#include "settlers/garrison.h"

namespace game {
namespace {

// The log box is only drawn or not; its entries go on being recorded either way.
void toggle_log(const std::string&, eng::InstanceId) {
  const auto* log = eng::first<obj_LogBox>();
  if (!log) return;
  const bool shown = log->visible;
  eng::each<obj_LogBox>([&](obj_LogBox& box) { box.visible = !shown; });
}

void toggle_flashlight(const std::string&, eng::InstanceId) {
  scr_toggle_flashlight();
}

void use_a_medkit(const std::string&, eng::InstanceId) {
  use_medkit();
}

void next_build_category(const std::string&, eng::InstanceId) {
  eng::each<obj_BuildPanel>([](obj_BuildPanel& panel) { panel.next_category(); });
}

void next_weapon(const std::string&, eng::InstanceId) {
  switch_weapon();
}

/// The weapon a swap button picks: 0 the sword up to 4 the sniper rifle.
double weapon_of(const std::string& command) {
  const char* const order[] = {"btnSwapKnife", "btnSwapPistol", "btnSwapAssault", "btnSwapShotgun",
                               "btnSwapSniper"};
  for (int n = 0; n < 5; ++n)
    if (command == order[n]) return n;
  return -1;
}

void take_weapon(const std::string& command, eng::InstanceId) {
  scr_change_weapon(weapon_of(command));
}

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
    {"btnToggleLog", toggle_log},
    {"btnToggleFlashlight", toggle_flashlight},
    {"btnUseMedkit", use_a_medkit},
    {"btnNextConstCategory", next_build_category},
    {"btnConstTab", show_build_tab},
    {"btnSwapWeapon", next_weapon},
    {"btnGarrison", toggle_garrison},
    {"btnSwapKnife", take_weapon},
    {"btnSwapPistol", take_weapon},
    {"btnSwapAssault", take_weapon},
    {"btnSwapShotgun", take_weapon},
    {"btnSwapSniper", take_weapon},
    {"btnToggleActionPanel", toggle_action_panel},
};

}  // namespace

CommandGroup player_commands() {
  return kCommands;
}

}  // namespace game
