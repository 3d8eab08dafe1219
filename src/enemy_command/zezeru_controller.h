// The Zezeru economy AI: it spends its resources on a queue of planned actions.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_ZezeruController : public GameObject {
 public:
  double aiIsActive = 0;
  double attackMode = 0;
  double newBattalionsAttack = 0;
  double resources = 50;
  eng::DsId actionQueue = -1;  ///< planned action instances by priority
  eng::DsId trashQueue = -1;   ///< the queue being refilled while the actions run

  void create() override;
  void cleanup() override;
  static void events(eng::EventTable<obj_ZezeruController>& t);
  /// The action alarm: runs every planned action, highest priority first.
  void run_actions();
};

}  // namespace game
