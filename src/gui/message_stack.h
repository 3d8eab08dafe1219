// The on-screen message boxes and the stack that lays them out.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_MessageStack : public GameObject {};
class obj_MessageBox : public GameObject {};

}  // namespace game
