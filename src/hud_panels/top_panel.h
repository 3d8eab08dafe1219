// The top bar with the day clock and the resource read-outs.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"
#include "player/flashlight.h"

namespace game {

/// The bar across the top of the screen: the commander's health and armour on the left, his
/// stamina and teleport charge on the right, the clock in the middle between the stock
/// read-outs. Its clock is what turns day into night and back.
class obj_TopPanel : public GameObject, public FlashlightSwitch {
 public:
  double cntMinutes = 6;   ///< the hour, 1 to 24
  double cntTens = 0;      ///< tens of the minute, 0 to 5
  double cntSeconds = 0;   ///< units of the minute, 0 to 9
  double active = 1;       ///< 1 while the clock runs
  double visibleHealth = 100;  ///< the health the bars show, the commander's as of this step
  eng::AssetIndex font = -1;   ///< the clock's font

  // The bar's layout in GUI pixels, fixed at creation from view 0's width.
  double clockX = 0;        ///< the clock's middle
  double clockY = 0;        ///< the bar's top
  double clockHeight = 0;   ///< the bar's height: where the game controller put it
  double clockWidth = 96;   ///< the black clock box
  double btnGap = 0;        ///< from one read-out to the next
  double topLeft = 0;       ///< the centre box's left edge, where the left bars end
  double topRight = 0;      ///< the centre box's right edge, where the right bars start

  /// Starts the clock: one clock minute every DayLength / 720 steps. Makes the stock read-outs
  /// along the bar: wood, gold and the day left of the clock's middle, food and population right
  /// of the clock.
  void create() override;
  /// Holds the clock while the game is paused; the bars follow the commander's health.
  void step() override;
  void draw_gui() override;
  static void events(eng::EventTable<obj_TopPanel>& t);
  /// One clock minute; at exactly 06:00 and 20:00 it fires the controller's day switch.
  void tick_minute();
};

/// The clock's reading, "6:00 AM": the hour on a twelve-hour dial, so noon's half hour reads
/// "12:30 PM" and the half hour after midnight (hour 24) "12:30 AM".
std::string clock_text(double hour, double tens, double units);

/// Stops the day clock where it stands: the time of day holds for the rest of the room.
double scr_disable_clock();

}  // namespace game
