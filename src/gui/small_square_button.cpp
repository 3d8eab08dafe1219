// The small square button's face: body, glow and the symbol of its command that its host gave.
#include "gui/small_square_button.h"

#include "engine/math.h"
#include "engine/value.h"
#include "gui/hud_faces.h"

namespace game {

namespace {

constexpr double kBodyAlpha = 0.66;
constexpr double kGlowStep = 1;
constexpr double kSymbolInset = 2;  ///< a shrunk sprite fills the body less this on every side

}  // namespace

void obj_BtnSquareSmall::draw_gui() {
  if (!hud_faces_hidden()) {
    draw_body(image_index, kBodyAlpha);
    if (eng::is_true(isGlowing)) draw_glow(kGlowStep);
    set_caption_style();
    draw_row(FaceSize::Small, kSymbolInset);
  }
  obj_Btn::draw_gui();
}

}  // namespace game
