// Structure upgrades.
#include "construction/upgrades.h"

#include <string>

#include "construction/structure.h"
#include "economy/training_queue.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/sound.h"
#include "gui/button.h"
#include "hud/info_box.h"

namespace game {
namespace {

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
  // A kind with no upgrade of its own keeps its level; below its last level its price still
  // doubles. No such kind sells an upgrade, so only room code reaches it here.
  s->upgrade();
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
