// The cutscene fade: the view goes black over a second, clears over the next, and the fade is
// gone. A cutscene arranges its scene in the dark second between.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_CutsceneFade : public GameObject {
 public:
  double toBlack = 1;  ///< 1 while darkening, 0 while clearing
  double alph = 0;     ///< the darkness in steps: room_speed is fully black

  void create() override;
  void step() override;
  /// Black over the whole view at alpha alph / room_speed.
  void draw_gui() override;
  static void events(eng::EventTable<obj_CutsceneFade>& t);

 private:
  void start_clearing();         ///< alarm 0
  void gone() { instance_destroy(); }  ///< alarm 1
};

}  // namespace game
