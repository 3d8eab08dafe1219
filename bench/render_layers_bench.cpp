// The render layers' share of a frame: a 4096 x 4096 room seen through a 1920 x 1080 view on
// headless OpenGL (Mesa's software rasteriser): the ground's floor tiles, 200 scouts walking about,
// each lifting the fog from an alarm as the settlers do, 1,500 trees and 300 rock blocks casting
// shadows. The frame with the render layers (the fog of war and the chunk layers: under and over
// shadows and the mountains) takes turns with the same frame without them (the fog layer hidden,
// the scouts not revealing, the chunk layers deactivated), and the medians per frame are compared.
//
//   render_layers_bench          7 turns of 60 frames each way
//   render_layers_bench quick    3 turns of 10 frames (a check that it runs)
//   render_layers_bench layers   each layer alone over the frame without them, in ms a frame
//                                (wall clock and the process's processor time) and in full-screen
//                                passes' worth (a reference quad's time)
//
// It exits with 1 when the frame with the layers costs more than 1.3 times the frame without.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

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
#include "engine/tiles.h"
#include "game/game_object.h"
#include "render/fog_of_war.h"
#include "session/register_objects.h"

namespace {

constexpr double kRoomSize = 4096;
constexpr int kScouts = 200;
constexpr int kTrees = 1500;
constexpr int kBlocks = 300;
constexpr double kBound = 1.3;
constexpr int kWarmUpFrames = 60;
constexpr double kFloorDepth = 300000;

bool g_revealing = true;

/// A unit of the player's that walks straight on, turning back at the room's edges, and lifts
/// the fog round itself once a second, as a settler does.
class obj_BenchScout : public game::GameObject, public game::FowRevealer {
 public:
  void create() override {
    game::scr_FOW_Init_Instance(*this, 6, x, y, 1);
    // Spread over the second, so the scans do not all fall in one frame.
    alarm[2] = 1 + eng::irandom(eng::room_speed - 1);
    motion_set(eng::random(360), 2);
  }
  void step() override {
    if (x < 16 || x > kRoomSize - 16) hspeed = -hspeed;
    if (y < 16 || y > kRoomSize - 16) vspeed = -vspeed;
  }
  static void events(eng::EventTable<obj_BenchScout>& t) { t.alarm(2, &obj_BenchScout::reveal); }

 private:
  void reveal() {
    if (g_revealing) game::scr_FOW_Update(*this, x, y);
    alarm[2] = eng::room_speed;
  }
};

const char* const kLayers[] = {"obj_ShadowLayer", "obj_ShadowLayerTop", "obj_MountainLayer",
                               "obj_FoWController"};

bool start() {
  eng::EngineOptions options;
  options.data_dir = eng::default_data_dir();
  options.headless = true;
  if (!eng::engine_init(options)) {
    std::fprintf(stderr, "render_layers_bench: the game data could not be read\n");
    return false;
  }
  game::register_game_objects();
  eng::objects().set_index("obj_BenchScout", 9900);
  eng::objects().add<obj_BenchScout, game::GameObject>(
      {"obj_BenchScout", "spr_SmallCircle", "", 0, true, false, false});
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) {
    std::fprintf(stderr, "render_layers_bench: no headless OpenGL: %s\n",
                 eng::gfx_start_error().c_str());
    return false;
  }
  return true;
}

eng::PlacedInstance placed(const char* object, double x, double y) {
  eng::PlacedInstance p;
  p.object = object;
  p.x = x;
  p.y = y;
  return p;
}

/// The room: the render layers first (as the game controller makes them, before every map
/// object), then the casters and the scouts, the view on the middle of the map.
void enter_room() {
  eng::random_set_seed(7);
  eng::RoomData r;
  r.name = "rm_RenderLayersBench";
  r.width = r.height = kRoomSize;
  r.colour = 0x305030;
  r.views_enabled = true;
  eng::ViewDef& v = r.views[0];
  v.visible = true;
  v.wview = v.wport = 1920;
  v.hview = v.hport = 1080;
  v.xview = (kRoomSize - 1920) / 2;
  v.yview = (kRoomSize - 1080) / 2;
  // The ground, as every play room has it: a grass tile per cell on the floor layer.
  eng::TileLayer& floor = r.tile_layers.emplace_back();
  floor.depth = kFloorDepth;
  for (double x = 0; x < kRoomSize; x += 32)
    for (double y = 0; y < kRoomSize; y += 32)
      floor.tiles.push_back({"bgd_EnvironmentTiles", 0, 0, 32, 32, x, y});
  for (const char* layer : kLayers) r.instances.push_back(placed(layer, 0, 0));
  for (int i = 0; i < kTrees; ++i)
    r.instances.push_back(placed("obj_TreeGrassland001", eng::floor(eng::random(4064) / 32) * 32,
                                 eng::floor(eng::random(4064) / 32) * 32));
  // Ridges of rock, 96-pixel blocks side by side.
  for (int i = 0; i < kBlocks; ++i) {
    const int ridge = i / 30, along = i % 30;
    r.instances.push_back(placed("obj_Block", 96 * (4 + along + ridge % 3 * 2),
                                 192 + ridge * 384 + (along % 2) * 96));
  }
  for (int i = 0; i < kScouts; ++i)
    r.instances.push_back(placed("obj_BenchScout", 64 + eng::random(kRoomSize - 128),
                                 64 + eng::random(kRoomSize - 128)));
  eng::room_start_run(eng::room_add(std::move(r)));
}

/// Which of the render layers are on: the fog drawn, the fog lifted (the scouts' scans), each
/// chunk layer active (in the order of kLayers).
struct Layers {
  bool fog_drawn = false, scans = false;
  bool chunks[3] = {false, false, false};
};

void set_layers(const Layers& on) {
  g_revealing = on.scans;
  for (int i = 0; i < 4; ++i) {
    const eng::ObjectIndex obj = eng::objects().find(kLayers[i]);
    if (i < 3 ? on.chunks[i] : on.fog_drawn || on.scans)
      eng::instance_activate_object(obj);
    else
      eng::instance_deactivate_object(obj);
  }
  if (on.fog_drawn)
    eng::tile_layer_show(game::fog.FOW_Depth);
  else
    eng::tile_layer_hide(game::fog.FOW_Depth);
}

/// The render layers on or off: the fog drawn and lifted, the chunk layers active.
void set_layers(bool on) {
  set_layers(Layers{on, on, {on, on, on}});
}

double g_sink = 0;

/// Milliseconds a frame over `frames` frames, each ended by a pixel read so the rasteriser's work
/// is inside the time.
double time_frames(int frames) {
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    eng::run_step();
    g_sink += eng::surface_getpixel(eng::application_surface, 0, 0);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
         frames;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

/// The process's processor time so far, every thread's (the rasteriser's included), in ms: steadier
/// than the wall clock on a shared machine.
double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/// The reference: one full-screen textured quad blended over a full-screen surface a frame.
double reference_frames(int frames) {
  const double image = eng::surface_create(1920, 1080), target = eng::surface_create(1920, 1080);
  eng::surface_set_target(image);
  eng::draw_clear_alpha(eng::c_orange, 0.5);
  eng::surface_reset_target();
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    eng::surface_set_target(target);
    eng::draw_set_blend_mode(eng::bm_normal);
    eng::draw_surface(image, 0, 0);
    eng::surface_reset_target();
    eng::gfx_flush();
    g_sink += eng::surface_getpixel(target, 0, 0);
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
      frames;
  eng::surface_free(image);
  eng::surface_free(target);
  return ms;
}

/// Each layer alone over the frame without any, turn by turn, and all of them.
void print_layers(int turns, int frames) {
  struct Case {
    const char* name;
    Layers on;
  };
  const Case cases[] = {
      {"none", {}},
      {"the fog drawn, not lifted", {true, false, {}}},
      {"the fog lifted, not drawn", {false, true, {}}},
      {"the fog drawn and lifted", {true, true, {}}},
      {"obj_ShadowLayer", {false, false, {true, false, false}}},
      {"obj_ShadowLayerTop", {false, false, {false, true, false}}},
      {"obj_MountainLayer", {false, false, {false, false, true}}},
      {"the three chunk layers", {false, false, {true, true, true}}},
      {"all of them", {true, true, {true, true, true}}},
  };
  constexpr int kCases = sizeof cases / sizeof cases[0];
  std::vector<double> ms[kCases], cpu[kCases], reference, reference_cpu;
  for (int t = 0; t < turns; ++t) {
    for (int c = 0; c < kCases; ++c) {
      set_layers(cases[c].on);
      eng::run_step();  // a layer coming back builds what it lacks in its first frame
      const double c0 = cpu_ms();
      ms[c].push_back(time_frames(frames));
      cpu[c].push_back((cpu_ms() - c0) / frames);
    }
    const double c0 = cpu_ms();
    reference.push_back(reference_frames(frames));
    reference_cpu.push_back((cpu_ms() - c0) / frames);
  }
  const double ref = median(reference), none = median(ms[0]);
  const double ref_cpu = median(reference_cpu), none_cpu = median(cpu[0]);
  std::printf(
      "  the reference quad %.3f ms a frame, %.3f ms of processor time; each case over none, in "
      "passes' worth:\n",
      ref, ref_cpu);
  std::printf("  %-30s %9s %9s %7s %9s %9s %7s\n", "", "ms", "over", "passes", "cpu ms", "over",
              "passes");
  for (int c = 0; c < kCases; ++c) {
    const double m = median(ms[c]), p = median(cpu[c]);
    std::printf("  %-30s %9.3f %+9.3f %+7.2f %9.3f %+9.3f %+7.2f\n", cases[c].name, m, m - none,
                ref > 0 ? (m - none) / ref : 0, p, p - none_cpu,
                ref_cpu > 0 ? (p - none_cpu) / ref_cpu : 0);
  }
}

int fog_tiles_left() {
  return static_cast<int>(eng::tile_get_ids_at_depth(game::fog.FOW_Depth).size());
}

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc > 1 && std::strcmp(argv[1], "quick") == 0;
  const bool layers = argc > 1 && std::strcmp(argv[1], "layers") == 0;
  const int turns = quick ? 3 : 7, frames = quick ? 10 : 60;
  if (!start()) return 2;
  enter_room();
  for (int i = 0; i < kWarmUpFrames; ++i) eng::run_step();
  if (layers) {
    std::printf("render layers on a %.0f x %.0f room, each alone (%d turns of %d frames)\n",
                kRoomSize, kRoomSize, turns, 30);
    print_layers(turns, 30);
    eng::gfx_start(eng::BackendKind::Null);
    return 0;
  }
  const int tiles_at_start = fog_tiles_left();
  std::vector<double> with, without;
  for (int t = 0; t < turns; ++t) {
    set_layers(true);
    with.push_back(time_frames(frames));
    set_layers(false);
    without.push_back(time_frames(frames));
  }
  const double on = median(with), off = median(without);
  const double ratio = off > 0 ? on / off : 0;
  const bool ok = ratio <= kBound;
  std::printf(
      "render layers on a %.0f x %.0f room (1920 x 1080 view, headless OpenGL): %d scouts "
      "revealing, %d trees, %d rock blocks, %d fog tiles (%d left after the warm-up, %d now)\n",
      kRoomSize, kRoomSize, kScouts, kTrees, kBlocks,
      static_cast<int>(game::fog.FOW_AreaW * game::fog.FOW_AreaH), tiles_at_start,
      fog_tiles_left());
  std::printf("  %-34s %8.3f ms a frame (median of %d turns of %d frames)\n",
              "with the fog and the chunk layers", on, turns, frames);
  std::printf("  %-34s %8.3f ms a frame\n", "without them", off);
  std::printf("  %-34s %8.3f ms a frame\n", "the render layers' share", on - off);
  std::printf("  ratio %.2f (bound %.2f) %s\n", ratio, kBound, ok ? "ok" : "OVER");
  eng::gfx_start(eng::BackendKind::Null);
  return ok ? 0 : 1;
}
