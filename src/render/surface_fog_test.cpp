// The surface fog: a black veil in which lights cut holes that stay, read back from its pixels.
#include "render/surface_fog.h"

#include <gtest/gtest.h>

#include "engine/colour.h"
#include "engine/display.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "game/game_test_support.h"
#include "lighting/lights.h"

namespace game {
namespace {

class SurfaceFogTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  }
  // A white room of 256 x 128: a 32 x 16 veil.
  obj_FogOfWar& fog() {
    eng::RoomData r;
    r.name = "rm_Fogged";
    r.width = 256;
    r.height = 128;
    r.colour = eng::c_white;
    r.instances = {at("obj_FogOfWar")};
    eng::room_start_run(eng::room_add(std::move(r)));
    return the<obj_FogOfWar>();
  }
  // obj_Light is made at scale 2, so a fog scale of 0.25 cuts a hole of 8 veil pixels out of
  // the 128-pixel circle: 64 room pixels across.
  static obj_Light& light(double x, double y, double fog_mod = 0.25) {
    obj_Light& l = *eng::as<obj_Light>(eng::instance_create<obj_Light>(x, y));
    l.fogMod = fog_mod;
    return l;
  }
  // The veil's opacity at a room point.
  static double alpha_at(const obj_FogOfWar& f, double x, double y) {
    const double pixel = eng::surface_getpixel_ext(f.surf, x / 8, y / 8);
    return static_cast<double>(static_cast<long long>(pixel) >> 24);
  }
};

TEST_F(SurfaceFogTest, WithoutLightsTheRoomIsBlack) {
  obj_FogOfWar& f = fog();
  step();
  EXPECT_EQ(eng::surface_get_width(f.surf), 32);
  EXPECT_EQ(eng::surface_get_height(f.surf), 16);
  for (double x : {0.0, 128.0, 255.0})
    for (double y : {0.0, 64.0, 127.0}) {
      EXPECT_EQ(eng::surface_getpixel(f.surf, x / 8, y / 8), 0);
      EXPECT_EQ(alpha_at(f, x, y), 255);
    }
}

TEST_F(SurfaceFogTest, LightsCutHolesThatStay) {
  obj_FogOfWar& f = fog();
  obj_Light& l = light(64, 64);
  light(200, 64, 0);  // cuts nothing
  step();
  EXPECT_EQ(alpha_at(f, 64, 64), 0);
  EXPECT_EQ(alpha_at(f, 200, 64), 255);
  EXPECT_EQ(alpha_at(f, 128, 64), 255);
  // The veil covers the room at 8 times its size.
  EXPECT_EQ(eng::surface_getpixel(eng::application_surface, 64, 64), eng::c_white);
  EXPECT_EQ(eng::surface_getpixel(eng::application_surface, 64, 120), 0);
  EXPECT_EQ(eng::surface_getpixel(eng::application_surface, 200, 64), 0);

  // The holes are cut again every 10 steps, where the light stands then.
  l.x = 128;
  step(5);
  EXPECT_EQ(alpha_at(f, 128, 64), 255);
  step(5);
  EXPECT_EQ(alpha_at(f, 128, 64), 0);
  EXPECT_EQ(alpha_at(f, 64, 64), 0);
}

TEST_F(SurfaceFogTest, ALostVeilComesBackBlackAndCutByTheLightsThere) {
  obj_FogOfWar& f = fog();
  obj_Light& l = light(64, 64);
  step();
  l.x = 128;
  eng::gfx_test::lose_surfaces();
  step();
  EXPECT_TRUE(eng::surface_exists(f.surf));
  EXPECT_EQ(alpha_at(f, 64, 64), 255);
  EXPECT_EQ(alpha_at(f, 128, 64), 0);
}

TEST_F(SurfaceFogTest, TheVeilIsAnEighthOfTheRoomAndGoesWithIt) {
  start_room({at("obj_FogOfWar")}, 4096, 2048);
  obj_FogOfWar& f = the<obj_FogOfWar>();
  EXPECT_EQ(eng::surface_get_width(f.surf), 512);
  EXPECT_EQ(eng::surface_get_height(f.surf), 256);
  const double surf = f.surf;
  f.instance_destroy();
  EXPECT_FALSE(eng::surface_exists(surf));
}

}  // namespace
}  // namespace game
