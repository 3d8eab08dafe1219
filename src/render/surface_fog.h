// The surface fog: a room-wide black veil, kept at an eighth of the room's resolution, in which
// every light cuts a round hole that stays.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Drawn over everything else in the world. Every 10 steps it cuts a hole under every light into
/// its surface; the holes add up, so a place once lit stays clear.
class obj_FogOfWar : public GameObject {
 public:
  double surf = -1;          ///< the veil, room_width / 8 by room_height / 8 pixels
  double surfScale = 0.125;  ///< surface pixels per room pixel
  double create_ = 1;        ///< the game's `create`: 1 until the veil is first cleared to black
  double update = 1;         ///< 1: the next draw cuts the lights' holes again

  static void events(eng::EventTable<obj_FogOfWar>& t);
  void create() override;
  void draw() override;
  /// The veil goes with the instance and with the room.
  void cleanup() override;
  void recut();  ///< alarm 0
};

}  // namespace game
