// The top bar with the day clock and the resource read-outs.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_TopPanel : public GameObject {
 public:
  double cntMinutes = 6;   ///< the hour, 1 to 24
  double cntTens = 0;      ///< tens of the minute, 0 to 5
  double cntSeconds = 0;   ///< units of the minute, 0 to 9
  double active = 1;       ///< 1 while the clock runs
  double flashIndex = 11;  ///< the flashlight icon's frame: 11 on, 10 off

  /// Starts the clock: one clock minute every DayLength / 720 steps. Makes the stock read-outs
  /// along the bar: wood, gold and the day left of the clock's middle, food and population right
  /// of the clock.
  // Stand-in: the bar, its bars and its clock are not drawn yet.
  void create() override;
  static void events(eng::EventTable<obj_TopPanel>& t);
  /// One clock minute; at exactly 06:00 and 20:00 it fires the controller's day switch.
  void tick_minute();
};

/// Stops the day clock where it stands: the time of day holds for the rest of the room.
void scr_disable_clock();

}  // namespace game
