// The frame's drawing on the null backend: views into their ports, the application surface
// presented letterboxed through the shader in force after Post Draw, the GUI layer at its size.
#include "engine/colour.h"
#include "engine/shaders.h"
#include "gfx/gfx_test_support.h"

namespace eng::test {
namespace {

// Draws a 1 x 1 rectangle at (px, py) in Draw and another at (gx, gy) in Draw GUI.
class obj_Marker : public Instance {
 public:
  static inline double px = 0, py = 0, gx = 0, gy = 0;
  void draw() override { draw_rectangle(px, py, px, py, false); }
  void draw_gui() override { draw_rectangle(gx, gy, gx, gy, false); }
};

// Sets a shader in Post Draw, so the world reaches the screen through it.
class obj_Grader : public Instance {
 public:
  void post_draw() override { shader_set(0); }
};

// No events at all: the engine draws its sprite, whenever that was given.
class obj_Plain : public Instance {};

class FrameDrawTest : public NullGfxTest {
 protected:
  void SetUp() override {
    NullGfxTest::SetUp();
    reg<obj_Marker>("obj_Marker", 0);
    reg<obj_Grader>("obj_Grader", 1);
  }

  /// Draws of the last step on a target (a surface id, -1 for the screen), in order.
  static std::vector<LoggedDrawCall> draws_on(int target) {
    std::vector<LoggedDrawCall> out;
    for (auto& d : gfx_draw_log())
      if (d.target == target) out.push_back(d);
    return out;
  }
};

TEST_F(FrameDrawTest, EachViewDrawsTheRoomIntoItsPort) {
  RoomData r;
  r.name = "rm_Views";
  r.width = 2000;
  r.height = 2000;
  r.views_enabled = true;
  r.views[0] = {true, 100, 200, 400, 300, 0, 0, 800, 600};
  r.views[1] = {true, 0, 0, 2000, 2000, 800, 0, 200, 200};
  r.instances = {at("obj_Marker")};
  room_start_run(room_add(r));
  obj_Marker::px = 300, obj_Marker::py = 350;
  gfx_clear_draw_log();
  run_step();
  // The application surface spans both ports; each view maps its rectangle onto its port.
  EXPECT_EQ(surface_get_width(application_surface), 1000);
  EXPECT_EQ(surface_get_height(application_surface), 600);
  const auto world = draws_on(application_surface);
  ASSERT_EQ(world.size(), 2u);
  EXPECT_NEAR(world[0].vertices[0].px, (300 - 100) * 2.0, 1e-3);
  EXPECT_NEAR(world[0].vertices[0].py, (350 - 200) * 2.0, 1e-3);
  EXPECT_NEAR(world[1].vertices[0].px, 800 + 300 / 10.0, 1e-3);
  EXPECT_NEAR(world[1].vertices[0].py, 350 / 10.0, 1e-3);
}

TEST_F(FrameDrawTest, AnInstanceGivenItsSpriteLaterIsStillDrawn) {
  TestData data;
  data.sprite("spr_Box", 8, 8, 1, 0, 0, nullptr);
  data.load();
  reg<obj_Plain>("obj_Plain", 2);
  start_room({at("obj_Plain", 10, 20)});
  run_step();  // the draw order is built while it has no sprite
  first<obj_Plain>()->sprite_index = 0;
  gfx_clear_draw_log();
  run_step();
  const auto world = draws_on(application_surface);
  ASSERT_EQ(world.size(), 1u);
  EXPECT_EQ(world[0].texture, sprite_get_texture(0, 0));
  EXPECT_DOUBLE_EQ(world[0].vertices[0].x, 10);
}

TEST_F(FrameDrawTest, TheGuiLayerSpansTheLetterboxedPicture) {
  // A 1920 x 1080 screen showing a 960 x 720 world: scaled by 1.5 with bars of 240 at the sides.
  RoomData r;
  r.name = "rm_Gui";
  r.width = 960;
  r.height = 720;
  room_start_run(room_add(r));
  instance_create(0, 0, 0);
  display_set_gui_size(480, 360);
  obj_Marker::gx = 100, obj_Marker::gy = 50;
  gfx_clear_draw_log();
  run_step();
  const auto screen = draws_on(-1);
  ASSERT_EQ(screen.size(), 2u);  // the world picture, then the GUI rectangle
  EXPECT_EQ(screen[0].texture, surface_get_texture(application_surface));
  EXPECT_EQ(screen[0].blend_src, 0);  // blending off
  EXPECT_NEAR(screen[0].vertices[0].px, 240, 1e-3);
  EXPECT_NEAR(screen[0].vertices[2].px, 1680, 1e-3);
  EXPECT_NEAR(screen[1].vertices[0].px, 240 + 100 * 3.0, 1e-3);
  EXPECT_NEAR(screen[1].vertices[0].py, 50 * 3.0, 1e-3);
  // A window pixel maps back through the same picture.
  double gx, gy;
  window_to_gui(240 + 300, 150, gx, gy);
  EXPECT_DOUBLE_EQ(gx, 100);
  EXPECT_DOUBLE_EQ(gy, 50);
}

TEST_F(FrameDrawTest, TheShaderOfPostDrawPresentsTheWorldAndTheGuiIsUngraded) {
  TestData data;
  data.shader("sh_Grade", "void main() { gl_Position = vec4(in_Position, 1.0); }\n",
              "void main() { out_Colour = vec4(1.0); }\n");
  data.load();
  start_room({at("obj_Marker"), at("obj_Grader")});
  gfx_clear_draw_log();
  run_step();
  const auto screen = draws_on(-1);
  ASSERT_EQ(screen.size(), 2u);
  EXPECT_EQ(screen[0].shader, 0);   // the world, through the shader of Post Draw
  EXPECT_EQ(screen[1].shader, -1);  // Draw GUI Begin reset it
  EXPECT_EQ(shader_current(), -1);
}

TEST_F(FrameDrawTest, TheApplicationSurfaceFollowsTheRoomUntilTheGameSizesIt) {
  start_room({});
  run_step();
  EXPECT_EQ(surface_get_width(application_surface), 640);
  surface_resize(application_surface, 320, 200);
  run_step();
  EXPECT_EQ(surface_get_width(application_surface), 320);
  EXPECT_DOUBLE_EQ(display_get_gui_width(), 320);  // the GUI follows until it is set
  room_restart();
  run_step();
  run_step();
  EXPECT_EQ(surface_get_width(application_surface), 640);
}

TEST_F(FrameDrawTest, HeadlessSizesComeFromTheVirtualDisplay) {
  EXPECT_EQ(display_get_width(), 1920);
  EXPECT_EQ(window_get_width(), 1920);
  window_set_size(1280, 720);
  EXPECT_EQ(window_get_width(), 1280);
  window_set_fullscreen(true);
  EXPECT_TRUE(window_get_fullscreen());
  EXPECT_EQ(window_get_height(), 1080);
  gfx_start(BackendKind::Null, {.display_width = 800, .display_height = 600});
  EXPECT_EQ(display_get_height(), 600);
  EXPECT_EQ(window_get_height(), 600);
}

}  // namespace
}  // namespace eng::test
