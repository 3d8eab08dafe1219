// The training queue of a control: items paid when queued and delivered one by one, each after
// the same time, by raising the control's command again.
#pragma once

#include <string>

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// One control's queue. While active and the game is not paused its timer counts down a step at
/// a time; at 0 it has the GUI command object run its command with itself as `other`, which
/// completes the item. It lives as long as its button and is never saved.
class obj_QueuedAction : public GameObject {
 public:
  eng::InstanceId master = eng::noone;  ///< the control's master (an info box)
  std::string uiControlName;            ///< the control's command
  double queuedActionTimer = -1;        ///< steps to the next delivery; -1 idle
  double queuedActionActive = 0;
  double queuedActionCount = 0;
  eng::InstanceId queuedAction = eng::noone;  ///< itself, so it can stand for its control

  void create() override;
  void step() override;
};

/// Has the square buttons show their queue's countdown over their face.
void show_queue_countdowns();

/// The training queue of `owner` (a button, or its queue when it delivers), made on the first
/// call. With isAdd 1: a due item (or any call while instantBuild is on) completes and gives 1;
/// otherwise, below maxCount items, one more is paid for and queued (the first starts the timer)
/// and it gives 0. With isAdd 0 one queued item is taken back and the given price refunded; the
/// running item keeps its time. 0 and nothing done for a duration of 0 or a missing owner.
double scr_queued_action_handler(eng::InstanceId owner, double duration, double isAdd,
                                 double maxCount, double woodCost, double goldCost);
/// The building a control acts on: the master of the master of a button, or of the button a
/// queue stands for (an info-box button's info box, whose master is the building); noone else.
eng::InstanceId scr_building_of_control(eng::InstanceId control);

/// Pays both prices from the stock and shows them at the mouse when it holds them (1); else the
/// commander says the colony lacks the resources (0).
double scr_purchase_if_affordable(double woodCost, double goldCost);

}  // namespace game
