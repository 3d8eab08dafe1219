// The brightness pass.
#include "engine/assets.h"
#include "engine/ini.h"
#include "engine/shaders.h"
#include "gui/value_slider.h"
#include "lighting/controllers.h"
#include "menus/settings/settings_file.h"

namespace game {
namespace {

double shader() {
  return eng::asset_get_index("sh_saturation");
}

}  // namespace

void obj_BrightnessShader::create() {
  uPosition = eng::shader_get_uniform(shader(), "Position");
  eng::ini_open(kSettingsFile);
  scr_set_brightness(scr_read_setting("brightness"));
  eng::ini_close();
}

void obj_BrightnessShader::post_draw() {
  if (!eng::shader_is_compiled(shader())) return;
  eng::shader_set(shader());
  eng::shader_set_uniform_f(uPosition, pos);
  eng::shader_reset();
}

}  // namespace game
