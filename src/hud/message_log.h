// The message log: a bounded record of what the game told the player in passing (pickups,
// refugees arriving). It is a record only and shows nothing on screen.
#pragma once

#include <string>

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// One per play room, made by the game controller with empty lists; its room end frees them, so
/// the history never carries into the next room.
class obj_LogBox : public GameObject {
 public:
  eng::DsId logAll = -1;     ///< the text of every entry, oldest first
  eng::DsId logDialog = -1;  ///< the text of the entries flagged as dialogue, oldest first
  /// Past this many entries a list drops its oldest before it takes the next, so it holds one
  /// more than this.
  double maxSize = 100;

  void create() override;
  void room_end() override;
};

/// Adds `text` to the end of every log box's `logAll`, and of its `logDialog` too when isDialog
/// is true, each list first dropping its oldest entry when it is over `maxSize`. Does nothing
/// where there is no log box. Returns 0.
double scr_add_to_log(const std::string& text, double isDialog);

}  // namespace game
