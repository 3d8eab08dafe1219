// The GUI command object: its user events execute the clicked control's command.
#pragma once

#include "game/game_object.h"

namespace game {

class obj_GameGui : public GameObject {};

/// The story intro shown before a mission.
class obj_StoryIntroController : public GameObject {};

}  // namespace game
