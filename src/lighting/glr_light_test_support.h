// For the tests of the lighting frame's stages on headless OpenGL: a room with the lighting
// controller, lights of a plain square sprite, box meshes with their shadow volumes, and where a
// room point lands in a light's surfaces.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>

#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/controllers.h"
#include "lighting/glr.h"
#include "lighting/glr_pass_test_support.h"
#include "lighting/glr_render.h"
#include "lighting/glr_state.h"

namespace game::test {

class GlrLightTest : public GameTest {
 protected:
  /// The light of every test stands here, off the middle of a 640 x 480 room with views off.
  static constexpr double kLightX = 320, kLightY = 200;
  /// Its sprite: 128 x 128 with the origin at the centre, so that it reaches 90.5 pixels.
  static constexpr double kLightSide = 128;

  void SetUp() override {
    GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
    start_room({at("obj_zovov_controller")}, 640, 480);
  }

  static obj_zovov_controller& controller() { return the<obj_zovov_controller>(); }
  static double render() { return glr_render(controller()); }

  /// A square light in `colour` at (x, y), its sprite's origin at (xo, yo).
  static double light(double x = kLightX, double y = kLightY, double colour = eng::c_white,
                      double xo = kLightSide / 2, double yo = kLightSide / 2) {
    return glr_light_create(solid_sprite(kLightSide, kLightSide, eng::c_white, xo, yo), 0, x, y,
                            colour, 1);
  }
  /// The same, its origin nearer one corner: the light stands off its surface's centre.
  static double corner_light() { return light(kLightX, kLightY, eng::c_white, 40, 48); }

  static double get(double record, int pos) {
    return eng::ds_list_find_value(static_cast<eng::DsId>(record), pos).real();
  }
  static void put(double record, int pos, double value) {
    eng::ds_list_replace(static_cast<eng::DsId>(record), pos, value);
  }

  /// The pixel of a light surface (a light record field) under a room point.
  static std::pair<double, double> pixel_of(double light, double x, double y) {
    using namespace glr_light;
    // The light's frame turns with it, counter-clockwise on screen.
    const double a = get(light, kRotation) * M_PI / 180;
    const double dx = x - get(light, kX), dy = y - get(light, kY);
    const double lx = dx * std::cos(a) - dy * std::sin(a);
    const double ly = dx * std::sin(a) + dy * std::cos(a);
    return {get(light, kXOrigin) + lx / get(light, kXScale),
            get(light, kYOrigin) + ly / get(light, kYScale)};
  }
  /// The red channel of a light surface under a room point: 255 in full light, 0 in full shadow.
  static double red_at(double light, double x, double y, int surface = glr_light::kSurface) {
    const auto [px, py] = pixel_of(light, x, y);
    return eng::colour_get_red(eng::surface_getpixel(get(light, surface), px, py));
  }

  /// A square mesh of side `side` centred on (x, y), static or not, that casts its shadow or,
  /// without its shadow volume, only stands at its depth.
  static double box(double x, double y, double side, double is_static, double depth = 0,
                    bool casts = true) {
    const double mesh = box_mesh(x, y, -side / 2, -side / 2, side, side, depth, is_static);
    if (!casts) {
      eng::vertex_delete_buffer(get(mesh, glr_mesh::kShadowBuffer));
      put(mesh, glr_mesh::kShadowBuffer, -1);
    }
    return mesh;
  }
};

}  // namespace game::test
