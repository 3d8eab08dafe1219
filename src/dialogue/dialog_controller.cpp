// The voiced-dialogue queue.
#include "dialogue/dialog_controller.h"

#include "engine/runtime.h"

namespace game {

void scr_queue_dialog(const std::string& text, const eng::Value& speaker, eng::AssetIndex sound) {
  if (auto* d = eng::first<obj_DialogController>()) d->queue.push_back({text, speaker, sound});
}

}  // namespace game
