// The player's teleporter, the commander's way across the colour network.
#pragma once

#include "construction/structure.h"
#include "defences/transporters.h"
#include "engine/ids.h"
#include "engine/object.h"

namespace game {

/// The player's teleporter: the commander's rescue leads to the first one, and a right click
/// beside it sends him to the member of its colour. It joins no colour until its first tuning.
/// Its info box offers the upgrade, the Destroy and the "Change Tuning" buttons.
class obj_Teleporter : public obj_PlayerStructure, public ColourTuned {
 public:
  eng::InstanceId buildingBlocker = eng::noone;
  void create() override;
  void step() override;
  void destroy() override;
  /// The travel: from within 96 pixels of its middle, to the middle of its connection.
  void right_released() override;
  /// Twice as strong, with a new picture and description at level 2.
  void upgrade() override;
  static void events(eng::EventTable<obj_Teleporter>& t) { t.alarm(0, &obj_Teleporter::light_up); }

 private:
  void light_up();  ///< alarm 0
};

}  // namespace game
