// Light objects.
#include "lighting/lights.h"

#include "engine/colour.h"
#include "engine/random.h"
#include "engine/runtime.h"

namespace game {

void obj_Flash::events(eng::EventTable<obj_Flash>& t) {
  t.alarm(0, &obj_Flash::expire);
}

void obj_Flash::create() {
  alarm[0] = eng::irandom(3) + 5;
  image_blend = eng::make_colour_rgb(eng::irandom(255), eng::irandom(255), eng::irandom(255));
  light = eng::instance_create<obj_Light>(x, y);
}

void obj_Flash::destroy() {
  eng::instance_destroy(light);
}

}  // namespace game
