// Repair, sleep and structure damage.
#include "construction/repair.h"

#include "construction/structure.h"
#include "economy/hubs.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "game/sound.h"
#include "game/stock.h"
#include "hud/text_emitter.h"
#include "settlers/player_npc.h"

namespace game {
namespace {

// Carries out repair, sleep and scripted damage on a structure given by its id; an id that does
// not resolve to the expected type is ignored. Repair trades gold and wood for health at once,
// sleep empties a hub's worker list, and damage only lowers hit points, leaving what follows to
// the structure's own step.
constexpr double kLeaveAfter = 5;  ///< steps before a sent-away member notices it has no home
constexpr double kTextGap = 20;    ///< pixels between the two price texts

void price_text(double x, double y, const std::string& price, const char* resource) {
  if (auto* t = eng::as<obj_TextEmitter>(eng::instance_create<obj_TextEmitter>(x, y))) {
    t->text = price;
    t->color = eng::c_red;
    t->resource = resource;
  }
}

}  // namespace

void scr_repair_structure(eng::InstanceId structure) {
  auto* s = eng::as<obj_Structure>(structure);
  if (!s) return;
  const double hpRep = s->startHealth - s->hp;
  // Both stocks are checked before either is touched, so a refusal costs nothing. A structure at
  // 20 of 50 needs 30 gold and 30 wood.
  if (eng::real_eq(hpRep, 0) || !stock_covers("gold", hpRep) || !stock_covers("wood", hpRep)) {
    scr_play_sound(sound_asset("sfx_CantBuild"), false);
    return;
  }
  s->hp = s->startHealth;
  stock_take("gold", hpRep);
  stock_take("wood", hpRep);
  scr_play_sound(sound_asset("sfx_Build"), false);
  const std::string price = eng::string(hpRep);
  price_text(s->x, s->y, price, "wood");
  price_text(s->x, s->y - kTextGap, price, "gold");
}

void scr_toggle_sleep_structure(eng::InstanceId structure) {
  auto* hub = eng::as<obj_PlayerResourceHub>(structure);
  if (!hub) return;
  hub->sleeping = hub->sleeping <= 0.5 ? 1 : 0;
  if (!eng::is_true(hub->sleeping)) return;
  // The first entry is taken and deleted until the list is empty. The delete stands outside the
  // settler check, because an entry that is no settler would otherwise keep the loop running
  // forever.
  while (!eng::ds_list_empty(hub->workerList)) {
    const auto member =
        static_cast<eng::InstanceId>(eng::ds_list_find_value(hub->workerList, 0).real());
    if (auto* settler = eng::as<obj_PlayerNPC>(member)) {
      settler->hasHome = 0;
      settler->alarm[0] = kLeaveAfter;
    }
    eng::ds_list_delete(hub->workerList, 0);
  }
}

void scr_damage_obj_structure(eng::InstanceId structure, double damage) {
  auto* s = eng::as<obj_Structure>(structure);
  if (!s) return;
  s->hp -= damage;  // the minimap catches up at its next rebuild
}

}  // namespace game
