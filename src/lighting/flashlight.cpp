// The carried torch.
#include "lighting/flashlight.h"

#include "engine/runtime.h"

namespace game {

void obj_Flashlight::step() {
  const eng::Instance* carrier = eng::find_active(owner);
  if (!carrier) {
    // A deactivated owner still exists; only a gone one takes the torch with it.
    if (!eng::find_instance(owner)) instance_destroy();
    return;
  }
  x = carrier->x;
  y = carrier->y;
  image_angle = carrier->image_angle;
}

}  // namespace game
