// What threatens a friendly unit: enemies in contact and famine, each step; and the corpse every
// unit leaves.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_PlayerNPC;

/// Pixels about a settler's point (x + 16, y + 16) within which a data-driven enemy makes it flee.
inline constexpr double kFleeRadius = 120;

/// The per-step hazard of a friendly unit, run only while the game is not paused: 1 hit point a
/// step while an enemy of the older kinds touches the 20-pixel circle about it, with a spatter
/// of blood; and on its first step, 5 hit points when a famine is on. Returns 0.
double scr_npc_death(obj_PlayerNPC& self);
/// Its contact half alone: 1 hit point and a spatter while an enemy of the older kinds touches.
void scr_npc_contact(obj_PlayerNPC& self);

/// A dead unit's body: plays its death once, keeps the last frame and fades out over four
/// minutes.
class obj_NPCDeath : public GameObject {
 public:
  double fadeTime = 7200;  ///< steps the body lies after its fall, fading all the while

  void create() override;
  void step() override;
  void animation_end() override;
  static void events(eng::EventTable<obj_NPCDeath>& t);
  void remove() { instance_destroy(); }
};

/// The corpse of `unit`, falling with its dying sprite at its place, turn and depth.
eng::InstanceId make_corpse(const eng::Instance& unit, eng::AssetIndex spriteDie);

}  // namespace game
