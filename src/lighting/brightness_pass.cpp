// The brightness pass: the player's brightness added to the finished world on its way to the
// screen.
#include "engine/assets.h"
#include "engine/ini.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/shaders.h"
#include "game/stored_settings.h"
#include "lighting/controllers.h"

namespace game {
namespace {

double shader() {
  return eng::asset_get_index("sh_saturation");
}

}  // namespace

void obj_BrightnessShader::create() {
  pos_uni = eng::shader_get_uniform(shader(), "Position");
  eng::ini_open(kSettingsFile);
  scr_set_brightness(scr_read_setting("brightness"));
  eng::ini_close();
}

double scr_set_brightness(double value) {
  eng::set(eng::object_index_of<obj_BrightnessShader>(), &obj_BrightnessShader::pos,
           eng::clamp(value * 2 / 100 - 1, -1, 1));
  return 0;
}

void obj_BrightnessShader::post_draw() {
  // A machine that could not build the shader shows the world as it is, without a refusal in the
  // debug log every frame.
  if (!eng::shader_is_compiled(shader())) return;
  eng::shader_set(shader());
  eng::shader_set_uniform_f(pos_uni, pos);
}

void obj_BrightnessShader::draw_gui_begin() {
  eng::shader_reset();
}

}  // namespace game
