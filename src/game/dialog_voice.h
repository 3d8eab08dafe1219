// The clip of the dialogue line now showing. The dialogue controller holds it; the game's other
// voices (the announcer, the overlord) ask for it through the controller's name and keep quiet
// while it plays.
#pragma once

#include "engine/ids.h"

namespace game {

struct DialogVoice {
  eng::AssetIndex audio = eng::noone;  ///< the clip of the line now showing (a sound asset)
};

/// The clip of the line the dialogue controller (its earliest active instance) shows; noone
/// without a controller or a line.
eng::AssetIndex dialog_clip();

}  // namespace game
