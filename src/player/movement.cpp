// The commander's walk, sprint and dodge roll.
#include "player/movement.h"

#include <string>

#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/console_state.h"
#include "game/controller.h"
#include "player/player.h"
#include "player/speed.h"
#include "world/gathering.h"

namespace game {
namespace {

// Half the side of the commander's box, pixels.
constexpr double kHalfBox = 10;
constexpr double kSprintFactor = 2;
constexpr double kWalkImageSpeed = 0.5;

bool group_held(int arrow, char letter) {
  return eng::keyboard_check(arrow) || eng::keyboard_check(letter);
}

eng::InstanceId barrier_in(double x1, double y1, double x2, double y2) {
  return eng::collision_rectangle(x1, y1, x2, y2, eng::objects().find("obj_Barrier"), false,
                                  false);
}

/// Friendly units never block the commander's walk.
bool walkable(eng::InstanceId blocker) {
  if (blocker == eng::noone) return true;
  const eng::Instance* inst = eng::find_active(blocker);
  return inst && eng::object_is_ancestor(inst->object_index, eng::objects().find("obj_PlayerNPC"));
}

void roll_on(obj_Player& self) {
  const double dx = eng::lengthdir_x(self.dodgeSpeed, self.dodgeDirection);
  const double dy = eng::lengthdir_y(self.dodgeSpeed, self.dodgeDirection);
  const double x = self.x, y = self.y;
  // The box now and the box after the move, together: testing only as far as the box now
  // reaches would let a roll to the right or down end inside a wall.
  const double nx = x - dx, ny = y - dy;
  if (barrier_in(eng::min(x, nx) - kHalfBox, eng::min(y, ny) - kHalfBox, eng::max(x, nx) + kHalfBox,
                 eng::max(y, ny) + kHalfBox) == eng::noone) {
    self.x = nx;
    self.y = ny;
  }
}

void choose_speed(obj_Player& self, const obj_Controller* ctrl) {
  const eng::AssetIndex sprinting = eng::asset_get_index("spr_PlayerSprinting");
  self.moveSpeed = self.startSpeed;
  if (eng::keyboard_check(eng::vk_anykey)) {
    scr_modify_speed(self, true);
    const bool moved_lately = eng::real_ne(self.x, self.stepX) || eng::real_ne(self.y, self.stepY);
    const bool placing = ctrl && ctrl->buildMode != "none";
    if (eng::keyboard_check(eng::vk_shift) && moved_lately && !placing) {
      if (eng::real_gt(self.stamina, 0)) {
        self.sprite_index = sprinting;
        self.moveSpeed *= kSprintFactor;
        self.stamina -= 1;
      } else if (self.sprite_index == sprinting) {
        self.sprite_index = self.sprite_walking;
      }
    } else if (eng::keyboard_check_released(eng::vk_shift)) {
      self.sprite_index = self.sprite_walking;
      self.image_speed = 0;
    }
  } else if (self.sprite_index == sprinting) {
    self.sprite_index = self.sprite_walking;
  }
}

/// Walking and sprinting animate; a finished shot or swing (held on its last frame) gives way to
/// walking; any other animation (a roll, work, a shot still playing) is left alone.
void animate(obj_Player& self, int groups) {
  const eng::AssetIndex sprinting = eng::asset_get_index("spr_PlayerSprinting");
  const bool walking = self.sprite_index == self.sprite_walking || self.sprite_index == sprinting;
  const bool shot_done =
      self.sprite_index == self.sprite_shoot && eng::real_eq(self.image_speed, 0);
  if (!walking && !shot_done) return;
  if (groups == 0) {
    self.image_speed = 0;
    self.image_index = 0;
    return;
  }
  if (!walking) self.sprite_index = self.sprite_walking;
  self.image_speed = kWalkImageSpeed;
}

}  // namespace

void player_move(obj_Player& self) {
  const obj_Controller* ctrl = eng::first<obj_Controller>();
  if (ctrl && eng::real_eq(ctrl->playerMode, kModeRoll)) {
    roll_on(self);
    return;
  }

  choose_speed(self, ctrl);

  const bool left = group_held(eng::vk_left, 'A');
  const bool right = group_held(eng::vk_right, 'D');
  const bool up = group_held(eng::vk_up, 'W');
  const bool down = group_held(eng::vk_down, 'S');
  const int groups = left + right + up + down;

  if (groups > 0) scr_player_stop_gathering();
  animate(self, groups);
  // Opposite groups count too, so Left with Right walks no faster than a diagonal.
  if (groups > 1) self.moveSpeed = eng::sqrt(self.moveSpeed * self.moveSpeed / 2);

  if (console_open()) return;
  // Each sub-step starts where the one before it left the commander; the left test reaches back
  // to his centre, so a blocker overlapping his left half stops a step to the left.
  const double s = self.moveSpeed;
  if (left &&
      walkable(barrier_in(self.x - kHalfBox - s, self.y - kHalfBox, self.x, self.y + kHalfBox)))
    self.x -= s;
  if (right && walkable(barrier_in(self.x + kHalfBox, self.y - kHalfBox, self.x + kHalfBox + s,
                                   self.y + kHalfBox)))
    self.x += s;
  if (up && walkable(barrier_in(self.x - kHalfBox, self.y - kHalfBox, self.x + kHalfBox,
                                self.y - kHalfBox - s)))
    self.y -= s;
  if (down && walkable(barrier_in(self.x - kHalfBox, self.y + kHalfBox, self.x + kHalfBox,
                                  self.y + kHalfBox + s)))
    self.y += s;
}

}  // namespace game
