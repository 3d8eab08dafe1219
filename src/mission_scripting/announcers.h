// Announcers: invisible one-shot watchers that wait for a moment of the game and then say
// something once.
#pragma once

#include <string>

#include "game/game_object.h"

namespace game {

/// Waits for the first night, then puts up the pane that explains the garrison alarm, a second
/// later and for ten seconds, and leaves.
class obj_DisplayFirstNight : public GameObject {
 public:
  std::string tutText;

  void create() override;
  void step() override;
};

}  // namespace game
