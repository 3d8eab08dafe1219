// Wood, gold and food sources, and the opening by a right-click close by that they share with the
// portal fragments.
#include "engine/collision.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "player/player.h"
#include "world/caches.h"
#include "world/enemy_grid.h"
#include "world/gathering.h"

namespace game {
namespace {

constexpr double kOpenMode = 6;       // the controller's playerMode while a cache is open
constexpr double kReachCentre = 16;   // both reach circles are centred on (x + 16, y + 16)
constexpr double kOpenReach = 32;     // pixels, for the opening right-click
constexpr double kSourceGradeBase = 4;  // the pickup roll's grade is this plus Level

}  // namespace

void ResourceSource::create_source(const std::string& type) {
  create_cache(type);
  scr_modify_enemy_grid(*this, x, y, 1);
}

bool near_opening::commander_within(const eng::Instance& self, double radius) {
  return eng::collision_circle(self.x + kReachCentre, self.y + kReachCentre, radius,
                               eng::object_index_of<obj_Player>(), false, false) != eng::noone;
}

void near_opening::open(eng::Instance& self, NodeFlags& flags) {
  if (!commander_within(self, kOpenReach)) {
    scr_player_is_too_far();
    return;
  }
  if (eng::is_true(flags.beingThresked)) return;
  flags.beingThresked = 1;
  set_player_mode(kOpenMode);
  if (obj_Player* p = commander()) p->target = self.id;
  self.image_index = 1;
}

void near_opening::close(const eng::Instance& self, NodeFlags& flags) {
  flags.beingThresked = 0;
  if (const obj_Player* p = commander(); p && p->target == self.id) set_player_mode(0);
}

void ResourceSource::right_released() { near_opening::open(*this, *this); }

void ResourceSource::step() {
  if (eng::is_true(global.Paused)) return;
  near_opening::step(*this, *this, [this] { pay_out(); });
  if (eng::real_le(resBank, 0)) break_open();
}

void ResourceSource::destroy() {
  drop_item(*this, break_x(), break_y(), kSourceGradeBase + global.Level);
  scr_modify_enemy_grid(*this, x, y, 0);
  obj_Barrier::destroy();
}

void obj_WoodSource::create() {
  create_source("wood");
  direction = eng::random(360);
  image_angle = direction;
}

void obj_WoodSource::draw() {
  eng::draw_sprite_ext(sprite_index, image_index, x + xOffset, y + yOffset, 1, 1, direction,
                       eng::c_white, 1);
}

}  // namespace game
