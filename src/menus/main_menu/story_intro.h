// The story intro between the main menu and the chosen mission.
#pragma once

#include "game/game_object.h"

namespace game {

/// The story intro shown before a mission: its Create runs the hook of the room the intro leads
/// to ("scr_StoryIntro_" and global storyIntroNextRoom) when there is one.
/// Stand-in: the intro itself (its pictures, its words and the way on to the room) is not built
/// yet; only the hook runs.
class obj_StoryIntroController : public GameObject {
 public:
  void create() override;
};

}  // namespace game
