// The mission controller (objective panel): it runs the room's mission script stage by stage,
// holds the current objectives and the counters the objectives compare (its mission tally).
#pragma once

#include <array>
#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"
#include "game/mission_tally.h"

namespace game {

class obj_ObjectivePanel : public GameObject, public MissionTally {
 public:
  double stage = 0;
  std::string title = "UNDEF";
  std::string desc = "UNDEF";
  double restrictTheme = 0;
  double nextUnlocked = 0;   ///< 1 once this room's victory has been recorded
  double levelComplete = 0;  ///< 1 once the mission is won: stages no longer advance
  double panelOpen = 1;
  double buildStartY = 0, rightX = 0;
  eng::DsId objList = -1;          ///< the current stage's main objectives, in display order
  eng::DsId objListOptional = -1;  ///< the bonus objectives still on offer

  // The objective list's drawing cursor: the left edge of a line's text, the top of the next line
  // and the line height, in GUI pixels.
  double xx = 0, yy = 0, inc = 0;

  // Scratch of the mission scripts.
  eng::InstanceId objective = eng::noone, objective2 = eng::noone;
  std::string tutText;
  double tutLen = 0;

  /// The four soldier props a cutscene lines up, for its later moments to move.
  std::array<eng::InstanceId, 4> cutsceneSoldier{eng::noone, eng::noone, eng::noone, eng::noone};

  // Counts taken at room start (a stage may take the wall and tower counts again).
  double wallsMod = 0, towersMod = 0;
  double barracksCount = 0, portalCount = 0, bannerCount = 0, prisonCount = 0;
  double oxygenTowersCount = 0;

  /// Sets the defaults and runs the mission's stage 0; a victory recorded there is followed by
  /// one more stage before it holds.
  void create() override;
  /// Counts the walls, towers and enemy buildings the room starts with.
  void room_start() override;
  void room_end() override;
  /// Draws the title, the description and the objective list, main objectives first and then the
  /// bonus ones under their heading, and advances the stage once every main objective of the
  /// current one is complete: at most once a step and only while the GUI is shown and the panel
  /// open. A won mission shows its mission-complete texts.
  void draw_gui() override;

  /// True when every objective in objList is complete (an empty list is).
  bool all_objectives_complete() const;
};

}  // namespace game
