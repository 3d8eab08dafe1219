// Structure upgrades.
#include "construction/upgrades.h"

#include <string>

#include "construction/build_mode.h"
#include "construction/structure.h"
#include "defences/defences.h"
#include "economy/hubs.h"
#include "economy/training_queue.h"
#include "economy/wharf.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/sound.h"
#include "gui/buttons.h"
#include "hud/info_box.h"
#include "hud/info_box_buttons.h"
#include "lighting/glr.h"
#include "lighting/lights.h"

namespace game {
namespace {

constexpr double kHubRadius = 256;  ///< pixels an upgraded hub reaches
constexpr double kMoreWorkers = 2;
constexpr double kMoreDisableRange = 5;  ///< cells

void set_sprite(obj_Structure& s, const char* sprite) {
  s.sprite_index = eng::asset_get_index(sprite);
}

/// Every kind script starts so: a level up, full health at the new strength.
void raise(obj_Structure& s, double health_factor, bool round_up) {
  s.level += 1;
  s.startHealth =
      round_up ? eng::ceil(s.startHealth * health_factor) : s.startHealth * health_factor;
  s.hp = s.startHealth;
}

void switch_light_on(const obj_Structure& s) {
  if (const auto* lamp = eng::as<obj_Light>(s.light)) glr_light_set_active(lamp->light, true);
}

void upgrade_wall(obj_Wall& w) {
  raise(w, 2, false);
  if (eng::real_eq(w.level, 2)) {
    set_sprite(w, "spr_WallUpgraded");
    w.desc = "Improved defensive structure#Upgrade Cost: " + eng::string(w.upgradeWoodCost * 2) +
             " wood";
  } else if (eng::real_eq(w.level, 3)) {
    set_sprite(w, "spr_WallUpgradedThree");
    w.desc = "Superbly improved defensive structure";
    switch_light_on(w);
    if (w.tower != eng::noone)
      eng::set(w.tower, &eng::Instance::sprite_index, eng::asset_get_index("spr_TowerUpgraded"));
  }
}

void upgrade_auto_turret(obj_AutoTurret& t) {
  raise(t, 1.5, true);
  set_sprite(t, "spr_AutoTurretUpgraded");
  t.desc = "Improved ranged still-standing weapon.";
  switch_light_on(t);
}

/// Lays out the recruit button's slots again for the home's new number of places.
void respawn_recruit_buttons(obj_PlayerResourceHub& h) {
  scr_spawn_recruit_buttons(h, h.infoBox, h.maxWorkers, h.recruitBtnIcon, h.recruitBtnText,
                            h.recruitBtnControl);
}

void upgrade_barracks(obj_Barracks& b) {
  b.level += 1;
  b.maxWorkers += kMoreWorkers;
  b.startHealth = eng::ceil(b.startHealth * 2);
  b.hp = b.startHealth;
  eng::instance_activate_object(b.turret);
  if (eng::real_eq(b.level, 2)) {
    set_sprite(b, "spr_BarracksUpgraded");
    b.desc = "Improved and armed barracks";
  }
  respawn_recruit_buttons(b);
}

void upgrade_resource_hub(obj_PlayerResourceHub& h) {
  h.level += 1;
  h.maxWorkers += kMoreWorkers;
  h.startHealth = eng::ceil(h.startHealth * 1.5);
  h.hp = h.startHealth;
  eng::set(h.id, &obj_LumberCamp::effectRadius, kHubRadius);
  eng::set(h.id, &obj_Wharf::effectRadius, kHubRadius);
  h.image_index = h.image_index + 1;
  respawn_recruit_buttons(h);
}

void upgrade_portal_disabler(obj_PortalDisabler& p) {
  raise(p, 1.5, true);
  p.disableRange += kMoreDisableRange;
  const char* sprites[] = {"spr_PortalDisablerUpgraded", "spr_PortalDisablerUpgraded2",
                           "spr_PortalDisablerUpgraded3"};
  for (int level = 2; level <= 4; ++level)
    if (eng::real_eq(p.level, level)) set_sprite(p, sprites[level - 2]);
}

void upgrade_shelter(obj_TownHall& t) {
  raise(t, 2, true);
  if (!eng::real_eq(t.level, 2)) return;
  set_sprite(t, "spr_TownHallUpgraded");
  t.desc = "Improved and armed town hall";
  for (int i = 0; i < eng::ds_list_size(t.turretList); ++i)
    eng::instance_activate_object(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(t.turretList, i).real()));
}

void upgrade_armory(obj_Armory& a) {
  raise(a, 2, true);
  a.image_index = a.image_index + 1;
  scr_spawn_armory_buttons(a, a.infoBox, a.level);
}

void upgrade_fountain(obj_HealingFountain& f) {
  raise(f, 2, false);
  if (!eng::real_eq(f.level, 2)) return;
  set_sprite(f, "spr_FountainUpgraded");
  f.desc = "Heals nearby units at an improved rate and larger radius";
}

void spr_upgrade_teleporter(obj_Teleporter& t) {
  raise(t, 2, false);
  if (!eng::real_eq(t.level, 2)) return;
  set_sprite(t, "spr_TeleporterUpgraded");
  t.desc =
      "If the player's teleport tool is charged, they will teleport here when in danger.  "
      "Teleport tool recharges faster.";
}

/// The kind's own script, by the first test that holds (a kind or its children; the hub test is
/// an ancestor test, and the barracks, a hub too, takes its own); nothing when none does.
void run_kind_script(obj_Structure& s) {
  if (auto* w = dynamic_cast<obj_Wall*>(&s)) {
    upgrade_wall(*w);
  } else if (auto* t = dynamic_cast<obj_AutoTurret*>(&s)) {
    upgrade_auto_turret(*t);
  } else if (auto* b = dynamic_cast<obj_Barracks*>(&s)) {
    upgrade_barracks(*b);
  } else if (auto* h = dynamic_cast<obj_PlayerResourceHub*>(&s);
             h && eng::object_is_ancestor(s.object_index,
                                          eng::objects().find("obj_PlayerResourceHub"))) {
    upgrade_resource_hub(*h);
  } else if (auto* p = dynamic_cast<obj_PortalDisabler*>(&s)) {
    upgrade_portal_disabler(*p);
  } else if (auto* th = dynamic_cast<obj_TownHall*>(&s)) {
    // The shelter's own step is the town hall's alone; a mission's wider hall keeps its towers
    // asleep.
    if (s.object_index == eng::object_index_of<obj_TownHall>()) upgrade_shelter(*th);
  } else if (auto* a = dynamic_cast<obj_Armory*>(&s)) {
    upgrade_armory(*a);
  } else if (auto* f = dynamic_cast<obj_HealingFountain*>(&s)) {
    upgrade_fountain(*f);
  } else if (auto* tp = dynamic_cast<obj_Teleporter*>(&s)) {
    spr_upgrade_teleporter(*tp);
  }
}

/// The title's prefix, the doubled price shown on the upgrade button, or the button's removal.
void finish_upgrade(obj_Structure& s) {
  if (eng::real_eq(s.level, 2))
    s.title = "Reinforced " + s.title;
  else if (eng::real_eq(s.level, 3))
    s.title = "Extra  " + s.title;
  auto* box = eng::as<obj_SelectedInfoBox>(s.infoBox);
  if (!eng::real_eq(s.level, s.maxLevel)) {
    s.upgradeWoodCost *= 2;
    s.upgradeGoldCost *= 2;
    if (box)
      scr_setup_button_hover(box->btnUpgrade, "Upgrade (U)", box->upgradeText, s.upgradeGoldCost,
                             s.upgradeWoodCost, 2);
    return;
  }
  if (!box) return;
  scr_drop_info_box_button(*box, box->btnUpgrade);
  box->btnUpgrade = eng::noone;
}

constexpr double kUpgradeSteps = 900;

/// Orders (isAdd 1) or takes back (0) the structure's upgrade; the price is the one the order is
/// charged, which stands until the upgrade is made.
void queue_upgrade(eng::InstanceId control, eng::InstanceId structure, double isAdd) {
  const auto* s = eng::as<obj_Structure>(structure);
  if (!s || !eng::real_lt(s->level, s->maxLevel)) return;
  if (eng::real_eq(scr_queued_action_handler(control, kUpgradeSteps, isAdd, 1, s->upgradeWoodCost,
                                             s->upgradeGoldCost),
                   1))
    scr_upgrade_structure(structure);
}

}  // namespace

void scr_perform_structure_upgrade(eng::InstanceId structure) {
  auto* s = eng::as<obj_Structure>(structure);
  if (!s) return;
  // A kind with no upgrade of its own that still takes an order (a mission's wider town hall)
  // keeps its level, but its price still doubles and its tooltip shows it.
  run_kind_script(*s);
  finish_upgrade(*s);
}

void scr_upgrade_structure(eng::InstanceId structure) {
  scr_play_sound(sound_asset("sfx_Upgrade"), false);
  scr_perform_structure_upgrade(structure);
}

void scr_upgrade_command(eng::InstanceId control, eng::InstanceId structure) {
  queue_upgrade(control, structure, 1);
}

void scr_cancel_upgrade_command(eng::InstanceId control, eng::InstanceId structure) {
  queue_upgrade(control, structure, 0);
}

double scr_count_upgraded_structures(eng::ObjectIndex kind) {
  double count = 0;
  eng::with(kind, [&](eng::Instance& i) {
    if (auto* s = dynamic_cast<obj_Structure*>(&i); s && s->level > 1) count += 1;
    return true;
  });
  return count;
}

}  // namespace game
