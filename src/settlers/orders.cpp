// Unit orders.
#include "settlers/orders.h"

#include <string>
#include <utility>

#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "hud/target_marker.h"
#include "settlers/homes.h"
#include "settlers/player_npc.h"
#include "settlers/trades.h"
#include "soldiers/soldiers.h"
#include "world/node_flags.h"

namespace game {
namespace {

/// The kind of thing under the mouse that a unit takes as its target and the kind of hub it
/// takes as its home, by the unit's object; nullptr for none.
struct OrderKinds {
  const char* unit;
  const char* target;
  const char* home;
};
constexpr OrderKinds kOrderKinds[] = {
    {"obj_Lumberjack", "obj_TreeParent", "obj_LumberCamp"},
    {"obj_Fisherman", "obj_Fish", "obj_Wharf"},
    {"obj_Farmer", "obj_Farm", "obj_Granary"},
    {"obj_Builder", "obj_Barrier", nullptr},
    {"obj_Miner", "obj_MineableBlock", "obj_MiningCamp"},
    {"obj_PlayerSoldier", "obj_GenericEnemy", "obj_Barracks"},
};
// Its unit name is not looked up: kinds_of picks this row by the C++ type, after the table has
// given no match.
constexpr OrderKinds kHeroKinds = {"obj_HeroParent", "obj_GenericEnemy", nullptr};

// A unit in the table must be exactly the named object, so one of a derived object does not match
// its parent's row. The hero test is a cast and takes derived heroes too.
const OrderKinds* kinds_of(const eng::Instance& unit) {
  for (const OrderKinds& k : kOrderKinds)
    if (unit.object_index == eng::objects().find(k.unit)) return &k;
  if (dynamic_cast<const obj_HeroParent*>(&unit)) return &kHeroKinds;
  return nullptr;
}

/// The instance of `kind` (or a kind of it) whose mask covers the mouse point, else noone.
eng::InstanceId under_mouse(const char* kind) {
  // A null kind becomes -1 and finds nothing, which is how a builder or a hero never gets a home
  // from an order.
  const eng::ObjectIndex obj = kind ? eng::objects().find(kind) : -1;
  if (obj < 0) return eng::noone;
  return eng::instance_position(eng::mouse_x(), eng::mouse_y(), obj);
}

}  // namespace

double scr_set_target(eng::InstanceId unit) {
  auto* u = eng::as<obj_PlayerNPC>(unit);
  const OrderKinds* kinds = u ? kinds_of(*u) : nullptr;
  if (!kinds) return -1;
  // The target is tried first, so it wins where a target and a hub both lie under the mouse.
  if (const eng::InstanceId t = under_mouse(kinds->target); t != eng::noone) {
    u->target = t;
    return 1;
  }
  if (const eng::InstanceId hub = under_mouse(kinds->home); hub != eng::noone) {
    // The result is always 0 and is not used: a full or sleeping hub under the mouse still counts
    // as an order given, so no guard point is set.
    scr_attempt_to_add_to_hub(unit, hub);
    return 1;
  }
  return 0;
}

double scr_set_target_for_npc(eng::InstanceId unit, double x, double y) {
  if (unit == eng::noone || !eng::instance_exists(unit)) return -1;
  auto* u = eng::as<obj_PlayerNPC>(unit);
  // Orders reach only the friendly units, not the level's soldier props.
  if (!u || !is_friendly_unit(*u)) return -1;
  if (auto* soldier = eng::as<obj_PlayerSoldier>(unit);
      soldier && soldier->object_index == eng::object_index_of<obj_PlayerSoldier>()) {
    // Following ends whether the order turns out to be a target, a home or a guard point.
    scr_follow_player(*soldier, 0);
    // Only 0, nothing suitable under the mouse, makes (x, y) the guard point. The target itself is
    // looked up at the mouse, not at (x, y).
    if (eng::real_eq(scr_set_target(unit), 0)) {
      if (soldier->battalion == eng::noone) {
        soldier->homeX = x;
        soldier->homeY = y;
      } else {
        // A soldier in a battalion hands the point to the whole battalion instead of setting its
        // own home point here.
        scr_move_player_soldier_battalion(soldier->battalion, x, y);
      }
    }
  } else if (auto* hero = eng::as<obj_HeroParent>(unit)) {
    scr_follow_player(*hero, 0);
    if (eng::real_eq(scr_set_target(unit), 0)) {
      hero->homeX = x;
      hero->homeY = y;
    }
  } else {
    // The result is ignored, so a friendly unit that takes no targets still answers and gets its
    // marker.
    scr_set_target(unit);
  }
  scr_play_command_sfx(unit);
  eng::instance_create<obj_SetTarget>(eng::mouse_x(), eng::mouse_y());
  eng::set(eng::object_index_of<obj_Controller>(), &obj_Controller::cursorMode, 0.0);
  return 0;
}

double scr_play_command_sfx(eng::InstanceId unit) {
  const auto* u = eng::as<obj_PlayerNPC>(unit);
  if (!u || !eng::ds_exists(u->commandSoundsList, eng::ds_type_list) ||
      eng::ds_list_size(u->commandSoundsList) == 0)
    return -1;
  // irandom includes its upper bound, hence the size less one: three sounds give 0, 1 or 2. The
  // empty list has already been turned away above.
  const double pick = eng::irandom(eng::ds_list_size(u->commandSoundsList) - 1);
  const auto sound = static_cast<eng::AssetIndex>(
      eng::ds_list_find_value(u->commandSoundsList, static_cast<int>(pick)).real());
  scr_play_sound_if_no_dialog(sound, false);
  return 0;
}

double scr_deselect_target(obj_PlayerNPC& self) {
  eng::Instance* t = eng::find_active(self.target);
  if (!t) return 0;
  // The two casts are independent because a target may carry either set of marks or both, as a
  // mineable block does.
  if (auto* claim = dynamic_cast<NodeClaim*>(t)) claim->isTargeted = 0;
  if (auto* flags = dynamic_cast<NodeFlags*>(t)) flags->beingThresked = 0;
  self.target = eng::noone;
  return 0;
}

}  // namespace game
