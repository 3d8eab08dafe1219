// The lighting library's cost in a 1920 x 1080 frame of a night scene on headless OpenGL (Mesa's
// software rasteriser): 64 lights over the view, 16 of them moving and casting their mesh shadows
// every frame, the other 48 static (baked once), and 300 rock-sized shadow meshes. The frame with
// the library (its render pass and its compositor) takes turns with the same frame without it
// (the lighting controller deactivated), and the medians per frame are compared. A second scene
// holds the same lights all static and nothing moving, so every light is drawn from its cache.
//
// The lit frame is timed twice: with FXAA and ambient occlusion on, as the game's lighting
// controller starts them, and with both off, the light map alone. The passes are then timed one by
// one, each switch on its own, so the cost of each full-screen filter shows.
//
//   light_bench          7 turns of 30 frames each way, for each scene
//   light_bench quick    3 turns of 5 frames (a check that it runs)
//   light_bench stages   where the lit frame's time goes, by the surface drawn into (the lights'
//                        own images, the light map, the depth surface, the frame's overlays, the
//                        view), with frame caching off so each draw is made where it is sent; in
//                        the bench thread's processor time, so on a busy machine run it as
//                        LP_NUM_THREADS=0 light_bench stages, the rasteriser in that thread
//
// It exits with 1 when the lit frame as the game starts it costs more than 1.5 times the unlit one,
// or more than 1.1 times with nothing moving.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "lighting/controllers.h"
#include "lighting/glr.h"
#include "lighting/glr_ambient.h"
#include "lighting/glr_mesh_shapes.h"
#include "lighting/glr_state.h"
#include "session/register_objects.h"

namespace {

constexpr double kWidth = 1920, kHeight = 1080;
constexpr int kLights = 64, kMovingLights = 16, kMeshes = 300;
constexpr double kMovingBound = 1.5, kStillBound = 1.1;
constexpr int kWarmUpFrames = 10;
constexpr double kFloorDepth = 300000;
constexpr double kNight = 0.05;  // a day fraction just after midnight

using Clock = std::chrono::steady_clock;
double g_sink = 0;
bool g_timing = false;
double g_render_ms = 0, g_draw_ms = 0;

double since(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

/// The lighting controller of the bench: the game's own, its two passes timed when asked, each
/// ended by a pixel read so the rasteriser's work is inside the time.
class obj_BenchLighting : public game::obj_zovov_controller {
 public:
  void draw_begin() override {
    const auto t0 = Clock::now();
    obj_zovov_controller::draw_begin();
    if (!g_timing) return;
    g_sink += eng::surface_getpixel(game::glr_state().GLR_MAIN_SURFACE, 0, 0);
    g_render_ms += since(t0);
  }
  void draw() override {
    const auto t0 = Clock::now();
    obj_zovov_controller::draw();
    if (!g_timing) return;
    g_sink += eng::surface_getpixel(eng::application_surface, 0, 0);
    g_draw_ms += since(t0);
  }
};

bool start() {
  eng::EngineOptions options;
  options.data_dir = eng::default_data_dir();
  options.headless = true;
  if (!eng::engine_init(options)) {
    std::fprintf(stderr, "light_bench: the game data could not be read\n");
    return false;
  }
  game::register_game_objects();
  eng::objects().set_index("obj_BenchLighting", 9900);
  eng::objects().add<obj_BenchLighting, game::obj_zovov_controller>(
      {"obj_BenchLighting", "", "", -1000, true, false, false});
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) {
    std::fprintf(stderr, "light_bench: no headless OpenGL: %s\n", eng::gfx_start_error().c_str());
    return false;
  }
  return true;
}

struct Scene {
  std::vector<double> lights;
  std::vector<double> home_x, home_y;
};

/// The room: the floor, the lighting controller and the rock sprites under the meshes.
Scene enter_room(bool all_static) {
  eng::random_set_seed(11);
  eng::RoomData r;
  r.name = "rm_LightBench";
  r.width = kWidth;
  r.height = kHeight;
  r.views_enabled = true;
  eng::ViewDef& v = r.views[0];
  v.visible = true;
  v.wview = v.wport = kWidth;
  v.hview = v.hport = kHeight;
  eng::TileLayer& floor = r.tile_layers.emplace_back();
  floor.depth = kFloorDepth;
  for (double x = 0; x < kWidth; x += 32)
    for (double y = 0; y < kHeight; y += 32)
      floor.tiles.push_back({"bgd_EnvironmentTiles", 0, 0, 32, 32, x, y});
  eng::PlacedInstance controller;
  controller.object = "obj_BenchLighting";
  r.instances.push_back(controller);
  std::vector<std::pair<double, double>> rocks;
  for (int i = 0; i < kMeshes; ++i) {
    const double x = eng::floor(eng::random(kWidth - 32) / 32) * 32;
    const double y = eng::floor(eng::random(kHeight - 32) / 32) * 32;
    rocks.emplace_back(x, y);
    eng::PlacedInstance block;
    block.object = "obj_Block";
    block.x = x;
    block.y = y;
    r.instances.push_back(block);
  }
  const eng::AssetIndex room = eng::room_add(std::move(r));
  // The second scene leaves the first one's room as the game does, so that room's instances (its
  // lighting controller among them) end with it.
  if (eng::room_exists(eng::room)) {
    eng::room_goto(room);
    eng::room_change_now();
  } else {
    eng::room_start_run(room);
  }

  game::glr_set_ambient_daytime(kNight);
  for (auto [x, y] : rocks) {
    const double mesh = game::glr_mesh_create(x, y, 1);
    game::glr_mesh_submesh_add_box(mesh, 32, 32, 0, 0);
    game::glr_mesh_update(mesh);
  }
  Scene scene;
  const eng::AssetIndex mask = eng::asset_get_index("spr_light_mask_point");
  for (int i = 0; i < kLights; ++i) {
    const double x = (i % 8 + 0.5) * kWidth / 8, y = (i / 8 + 0.5) * kHeight / 8;
    const double colour = eng::make_colour_hsv(i * 37 % 255, 120, 255);
    const double light = game::glr_light_create(mask, 0, x, y, colour, 1);
    game::glr_light_set_static(light, all_static || i >= kMovingLights ? 1 : 0);
    scene.lights.push_back(light);
    scene.home_x.push_back(x);
    scene.home_y.push_back(y);
  }
  return scene;
}

/// The moving lights walk round small circles, a step of the circle a frame.
void move_lights(const Scene& scene, int frame) {
  for (int i = 0; i < kMovingLights; ++i) {
    const double a = frame * 6 + i * 20;
    game::glr_light_set_position(scene.lights[i], scene.home_x[i] + eng::lengthdir_x(40, a),
                                 scene.home_y[i] + eng::lengthdir_y(40, a));
  }
}

/// The compositor's two full-screen filters, which the game's controller turns on.
struct Filters {
  bool fxaa = false, occlusion = false;
};
constexpr Filters kAsTheGameStarts{true, true}, kNoFilters{false, false};

void set_library(bool on) {
  const eng::ObjectIndex obj = eng::objects().find("obj_BenchLighting");
  if (on)
    eng::instance_activate_object(obj);
  else
    eng::instance_deactivate_object(obj);
}

void set_lit(Filters f) {
  set_library(true);
  game::glr_enable_fxaa(f.fxaa ? 1 : 0);
  game::glr_enable_occlusion(f.occlusion ? 1 : 0);
}

/// Milliseconds a frame over `frames` frames, each ended by a pixel read.
double time_frames(const Scene& scene, bool moving, int frames, int& frame) {
  const auto t0 = Clock::now();
  for (int i = 0; i < frames; ++i) {
    if (moving) move_lights(scene, frame++);
    eng::run_step();
    g_sink += eng::surface_getpixel(eng::application_surface, 0, 0);
  }
  return since(t0) / frames;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

/// The controller's two passes, in milliseconds a frame, with the filters `f`.
struct Passes {
  double render = 0, compositor = 0;
};

Passes time_passes(const Scene& scene, bool moving, Filters f, int frames, int& frame) {
  set_lit(f);
  g_render_ms = g_draw_ms = 0;
  g_timing = true;
  time_frames(scene, moving, frames, frame);
  g_timing = false;
  return {g_render_ms / frames, g_draw_ms / frames};
}

/// Where the lit frame's time goes: the rasteriser is waited for at every change of the surface
/// drawn into, and the time since goes to the kind of surface that ended.
enum Target { kLightImages, kLightMap, kDepth, kOverlays, kView, kPresent, kTargetCount };
constexpr const char* kTargetNames[kTargetCount] = {
    "the lights' own images", "the light map", "the depth surface", "the frame's overlays",
    "the view (world, and what is laid over it)", "the present and the GUI"};

/// The bench thread's processor time in milliseconds.
double thread_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

class TargetClock {
 public:
  void start() {
    eng::set_draw_observer([this](const eng::DrawMark& m) { mark(m); });
  }
  void stop() { eng::set_draw_observer(nullptr); }
  const double* ms() const { return m_ms; }

 private:
  static Target target_of(const eng::DrawMark& m) {
    using K = eng::DrawMark::Kind;
    if (m.kind == K::Present || m.kind == K::Gui || m.kind == K::End) return kPresent;
    const double t = eng::surface_get_target();
    const game::GlrState& s = game::glr_state();
    if (t == -1) return kView;
    if (t == s.GLR_MAIN_SURFACE || t == s.GLR_BLUR_SURFACE || t == s.GLR_DIRECTIONAL_SURFACE)
      return kLightMap;
    if (t == s.GLR_DEPTH_SURFACE) return kDepth;
    if (t == s.overlay_light || t == s.overlay_occlusion) return kOverlays;
    return kLightImages;
  }
  void mark(const eng::DrawMark& m) {
    const Target next = target_of(m);
    if (next == m_target && m.kind != eng::DrawMark::Kind::End) return;
    eng::gfx_flush();
    g_sink += eng::screen_getpixel_ext(0, 0);
    const double now = thread_ms();
    if (m_started) m_ms[m_target] += now - m_t;
    m_started = m.kind != eng::DrawMark::Kind::End;
    m_t = now;
    m_target = next;
  }
  bool m_started = false;
  Target m_target = kView;
  double m_t = 0;
  double m_ms[kTargetCount] = {};
};

/// The lit frame as the game starts it and the unlit one, frame caching off, by surface.
void run_stages(const char* title, bool moving, int frames) {
  const Scene scene = enter_room(!moving);
  int frame = 0;
  // The frame as the game draws it first, caching on, whole.
  double whole[2] = {};
  // Lit as the game starts it or unlit, then warmed up.
  const auto prepare = [&](bool lit) {
    if (lit)
      set_lit(kAsTheGameStarts);
    else
      set_library(false);
    time_frames(scene, moving, kWarmUpFrames, frame);
  };
  for (const bool lit : {true, false}) {
    prepare(lit);
    const double t0 = thread_ms();
    time_frames(scene, moving, frames, frame);
    whole[lit ? 0 : 1] = (thread_ms() - t0) / frames;
  }
  std::printf("%s, the bench thread's ms a frame over %d frames\n", title, frames);
  std::printf("  as the game draws it: lit %.3f, unlit %.3f, lit / unlit %.2f\n", whole[0],
              whole[1], whole[1] > 0 ? whole[0] / whole[1] : 0);
  eng::gfx_set_frame_caching(false);
  std::printf("  frame caching off, by the surface drawn into:\n");
  for (const bool lit : {true, false}) {
    prepare(lit);
    TargetClock clock;
    clock.start();
    const double t0 = thread_ms();
    time_frames(scene, moving, frames, frame);
    const double all = (thread_ms() - t0) / frames;
    clock.stop();
    std::printf("    %s: %.3f\n", lit ? "lit" : "unlit", all);
    for (int t = 0; t < kTargetCount; ++t)
      if (clock.ms()[t] > 0)
        std::printf("      %-44s %8.3f\n", kTargetNames[t], clock.ms()[t] / frames);
  }
  eng::gfx_set_frame_caching(true);
}

bool print_ratio(const char* what, double on, double off, double bound) {
  const double ratio = off > 0 ? on / off : 0;
  const bool ok = ratio <= bound;
  std::printf("  %-44s %8.3f ms a frame, ratio lit / unlit %.2f (bound %.2f) %s\n", what, on,
              ratio, bound, ok ? "ok" : "OVER");
  return ok;
}

/// Runs one scene and prints its lines; false when the frame as the game starts it is over
/// `bound` times the unlit one.
bool run_scene(const char* title, bool moving, double bound, int turns, int frames) {
  const Scene scene = enter_room(!moving);
  int frame = 0;
  set_lit(kAsTheGameStarts);
  time_frames(scene, moving, kWarmUpFrames, frame);
  std::vector<double> game_lit, plain_lit, unlit;
  for (int t = 0; t < turns; ++t) {
    set_lit(kAsTheGameStarts);
    game_lit.push_back(time_frames(scene, moving, frames, frame));
    set_lit(kNoFilters);
    plain_lit.push_back(time_frames(scene, moving, frames, frame));
    set_library(false);
    unlit.push_back(time_frames(scene, moving, frames, frame));
  }
  const Passes plain = time_passes(scene, moving, kNoFilters, frames, frame);
  const Passes fxaa = time_passes(scene, moving, {true, false}, frames, frame);
  const Passes occlusion = time_passes(scene, moving, {false, true}, frames, frame);
  const double off = median(unlit);
  std::printf("%s\n", title);
  std::printf("  %-44s %8.3f ms a frame (median of %d turns of %d frames)\n", "without the lighting",
              off, turns, frames);
  const bool ok = print_ratio("with it, FXAA and occlusion on (the game's)", median(game_lit),
                              off, bound);
  print_ratio("with it, FXAA and occlusion off", median(plain_lit), off, bound);
  std::printf("  %-44s %8.3f ms a frame\n", "  render pass (depth, light images, sun)",
              plain.render);
  std::printf("  %-44s %8.3f ms a frame\n", "  compositor: light map laid over the view",
              plain.compositor);
  std::printf("  %-44s %+8.3f ms a frame\n", "  compositor: FXAA in the final draw",
              fxaa.compositor - plain.compositor);
  std::printf("  %-44s %+8.3f ms a frame\n", "  compositor: ambient occlusion",
              occlusion.compositor - plain.compositor);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc > 1 && std::strcmp(argv[1], "quick") == 0;
  const int turns = quick ? 3 : 7, frames = quick ? 5 : 30;
  if (!start()) return 2;
  if (argc > 1 && std::strcmp(argv[1], "stages") == 0) {
    run_stages("lights moving", true, 30);
    run_stages("nothing moving", false, 30);
    eng::gfx_start(eng::BackendKind::Null);
    return 0;
  }
  std::printf(
      "a %.0f x %.0f night frame on headless OpenGL: %d lights (%d moving with mesh shadows, "
      "the rest static), %d shadow meshes\n",
      kWidth, kHeight, kLights, kMovingLights, kMeshes);
  const bool moving_ok = run_scene("lights moving", true, kMovingBound, turns, frames);
  const bool still_ok = run_scene("nothing moving (every light static, drawn from its cache)",
                                  false, kStillBound, turns, frames);
  eng::gfx_start(eng::BackendKind::Null);
  return moving_ok && still_ok ? 0 : 1;
}
