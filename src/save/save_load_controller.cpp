// Starting a staged save or load.
#include "save/save_load_controller.h"

#include "engine/math.h"
#include "engine/runtime.h"

namespace game {

double scr_start_save(const std::string& filename) {
  eng::each<obj_SaveLoadController>([&](obj_SaveLoadController& c) {
    c.saveLoadStep = 0;
    c.isSaving = 1;
    c.isLoading = 0;
    c.filename = filename;
  });
  return 0;
}

double scr_start_load(const eng::Value& filename) {
  if (filename.is_real() && eng::real_eq(filename.real(), -1)) return -1;
  eng::each<obj_SaveLoadController>([&](obj_SaveLoadController& c) {
    c.saveLoadStep = 0;
    c.isSaving = 0;
    c.isLoading = 1;
    c.filename = filename.str();
  });
  return 0;
}

}  // namespace game
