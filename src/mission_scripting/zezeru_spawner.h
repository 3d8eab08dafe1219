// The Zezeru spawners that send battalions at the colony at random intervals.
#pragma once

#include "engine/object.h"
#include "engine/rooms.h"
#include "game/game_object.h"

namespace game {

/// Sends a strong attacking Zezeru battalion from its corner, the first after 30 to 130 seconds,
/// the next after a random interval that shortens as the days pass.
class obj_ZezeruSpawner : public GameObject {
 public:
  double spawnFrequency = 0;           ///< the mean interval, in steps
  double spawnFrequencyVariation = 0;  ///< the spread around the mean, in steps

  void create() override;
  static void events(eng::EventTable<obj_ZezeruSpawner>& t);
  static void fields(eng::FieldTable<obj_ZezeruSpawner>& t);
  void send();  ///< alarm 0
};

}  // namespace game
