// Building plots.
#include "construction/plot.h"

#include <cmath>

#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "lighting/lights.h"
#include "player/explosion.h"
#include "player/player.h"
#include "world/fish.h"
#include "world/gathering.h"
#include "world/props.h"
#include "world/trees.h"

namespace game {
namespace {

// At 30 steps a second a plot starts with 30 * 0.75 = 22.5 units, the work of one cell.
constexpr double kWorkPerCell = 0.75;  ///< seconds of work for each 32 pixels of width
constexpr double kCell = 32;
constexpr double kBuildingByHand = 8;  ///< the controller's playerMode while he builds
constexpr double kBuildAnimationSpeed = 0.25;
constexpr double kBarColour = 16711680;  ///< blue
constexpr double kBarAlpha = 0.85;
constexpr double kPortalWorkHours = 2.5;  ///< of one commander's work
constexpr double kPortalMiddle = 48;

}  // namespace

void obj_Plot::events(eng::EventTable<obj_Plot>& t) {
  t.alarm(0, &obj_Plot::settle);
  t.user_event(0, &obj_Plot::check_completion);
  t.collision<obj_GlowMushroom>(&obj_Plot::clear<obj_GlowMushroom>);
  t.collision<obj_MoveableStone>(&obj_Plot::clear<obj_MoveableStone>);
  t.collision<obj_Fish>(&obj_Plot::clear<obj_Fish>);
  t.collision<obj_TreeThickBottom>(&obj_Plot::clear<obj_TreeThickBottom>);
  t.collision<obj_TreeParent>(&obj_Plot::clear<obj_TreeParent>);
  t.collision<obj_EnemyExplosion>(&obj_Plot::wiped_out<obj_EnemyExplosion>);
  t.collision<obj_Enemy>(&obj_Plot::wiped_out<obj_Enemy>);
}

void obj_Plot::create() {
  obj_Barrier::create();
  buildTarget = eng::noone;
  initBuildTime = eng::room_speed * kWorkPerCell;
  buildTime = initBuildTime;
  maxTime = buildTime;
  beingThresked = 0;
  isTargeted = 0;
  finishedConstruction = 0;
  isThresked = 0;
  faction = 0;
  hasShadow = 0;
  image_speed = 0;
  alarm[0] = 1;
}

// Resets buildTime as well, so work done before this alarm would be lost.
void obj_Plot::settle() {
  if (buildTarget == eng::noone) {
    // The default is the player's wall, a defence, made by its name.
    buildTarget = eng::instance_create(x, y, eng::objects().find("obj_Wall"));
    eng::instance_deactivate_object(buildTarget);
  }
  // Reads the sprite now, not in create(), because a placement sets it after the plot is made. A
  // 96-pixel sprite gives 96 / 32 * 22.5 = 67.5. The value is scaled in place, so a second run
  // would scale it again.
  initBuildTime = eng::sprite_get_width(sprite_index) / kCell * initBuildTime;
  buildTime = initBuildTime;
  maxTime = buildTime;
}

void obj_Plot::step() {
  // The pause holds back this check alone; user event 0 still completes a plot while paused.
  if (global.Paused > 0.5) return;
  check_completion();
}

void obj_Plot::check_completion() {
  // Work below zero counts as done, so a last stroke may overshoot. instantBuild is cut to a whole
  // number: 0.9 is off, 1 is on.
  if (!eng::real_le(buildTime, 0) && !(std::trunc(global.instantBuild) > 0)) return;
  beingThresked = 0;
  isTargeted = 0;
  eng::instance_activate_object(buildTarget);
  release_from_work_by_hand(id);
  // Must be set before instance_destroy(), because destroy() takes the building along while this
  // is still 0.
  finishedConstruction = 1;
  instance_destroy();
}

// Completion, cancelling and being wiped out all end here; finishedConstruction tells them apart.
void obj_Plot::destroy() {
  // The building may be deactivated still; a destroy by id reaches it there.
  if (!(finishedConstruction > 0.5) && buildTarget != eng::noone)
    eng::instance_destroy(buildTarget);
  obj_Barrier::destroy();
}

void obj_Plot::right_released() {
  if (scr_player_in_range_to_thresk(id) > 0.5) {
    scr_set_player_resource_target(id, eng::asset_get_index("spr_PlayerBuilding"), kBuildingByHand);
    if (obj_Player* commander = eng::first<obj_Player>())
      commander->image_speed = kBuildAnimationSpeed;
  } else {
    scr_player_is_too_far();
  }
}

void obj_Plot::left_released() {
  const obj_Player* commander = eng::first<obj_Player>();
  // Outside demolish mode, or with no commander, the click does nothing.
  if (commander && commander->buildDelete > 0.5) instance_destroy();
}

void obj_Plot::draw() {
  // With 22.5 of 45 units left this is 0.5, and the bar covers the left half of the plot. maxTime
  // must not be 0.
  const double progress = (maxTime - buildTime) / maxTime;
  eng::draw_set_colour(kBarColour);
  eng::draw_set_alpha(kBarAlpha);
  eng::draw_rectangle(x, y, x + progress * sprite_width(), y + sprite_height(), false);
  // Colour and alpha are shared drawing state, so they are put back before the plot's sprite is
  // drawn over the bar.
  eng::draw_set_colour(0);
  eng::draw_set_alpha(1);
  draw_self();
}

void obj_PlotPortal::events(eng::EventTable<obj_PlotPortal>& t) {
  t.alarm(0, &obj_PlotPortal::keep_work);
}

// The base create() sets the work for an ordinary cell, so the portal's own must come after it: at
// 30 steps a second, 30 * 2.5 * 3600 = 270000 units. The portal is made here and put to sleep at
// once, without waiting for alarm 0.
void obj_PlotPortal::create() {
  obj_Plot::create();
  hasShadow = 0;
  shadSize = 7;
  image_speed = 0;
  initBuildTime = eng::room_speed * kPortalWorkHours * 60 * 60;
  buildTime = initBuildTime;
  maxTime = buildTime;
  beingThresked = 0;
  isTargeted = 0;
  finishedConstruction = 0;
  faction = 0;
  buildTarget = eng::instance_create(x + kPortalMiddle, y + kPortalMiddle,
                                     eng::objects().find("obj_AscensionPortal"));
  eng::instance_deactivate_object(buildTarget);
  alarm[0] = 1;
}

}  // namespace game
