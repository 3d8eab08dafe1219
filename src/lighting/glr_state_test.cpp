// The lighting library's start-up, its settings and what clearing and starting again keep.
#include "lighting/glr_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/shaders.h"
#include "engine/surfaces.h"
#include "engine/value.h"
#include "game/game_test_support.h"
#include "lighting/glr.h"
#include "lighting/glr_custom_casters.h"
#include "lighting/glr_receivers.h"
#include "lighting/glr_shadow_depths.h"
#include "lighting/glr_shadow_sprites.h"

namespace game {
namespace {

// Each test begins in a 640 x 480 room, the size that the one-argument glr_init and glr_set_view
// fall back to while views are off. Expected sizes below such as 640 and 384 (640 * 0.6) rest on
// it.
class GlrStateTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_room({}, 640, 480);
  }
  // Counts the lists of the whole engine, not just the library's, so one count means little and
  // tests compare two. Priority queues are another kind and are left out.
  static int live_lists() {
    int n = 0;
    eng::ds_visit_all([&](eng::DsType kind, eng::DsId, const std::string&) {
      if (kind == eng::ds_type_list) ++n;
    });
    return n;
  }
};

TEST_F(GlrStateTest, QualityIsKeptToAFloorAndACeiling) {
  const struct {
    double quality, kept;
    double surface_w, surface_h;  // of a 1000 x 400 light map
  } cases[] = {{2, 1, 1000, 400}, {0, 0.05, 50, 20}, {0.6, 0.6, 600, 240}, {-3, 0.05, 50, 20}};
  // The rows share one engine, so from the second row on glr_init also runs over a live state and
  // has to replace it at the new size.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quality);
    glr_init(c.quality, 1000, 400, 0);
    const GlrState& s = glr_state();
    EXPECT_DOUBLE_EQ(s.GLR_MAIN_QUALITY, c.kept);
    EXPECT_DOUBLE_EQ(s.GLR_DIRECTIONAL_QUALITY, c.kept);
    EXPECT_EQ(eng::surface_get_width(s.GLR_MAIN_SURFACE), c.surface_w);
    EXPECT_EQ(eng::surface_get_height(s.GLR_MAIN_SURFACE), c.surface_h);
    // The directional size is worked out at start-up although its surface does not exist until the
    // light is turned on.
    EXPECT_DOUBLE_EQ(s.GLR_DIRECTIONAL_WIDTH, 1000 * c.kept);
    // Four bytes a pixel: at quality 0.6 the map is 600 x 240, so the buffer takes 576000 bytes.
    EXPECT_EQ(eng::buffer_get_size(s.GLR_ILLUM_BUFFER), c.surface_w * c.surface_h * 4);
  }
}

TEST_F(GlrStateTest, QualityAloneTakesTheRoomsSizeOrView0s) {
  glr_init(0.5);
  EXPECT_EQ(glr_state().GLR_WIDTH, 640);
  EXPECT_EQ(glr_state().GLR_HEIGHT, 480);
  eng::view_enabled = true;
  eng::view_wview[0] = 320;
  eng::view_hview[0] = 200;
  // View 1 gets a width of its own, so reading the wrong view would give 100 instead of 320.
  eng::view_wview[1] = 100;
  glr_init(0.5);
  EXPECT_EQ(glr_state().GLR_WIDTH, 320);
  EXPECT_EQ(glr_state().GLR_HEIGHT, 200);
  EXPECT_EQ(glr_state().GLR_VIEW, 0);
  // The four-argument form takes the size as given and keeps the view.
  glr_init(0.5, 800, 600, 1);
  EXPECT_EQ(glr_state().GLR_WIDTH, 800);
  EXPECT_EQ(glr_state().GLR_VIEW, 1);
}

TEST_F(GlrStateTest, StartValues) {
  glr_init(1);
  const GlrState& s = glr_state();
  std::vector<std::string> options;
  for (int i = 0; i < eng::ds_list_size(s.GLR_DEBUG_OPTIONS); ++i)
    options.push_back(eng::string(eng::ds_list_find_value(s.GLR_DEBUG_OPTIONS, i)));
  EXPECT_EQ(options, (std::vector<std::string>{"Quality", "Fxaa", "Directional Light", "Occlusion",
                                               "Shadow Blur"}));
  // Outside debug mode the error texts are never set.
  EXPECT_EQ(s.GLR_ERROR_ARGUMENT_LIGHT, "");
  // 17 * 65536 + 17 * 256 + 17 = 1118481. With three equal channels the byte order makes no
  // difference.
  EXPECT_EQ(s.GLR_AMBIENT_COLOR, eng::make_colour_rgb(17, 17, 17));
  EXPECT_EQ(s.GLR_DEPTH_SURFACE, -1);
  EXPECT_EQ(s.GLR_DIRECTIONAL_SURFACE, -1);
  EXPECT_EQ(s.GLR_BLUR_SURFACE, -1);
  EXPECT_TRUE(eng::ds_exists(s.GLR_LIGHT_LIST, eng::ds_type_list));
  EXPECT_TRUE(eng::ds_exists(s.GLR_DIRECTIONAL_QUEUE, eng::ds_type_priority));
  EXPECT_EQ(s.GLR_OS_MESH_SHADER, eng::asset_get_index("glr_shader_mesh"));
  EXPECT_EQ(s.GLR_OS_GAMMA_SHADER_BLUR, eng::asset_get_index("glr_shader_gamma_blur"));
  EXPECT_EQ(s.GLR_OS_DIRECTIONAL_CUSTOM_SHADER,
            eng::asset_get_index("glr_shader_directional_custom"));
  // The flat-colour and shadow-sprite shaders have their sources, so shadow sprites are on.
  EXPECT_GE(s.GLR_UNIF_MESH_COLOR, 0);
  // A handle starts at -1, so 0 or more shows that the uniform was looked up and found.
  EXPECT_GE(s.GLR_UNIF_LIGHT_SCALE_SPR, 0);
  EXPECT_EQ(s.GLR_SHADOWSPRITE_ENABLED, 1);
  EXPECT_GE(s.GLR_VERTEX_FORMAT, 0);
  EXPECT_GE(s.GLR_MODEL_FORMAT, 0);
  EXPECT_NE(s.GLR_VERTEX_FORMAT, s.GLR_MODEL_FORMAT);
  EXPECT_EQ(s.GLR_N_G, 88);
  EXPECT_EQ(s.GLR_E_B, 73);
  EXPECT_EQ(s.GLR_AMBIENT_R, 0);
}

TEST_F(GlrStateTest, ASecondStartFreesTheFirstOnesLists) {
  glr_init(1);
  const double first_surface = glr_state().GLR_MAIN_SURFACE;
  glr_light_create(eng::asset_get_index("spr_light_mask_point"), 0, 0, 0, 0, 1);
  // A light is itself a list, so this count includes it. After the second start that one list is
  // missing, while the state's own lists have been replaced one for one.
  const int lists = live_lists();
  glr_init(1);
  EXPECT_FALSE(eng::surface_exists(first_surface));
  // The light went with the first state's list; the new state has as many lists as the old.
  EXPECT_EQ(live_lists(), lists - 1);
  EXPECT_EQ(eng::ds_list_size(glr_state().GLR_LIGHT_LIST), 0);
}

TEST_F(GlrStateTest, AFreshProgramForgetsTheLastOnesState) {
  glr_init(1);
  // No glr_free comes first: the state has to notice by itself that the engine's registrations
  // have changed, or its ids would name structures of the engine before.
  fresh();
  EXPECT_FALSE(glr_state().initialised);
  EXPECT_EQ(glr_state().GLR_LIGHT_LIST, -1);
}

TEST_F(GlrStateTest, ClearingKeepsTheListsSurfacesAndSettings) {
  glr_init(1);
  // Quality 0.3 and FXAA on both differ from what glr_init(1) leaves, so a clear that reset the
  // settings would show at the end.
  glr_set_quality(0.3);
  glr_enable_fxaa(1);
  const GlrState& s = glr_state();
  const double light =
      glr_light_create(eng::asset_get_index("spr_light_mask_point"), 0, 0, 0, 0, 1);
  const double mesh = glr_mesh_create(0, 0, 1);
  // A mesh of depth 0 stays out of the sorted list; depth 10 puts this one in, so that clearing
  // has an entry to remove there.
  glr_mesh_set_depth(mesh, 10);
  const double area = glr_shadowarea_create(0, 0, 10, 10, 0.5);
  // The buffer's id is kept in the area's own list, which the clear destroys, so it has to be read
  // beforehand.
  const double buf =
      eng::ds_list_find_value(static_cast<eng::DsId>(area), glr_area::kBuffer).real();
  const eng::DsId light_list = s.GLR_LIGHT_LIST;
  const double main_surface = s.GLR_MAIN_SURFACE;
  // One record of each kind that owns nothing but its list.
  const eng::AssetIndex frames = eng::asset_get_index("spr_light_mask_point");
  // Each create call returns the id of the record's own list, which is what the check after the
  // clear looks for. The two shadow sprites differ only in their last argument.
  const eng::DsId owners_of_nothing[] = {
      glr_lightsimple_create(frames, 0, 0, 0, 0, 1, 1),
      glr_occlusion_create(frames, 0, 0, 0, 1, 1, 0),
      glr_receiver_create(frames, 0, 0, 0, 1, 1, 0),
      glr_shadowsprite_create(frames, 0, 0, 0, 1, 1, 0, 0),
      glr_shadowsprite_create(frames, 0, 0, 0, 1, 1, 0, 1),
      glr_shadowdepth_create(frames, 0, 0, 0, 1, 1, 1, 0),
      glr_directional_custom_create(frames, 0, frames, 0, 0, 0, 20, 1, 1, 0)};
  // Added straight to the list, so that it is not already empty when the clear is tested.
  eng::ds_list_add(s.GLR_OCCLUSION_LIST_INST, 100001);

  glr_clear_all();
  // Emptying the library's lists would not be enough: the records are lists too and would stay
  // alive with nothing naming them.
  for (double gone : {light, mesh, area}) EXPECT_FALSE(eng::ds_exists(gone, eng::ds_type_list));
  for (eng::DsId gone : owners_of_nothing) EXPECT_FALSE(eng::ds_exists(gone, eng::ds_type_list));
  // The area's vertex buffer is a resource apart from its list, so destroying the list alone would
  // leave the vertices behind.
  EXPECT_EQ(eng::vertex_get_number(buf), 0);
  // The list is emptied in place; its id must not change.
  EXPECT_EQ(s.GLR_LIGHT_LIST, light_list);
  for (eng::DsId list : {s.GLR_LIGHT_LIST, s.GLR_MESH_STC_LIST, s.GLR_MESH_SORTED_LIST,
                         s.GLR_SHADOWAREA_LIST, s.GLR_LIGHT_LIST_SIMPLE, s.GLR_OCCLUSION_LIST,
                         s.GLR_OCCLUSION_LIST_INST, s.GLR_RECEIVER_LIST, s.GLR_SPR_DYN_LIST,
                         s.GLR_SPR_STC_LIST, s.GLR_DEP_DYN_LIST, s.GLR_DIR_CUSTOM_LIST}) {
    EXPECT_TRUE(eng::ds_exists(list, eng::ds_type_list));
    EXPECT_EQ(eng::ds_list_size(list), 0);
  }
  EXPECT_TRUE(eng::surface_exists(main_surface));
  EXPECT_DOUBLE_EQ(s.GLR_MAIN_QUALITY, 0.3);
  EXPECT_EQ(s.GLR_FXAA_ENABLED, 1);
}

TEST_F(GlrStateTest, SettersResizeTheSurfaces) {
  glr_init(0.5, 800, 600, 0);
  const GlrState& s = glr_state();
  // The directional surface comes only when the light is first turned on.
  glr_set_directional_quality(0.25);
  EXPECT_EQ(s.GLR_DIRECTIONAL_SURFACE, -1);
  glr_enable_directional(1);
  EXPECT_EQ(eng::surface_get_width(s.GLR_DIRECTIONAL_SURFACE), 200);
  glr_enable_directional(0);
  EXPECT_TRUE(eng::surface_exists(s.GLR_DIRECTIONAL_SURFACE));
  glr_enable_occlusion(1);
  // The depth surface goes by the main quality, 800 * 0.5 = 400, not by the directional one, which
  // would give 200.
  EXPECT_EQ(eng::surface_get_width(s.GLR_DEPTH_SURFACE), 400);

  // At main quality 0.5 the map becomes 200 x 100; at directional quality 0.25 the directional
  // surface becomes 100 x 50.
  glr_set_size(400, 200);
  EXPECT_EQ(eng::surface_get_width(s.GLR_MAIN_SURFACE), 200);
  EXPECT_EQ(eng::surface_get_height(s.GLR_DIRECTIONAL_SURFACE), 50);
  EXPECT_EQ(eng::buffer_get_size(s.GLR_ILLUM_BUFFER), 200 * 100 * 4);

  glr_set_quality(1);
  EXPECT_EQ(eng::surface_get_width(s.GLR_MAIN_SURFACE), 400);
  glr_set_directional_quality(0.5);
  EXPECT_EQ(eng::surface_get_width(s.GLR_DIRECTIONAL_SURFACE), 200);

  // A view's size (the room's with views off); the depth surface follows the main surface.
  glr_set_view(0);
  EXPECT_EQ(s.GLR_WIDTH, 640);
  EXPECT_EQ(eng::surface_get_width(s.GLR_DEPTH_SURFACE), 640);
  // Views are still off, so the number is not looked at and the room's size is taken again. With
  // views on, the same kind of number changes nothing, as the table in the next test shows.
  glr_set_view(9);
  EXPECT_EQ(s.GLR_WIDTH, 640);
}

TEST_F(GlrStateTest, TheSurfacesAndTheBufferFollowTheSizeTheQualityAndTheView) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas can capture nothing and act only through library
    // calls and the engine's globals.
    void (*change)();
    double map_w, map_h;  ///< the light map's size as stored, unrounded
    double buffer_bytes;
    double directional_w, directional_h;  ///< surfaces in pixels
    double depth_w, depth_h;
    bool blur_kept;
    bool map_made_anew;
  };
  // Each row starts from 1366 x 768 at quality 0.6: a map of 819.6 x 460.8, with surfaces of 819 x
  // 460. The buffer is sized from the unrounded numbers and cut down at the end: 819.6 * 460.8 * 4
  // = 1510686.72 gives 1510686, where 819 * 460 * 4 would give 1506960. In the quality rows the
  // directional and depth surfaces stay at 819 x 460, since glr_set_quality leaves both alone.
  const Case cases[] = {
      {"the quality floor", [] { glr_set_quality(0); }, 68.3, 38.400000000000006, 10490, 819, 460,
       819, 460, false, true},
      {"the quality ceiling", [] { glr_set_quality(2); }, 1366, 768, 1366 * 768 * 4, 819, 460, 819,
       460, false, true},
      {"the same size again", [] { glr_set_size(1366, 768); }, 819.6, 460.79999999999995, 1510686,
       819, 460, 819, 460, true, true},
      {"another size", [] { glr_set_size(1920, 1080); }, 1152, 648, 1152 * 648 * 4, 1152, 648, 1152,
       648, true, true},
      {"a view's size",
       [] {
         eng::view_enabled = true;
         eng::view_wview[1] = 800;
         eng::view_hview[1] = 600;
         glr_set_view(1);
       },
       480, 360, 480 * 360 * 4, 480, 360, 480, 360, true, true},
      {"the room's size while views are off, whatever the number",
       [] { glr_set_view(eng::kViewCount); }, 384, 288, 384 * 288 * 4, 384, 288, 384, 288, true,
       true},
      {"a view that is not there",
       [] {
         // Views must be on for the number to matter. kViewCount is one past the last view, so the
         // columns of this row repeat the starting state.
         eng::view_enabled = true;
         glr_set_view(eng::kViewCount);
       },
       819.6, 460.79999999999995, 1510686, 819, 460, 819, 460, true, false},
      {"the directional quality", [] { glr_set_directional_quality(0.5); }, 819.6,
       460.79999999999995, 1510686, 683, 384, 819, 460, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh engine for each row keeps changes apart: the row before the room's size turns views
    // on, and that one needs them off.
    fresh();
    glr_init(0.6, 1366, 768, 0);
    glr_enable_directional(1);
    glr_enable_occlusion(1);
    GlrState& s = glr_state();
    // Turning blur on makes no surface, so one is made here by hand; without it the setters would
    // have nothing to resize or drop.
    s.GLR_BLUR_SURFACE = eng::surface_create(s.GLR_MAIN_SURFACE_WIDTH, s.GLR_MAIN_SURFACE_HEIGHT);
    // The ids from before the change tell a surface made anew from one resized in place.
    const double map = s.GLR_MAIN_SURFACE, buffer = s.GLR_ILLUM_BUFFER;
    const double directional = s.GLR_DIRECTIONAL_SURFACE, depth = s.GLR_DEPTH_SURFACE;

    c.change();
    EXPECT_DOUBLE_EQ(s.GLR_MAIN_SURFACE_WIDTH, c.map_w);
    EXPECT_DOUBLE_EQ(s.GLR_MAIN_SURFACE_HEIGHT, c.map_h);
    EXPECT_EQ(eng::surface_get_width(s.GLR_MAIN_SURFACE), eng::floor(c.map_w));
    EXPECT_EQ(eng::surface_get_height(s.GLR_MAIN_SURFACE), eng::floor(c.map_h));
    EXPECT_EQ(eng::buffer_get_size(s.GLR_ILLUM_BUFFER), c.buffer_bytes);
    EXPECT_EQ(s.GLR_MAIN_SURFACE != map, c.map_made_anew);
    EXPECT_EQ(s.GLR_ILLUM_BUFFER != buffer, c.map_made_anew);
    EXPECT_FALSE(eng::surface_exists(map) && c.map_made_anew) << "the old light map is freed";
    // The directional and depth surfaces keep their ids and take the new size.
    EXPECT_EQ(s.GLR_DIRECTIONAL_SURFACE, directional);
    EXPECT_EQ(eng::surface_get_width(directional), c.directional_w);
    EXPECT_EQ(eng::surface_get_height(directional), c.directional_h);
    EXPECT_EQ(s.GLR_DEPTH_SURFACE, depth);
    EXPECT_EQ(eng::surface_get_width(depth), c.depth_w);
    EXPECT_EQ(eng::surface_get_height(depth), c.depth_h);
    if (c.blur_kept) {
      // The blur surface is as wide as the depth surface in the rows that keep it, as both follow
      // the light map's size, so the table has no column for it.
      EXPECT_EQ(eng::surface_get_width(s.GLR_BLUR_SURFACE), c.depth_w);
    } else {
      EXPECT_EQ(s.GLR_BLUR_SURFACE, -1) << "the compositor makes it again at the new size";
    }
    EXPECT_EQ(s.GLR_VIEW, 0);
  }
}

TEST_F(GlrStateTest, SwitchesKeepWhatTheyAreGivenAndMakeTheirSurfacesOnlyWhenTurnedOn) {
  glr_init(0.5, 800, 600, 0);
  GlrState& s = glr_state();
  // Values other than 0 and 1, and a negative intensity, would expose a setter that rounds or
  // clamps.
  glr_enable_fxaa(2);
  glr_enable_background(0.3);
  glr_set_occlusion_intensity(-4);
  EXPECT_EQ(glr_get_enabled_fxaa(), 2);
  EXPECT_EQ(s.GLR_BACKGROUND_RECEIVE_SHADOWS, 0.3);
  EXPECT_EQ(s.GLR_OCCLUSION_INTENSITY, -4);
  EXPECT_EQ(glr_get_quality(), 0.5);
  EXPECT_EQ(glr_get_surface(), s.GLR_MAIN_SURFACE);

  // A switch already on makes nothing, even when its surface was lost.
  glr_enable_directional(0.7);
  // 0.7 is above 0.5 and so counts as on, which means the later call with 1 is no turn from off to
  // on. After 0.3 it would be one, and the surface would be made.
  EXPECT_EQ(glr_get_enabled_directional(), 0.7);
  eng::gfx_test::lose_surfaces();
  glr_enable_directional(1);
  EXPECT_FALSE(eng::surface_exists(s.GLR_DIRECTIONAL_SURFACE));
  glr_enable_occlusion(3);
  EXPECT_EQ(glr_get_enabled_occlusion(), 3);
  EXPECT_EQ(eng::surface_get_width(s.GLR_DEPTH_SURFACE), 400);
  glr_enable_occlusion(0);
  EXPECT_TRUE(eng::surface_exists(s.GLR_DEPTH_SURFACE)) << "off frees nothing";

  // Blur: on makes nothing and keeps the compositor's surface; off frees it and forgets it.
  glr_enable_blur(1);
  EXPECT_EQ(glr_get_enabled_blur(), 1);
  EXPECT_EQ(s.GLR_BLUR_SURFACE, -1);
  s.GLR_BLUR_SURFACE = eng::surface_create(400, 300);
  const double blur = s.GLR_BLUR_SURFACE;
  // Turning blur on a second time must leave the existing surface alone.
  glr_enable_blur(1);
  EXPECT_TRUE(eng::surface_exists(blur));
  glr_enable_blur(0);
  EXPECT_FALSE(eng::surface_exists(blur));
  EXPECT_EQ(s.GLR_BLUR_SURFACE, -1);
  // Without a blur surface a new quality leaves the id as it is.
  s.GLR_BLUR_SURFACE = 12345;
  // 12345 names no surface here. The setter resets the id to -1 only when there is a surface to
  // free.
  glr_set_quality(0.4);
  EXPECT_EQ(s.GLR_BLUR_SURFACE, 12345);
}

TEST_F(GlrStateTest, ARefreshRedrawsEveryLightFromItsSprite) {
  glr_init(1);
  glr_refresh_fullscreen();  // no lights: nothing to do
  const eng::AssetIndex sprite = eng::asset_get_index("spr_light_mask_point");
  const double a = glr_light_create(sprite, 0, 10, 10, eng::c_white, 1);
  const double b = glr_light_create(sprite, 0, 20, 20, eng::c_white, 1);
  const auto field = [](double light, int pos) {
    return eng::ds_list_find_value(static_cast<eng::DsId>(light), pos).real();
  };
  // The flag is set by hand because no render runs in this test. If it were 0 already, the check
  // after the refresh would prove nothing.
  for (double light : {a, b})
    eng::ds_list_replace(static_cast<eng::DsId>(light), glr_light::kClear, 1);
  // The colour is compared before and after to show that the refresh clears the flag without
  // rebuilding the light's record.
  const double colour_before = field(b, glr_light::kColour);
  glr_refresh_fullscreen();
  for (double light : {a, b}) EXPECT_EQ(field(light, glr_light::kClear), 0);
  EXPECT_EQ(field(b, glr_light::kColour), colour_before);
}

}  // namespace
}  // namespace game
