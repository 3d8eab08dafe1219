// The Zezeru builder's grid, sprites and site search.
#include "enemies/zezeru_builder.h"

#include "engine/assets.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"

namespace game {
namespace {
constexpr double kCell = 32;  // pixels
constexpr double kWalkAnimation = 0.5;
}  // namespace

// Create leaves alarm 0 unset, so the search first runs when other code arms that alarm or calls
// it directly.
void obj_ZezeruBuilder::events(eng::EventTable<obj_ZezeruBuilder>& t) {
  t.alarm(0, &obj_ZezeruBuilder::find_site);
}

void obj_ZezeruBuilder::create() {
  // Rounding down keeps whole cells only: a room 1000 pixels wide gives 31 columns, and its last 8
  // pixels lie outside the grid.
  blockGrid = eng::mp_grid_create(0, 0, eng::floor(eng::room_width / kCell),
                                  eng::floor(eng::room_height / kCell), kCell, kCell);
  state = kLooking;
  target = eng::noone;
  spriteWalk = eng::asset_get_index("spr_ZezeruMeleeWalk");
  spriteGather = eng::asset_get_index("spr_ZezeruMeleeAttack");
  spriteDie = eng::asset_get_index("spr_ZezeruMeleeDeath");
  // The inherited hits read its hit points: it starts whole, as its parent's units do.
  hp = startHealth;
}

void obj_ZezeruBuilder::destroy() { eng::mp_grid_destroy(blockGrid); }

void obj_ZezeruBuilder::find_site() {
  const eng::ObjectIndex sites = eng::objects().find("obj_ZezeruConstructionNode");
  // Returning here leaves alarm 0 unset, so with no site in the room the search ends until
  // something starts it again.
  if (sites < 0 || !eng::instance_exists(sites)) return;
  target = eng::instance_nearest(x, y, sites);
  if (target == eng::noone || !eng::instance_exists(target)) {
    // room_speed is steps per second, so the retry comes one second later; state and sprite stay
    // as they were.
    alarm[0] = eng::room_speed;
    return;
  }
  state = kSiteFound;
  sprite_index = spriteWalk;
  image_speed = kWalkAnimation;
}

}  // namespace game
