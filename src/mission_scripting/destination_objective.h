// The destination zones of the missions' "reach this place" objectives.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_Player;

/// An unseen zone the commander is sent to. When he walks into it, every objective waiting for
/// its `destinationId` is reached and the zone goes; a zone no objective waits for stays.
class obj_destination_objective : public GameObject {
 public:
  double destinationId = 1;  ///< the number objectives name it by (their `destination`)

  void create() override;
  static void events(eng::EventTable<obj_destination_objective>& t);
  static void fields(eng::FieldTable<obj_destination_objective>& t);

 private:
  void reached(obj_Player& commander);
};

}  // namespace game
