// The zones that stop the Zezeru economy while the commander stands in them.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Looks for the commander now and then; while he is inside it keeps the Zezeru AI stopped, and
/// when he has left it starts the AI again and goes. It acts once.
class obj_TriggerDisableAI : public GameObject {
 public:
  double isConsumed = 0;      ///< 1 once the commander has been seen inside
  double refreshTime = 0;     ///< steps between looks
  double disablesZezeru = 1;  ///< 1 stops the Zezeru AI while he is inside
  double disablesDemons = 0;  ///< kept and saved; nothing acts on it

  void create() override;
  static void events(eng::EventTable<obj_TriggerDisableAI>& t);
  static void fields(eng::FieldTable<obj_TriggerDisableAI>& t);

 private:
  void look();  ///< alarm 0
};

}  // namespace game
