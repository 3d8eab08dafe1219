// The on-screen message boxes and the stack that lays them out.
#pragma once

#include <string>

#include "game/game_object.h"

namespace game {

class obj_MessageStack : public GameObject {};

// Stand-in: a box only holds its texts; its layout, life timer, close button and drawing are
// still to come.
class obj_MessageBox : public GameObject {
 public:
  std::string header;
  std::string text;
};

/// Posts a message box with a heading and a body at the message stack.
void scr_add_message(const std::string& header, const std::string& text);

}  // namespace game
