// Fish: a food node in one cell of water. A fish that a stroke empties is gone for a while, with
// its bank full again, and comes back after a random wait (sooner near a wharf).
#pragma once

#include "engine/object.h"
#include "game/game_object.h"
#include "world/node_flags.h"

namespace game {

/// One shoal in a 32-pixel cell; its position is the cell's top-left corner. It never moves.
class obj_Fish : public GameObject, public NodeFlags {
 public:
  double foodBank = 40;  ///< food left; pulses and explosions lower it too, without a stroke
  double foodGive = 5;   ///< food of one stroke, before the gatherer's gatherMod

  void create() override;
  /// Only while near the view and not used up.
  void draw() override;
  /// The commander's order: he starts fishing it when it is there, within reach and free.
  void right_released() override;
  static void events(eng::EventTable<obj_Fish>& t);
  /// Alarm 3, one second after creation: a fish outside the room, or on a cell without a floor
  /// tile (unless a saved game is being loaded), removes itself.
  void check_placement();
  /// User event 0, after a stroke lowered the bank: the catch sound, and a spent fish goes away.
  void after_stroke();
  /// Alarm 0: a used-up fish is back.
  void come_back() { isThresked = 0; }
};

}  // namespace game
