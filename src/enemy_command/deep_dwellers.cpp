// The deep dwellers' mother tree and growths: their spreading and the growth's rooting by an area
// effect.
#include "enemy_command/enemy_structures.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "player/area_effects.h"

namespace game {
namespace {

constexpr double kCell = 32;                 // pixels
constexpr double kSpreadCells = 8;           // the spot grid is 9 x 9 cells wide
constexpr double kSpreadReach = 128;         // pixels from the caller to the grid's edge
constexpr double kGroundDepth = 300000;      // the ground tile layer
constexpr double kBarrenLeft = 32, kBarrenTop = 0;  // the ground tile growths never take
constexpr double kTreeHealth = 150;
constexpr double kGrowthHealth = 15;
constexpr double kExpansionSeconds = 15;
constexpr double kFirstExpansionSpread = 10;  // seconds drawn on top of the first spreading

}  // namespace

void expand_growths(eng::Instance& self, GrowthSpreading& spreading, double minDistance) {
  spreading.spawnX = self.x + kCell * eng::irandom(kSpreadCells) - kSpreadReach;
  spreading.spawnY = self.y + kCell * eng::irandom(kSpreadCells) - kSpreadReach;
  const double sx = spreading.spawnX, sy = spreading.spawnY;
  const eng::ObjectIndex barrier = eng::object_index_of<obj_Barrier>();
  const bool free = eng::collision_point(sx, sy, barrier, false, true) == eng::noone;
  bool ground = true;
  spreading.tile = eng::tile_layer_find(kGroundDepth, sx, sy);
  if (spreading.tile != -1) {
    spreading.tx = eng::tile_get_left(spreading.tile);
    spreading.ty = eng::tile_get_top(spreading.tile);
    ground = !(eng::real_eq(spreading.tx, kBarrenLeft) && eng::real_eq(spreading.ty, kBarrenTop));
  }
  // Both ends offset by half the caller's size, whatever a growth's own size.
  const double hx = self.sprite_width() / 2, hy = self.sprite_height() / 2;
  const bool seen =
      eng::collision_line(self.x + hx, self.y + hy, sx + hx, sy + hy, barrier, false, true) ==
      eng::noone;
  const bool spaced =
      eng::collision_circle(sx + hx, sy + hy, kCell * minDistance,
                            eng::object_index_of<obj_DeepDwellerGrowth>(), false, false) ==
      eng::noone;
  if (free && ground && seen && spaced) eng::instance_create<obj_DeepDwellerGrowth>(sx, sy);
}

void obj_DeepDwellerTree::events(eng::EventTable<obj_DeepDwellerTree>& t) {
  t.alarm(1, &obj_DeepDwellerTree::spread);
}

void obj_DeepDwellerTree::create() {
  obj_EnemyTargetable::create();
  hp = kTreeHealth;
  minDistanceFromNeighbors = 1;
  maxRoots = 100;
}

// Not re-armed: the tree spreads once each time its alarm is set from outside.
void obj_DeepDwellerTree::spread() {
  if (eng::real_gt(hp, 0)) scr_deep_dweller_expand_growths(*this, minDistanceFromNeighbors);
}

void obj_DeepDwellerGrowth::events(eng::EventTable<obj_DeepDwellerGrowth>& t) {
  t.collision<obj_AoE>(&obj_DeepDwellerGrowth::touched_area_effect);
  t.alarm(1, &obj_DeepDwellerGrowth::spread);
}

void obj_DeepDwellerGrowth::create() {
  obj_EnemyTargetable::create();
  hp = kGrowthHealth;
  minDistanceFromNeighbors = 1;
  expansionSpeed = eng::room_speed * kExpansionSeconds;
  alarm[1] = expansionSpeed + eng::irandom(eng::room_speed * kFirstExpansionSpread);
}

void obj_DeepDwellerGrowth::touched_area_effect(obj_AoE& effect) {
  scr_apply_area_effect(*this, effect);
}

// The cap counts every instance of the room, not only the growths.
void obj_DeepDwellerGrowth::spread() {
  if (const obj_DeepDwellerTree* tree = eng::first<obj_DeepDwellerTree>();
      tree && eng::real_lt(eng::instance_count(), tree->maxRoots))
    scr_deep_dweller_expand_growths(*this, minDistanceFromNeighbors);
  alarm[1] = expansionSpeed;
}

}  // namespace game
