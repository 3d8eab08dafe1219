// Bursts of light.
#include "lighting/flash.h"

#include "engine/colour.h"
#include "engine/random.h"
#include "engine/runtime.h"

namespace game {

namespace {
constexpr int kShortestLife = 5;  // steps; irandom(3) adds 0 to 3
}  // namespace

void FlashBurst::create() {
  // The flash itself reveals nothing in the fog of war; its companion does.
  fogMod = 0;
  alarm[0] = eng::irandom(3) + kShortestLife;
  // A tint of its own, which shows nowhere since the flash draws nothing; its three draws keep the
  // game's random sequence as recorded play expects it.
  image_blend = eng::make_colour_rgb(eng::irandom(255), eng::irandom(255), eng::irandom(255));
  light = eng::instance_create<obj_Light>(x, y);
  if (auto* companion = eng::as<obj_Light>(light)) {
    companion->fogMod = companion_size();
    companion->scale = companion_size();
  }
}

void FlashBurst::destroy() {
  eng::instance_destroy(light);
}

}  // namespace game
