// Mineable rocks: their values, the commander's order, the strokes' wear, and the payout and
// clean-up when a rock breaks.
#include "world/mineable_block.h"

#include <string>

#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/instance_helpers.h"
#include "game/sound.h"
#include "game/stock.h"
#include "hud/text_emitter.h"
#include "lighting/environmental_meshes.h"
#include "player/player.h"
#include "render/chunk_registration.h"
#include "render/path_tiles.h"
#include "settlers/trades.h"
#include "world/gathering.h"

namespace game {
namespace {

constexpr double kShadow = 20;  // pixels
constexpr double kMiningMode = 5;
// Where a miner must stand to take the gold of a rock that is not the commander's target: within
// this many pixels of the rock's centre.
constexpr double kMinerReach = 48;
constexpr double kHalfCell = 16;
// The four probe points just beyond the rock's sides, from its top-left corner (pixels):
// above, left, right, below.
constexpr struct { double dx, dy; } kNeighbours[] = {{16, -4}, {-4, 16}, {36, 16}, {16, 36}};
// The ground a broken rock leaves: this cell of the environment tiles.
constexpr double kFloorLeft = 64, kFloorTop = 64, kCell = 32;

/// One chance in (n + 1).
bool one_in(double n) {
  return eng::irandom(n) == 0;
}

bool is_commanders_target(eng::InstanceId node) {
  const obj_Player* p = commander();
  return p && p->target == node;
}

struct Clearance {
  int depth = 0;
  eng::InstanceId next = 0;  // the next id when the outermost scope began
};
Clearance& clearance() {
  static Clearance c;
  return c;
}

}  // namespace

void obj_MineableBlock::events(eng::EventTable<obj_MineableBlock>& t) {
  t.alarm(11, &obj_MineableBlock::register_chunks);
  t.user_event(0, &obj_MineableBlock::after_stroke);
}

void obj_MineableBlock::create() {
  obj_RockWall::create();
  hasShadow = 1;
  shadSize = kShadow;
  shadowSpriteOverride = eng::asset_get_index("spr_MountainShadow");
  isThresked = 0;
  canMine = 1;
  image_speed = 0;
  stoneBank = 50;
  stoneStart = stoneBank;
  stoneGive = 10;
  goldGive = one_in(5) ? 25 : 10;
  beingThresked = 0;
  canThresk = 1;
  isTargeted = 0;
  isSurrounded = 0;
  if (eng::tile_layer_find(kFloorLayerDepth, x, y) < 0)
    eng::tile_add(eng::asset_get_index("bgd_EnvironmentTiles"), kFloorLeft, kFloorTop, kCell, kCell,
                  x, y, kFloorLayerDepth);
}

void obj_MineableBlockSoft::create() {
  obj_MineableBlock::create();
  stoneBank = 30;
  stoneStart = stoneBank;
  stoneGive = 10;
  goldGive = one_in(10) ? 15 : 5;
}

void obj_MineableBlockGold::create() {
  obj_MineableBlock::create();
  goldGive = 40 + eng::round(eng::random(30));
}

void obj_MineableBlock::register_chunks() {
  register_shadow();
  scr_add_to_chunk_mountain(id, 0);
  scr_check_if_rock_is_surrounded(id);
}

void obj_MineableBlock::right_released() {
  if (eng::is_true(canMine) && eng::is_true(scr_player_in_range_to_thresk(id))) {
    // A rock someone already works ignores the order.
    if (!eng::is_true(beingThresked))
      scr_set_player_resource_target(id, eng::asset_get_index("spr_PlayerMining"), kMiningMode);
    return;
  }
  scr_player_is_too_far();
}

void obj_MineableBlock::after_stroke() {
  if (eng::real_gt(stoneBank, 0)) return;
  canMine = 0;
  if (is_commanders_target(id)) set_player_mode(0);
  beingThresked = 0;
  instance_destroy();
}

void obj_MineableBlock::draw() {
  if (!eng::is_true(in_view(*this))) return;
  perc = stoneBank / stoneStart;
  if (eng::real_gt(perc, 0.75))
    image_index = 0;
  else if (eng::real_gt(perc, 0.5))
    image_index = 1;
  else if (eng::real_gt(perc, 0.25))
    image_index = 2;
  else
    image_index = 3;
  draw_self();
}

void obj_MineableBlock::destroy() {
  if (eng::real_eq(created, 1)) {
    if (eng::real_gt(goldGive, 0)) {
      if (eng::is_true(in_view(*this))) scr_play_sound(sound_asset("sfx_GoldFind"), false);
      const double cx = x + kHalfCell, cy = y + kHalfCell;
      if (obj_Player* p = is_commanders_target(id) ? commander() : nullptr) {
        floating_resource_text(cx, cy, "gold", goldGive);
        add_to_stock("gold", goldGive);
        p->image_speed = 0;
        p->image_index = 0;
        p->sprite_index = p->sprite_walking;
      } else {
        const eng::ObjectIndex miner = eng::object_index_of<obj_Miner>();
        if (eng::collision_circle(cx, cy, kMinerReach, miner, false, false) != eng::noone) {
          if (auto* m = eng::as<obj_Miner>(eng::instance_nearest(cx, cy, miner)))
            m->resCount += goldGive;
        }
      }
    }
    if (!RockClearance::holds())
      for (const auto& n : kNeighbours) {
        const eng::InstanceId other =
            eng::instance_position(x + n.dx, y + n.dy, eng::object_index_of<obj_MineableBlock>());
        if (other != eng::noone && other != id) scr_check_if_rock_is_surrounded(other);
      }
  }
  scr_remove_from_chunk_mountain(id, 0);
  // The rock shadow mesh is rebuilt over the rocks that remain, in the next step.
  eng::with(eng::object_index_of<obj_EnvironmentalMeshes>(),
            [](eng::Instance& meshes) { meshes.alarm[0] = 1; });
  obj_RockWall::destroy();
}

RockClearance::RockClearance() {
  if (clearance().depth++ == 0) clearance().next = eng::instance_next_id();
}
RockClearance::~RockClearance() {
  --clearance().depth;
}
bool RockClearance::holds() {
  return clearance().depth > 0 && eng::instance_next_id() == clearance().next;
}

double scr_check_if_rock_is_surrounded(eng::InstanceId rock) {
  auto* r = eng::as<obj_MineableBlock>(rock);
  if (!r) return 0;
  const eng::ObjectIndex block = eng::object_index_of<obj_Block>();
  for (const auto& n : kNeighbours) {
    if (!eng::position_meeting(r->x + n.dx, r->y + n.dy, block)) {
      r->isSurrounded = 0;
      return -1;
    }
  }
  r->isSurrounded = 1;
  return 0;
}

}  // namespace game
