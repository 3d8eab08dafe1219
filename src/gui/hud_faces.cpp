// What the HUD's play-room buttons share in drawing their faces.
#include "gui/hud_faces.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/controller.h"

namespace game {

bool hud_faces_hidden() {
  const auto* c = eng::first<obj_Controller>();
  return c && std::trunc(c->hideGUI) > 0;
}

eng::AssetIndex caption_font(double xscale) {
  return eng::asset_get_index(eng::real_ge(xscale, 1) ? "fnt_Interface" : "fnt_SmallInterface");
}

}  // namespace game
