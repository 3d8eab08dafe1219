// The voiced-dialogue queue.
#pragma once

#include <string>
#include <vector>

#include "engine/ids.h"
#include "engine/value.h"
#include "game/game_object.h"

namespace game {

/// One voiced line waiting its turn.
struct QueuedDialogLine {
  std::string text;
  eng::Value speaker;  ///< the speaker's portrait key, noone for none
  eng::AssetIndex sound = eng::noone;
};

/// Stand-in: lines wait in its queue; playing and showing them comes with the dialogue.
class obj_DialogController : public GameObject {
 public:
  eng::AssetIndex audio = eng::noone;  ///< the clip started last (a sound asset)
  std::vector<QueuedDialogLine> queue;
  /// Its sprite is the speaker's marker, drawn over the speaker while a line shows, never at the
  /// controller's own place.
  // Stand-in: lines are not shown yet, so there is no marker to draw.
  void draw() override {}
};

/// Appends a voiced line to the dialogue controller's queue; nothing without a controller.
void scr_queue_dialog(const std::string& text, const eng::Value& speaker, eng::AssetIndex sound);

}  // namespace game
