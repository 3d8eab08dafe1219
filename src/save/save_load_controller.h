// The staged save and load driver: one stage a step, into or out of ".\savegame\" + filename.
#pragma once

#include <string>

#include "engine/value.h"
#include "game/game_object.h"

namespace game {

class obj_SaveLoadController : public GameObject {
 public:
  double saveLoadStep = 0;
  double isSaving = 0;
  double isLoading = 0;
  std::string filename;
};

/// Starts a save into `filename` from the next step. Returns 0.
double scr_start_save(const std::string& filename);
/// Starts a load of `filename`; -1 at once for the argument -1, else 0.
double scr_start_load(const eng::Value& filename);

}  // namespace game
