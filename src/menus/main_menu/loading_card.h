// The loading card between a start on the main menu and the story intro.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Covers the whole screen with the concept art for a quarter of a second, then goes on to the
/// story intro (rm_StoryIntro), which enters the room a start command chose. The menu under it
/// keeps running.
class obj_MainMenuLoadingScreen : public GameObject {
 public:
  static void events(eng::EventTable<obj_MainMenuLoadingScreen>& t);
  void create() override;
  void draw_gui_end() override;

 private:
  void go_to_story_intro();
};

}  // namespace game
