// The forge.
#include "economy/forge.h"

#include "construction/structure_light.h"
#include "economy/training_queue.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "hud/info_box.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"
#include "player/player.h"
#include "settlers/player_npc.h"

namespace game {
namespace {

// Sells four colony-wide upgrades through buttons on each forge's info box. One table ties an
// upgrade's command, flag, button field and effect together, and the other functions walk or index
// it. A click reaches scr_forge_command, which orders through the button's queue; once due, the
// row's apply function runs and ends in buy(), which sets the flag and strips the button from the
// forges. The flag lives on obj_PlayerUpgradesController, so a forge built later sees it and
// leaves the bought upgrade out.
constexpr double kLightFog = 0.5;
constexpr double kBoostMostQueued = 5;
constexpr double kHealthFactor = 1.25;

// Row order matters twice: the scr_apply functions pick rows 0 to 3 by number, and
// scr_spawn_forge_buttons pairs row i with cell i. A row moved or inserted has to be matched in
// both.
const ForgeBoost kBoosts[] = {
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

/// The flag, then the button off every forge in instance order; a forge without it stops there.
double buy(const ForgeBoost& b) {
  if (auto* upgrades = eng::first<obj_PlayerUpgradesController>()) upgrades->*b.flag = 1;
  double result = 0;
  eng::each<obj_Forge>([&](obj_Forge& forge) {
    auto* box = eng::as<obj_SelectedInfoBox>(forge.infoBox);
    // A hidden box's buttons are deactivated, and still there.
    const eng::InstanceId button = box ? box->*b.button : eng::noone;
    // This test also keeps a null box from the dereference below, since a forge without a box
    // arrives here with noone.
    if (!scr_info_box_button(button)) {
      result = -1;
      return false;
    }
    scr_drop_info_box_button(*box, button);
    box->*b.button = eng::noone;
    return true;
  });
  return result;
}

}  // namespace

std::span<const ForgeBoost> forge_boosts() {
  return kBoosts;
}

void obj_Forge::events(eng::EventTable<obj_Forge>& t) {
  t.alarm(0, &obj_Forge::light_up);
}

void obj_Forge::create() {
  obj_PlayerStructure::create();
  hasShadow = 1;
  shadSize = 15;
  // Snapped before the health bar is placed, because the bar takes its position from x and y.
  move_snap(32, 32);
  maxLevel = 1;
  light = make_structure_light(*this, kLightFog, false);
  alarm[0] = 1;
  startHealth = hp = 300;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  image_speed = 0;
  title = "Forge";
  desc = "Provides upgrades to human units";
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, false, true);
  scr_spawn_forge_buttons(infoBox);
}

void scr_spawn_forge_buttons(eng::InstanceId infoBox) {
  auto* box = eng::as<obj_SelectedInfoBox>(infoBox);
  if (!box) return;
  scr_renew_info_box_list(box->specialBtnList);
  scr_set_info_box_borders(*box);
  const auto* upgrades = eng::first<obj_PlayerUpgradesController>();
  struct Cell {
    int column, row;
  };
  // Cell i belongs to upgrade i, so a bought one leaves its cell empty and the rest stay put: with
  // damage bought, hit points still sits at column 0, row 1.
  constexpr Cell kCells[] = {{0, 0}, {0, 1}, {1, 1}, {2, 1}};
  const auto boosts = forge_boosts();
  for (std::size_t i = 0; i < boosts.size() && i < std::size(kCells); ++i) {
    const ForgeBoost& b = boosts[i];
    // With no controller in the room nothing counts as bought, and all four are offered.
    if (upgrades && eng::is_true(upgrades->*b.flag)) continue;
    box->*b.button =
        scr_make_info_box_button(*box, InfoBoxGrid::Special, kCells[i].column, kCells[i].row,
                                 b.command, b.title, b.text, kForgeBoostGold, 0, kHoverPriced);
    scr_list_info_box_button(*box, box->specialBtnList, box->*b.button);
  }
  scr_hide_unless_shown(*box, box->specialBtnList);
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
  // Its buttons, and the purchases waiting in their queues, go with its info box; nothing is
  // refunded.
  obj_PlayerStructure::destroy();
}

double scr_apply_damage_upgrade() {
  return buy(kBoosts[0]);
}

double scr_apply_hitpoints_upgrade() {
  // Nothing here looks at the flag, so a second call would raise health again: 50 to 62, then 77.5
  // to 78, halves going to the even number. That it happens once rests on buy() removing the
  // button and its queue.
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
  for (const ForgeBoost& b : kBoosts) {
    if (command != b.command) continue;
    // Only a result of 1 applies the upgrade. Any other still ends in true, because the command
    // was the forge's even when nothing was bought on this call.
    if (eng::real_eq(scr_queued_action_handler(control, eng::room_speed * 120, 1, kBoostMostQueued,
                                               0, kForgeBoostGold),
                     1))
      b.apply();
    return true;
  }
  return false;
}

}  // namespace game
