// The command dispatcher.
#include "menus/game_gui.h"

#include <cmath>
#include <utility>

#include "construction/recruitment.h"
#include "construction/repair.h"
#include "construction/upgrades.h"
#include "defences/defences.h"
#include "dialogue/textbox.h"
#include "economy/forge.h"
#include "economy/hubs.h"
#include "economy/training_queue.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "game/controller.h"
#include "game/globals.h"
#include "gui/buttons.h"
#include "gui/message_stack.h"
#include "hud/build_panel.h"
#include "hud/panels.h"
#include "menus/scrolling_radio_menu.h"
#include "menus/settings_row.h"
#include "missions/campaign_order.h"
#include "missions/objective_activation.h"
#include "player/player.h"
#include "settlers/garrison.h"
#include "settlers/orders.h"
#include "settlers/player_npc.h"
#include "soldiers/battalion.h"
#include "soldiers/soldier_kinds.h"

namespace game {
namespace {

// Pairs a build button's command with the text that goes into the controller's buildMode.
struct BuildCommand {
  const char* command;
  const char* mode;
};
// The mode can't be derived from the command: btnBuildMill places obj_LumberCamp and
// btnBuildLLight places obj_StreetLamp. Both objects and ground tiles are listed, told apart by
// the obj_ or tile_ prefix.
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

/// The armory's goods a buy command asks for, or -1.
double armory_item_of(const std::string& command) {
  // Item 0 is a real item, the medkit, so a caller has to test for item >= 0 and not for a
  // non-zero value.
  const std::pair<const char*, double> items[] = {
      {"btnBuyMedkit", 0}, {"btnBuyAssault", 2}, {"btnBuyShotgun", 3}, {"btnBuyRifle", 4}};
  for (const auto& [name, item] : items)
    if (command == name) return item;
  return -1;
}

/// The command of a control, or of the control a training queue stands for.
std::string command_of(eng::InstanceId control) {
  // The queue is tried first because it keeps its command in a field of its own; any other control
  // is read as a button.
  if (const auto* q = eng::as<obj_QueuedAction>(control)) return q->uiControlName;
  return eng::get(control, &obj_Btn::uiControlName, std::string());
}

// Goes into the controller's cursorMode together with targetFor, which names the unit the click is
// for.
constexpr double kCursorSetHome = 3;  ///< the next left click picks the unit's home

/// A unit is given 0 hit points and dies by its own rules; anything else goes at once.
void scr_destroy_command(eng::InstanceId building) {
  // The instance is looked up first because its type decides how it goes, and an owner that is no
  // longer active leaves nothing to do.
  eng::Instance* b = eng::find_active(building);
  if (!b) return;
  if (auto* unit = dynamic_cast<obj_PlayerNPC*>(b))
    unit->hp = 0;
  else
    eng::instance_destroy(building);
}

// The object a control belongs to: the settings row for btnSetting, the radio menu for the scroll
// buttons. It falls back to noone.
eng::InstanceId master_of(eng::InstanceId control) {
  return eng::get(control, &obj_Btn::master, eng::noone);
}

// The control that raised the current user event, taken from the engine's other instance. It has
// meaning only while that event runs; without another instance it is noone.
eng::InstanceId caller() {
  const eng::Instance* c = eng::other_instance();
  return c ? c->id : eng::noone;
}

}  // namespace

// Names are compared whole and with case, in table order. scr_gui_command tests the result with
// empty() to tell build commands from the rest.
std::string build_mode_of_command(const std::string& command) {
  for (const BuildCommand& b : kBuildCommands)
    if (command == b.command) return b.mode;
  return "";
}

// Runs the first branch that matches the command; one that matches no branch does nothing. The
// control is the sender, from which branches find the building, the master or the button's own
// values.
void scr_gui_command(const std::string& command, eng::InstanceId control) {
  // May be null when there is no controller. The placing and btnSetHome branches write through it,
  // so each checks it first; the others work without one.
  obj_Controller* c = eng::first<obj_Controller>();
  if (const std::string mode = build_mode_of_command(command); !mode.empty()) {
    if (!c) return;
    // For example, btnBuildWall sets buildMode to obj_Wall and playerMode to kModePlacing, and the
    // player stops gathering. btnBuildTransporter does the same but leaves gathering as it was.
    c->buildMode = mode;
    c->playerMode = kModePlacing;
    if (command != "btnBuildTransporter")
      eng::set(eng::object_index_of<obj_Player>(), &obj_Player::gathering, 0.0);
  } else if (command == "btnBuildDelete") {
    // btnBuildDelete is not in kBuildCommands, so it gets past the placing branch to here. It sets
    // a flag on the player and leaves the controller's build mode alone.
    eng::each<obj_Player>([](obj_Player& p) {
      p.buildDelete = 1;
      p.gathering = 0;
    });
  } else if (command == "btnToggleBuild") {
    toggleBuildMenu();
  } else if (command == "btnConstTab") {
    scr_build_tab_command(eng::get(control, &obj_Btn::tabValue, 0.0));
  } else if (command == "btnToggleActionPanel") {
    // The action bar opens and closes on its own Q key.
    eng::event_perform_key(eng::object_index_of<obj_ActionPanel>(), eng::KeyEvent::Release,
                           eng::ord('Q'));
  } else if (command == "btnSetting") {
    // The cast gives null when the button's master is not a settings row, and the click is then
    // ignored.
    if (auto* row = eng::as<obj_Setting>(master_of(control))) scr_step_setting(*row);
  } else if (command == "btnRadioMenuScrollUp") {
    scr_radio_menu_scroll_up(master_of(control));
  } else if (command == "btnRadioMenuScrollDown") {
    scr_radio_menu_scroll_down(master_of(control));
  } else if (command == "btnUpgradeStructure") {
    scr_upgrade_command(control, scr_building_of_control(control));
  } else if (command == "btnDestroyStructure") {
    scr_destroy_command(scr_building_of_control(control));
  } else if (command == "btnSetHome") {
    if (!c) return;
    // Nothing moves yet: this only records the owner and the cursor mode, and the home is set by
    // the next click on the map. A second order before that click overwrites both values.
    c->targetFor = scr_building_of_control(control);
    c->cursorMode = kCursorSetHome;
  } else if (command == "btnSleepStructure") {
    scr_toggle_sleep_structure(scr_building_of_control(control));
  } else if (command == "btnRepairStructure") {
    scr_repair_structure(scr_building_of_control(control));
  } else if (command == "btnLightToggleColor") {
    scr_light_next_color(scr_building_of_control(control));
  } else if (command == "btnTransporterChangeTuning") {
    scr_transporter_next_tuning(scr_building_of_control(control));
  } else if (const RecruitKind* kind = recruit_kind_of(command)) {
    scr_purchase(*kind, control);
  } else if (const double item = armory_item_of(command); item >= 0) {
    // The armory lookup returns -1 for other commands, so they go on to the branches below.
    scr_buy_from_armory(scr_building_of_control(control), item);
  } else if (scr_forge_command(command, control)) {
  } else if (command == "btnToggleObjectives") {
    // The forge branch above does its work inside its own condition, hence its empty body. Every
    // command from here down is offered to scr_forge_command first and is reached only when that
    // returns false.
    scr_toggle_objectives();
  } else if (command == "btnContinue") {
    scr_continue_campaign();
  } else if (command == "btnGarrison") {
    scr_toggle_garrison();
  } else if (command == "btnFollowStay") {
    // An owner that is not a player unit gives null, and then neither the order nor its sound
    // happens.
    if (auto* unit = eng::as<obj_PlayerNPC>(scr_building_of_control(control))) {
      scr_soldier_toggle_follow(*unit);
      scr_play_command_sfx(unit->id);
    }
  } else if (command == "btnTransformUnit") {
    const auto* unit = eng::as<obj_PlayerNPC>(scr_building_of_control(control));
    // The order of the tests matters: the unit is checked before its costs are read, and the
    // purchase must succeed before the soldier is transformed.
    if (unit &&
        eng::is_true(scr_purchase_if_affordable(unit->upgradeWoodCost, unit->upgradeGoldCost)))
      scr_transform_soldier(unit->id, eng::get(control, &obj_Btn::transformType, 0.0));
  } else if (command == "btnQuit") {
    eng::game_end();
  } else if (command == "btnCloseWindow") {
    // assocWindow holds a general engine value, so it is read as a number and then cast to the id
    // of the message to destroy.
    scr_destroy_message(
        static_cast<eng::InstanceId>(eng::get(control, &obj_Btn::assocWindow).real()));
  }
}

void scr_gui_cancel_command(const std::string& command, eng::InstanceId control) {
  // Other commands, the armory's and forge's among them, fall through without effect.
  if (const RecruitKind* kind = recruit_kind_of(command))
    scr_cancel_purchase(*kind, control);
  else if (command == "btnUpgradeStructure")
    scr_cancel_upgrade_command(control, scr_building_of_control(control));
}

void obj_StoryIntroController::create() {
  // The script's name is built from the next room's name at run time, so renaming either one
  // breaks the link without a compile error. A room without such a script gives -1 and is skipped.
  const eng::AssetIndex hook = eng::asset_get_index("scr_StoryIntro_" + global.storyIntroNextRoom);
  if (hook != -1) eng::script_execute(hook);
}

// Starting values for the textbox; open_textbox passes on whatever the three fields hold when user
// event 1 arrives.
void obj_GameGui::create() {
  text_file = "P01M01_script";
  pointer = 0;
  can_skip = 0;
}

// Senders raise these events by number, so the numbers must stay as they are: 0 runs a command, 1
// opens the textbox, 2 cancels.
void obj_GameGui::events(eng::EventTable<obj_GameGui>& t) {
  t.user_event(0, &obj_GameGui::run_command);
  t.user_event(1, &obj_GameGui::open_textbox);
  t.user_event(2, &obj_GameGui::cancel_command);
}

// When a training queue raises the event, the command is the one the queue carries, but the
// control passed on is still the queue's own id.
void obj_GameGui::run_command() {
  const eng::InstanceId control = caller();
  scr_gui_command(command_of(control), control);
}

void obj_GameGui::open_textbox() {
  textbox_create(text_file, pointer, can_skip);
}

// Finds the sender and its command just as run_command does, so a queue can be cancelled through
// its button or by itself.
void obj_GameGui::cancel_command() {
  const eng::InstanceId control = caller();
  scr_gui_cancel_command(command_of(control), control);
}

}  // namespace game
