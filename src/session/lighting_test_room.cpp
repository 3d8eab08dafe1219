// The lighting test map (data/rooms/test/rm_LightingTest.json): its last placed lamp sets the
// scene up. It turns the clock to night (or, under the code "lightingTestSceneSun", to 16:00, when
// the low sun casts long shadows and the lamps hardly show), lifts the fog of war, lays a shadow mesh under every rock
// block, turns the sun's shadows on, makes itself a blue light whose shadows are drawn every frame
// (it is not static) and adds two simple lights, beside the map's four static lamps and its two
// shadow areas, so every kind of the light map's work shows in one picture. The picture script
// plays the map in place of the play map, so the code is known under both names.
#include <tuple>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/instance.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "hud_panels/top_panel.h"
#include "lighting/glr.h"
#include "lighting/glr_mesh_shapes.h"
#include "lighting/glr_state.h"
#include "lighting/lights.h"
#include "render/fog_of_war.h"
#include "session/day_cycle.h"
#include "world/barrier.h"

namespace game {

namespace {

constexpr double kLowSunHour = 16;

void set_up_scene(bool low_sun) {
  scr_toggle_day(low_sun ? 1 : 0);
  if (low_sun) {
    eng::each<obj_TopPanel>([](obj_TopPanel& clock) {
      clock.cntMinutes = kLowSunHour;
      return true;
    });
  }
  // The whole map is to be seen, not only what the commander has walked past.
  eng::tile_layer_hide(fog.FOW_Depth);
  glr_enable_directional(1);
  eng::each<obj_Block>([](obj_Block& b) {
    const double mesh = glr_mesh_create(b.x, b.y, 1);
    glr_mesh_submesh_add_box(mesh, b.sprite_width(), b.sprite_height(), 0, 0);
    glr_mesh_update(mesh);
    // Deep enough for the sun's shadow to fall from it onto the ground.
    glr_mesh_set_depth(mesh, 1000);
    return true;
  });
  if (auto* lamp = dynamic_cast<obj_Light*>(eng::self_instance())) {
    glr_light_set_static(lamp->light, 0);
    glr_light_set_color(lamp->light, eng::make_colour_rgb(120, 160, 255));
  }
  const eng::AssetIndex mask = eng::asset_get_index("spr_light_mask_point");
  for (auto [x, y, colour] : {std::tuple{760.0, 900.0, eng::make_colour_rgb(255, 120, 80)},
                              std::tuple{1160.0, 160.0, eng::make_colour_rgb(120, 255, 140)}}) {
    const double simple = glr_lightsimple_create(mask, 0, x, y, colour, 1, 0);
    glr_lightsimple_set_scaling(simple, 1.5, 1.5);
  }
}

}  // namespace

void register_lighting_test_room() {
  for (const char* room : {"rm_LightingTest", "rm_PlayTest"}) {
    eng::register_instance_code(room, "lightingTestScene", [] { set_up_scene(false); });
    eng::register_instance_code(room, "lightingTestSceneSun", [] { set_up_scene(true); });
  }
}

}  // namespace game
