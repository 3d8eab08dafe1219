// The building-cost map.
#include "construction/building_costs.h"

#include <string>

#include "engine/json.h"
#include "engine/textfile.h"
#include "game/globals.h"

namespace game {

void scr_building_costs() {
  global.buildingCosts = -1;
  const int file = eng::file_text_open_read("buildingCosts.json");
  if (file < 0) return;
  std::string text;
  while (!eng::file_text_eof(file)) text += eng::file_text_readln(file) + "\n";
  eng::file_text_close(file);
  global.buildingCosts = eng::json_decode(text);
}

}  // namespace game
