// Farms.
#include "economy/farm.h"

#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/save_load_flags.h"
#include "game/stock.h"
#include "hud/selectable.h"
#include "hud/text_emitter.h"
#include "player/player.h"
#include "render/path_tiles.h"
#include "world/gathering.h"

namespace game {
namespace {

constexpr double kRipe = 4;  ///< the last growth stage
constexpr double kFoodGive = 45;
/// Steps a reaped field lies fallow before its first stage, whatever its growth rate.
constexpr double kFallowSteps = 1800;
constexpr double kFarmingMode = 4;
constexpr double kCell = 32;
/// The ground tiles' places in the tile set: the crop, and water, which a field never covers.
constexpr double kCropLeft = 64, kWaterLeft = 32;
/// The commander's own stroke reaches a 96-pixel square from the field's corner, grown by 16.
constexpr double kOwnReach = 96, kOwnMargin = 16;
constexpr double kSparkles = 5;

bool paused() {
  return eng::is_true(global.Paused);
}

}  // namespace

void obj_Farm::events(eng::EventTable<obj_Farm>& t) {
  t.alarm(0, &obj_Farm::grow);
  t.alarm(1, &obj_Farm::sparkle);
  t.alarm(2, &obj_Farm::allow_own_stroke);
  t.user_event(0, &obj_Farm::after_stroke);
}

void obj_Farm::create() {
  obj_PlayerStructure::create();
  hasShadow = 0;
  move_snap(kCell, kCell);
  isThresked = 0;
  image_speed = 0;
  maxFoodBank = 150;
  foodBank = maxFoodBank;
  foodGive = kFoodGive;
  beingThresked = 0;
  canThresk = 1;
  isTargeted = 0;
  emit = eng::part_emitter_create(global.P_System);
  emitRate = eng::room_speed * 5;
  growRate = global.instantFarm > 0.5 ? eng::room_speed * 5 : eng::room_speed * 60;
  alarm[0] = growRate;
  alarm[1] = emitRate;
  startHealth = hp = 1;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  // A load lays the ground as it was saved, the field's tiles with it.
  if (!load_running()) lay_crop_tiles();
  title = "Farm";
  desc = "Sustainable food source";
}

// The block of cells round the field, inside the room and off the water; the tiles are laid over
// the ground and stay when the field goes.
void obj_Farm::lay_crop_tiles() {
  const eng::AssetIndex tiles = eng::get(eng::object_index_of<obj_Controller>(),
                                         &obj_Controller::tileset, eng::AssetIndex{-1});
  for (int i = -1; i < sprite_width() / kCell + 1; ++i) {
    for (int j = -1; j < sprite_height() / kCell + 1; ++j) {
      const double cx = x + kCell * i, cy = y + kCell * j;
      if (cx < 0 || cx >= eng::room_width || cy < 0 || cy >= eng::room_height) continue;
      const eng::TileId ground = eng::tile_layer_find(kFloorLayerDepth, cx, cy);
      if (ground >= 0 && eng::real_eq(eng::tile_get_left(ground), kWaterLeft) &&
          eng::real_eq(eng::tile_get_top(ground), 0))
        continue;
      eng::tile_add(tiles, kCropLeft, 0, kCell, kCell, cx, cy, kFloorLayerDepth);
    }
  }
}

// Arming the alarm on the change to ripe makes it fire once more at stage 4, which frees a claim
// made in the meantime.
void obj_Farm::grow() {
  if (eng::real_lt(image_index, kRipe)) {
    image_index = image_index + 1;
    alarm[0] = growRate;
  }
  if (eng::real_eq(image_index, kRipe)) {
    isThresked = 0;
    isTargeted = 0;
    beingThresked = 0;
  }
}

void obj_Farm::sparkle() {
  if (eng::real_eq(image_index, kRipe)) {
    const double cx = x + sprite_width() / 2, cy = y + sprite_height() / 2;
    eng::part_emitter_region(global.P_System, emit, cx, cx, cy, cy, eng::ps_shape_ellipse,
                             eng::ps_distr_gaussian);
    eng::part_emitter_burst(global.P_System, emit, global.Part_Heal, kSparkles);
  }
  alarm[1] = emitRate;
}

void obj_Farm::allow_own_stroke() {
  canThresk = 1;
  foodGive = kFoodGive;
}

void obj_Farm::step() {
  obj_PlayerStructure::step();
  if (paused()) return;
  if (hp <= 0) {
    instance_destroy();
    return;
  }
  if (!eng::real_eq(image_index, kRipe) || !eng::is_true(beingThresked) || !eng::is_true(canThresk))
    return;
  const obj_Player* p = commander();
  if (!p || eng::collision_rectangle(x - kOwnMargin, y - kOwnMargin, x + kOwnReach + kOwnMargin,
                                     y + kOwnReach + kOwnMargin, eng::object_index_of<obj_Player>(),
                                     false, false) == eng::noone)
    return;
  foodGive = eng::round(p->gatherMod * foodGive);
  textEmitter = floating_resource_text(x + 24, y + 16, "food", foodGive);
  add_to_stock("food", foodGive);
  foodBank -= foodGive;
  canThresk = 0;
  alarm[2] = eng::room_speed * 2;
}

void obj_Farm::right_released() {
  obj_PlayerStructure::right_released();
  if (!eng::real_eq(image_index, kRipe) || !eng::is_true(scr_player_in_range_to_thresk(id)) ||
      eng::is_true(beingThresked))
    return;
  beingThresked = 1;
  set_player_mode(kFarmingMode);
  if (obj_Player* p = commander()) {
    p->image_index = 0;
    p->sprite_index = eng::asset_get_index("spr_PlayerGathering");
    p->image_speed = 0.5;
    p->target = id;
  }
}

void obj_Farm::after_stroke() {
  if (eng::real_gt(foodBank, 0)) return;
  alarm[0] = kFallowSteps;
  image_index = 0;
  beingThresked = 0;
  isThresked = 1;
  if (obj_Player* p = commander(); p && p->target == id) {
    set_player_mode(0);
    p->sprite_index = p->sprite_walking;
    p->image_speed = 0;
  }
  foodBank = maxFoodBank;
}

void obj_Farm::destroy() {
  obj_PlayerStructure::destroy();
  eng::part_emitter_destroy(global.P_System, emit);
}

void obj_Farm::room_end() {
  obj_PlayerStructure::room_end();
  eng::part_emitter_destroy(global.P_System, emit);
}

}  // namespace game
