// Colour grading.
#include "lighting/lut.h"

#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"

namespace game {

void obj_lut_start::create() {
  // The tables lie in s_lut in this order.
  static constexpr const char* kKeys[] = {"standard", "tut",   "western", "horror",
                                          "winter",   "swamp", "autumn",  "grassland_original"};
  lutDictionary = eng::ds_map_create();
  for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i)
    eng::ds_map_add(lutDictionary, kKeys[i], i);
}

void obj_lut_start::cleanup() {
  eng::ds_map_destroy(lutDictionary);
}

void scr_set_lut(const std::string& key) {
  eng::each<obj_Controller>([&](obj_Controller& c) {
    c.queued_lut_shader_key = key;
    c.alarm[2] = 1;
  });
}

}  // namespace game
