// Colour grading: the markers, their tables and choosing a table by key.
#include "lighting/lut.h"

#include <iterator>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/shaders.h"
#include "game/controller.h"

namespace game {

namespace {

double sh_lut() {
  return eng::asset_get_index("sh_lut");
}

}  // namespace

void obj_lut_start::events(eng::EventTable<obj_lut_start>& t) {
  t.alarm(0, &obj_lut_start::install_queued_texture);
}

void obj_lut_start::create() {
  // The tables lie in s_lut in this order; "standard" leaves every colour as it is.
  static constexpr const char* kKeys[] = {"standard", "tut",   "western", "horror",
                                          "winter",   "swamp", "autumn",  "grassland_original"};
  lut_texture = eng::sprite_get_texture(eng::asset_get_index("s_lut"), 0);
  lut_sampler = eng::shader_get_sampler_index(sh_lut(), "s_Lut");
  queued_lut_texture = eng::noone;
  lutDictionary = eng::ds_map_create();
  for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i)
    eng::ds_map_add(lutDictionary, kKeys[i], i);
}

void obj_lut_start::draw_begin() {
  begin_grading();
}

void obj_lut_start::draw() {
  begin_grading();
}

void obj_lut_start::begin_grading() const {
  // A machine that could not build the shader draws the world ungraded, without a refusal in the
  // debug log every frame.
  if (!eng::shader_is_compiled(sh_lut())) return;
  eng::shader_set(sh_lut());
  eng::texture_set_stage(lut_sampler, lut_texture);
}

void obj_lut_start::install_queued_texture() {
  if (eng::real_eq(queued_lut_texture, eng::noone)) return;
  lut_texture = static_cast<eng::TextureId>(queued_lut_texture);
  queued_lut_texture = eng::noone;
}

void obj_lut_start::cleanup() {
  eng::ds_map_destroy(lutDictionary);
}

void obj_lut_stop::draw_begin() {
  eng::shader_reset();
}

void obj_lut_stop::draw() {
  eng::shader_reset();
}

void scr_set_lut(const std::string& key) {
  eng::each<obj_Controller>([&](obj_Controller& c) {
    c.queued_lut_shader_key = key;
    c.alarm[2] = 1;
  });
}

}  // namespace game
