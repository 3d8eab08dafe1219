// The forge.
#include "economy/forge.h"

#include "construction/structure_light.h"
#include "economy/training_queue.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "gui/buttons.h"
#include "hud/panels.h"
#include "player/player.h"
#include "settlers/player_npc.h"

namespace game {
namespace {

constexpr double kLightFog = 0.5;
constexpr double kBoostGold = 500;
constexpr double kBoostMostQueued = 5;
constexpr double kHealthFactor = 1.25;

struct Boost {
  const char* command;
  double obj_PlayerUpgradesController::*flag;
  eng::InstanceId obj_SelectedInfoBox::*button;
  const char* title;
  const char* text;
  double (*apply)();
};

const Boost kBoosts[] = {
    {"btnBuyDamageBoost1", &obj_PlayerUpgradesController::hasDamageBoost1,
     &obj_SelectedInfoBox::btnDamageBoost1, "Damage Boost",
     "Increases damage output of all humans", scr_apply_damage_upgrade},
    {"btnBuyHitpointsBoost1", &obj_PlayerUpgradesController::hasHitpointBoost1,
     &obj_SelectedInfoBox::btnHitpointsBoost1, "Hitpoints Boost",
     "Increases hitpoints of all humans", scr_apply_hitpoints_upgrade},
    {"btnBuySpeedBoost1", &obj_PlayerUpgradesController::hasSpeedBoost1,
     &obj_SelectedInfoBox::btnSpeedBoost1, "Speed Boost",
     "Increases movement speed of all humans", scr_apply_speed_upgrade},
    {"btnBuyRegenBoost1", &obj_PlayerUpgradesController::hasRegenBoost1,
     &obj_SelectedInfoBox::btnRegenBoost1, "Regen Boost",
     "Increases health regeneration of all humans", scr_apply_regen_upgrade},
};

void remove_from_list(eng::DsId list, eng::InstanceId button) {
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  const int at = eng::ds_list_find_index(list, button);
  if (at >= 0) eng::ds_list_delete(list, at);
}

/// One button for each upgrade not yet bought, in the info box's lists.
void spawn_forge_buttons(obj_SelectedInfoBox& box) {
  const auto* upgrades = eng::first<obj_PlayerUpgradesController>();
  if (!eng::ds_exists(box.specialBtnList, eng::ds_type_list))
    box.specialBtnList = eng::ds_list_create();
  if (!eng::ds_exists(box.btnlist, eng::ds_type_list)) box.btnlist = eng::ds_list_create();
  for (const Boost& b : kBoosts) {
    if (upgrades && eng::is_true(upgrades->*b.flag)) continue;
    const eng::InstanceId button = eng::instance_create<obj_BtnSquare>(0, 0);
    auto& btn = *eng::as<obj_Btn>(button);
    btn.uiControlName = b.command;
    btn.master = box.id;
    btn.visible = false;
    scr_setup_button_hover(button, b.title, b.text, kBoostGold, 0, 2);
    box.*b.button = button;
    eng::ds_list_add(box.specialBtnList, button);
    eng::ds_list_add(box.btnlist, button);
  }
}

/// The flag, then the button off every forge in instance order; a forge without it stops there.
double buy(const Boost& b) {
  if (auto* upgrades = eng::first<obj_PlayerUpgradesController>()) upgrades->*b.flag = 1;
  double result = 0;
  eng::each<obj_Forge>([&](obj_Forge& forge) {
    auto* box = eng::as<obj_SelectedInfoBox>(forge.infoBox);
    const eng::InstanceId button = box ? box->*b.button : eng::noone;
    if (!eng::instance_exists(button)) {
      result = -1;
      return false;
    }
    remove_from_list(box->btnlist, button);
    remove_from_list(box->specialBtnList, button);
    eng::instance_destroy(button);
    box->*b.button = eng::noone;
    return true;
  });
  return result;
}

}  // namespace

void obj_Forge::events(eng::EventTable<obj_Forge>& t) {
  t.alarm(0, &obj_Forge::light_up);
}

void obj_Forge::create() {
  obj_PlayerStructure::create();
  hasShadow = 1;
  shadSize = 15;
  move_snap(32, 32);
  maxLevel = 1;
  light = make_structure_light(*this, kLightFog, false);
  alarm[0] = 1;
  startHealth = hp = 300;
  image_speed = 0;
  title = "Forge";
  desc = "Provides upgrades to human units";
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox)) spawn_forge_buttons(*box);
}

void obj_Forge::light_up() {
  set_structure_light(light, true);
}

void obj_Forge::step() {
  obj_PlayerStructure::step();
  if (hp <= 0) instance_destroy();
}

void obj_Forge::destroy() {
  if (light != eng::noone) eng::instance_destroy(light);
  // Its buttons, and the purchases waiting in their queues, go with it; nothing is refunded.
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox)) {
    for (const Boost& b : kBoosts)
      if (eng::instance_exists(box->*b.button)) eng::instance_destroy(box->*b.button);
    if (eng::ds_exists(box->specialBtnList, eng::ds_type_list))
      eng::ds_list_destroy(box->specialBtnList);
    box->specialBtnList = eng::noone;
  }
  obj_PlayerStructure::destroy();
}

double scr_apply_damage_upgrade() {
  return buy(kBoosts[0]);
}

double scr_apply_hitpoints_upgrade() {
  eng::each<obj_PlayerNPC>([](obj_PlayerNPC& unit) {
    unit.startHealth = eng::round(unit.startHealth * kHealthFactor);
    unit.hp = unit.startHealth;
    return true;
  });
  if (auto* p = eng::first<obj_Player>()) {
    p->maxHealth = eng::round(p->maxHealth * kHealthFactor);
    global.Health = p->maxHealth;
  }
  return buy(kBoosts[1]);
}

double scr_apply_speed_upgrade() {
  return buy(kBoosts[2]);
}

double scr_apply_regen_upgrade() {
  return buy(kBoosts[3]);
}

bool scr_forge_command(const std::string& command, eng::InstanceId control) {
  for (const Boost& b : kBoosts) {
    if (command != b.command) continue;
    if (eng::real_eq(scr_queued_action_handler(control, eng::room_speed * 120, 1, kBoostMostQueued,
                                               0, kBoostGold),
                     1))
      b.apply();
    return true;
  }
  return false;
}

}  // namespace game
