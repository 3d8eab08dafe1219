// The game controller's input: selection and pending orders by left click, orders by right click,
// the weapon keys, the garrison alarm, the save panel and Escape. None of it looks at `Paused`.
#include <string>

#include "engine/collision.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/console_state.h"
#include "game/controller.h"
#include "game/instance_helpers.h"
#include "hud/info_box.h"
#include "hud/info_box_owner.h"
#include "hud/target_marker.h"
#include "hud_panels/build_panel.h"
#include "menus/panels/pause_menu.h"
#include "missions/tutorial_pane.h"
#include "player/weapons.h"
#include "settlers/garrison.h"
#include "settlers/orders.h"

namespace game {
namespace {

/// What a left click selects, first hit first: friendly units are structures too, so they come
/// before buildings.
constexpr const char* kSelectable[] = {"obj_PlayerNPC", "obj_Structure", "obj_EnemyStructure",
                                       "obj_GenericEnemy", "obj_DeepDwellerTree"};

/// A room without a build panel counts as one that is closed.
bool build_panel_open() {
  return eng::real_eq(eng::get(eng::object_index_of<obj_BuildPanel>(), &obj_BuildPanel::leftX, 1.0),
                      0);
}

eng::InstanceId under_mouse(const char* object) {
  const eng::ObjectIndex obj = eng::objects().find(object);
  return obj < 0 ? eng::noone : eng::instance_position(eng::mouse_x(), eng::mouse_y(), obj);
}

/// Of the kind's instances under the pointer, the one drawn on top (the lowest depth, the later
/// made of equal ones): a click on a barracks' roof turret selects the turret, not the barracks.
eng::InstanceId topmost_under_mouse(const char* object) {
  if (under_mouse(object) == eng::noone) return eng::noone;
  eng::InstanceId top = eng::noone;
  double top_depth = 0;
  eng::with(eng::objects().find(object), [&](eng::Instance& i) {
    if (eng::instance_position(eng::mouse_x(), eng::mouse_y(), i.id) == eng::noone) return;
    if (top == eng::noone || i.depth <= top_depth) {
      top = i.id;
      top_depth = i.depth;
    }
  });
  return top;
}

}  // namespace

template <int Weapon>
void obj_Controller::pick_weapon() {
  if (!console_open() && !build_panel_open()) scr_change_weapon(Weapon);
}

void obj_Controller::register_input(eng::EventTable<obj_Controller>& t) {
  t.key_release('1', &obj_Controller::pick_weapon<0>);
  t.key_release('2', &obj_Controller::pick_weapon<1>);
  t.key_release('3', &obj_Controller::pick_weapon<2>);
  t.key_release('4', &obj_Controller::pick_weapon<3>);
  t.key_release('5', &obj_Controller::pick_weapon<4>);
  t.key_release('G', &obj_Controller::toggle_garrison);
  t.key_release(eng::vk_pagedown, &obj_Controller::toggle_save_panel);
  t.key_release(eng::vk_escape, &obj_Controller::escape);
}

void obj_Controller::show_info_box(bool on) {
  const auto* owner = dynamic_cast<const InfoBoxOwner*>(eng::find_active(infoBoxTarget));
  obj_SelectedInfoBox* box = owner ? eng::as<obj_SelectedInfoBox>(owner->infoBox) : nullptr;
  if (!box) return;
  box->visible = on;
  if (box->btnlist != eng::noone) scr_toggle_list(box->btnlist, on ? 1 : 0);
}

void obj_Controller::global_left_released() {
  if (under_mouse("obj_Btn") != eng::noone || eng::keyboard_check(eng::vk_control)) return;
  if (eng::real_eq(cursorMode, 0) || eng::real_eq(cursorMode, 1)) {
    if (infoBoxTarget != eng::noone) show_info_box(false);
    infoBoxTarget = eng::noone;
    for (const char* kind : kSelectable) {
      infoBoxTarget = topmost_under_mouse(kind);
      if (infoBoxTarget != eng::noone) break;
    }
    if (infoBoxTarget != eng::noone) show_info_box(true);
  } else if (eng::real_eq(cursorMode, 2)) {
    scr_set_target(targetFor);
    eng::instance_create<obj_SetTarget>(eng::mouse_x(), eng::mouse_y());
    scr_play_command_sfx(targetFor);
    cursorMode = 0;
  } else if (eng::real_eq(cursorMode, 3)) {
    scr_set_target_for_npc(targetFor, eng::mouse_x(), eng::mouse_y());
    cursorMode = 0;  // also when the unit is gone
  }
}

void obj_Controller::global_right_released() {
  if (infoBoxTarget != eng::noone && eng::instance_exists(infoBoxTarget))
    scr_set_target_for_npc(infoBoxTarget, eng::mouse_x(), eng::mouse_y());
}

void obj_Controller::toggle_garrison() {
  if (!console_open()) scr_toggle_garrison();
}

void obj_Controller::toggle_save_panel() {
  scr_page_down_save_panel();
}

void obj_Controller::escape() {
  if (console_open() || eng::instance_exists(eng::object_index_of<obj_TutorialPane>())) return;
  if (buildMode != "none" || build_panel_open()) {
    buildMode = "none";
    if (eng::real_eq(playerMode, 7)) playerMode = 0;
    toggleBuildMenu();
  } else if (infoBoxTarget != eng::noone) {
    show_info_box(false);
    infoBoxTarget = eng::noone;
  } else {
    scr_escape_to_pause_menu();
  }
}

}  // namespace game
