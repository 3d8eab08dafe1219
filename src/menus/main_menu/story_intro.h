// The story intro between the main menu and the chosen mission.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// The story intro of the room named in global storyIntroNextRoom: its narration
/// ("sfx_StoryIntro_" and the room's name) plays while the story text is typed onto a black
/// screen, then the room starts. A room without a narration starts at once, an unknown room
/// name leads back to the main menu. Any key or the left button skips the intro once a second
/// has passed. It also sizes the GUI layer, view 0 and the room to the screen size of
/// "settings.ini".
class obj_StoryIntroController : public GameObject {
 public:
  eng::AssetIndex nextRoom = -1;  ///< the room to go on to; -1 when no room has the name
  double clip = eng::noone;       ///< the narration; -1 when the room has none
  double canExit = 0;             ///< 1 once the intro may be skipped
  double letterCount = 0;         ///< characters of `text` shown
  eng::AssetIndex script = -1;    ///< the room's intro set-up script; -1 for none
  std::string text;

  static void events(eng::EventTable<obj_StoryIntroController>& t);
  void create() override;
  void keyboard_any() override { skip(); }
  void global_left_button() override { skip(); }
  void draw() override;

 private:
  void start_narration();
  void leave();
  void allow_skipping();
  void type_letter();
  void skip();
};

/// The story text every intro types.
extern const char* const kStoryText;

}  // namespace game
