// Deep water.
#include "world/deep_water.h"

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "render/path_tiles.h"
#include "world/enemy_grid.h"
#include "world/fish.h"
#include "world/psoldier_grid.h"

namespace game {
namespace {

// The deep-water cell of the environment tiles.
constexpr double kWaterLeft = 32, kWaterTop = 0, kCell = 32;
constexpr double kShade = 0.2;  // alpha of the darkening
constexpr double kShimmerAlpha = 0.05;
constexpr double kShimmerDepth = 299999;  // one above the floor tiles

}  // namespace

void obj_DeepWater::create() {
  hasShadow = 0;
  eng::tile_add(eng::asset_get_index("bgd_EnvironmentTiles"), kWaterLeft, kWaterTop, kCell, kCell,
                x, y, kFloorLayerDepth);
  if (eng::irandom(5) == 0) eng::instance_create<obj_Fish>(x, y);
  scr_modify_enemy_grid(*this, x, y, 1);
  scr_modify_psoldier_grid(*this, x, y, 1);
}

void obj_DeepWater::draw() {
  eng::draw_set_colour(eng::c_black);
  eng::draw_set_alpha(kShade);
  eng::draw_rectangle(x, y, x + kCell, y + kCell, false);
  eng::draw_set_alpha(1);
}

void obj_WaterAnimationTile::create() {
  // 0.1 up to 0.3 frames a step: the eight frames loop in about 27 to 80 steps.
  image_speed = eng::random(0.2) + 0.1;
  image_alpha = kShimmerAlpha;
  depth = kShimmerDepth;
}

}  // namespace game
