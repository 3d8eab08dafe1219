// The Zezeru construction nodes and building plots: the paid order, the site's placement, the
// countdown to the building, the clearing of the ground and the player's shots.
#include "enemy_command/zezeru_building_plot.h"

#include "enemy_command/zezeru_controller.h"
#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/colour.h"
#include "engine/debug.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "lighting/lights.h"
#include "player/projectile.h"
#include "world/fish.h"
#include "world/stone.h"
#include "world/trees.h"

namespace game {
namespace {

constexpr double kBuildSeconds = 45;
constexpr double kPlayerFaction = 0;
constexpr double kProgressAlpha = 0.85;
constexpr double kConstructionOrder = 1;
constexpr double kConstructionPriority = 1;  // far below every battalion order
constexpr double kCommanderClearance = 160;  // pixels the commander must be away from a new site

/// The plot's picture for its size; other sizes keep the smallest.
const char* plot_sprite(double size) {
  if (eng::real_eq(size, 96)) return "spr_ZezeruPlot3";
  if (eng::real_eq(size, 64)) return "spr_ZezeruPlot2";
  return "spr_ZezeruPlot1";
}

}  // namespace

// ---- the plot ---------------------------------------------------------------------------------

void obj_ZezeruBuildingPlot::events(eng::EventTable<obj_ZezeruBuildingPlot>& t) {
  t.collision<obj_Tree>(&obj_ZezeruBuildingPlot::clear<obj_Tree>);
  t.collision<obj_TreeThickBottom>(&obj_ZezeruBuildingPlot::clear<obj_TreeThickBottom>);
  t.collision<obj_Fish>(&obj_ZezeruBuildingPlot::clear<obj_Fish>);
  t.collision<obj_MoveableStone>(&obj_ZezeruBuildingPlot::clear<obj_MoveableStone>);
  t.collision<obj_GlowMushroom>(&obj_ZezeruBuildingPlot::clear<obj_GlowMushroom>);
  t.collision<obj_Projectile>(&obj_ZezeruBuildingPlot::shot);
}

void obj_ZezeruBuildingPlot::create() {
  hasShadow = 0;
  shadSize = 7;
  image_speed = 0;
  buildTime = eng::room_speed * kBuildSeconds;
  maxTime = buildTime;
  finishedConstruction = 0;
  size = 32;
  buildTarget = "noone";
  obj_Barrier::create();
}

void obj_ZezeruBuildingPlot::step() {
  if (eng::is_true(global.Paused)) return;
  buildTime -= 1;
  if (eng::real_le(buildTime, 0)) complete();
}

void obj_ZezeruBuildingPlot::complete() {
  beingThresked = 0;
  isTargeted = 0;
  if (buildTarget != "noone") {
    // Only an object's name: a sprite or sound of that name would be taken for an object index.
    const eng::ObjectIndex building = eng::objects().find(buildTarget);
    if (building >= 0) {
      eng::instance_create(x, y, building);
    } else {
      eng::show_debug_message("Zezeru plot: no object named " + buildTarget + " to build");
    }
  }
  finishedConstruction = 1;
  instance_destroy();
}

// The site starts over: the purse pays again for the new node's order.
void obj_ZezeruBuildingPlot::shot(obj_Projectile& projectile) {
  if (!eng::real_eq(projectile.faction, kPlayerFaction)) return;
  node = eng::instance_create<obj_ZezeruConstructionNode>(x, y);
  if (auto* n = eng::as<obj_ZezeruConstructionNode>(node)) {
    n->size = size;
    n->type = buildTarget;
  }
  instance_destroy();
}

void obj_ZezeruBuildingPlot::draw() {
  eng::draw_set_colour(eng::c_blue);
  eng::draw_set_alpha(kProgressAlpha);
  eng::draw_rectangle(x, y, x + sprite_width() * (maxTime - buildTime) / maxTime,
                      y + sprite_height(), false);
  eng::draw_set_colour(0);
  eng::draw_set_alpha(1);
  draw_self();
}

// ---- the node ---------------------------------------------------------------------------------

void obj_ZezeruConstructionNode::events(eng::EventTable<obj_ZezeruConstructionNode>& t) {
  t.alarm(0, &obj_ZezeruConstructionNode::lay_out_plot);
}

void obj_ZezeruConstructionNode::create() {
  type = "obj_ZezeruWall";
  size = 32;
  scr_queue_zezeru_action(kConstructionOrder, id, kConstructionPriority);
  alarm[0] = -1;
}

void obj_ZezeruConstructionNode::lay_out_plot() {
  const bool away =
      eng::real_gt(distance_to_object(eng::objects().find("obj_Player")), kCommanderClearance);
  const bool clear = eng::collision_rectangle(x, y, x + size, y + size,
                                              eng::object_index_of<obj_Barrier>(), false,
                                              true) == eng::noone;
  if (!away || !clear) {
    alarm[0] = eng::room_speed;
    return;
  }
  plot = eng::instance_create<obj_ZezeruBuildingPlot>(x, y);
  if (auto* p = eng::as<obj_ZezeruBuildingPlot>(plot)) {
    p->size = size;
    p->sprite_index = eng::asset_get_index(plot_sprite(size));
    p->buildTarget = type;
  }
}

}  // namespace game
