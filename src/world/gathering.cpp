// The commander's work by hand: reach, start, per-step effects and stopping.
#include "world/gathering.h"

#include <initializer_list>

#include "engine/assets.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/sound.h"
#include "player/player.h"
#include "settlers/thresk.h"
#include "world/berry_bush.h"
#include "world/fish.h"
#include "world/mineable_block.h"
#include "world/node_flags.h"
#include "world/trees.h"

namespace game {
namespace {

// Runs the commander's hand work on three pieces of shared state: the controller's mode, his
// target and alarm 6. Starting work claims the node and sets all three; player_gather then turns
// the mode into `gathering`, and gather_tick reads that flag to strike, stop or idle. Work ends
// either by letting go of the target or by only dropping the mode, which is enough to silence the
// ticks.
constexpr double kReach = 32;        // pixels
constexpr double kEffectAhead = 20;  // pixels ahead of the commander
constexpr double kEffectFrame = 3;
constexpr double kEffectParticles = 20;
constexpr double kWorkImageSpeed = 0.5;
constexpr double kWorkingByHand = 8;  ///< building a plot or repairing a structure

/// Work modes: fishing, chopping, 3 (nothing sets it), picking or farming, mining, opening,
/// building or working a structure.
bool is_work_mode(double mode) {
  // Modes 0 and 7 are not in the list, nor is 9, the roll, so entering one of them ends
  // `gathering` at the next player_gather.
  for (double m : {1, 2, 3, 4, 5, 6, 8})
    if (eng::real_eq(mode, m)) return true;
  return false;
}

// Gives null for an instance that does not carry NodeFlags, so callers test the result before
// touching a flag.
NodeFlags* node_flags(eng::InstanceId node) {
  return dynamic_cast<NodeFlags*>(eng::find_active(node));
}

// Clears only beingThresked; isTargeted stays as it was, unlike in scr_player_stop_gathering.
template <class Node>
void release_nearest(const obj_Player& self) {
  const eng::InstanceId nearest =
      eng::instance_nearest(self.x, self.y, eng::object_index_of<Node>());
  if (Node* node = eng::as<Node>(nearest)) node->beingThresked = 0;
}

}  // namespace

double scr_player_in_range_to_thresk(eng::InstanceId node) {
  const obj_Player* self = commander();
  if (!self) return 0;
  return eng::collision_circle(self->x, self->y, kReach, node, false, false);
}

void scr_player_is_too_far() {
  scr_play_sound(sound_asset("sfx_TooFar"), false);
}

void scr_set_player_resource_target(eng::InstanceId node, eng::AssetIndex sprite, double mode) {
  if (NodeFlags* flags = node_flags(node)) flags->beingThresked = 1;
  set_player_mode(mode);
  obj_Player* self = commander();
  if (!self) return;
  self->image_index = 0;
  self->sprite_index = sprite;
  self->target = node;
  self->image_speed = kWorkImageSpeed;
  // player_gather has to run before this alarm fires: gather_tick finds `gathering` still 0
  // otherwise, skips the stroke and waits a whole gatherTime.
  self->alarm[6] = 1;
}

void player_gather(obj_Player& self) {
  const double mode = player_mode();
  self.gathering = is_work_mode(mode) ? 1 : 0;

  struct WorkEffect {
    double mode;
    const char* sprite;
    // A member pointer lets the constexpr table name a particle type whose id is read from
    // `global` only when the effect plays.
    int Globals::*particle;
    void (*sound)();
  };
  static constexpr WorkEffect kEffects[] = {
      {2, "spr_PlayerWoodcutting", &Globals::Particle_TreeCut, scr_axe_sound},
      {5, "spr_PlayerMining", &Globals::Particle_Mining, scr_mining_sound},
      {8, "spr_PlayerBuilding", &Globals::Particle_Mining, scr_building_sound},
  };
  // At image speed 0.5 the index passes 2.5, 3, 3.5, so it equals 3 on one step per loop. A speed
  // that steps over 3 would give no effect.
  if (!eng::real_eq(self.image_index, kEffectFrame)) return;
  for (const WorkEffect& effect : kEffects) {
    // Mode and sprite must both match, so a mode whose work animation is not showing throws no
    // particles.
    if (!eng::real_eq(mode, effect.mode) ||
        self.sprite_index != eng::asset_get_index(effect.sprite))
      continue;
    eng::part_particles_create(global.P_System,
                               self.x + eng::lengthdir_x(kEffectAhead, self.image_angle),
                               self.y + eng::lengthdir_y(kEffectAhead, self.image_angle),
                               global.*effect.particle, kEffectParticles);
    effect.sound();
  }
}

void obj_Player::gather_tick() {
  // Re-armed before any return, so the timer keeps running while the commander is idle or has just
  // stopped.
  alarm[6] = gatherTime;
  canGather = 1;
  if (!eng::is_true(gathering)) return;
  const NodeFlags* flags = node_flags(target);
  // A structure under repair is never spent (its isThresked stays 0) and still takes strokes.
  const bool gone = target == eng::noone || !eng::instance_exists(target) ||
                    (flags && eng::is_true(flags->isThresked));
  if (!gone && eng::is_true(scr_player_in_range_to_thresk(target))) {
    scr_thresk_node(id, target, 1);
    return;
  }
  scr_player_stop_gathering();
}

void scr_player_stop_gathering() {
  obj_Player* self = commander();
  if (self) {
    // The claim is released through the target, so this has to come before the target is set to
    // noone.
    if (NodeFlags* flags = node_flags(self->target)) {
      flags->isTargeted = 0;
      flags->beingThresked = 0;
    }
  }
  // The mode is reset even when there is no commander; only the lines after the next check need
  // him.
  if (eng::real_ne(player_mode(), kModePlacing)) set_player_mode(0);
  if (!self) return;
  self->target = eng::noone;
  self->sprite_index = self->sprite_walking;
  self->image_speed = 0;
}

void release_from_work_by_hand(eng::InstanceId work) {
  obj_Player* self = commander();
  // All three conditions guard other work: a commander mining, or building something else, is left
  // alone when `work` goes.
  if (!self || !eng::real_eq(player_mode(), kWorkingByHand) || self->target != work) return;
  set_player_mode(0);
  self->image_index = 0;
  self->sprite_index = self->sprite_walking;
  self->image_speed = 0;
}

void scr_player_halt_actions() {
  // His target is not touched. With the mode gone `gathering` drops to 0, and later ticks return
  // before they look at it.
  if (const obj_Player* self = commander()) {
    release_nearest<obj_Fish>(*self);
    release_nearest<obj_TreeParent>(*self);
    release_nearest<obj_BerryBush>(*self);
    release_nearest<obj_MineableBlock>(*self);
  }
  if (eng::real_ne(player_mode(), kModePlacing)) set_player_mode(0);
}

}  // namespace game
