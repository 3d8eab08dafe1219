// Posting message boxes.
#include "gui/message_stack.h"

#include "engine/runtime.h"

namespace game {

void scr_add_message(const std::string& header, const std::string& text) {
  const obj_MessageStack* stack = eng::first<obj_MessageStack>();
  auto* box = eng::as<obj_MessageBox>(
      eng::instance_create<obj_MessageBox>(stack ? stack->x : 0, stack ? stack->y : 0));
  if (!box) return;
  box->header = header;
  box->text = text;
}

}  // namespace game
