// The briefing shown when a play room starts.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// The mission's briefing over the whole screen: its map picture, its title and its description
/// with "Press any key to begin". It pauses the game in the room's first step; from the
/// seventeenth step any key or the left button resumes it and the briefing fades out over a
/// second. A saved game that changed room to get here is loaded again on the fifth step, and the
/// briefing then fades out by itself.
class obj_LoadingScreen : public GameObject {
 public:
  std::string titleText;
  eng::AssetIndex image = 13;  ///< bgd_concept_art_main until the room's map picture is found
  double fadeSpeed = 1;        ///< alpha per second, fading in and out
  double isFading = 0;         ///< 1 once the briefing is leaving
  double textAlpha = 0;
  std::string bottomText;
  double stepCount = 0;
  double stepsToExit = 0;
  double canExit = 0;  ///< 1 once the briefing may be dismissed
  double music = eng::noone;
  double narraration = eng::noone;

  static void events(eng::EventTable<obj_LoadingScreen>& t);
  void create() override;
  void destroy() override;
  void step() override;
  void key_release_any() override { dismiss(); }
  void global_left_button() override { dismiss(); }
  void draw_gui_end() override;

 private:
  void pause_at_first_step();
  void dismiss();
};

/// Gives every briefing the map picture of the current room ("bgd_map_" and the room's name)
/// when there is one. Returns 0.
double scr_set_loading_screen_bgd();

/// True while a briefing stands on screen waiting for the player: it may be dismissed and is
/// not yet leaving.
bool briefing_waits();

/// Whether play rooms open behind their briefing. Tests of the play itself switch it off (see the
/// game test support), so their rooms run from the first step as before: a briefing made then
/// is gone at its first step and pauses nothing.
inline bool g_briefing_shown = true;

}  // namespace game
