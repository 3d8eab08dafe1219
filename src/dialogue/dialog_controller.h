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
};

/// Appends a voiced line to the dialogue controller's queue; nothing without a controller.
void scr_queue_dialog(const std::string& text, const eng::Value& speaker, eng::AssetIndex sound);

}  // namespace game
