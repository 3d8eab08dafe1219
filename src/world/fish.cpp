// Fish: placement check, the commander's order, strokes, going away and coming back.
#include "world/fish.h"

#include "economy/wharf.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/instance_helpers.h"
#include "game/save_load_flags.h"
#include "game/sound.h"
#include "player/player.h"
#include "render/path_tiles.h"
#include "world/gathering.h"

namespace game {
namespace {

constexpr double kFishingMode = 1;
constexpr double kFullBank = 40;
constexpr double kEdge = 32;      // pixels a fish may stand beyond the room
constexpr double kHalfCell = 16;  // from the corner to the centre of its cell
// Where a wharf's reach is measured from: its point (x + 48, y + 48) to the fish's (x + 32,
// y + 32).
constexpr double kWharfCentre = 48;
constexpr double kFishPoint = 32;

}  // namespace

void obj_Fish::events(eng::EventTable<obj_Fish>& t) {
  t.alarm(0, &obj_Fish::come_back);
  t.alarm(3, &obj_Fish::check_placement);
  t.user_event(0, &obj_Fish::after_stroke);
}

void obj_Fish::create() {
  isThresked = 0;
  image_speed = 0.5;
  foodBank = kFullBank;
  foodGive = 5;
  beingThresked = 0;
  canThresk = 1;
  isTargeted = 0;
  alarm[3] = eng::room_speed;
}

void obj_Fish::check_placement() {
  if (eng::real_lt(x, -kEdge) || eng::real_gt(x, eng::room_width + kEdge) ||
      eng::real_lt(y, -kEdge) || eng::real_gt(y, eng::room_height + kEdge)) {
    instance_destroy();
    return;
  }
  if (!load_running() && eng::tile_layer_find(kFloorLayerDepth, x + kHalfCell, y + kHalfCell) < 0)
    instance_destroy();
}

void obj_Fish::right_released() {
  if (!eng::is_true(isThresked) && eng::is_true(scr_player_in_range_to_thresk(id))) {
    // A fish someone already works ignores the order.
    if (!eng::is_true(beingThresked))
      scr_set_player_resource_target(id, eng::asset_get_index("spr_PlayerFishing"), kFishingMode);
    return;
  }
  scr_player_is_too_far();
}

void obj_Fish::after_stroke() {
  if (eng::is_true(in_view(*this))) scr_play_sound(sound_asset("sfx_CaughtFish"), false);
  if (eng::real_gt(foodBank, 0)) return;
  isThresked = 1;
  beingThresked = 0;
  foodBank = kFullBank;
  // 120 steps, not seconds, plus up to two minutes.
  alarm[0] = eng::round(eng::random(120 * eng::room_speed)) + 120;
  isTargeted = 0;
  if (const obj_Player* p = commander(); p && p->target == id) scr_player_stop_gathering();
  // Every wharf in reach rolls again; the last roll stands.
  eng::each<obj_Wharf>([&](obj_Wharf& wharf) {
    if (eng::real_le(eng::point_distance(wharf.x + kWharfCentre, wharf.y + kWharfCentre,
                                         x + kFishPoint, y + kFishPoint),
                     wharf.effectRadius))
      alarm[0] = eng::round(eng::random(30 * eng::room_speed)) + 30 * eng::room_speed;
  });
}

void obj_Fish::draw() {
  if (eng::is_true(in_view(*this)) && !eng::is_true(isThresked)) draw_self();
}

}  // namespace game
