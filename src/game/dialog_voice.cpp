// The dialogue controller's clip, found through the controller's name.
#include "game/dialog_voice.h"

#include "game/named_instance.h"

namespace game {

eng::AssetIndex dialog_clip() {
  const auto* voice = first_named<DialogVoice>("obj_DialogController");
  return voice ? voice->audio : eng::AssetIndex{eng::noone};
}

}  // namespace game
