// Parked vehicles and the jeep that drives and blows up.
#include "world/vehicles.h"

#include <cmath>

#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "lighting/flash.h"
#include "player/explosion.h"
#include "world/fire.h"

namespace game {
namespace {

constexpr double kBlastRadius = 120;
constexpr double kBlastScale = 0.5;  // a half-size collision mask
constexpr double kCell = 32;
constexpr double kShadowShift = 5;  // pixels left and down
constexpr double kShadowAlpha = 0.5;
constexpr double kCircleRadius = 60;

}  // namespace

void ParkedVehicle::create() {
  // The barrier's own setup runs first, so the shadow values set below are the ones that stand.
  obj_Barrier::create();
  hasShadow = 1;
  shadSize = m_shadow;
  originAtCenter = 1;
}

void obj_JeepDriveAndExplode::fields(eng::FieldTable<obj_JeepDriveAndExplode>& t) {
  t.field("explodeAtY", &obj_JeepDriveAndExplode::explodeAtY);
  t.field("driveSpeed", &obj_JeepDriveAndExplode::driveSpeed);
  t.field("driving", &obj_JeepDriveAndExplode::driving);
}

void obj_JeepDriveAndExplode::create() {
  obj_Shadowable::create();
  explodeAtY = -1;
  driveSpeed = 10;
  driving = 0;
  hasShadow = 0;
  shadSize = 20;
  originAtCenter = 0;
}

void obj_JeepDriveAndExplode::step() {
  if (!eng::is_true(driving)) return;
  y = y + driveSpeed;
  // The jeep blows up short of the line. At speed 10 and a line at 500, y = 480 is exactly 20 away
  // and doesn't count, while 490 does. The window is four steps wide, so a jeep coming from above
  // can't jump over it.
  if (eng::real_lt(std::abs(y - explodeAtY), driveSpeed * 2)) blow_up();
}

void obj_JeepDriveAndExplode::blow_up() {
  // Cleared first, so step returns early from now on and the blast happens once.
  driving = 0;
  const double cx = x + sprite_width() / 2, cy = y + sprite_height() / 2;
  explosion = eng::instance_create<obj_EnemyExplosion>(cx, cy);
  if (auto* blast = eng::as<obj_EnemyExplosion>(explosion)) {
    blast->image_xscale = kBlastScale;
    blast->image_yscale = kBlastScale;
    blast->damageRad = kBlastRadius;
  }
  eng::instance_create<obj_Flash>(cx, cy);
  eng::instance_create<obj_FireEmitter>(cx, cy);
  // A partly covered cell gets a blocker too: a sprite 70 pixels wide gives 70 / 32 = 2.19, so i
  // runs over 0, 1 and 2.
  for (int i = 0; eng::real_lt(i, sprite_width() / kCell); ++i)
    for (int j = 0; eng::real_lt(j, sprite_height() / kCell); ++j)
      eng::instance_create<obj_InvisibleBlock>(x + kCell * i, y + kCell * j);
}

void obj_JeepDriveAndExplode::draw() {
  // Drawn before the jeep itself, so the sprite covers all of the shadow but the shifted edge.
  eng::draw_sprite_ext(sprite_index, image_index, x - kShadowShift, y + kShadowShift, image_xscale,
                       image_xscale, image_angle, eng::c_black, kShadowAlpha);
  draw_self();
}

void obj_Circle::draw() {
  eng::draw_set_colour(image_blend);
  eng::draw_set_alpha(image_alpha);
  eng::draw_circle(x, y, kCircleRadius, false);
}

}  // namespace game
