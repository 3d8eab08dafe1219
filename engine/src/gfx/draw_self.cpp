#include "engine/instance.h"

namespace eng {

// Drawing comes with the media backends; until then the default draw does nothing.
void Instance::draw_self() {}

}  // namespace eng
