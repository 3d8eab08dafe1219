// The turrets' common base, head and lamp.
#include "defences/turret.h"

#include "construction/structure_light.h"
#include "enemies/enemy.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "hud/info_box.h"
#include "hud/selectable.h"
#include "lighting/flash.h"
#include "lighting/lights.h"

namespace game {
namespace {

constexpr double kDiscAlpha = 0.33;
constexpr double kCell = 32;
constexpr double kMuzzle = 16;  ///< pixels from the middle to the muzzle
constexpr double kMuzzleParticles = 10;
constexpr double kBarrelReach = 350;  ///< a barrel follows an enemy whose box is nearer than this

constexpr double kLampAlpha = 0.45, kLampScale = 1.5, kLampFogMod = 0.5;
constexpr double kLampColour = 225 + 250 * 256 + 255 * 65536;

/// The corner of the cell nearest to `v`. An exact half goes to the lower corner, so a turret
/// made again where it stood (in the middle of its cell, as a saved one is) keeps its cell.
double cell_corner(double v) {
  return eng::ceil(v / kCell - 0.5) * kCell;
}

}  // namespace

double Turret::muzzle_x() const {
  return x + eng::lengthdir_x(kMuzzle, towerDir);
}
double Turret::muzzle_y() const {
  return y + eng::lengthdir_y(kMuzzle, towerDir);
}

void Turret::set_up(double health, double priority, bool onCell) {
  hasShadow = 1;
  shadSize = 6;
  towerDir = eng::irandom(360);
  towerSpeed = 2;
  image_speed = 0;
  if (onCell) {
    x = cell_corner(x) + kCell / 2;
    y = cell_corner(y) + kCell / 2;
  }
  originAtCenter = 1;
  targetPriority = priority;
  startHealth = health;
  hp = startHealth;
  scr_update_healthbar(*this, x, y - sprite_height() / 2, sprite_width(), sprite_height());
  eng::set(infoBox, &obj_SelectedInfoBox::spriteCentered, 1.0);
}

void draw_range_disc(const obj_Structure& self, double range) {
  if (!eng::get(self.infoBox, &eng::Instance::visible, false)) return;
  eng::draw_set_alpha(kDiscAlpha);
  eng::draw_set_colour(eng::c_blue);
  eng::draw_circle(self.x, self.y, range, false);
  eng::draw_set_colour(eng::c_black);
  eng::draw_circle(self.x, self.y, range, true);
  eng::draw_set_alpha(1);
}

void Turret::draw_turret(double range) {
  draw_range_disc(*this, range);
  draw_self();
  eng::draw_sprite_ext(sprite_index, 1, x, y, image_xscale, image_yscale, towerDir, eng::c_white, 1);
}

void Turret::muzzle_particles() const {
  eng::part_particles_create(global.P_System, muzzle_x(), muzzle_y(), global.Part_muzzle,
                             kMuzzleParticles);
}

void Turret::muzzle_burst() const {
  muzzle_particles();
  eng::instance_create<obj_Flash>(muzzle_x(), muzzle_y());
}

void GunTurret::draw() {
  const eng::InstanceId nearest =
      instance_nearest_within(*this, eng::object_index_of<obj_GenericEnemy>(), kBarrelReach);
  const auto* enemy = eng::as<eng::Instance>(nearest);
  if (enemy && distance_to_object(nearest) < kBarrelReach)
    towerDir = eng::point_direction(x, y, enemy->x, enemy->y);
  else
    towerDir += towerSpeed;
  draw_turret(range);
}

eng::InstanceId make_turret_lamp(double x, double y) {
  const eng::InstanceId lamp = eng::instance_create<obj_Light>(x, y);
  if (auto* l = eng::as<obj_Light>(lamp)) {
    l->image_alpha = kLampAlpha;
    l->image_xscale = kLampScale;
    l->image_yscale = kLampScale;
    l->image_blend = kLampColour;
    l->fogMod = kLampFogMod;
  }
  set_structure_light(lamp, false);
  return lamp;
}

}  // namespace game
