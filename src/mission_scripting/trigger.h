// Triggers placed in a room by the level designers.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/value.h"
#include "game/game_object.h"

namespace game {

class obj_Player;

/// A contact zone: armed a second after it is made, it acts once when the commander walks into
/// it within its stage window, then goes away; outside the window it looks again a second later.
/// Stand-in: of its actions only "dialog" (one voiced line) and "enableObjective" (reveals the
/// objectives of `objectiveIdToEnable`) are built yet; the others, and `scriptToCall`, do nothing.
class obj_Trigger : public GameObject {
 public:
  eng::Value type = static_cast<double>(eng::noone);  ///< the action, a string
  std::string messageHead;  ///< a message's header, or a line's speaker prefix ("Kestermole:")
  std::string messageText;  ///< a message's body, or the spoken text
  eng::AssetIndex song = eng::noone;  ///< the sound a "music" trigger plays
  eng::Value actor = static_cast<double>(eng::noone);  ///< the speaker key of a "dialog" line
  eng::AssetIndex audio = eng::noone;                  ///< the clip of a "dialog" line
  double minStage = 0;  ///< the stage window, both ends included
  double maxStage = 999;
  double objectiveIdToEnable = -1;  ///< the objectives an "enableObjective" trigger reveals
  eng::Value scriptToCall = static_cast<double>(eng::noone);  ///< a script's name, run after
  eng::AssetIndex image = eng::noone;  ///< the picture of a "tutorial" pane
  std::string text;                    ///< the text of a "tutorial" pane
  double goldGive = 0, foodGive = 0, woodGive = 0;  ///< what a "resources" trigger gives
  double shouldCheck = 0;  ///< 1 while armed
  double debugMode = 0;    ///< 1 shows the zone

  void create() override;
  /// Unseen in play.
  void draw() override {}
  static void events(eng::EventTable<obj_Trigger>& t);
  static void fields(eng::FieldTable<obj_Trigger>& t);

 private:
  void arm() { shouldCheck = 1; }
  void touched(obj_Player& commander);
};

}  // namespace game
