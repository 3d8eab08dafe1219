// The dialogue controller's clip, found through the controller's name.
#include "game/dialog_voice.h"

#include "engine/object.h"
#include "engine/runtime.h"

namespace game {

eng::AssetIndex dialog_clip() {
  const eng::ObjectIndex controller = eng::objects().find("obj_DialogController");
  if (controller < 0) return eng::noone;
  const auto* voice = eng::as<DialogVoice>(eng::instance_find(controller, 0));
  return voice ? voice->audio : eng::AssetIndex{eng::noone};
}

}  // namespace game
