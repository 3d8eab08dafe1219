// The frame a player sees: real play rooms on headless OpenGL (Mesa's software rasteriser) at
// 1920 x 1080 with the game's default settings (lighting as the settings start it, FXAA and
// ambient occlusion on), every frame drawn by the game's own draw stage, as the window draws it.
// The cases: rm_P01M01 once its briefing is dismissed, rm_Lake at noon and at midnight (the
// debug console's `night`, typed), rm_Riverwatch at night with the wave of its portal out.
//
// Each case runs in a process of its own, as a player's game does, and times its frames in turns
// with a reference drawn in the same process: one full-screen textured quad blended over a
// full-screen surface, so the frame reads as a count of full-screen passes' worth of filling,
// which holds from machine to machine where milliseconds do not. Then a few more frames are
// drawn with the rasteriser waited for at every change of stage (world sprites, tile layers,
// fog, chunk layers, light map, filters, HUD), for the share of each.
//
//   frame_bench          every case: 60 frames to settle, then 10 turns of 30 frames each way
//   frame_bench quick    3 turns of 10 frames (a check that it runs)
//   frame_bench CASE     one case (rm_P01M01, lake_noon, lake_midnight, riverwatch_night)
//   frame_bench uncached ...   with frame caching off: every layer drawn afresh every frame,
//                              the frame as it cost before the game kept any of it
//   frame_bench objects CASE   also the draw by object: the rasteriser waited for at every change
//                              of object, tile layer, particle system, present or GUI start, each
//                              one's ms a frame, its passes' worth and how many runs a frame has.
//                              Each wait is a pixel read, which also settles the kept drawing:
//                              a run pays for what it makes the frame draw (a late draw into the
//                              world lays the light overlay there), and surfaces kept between
//                              waits may cost more than in the frame left alone. For where the
//                              time goes, not for the frame's total.
//
// It exits with 1 when a room's frame costs more than 10 full-screen passes' worth.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "engine/tiles.h"
#include "game/globals.h"
#include "hud_panels/top_panel.h"
#include "menus/main_menu/start_up.h"
#include "menus/panels/loading_screen.h"
#include "render/fog_of_war.h"
#include "session/register_objects.h"
#include "user_folder.h"

namespace {

constexpr double kPassesBound = 10;
bool g_uncached = false;  // frame caching off (`uncached`)
bool g_objects = false;   // the draw by object too (`objects`)
constexpr int kSettleFrames = 60;
constexpr int kShareFrames = 30;
constexpr int kDisplayW = 1920, kDisplayH = 1080;
// 1 January 2026, 12:00 UTC, as headless runs of the game keep it.
constexpr std::int64_t kCalendarStart = 1767268800;
// Steps at night before Riverwatch's frames: the portal opens at once and sends its wave five
// seconds later; twenty seconds bring it out.
constexpr int kNightWaveSteps = 600;

enum class When { AsItStarts, Noon, Midnight, NightWithItsWave };

struct Case {
  const char* name;
  const char* room;
  When when;
};
constexpr Case kCases[] = {
    {"rm_P01M01", "rm_P01M01", When::AsItStarts},
    {"lake_noon", "rm_Lake", When::Noon},
    {"lake_midnight", "rm_Lake", When::Midnight},
    {"riverwatch_night", "rm_Riverwatch", When::NightWithItsWave},
};

// The stages of the frame, in the order they are printed.
enum Stage { kWorld, kTiles, kFog, kChunks, kLightMap, kFilters, kHud, kStageCount };
constexpr const char* kStageNames[kStageCount] = {"world",     "tiles",   "fog", "chunks",
                                                  "light map", "filters", "HUD"};

struct Result {
  double frame_ms = 0;      // median of the turns
  double reference_ms = 0;  // median of the turns
  double share[kStageCount] = {};
  bool ok = false;  // the case ran
};

using Clock = std::chrono::steady_clock;
double g_sink = 0;

double since(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Waits for the rasteriser: a pixel read finishes every draw sent before it.
void finish_drawing() {
  eng::gfx_flush();
  g_sink += eng::screen_getpixel_ext(0, 0);
}

void step() {
  eng::run_step();
}

void tap(int vk) {
  eng::window_input::key_down(vk);
  step();
  eng::window_input::key_up(vk);
  step();
}

/// Types a command into the debug console, as a player does: F12, the word, Enter, F12.
void console(const char* command) {
  tap(eng::vk_f12);
  eng::window_input::text(command);
  step();
  tap(eng::vk_enter);
  tap(eng::vk_f12);
}

/// The top bar's clock at `hour`:00.
void set_clock(double hour) {
  eng::each<game::obj_TopPanel>([&](game::obj_TopPanel& clock) {
    clock.cntMinutes = hour;
    clock.cntTens = clock.cntSeconds = 0;
    return true;
  });
}

/// The game started in the case's room, with `user_dir` its user folder.
bool start(const Case& c, const std::string& user_dir) {
  eng::clock_control::set_fixed_start(kCalendarStart);
  eng::EngineOptions options;
  options.data_dir = eng::default_data_dir();
  options.user_dir = user_dir;
  options.headless = true;
  if (!eng::engine_init(options)) {
    std::fprintf(stderr, "frame_bench: the game data could not be read\n");
    return false;
  }
  game::register_game_objects();
  eng::GfxOptions g;
  g.display_width = kDisplayW;
  g.display_height = kDisplayH;
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl, g)) {
    std::fprintf(stderr, "frame_bench: no headless OpenGL: %s\n", eng::gfx_start_error().c_str());
    return false;
  }
  eng::gfx_set_frame_caching(!g_uncached);
  eng::audio_init(false);
  std::string why;
  if (!game::start_program(eng::assets().find(eng::AssetKind::Room, c.room), why)) {
    std::fprintf(stderr, "frame_bench: %s\n", why.c_str());
    return false;
  }
  // The briefing, dismissed with a key as soon as it may be, and its fade.
  for (int i = 0; i < 300 && !game::briefing_waits(); ++i) step();
  if (game::briefing_waits()) tap(eng::vk_alt);
  for (int i = 0; i < 60; ++i) step();
  switch (c.when) {
    case When::AsItStarts:
      break;
    case When::Noon:
      if (!eng::is_true(game::global.Day)) console("day");
      set_clock(12);
      break;
    case When::Midnight:
      if (eng::is_true(game::global.Day)) console("night");
      set_clock(24);
      break;
    case When::NightWithItsWave:
      if (eng::is_true(game::global.Day)) console("night");
      for (int i = 0; i < kNightWaveSteps; ++i) step();
      break;
  }
  eng::gfx_set_frame_pixels(true);
  for (int i = 0; i < kSettleFrames; ++i) step();
  return true;
}

/// Milliseconds a frame of the game over `frames` frames, each waited for.
double time_frames(int frames) {
  const auto t0 = Clock::now();
  for (int i = 0; i < frames; ++i) {
    step();
    finish_drawing();
  }
  return since(t0) / frames;
}

/// The reference: one full-screen textured quad blended over a full-screen surface a frame.
class Reference {
 public:
  Reference() {
    m_image = eng::surface_create(kDisplayW, kDisplayH);
    m_target = eng::surface_create(kDisplayW, kDisplayH);
    eng::surface_set_target(m_image);
    eng::draw_clear_alpha(eng::c_orange, 0.5);
    eng::surface_reset_target();
  }
  ~Reference() {
    eng::surface_free(m_image);
    eng::surface_free(m_target);
  }
  double time_frames(int frames) {
    const auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) {
      eng::surface_set_target(m_target);
      eng::draw_set_blend_mode(eng::bm_normal);
      eng::draw_surface(m_image, 0, 0);
      eng::surface_reset_target();
      eng::gfx_flush();
      g_sink += eng::surface_getpixel(m_target, 0, 0);
    }
    return since(t0) / frames;
  }

 private:
  double m_image = -1, m_target = -1;
};

/// Which stage the frame is in, from the draw stage's marks; the rasteriser is waited for at every
/// change of stage, and the time since the last change goes to the stage that ended.
class StageClock {
 public:
  StageClock()
      : m_chunk_layers{eng::objects().find("obj_ShadowLayer"),
                       eng::objects().find("obj_ShadowLayerTop"),
                       eng::objects().find("obj_MountainLayer"),
                       eng::objects().find("obj_ForestLayer")},
        m_lighting(eng::objects().find("obj_zovov_controller")) {}

  void start() {
    eng::set_draw_observer([this](const eng::DrawMark& m) { mark(m); });
  }
  void stop() { eng::set_draw_observer(nullptr); }
  const double* ms() const { return m_ms; }

 private:
  Stage stage_of(const eng::DrawMark& m) {
    using K = eng::DrawMark::Kind;
    switch (m.kind) {
      case K::Tiles:
        return m.depth == game::fog.FOW_Depth ? kFog : kTiles;
      case K::Particles:
        return kWorld;
      case K::Present:
        return kFilters;
      case K::Gui:
      case K::End:
        return kHud;
      case K::Target:
        // The lighting controller's Draw builds the light map in surfaces of its own, then lays
        // it over the view with its filters.
        if (m_in_lighting_draw) return m.surface >= 0 ? kLightMap : kFilters;
        return m_stage;
      case K::Instance:
        break;
    }
    m_in_lighting_draw = false;
    if (m.event == eng::Event::draw_gui_begin || m.event == eng::Event::draw_gui ||
        m.event == eng::Event::draw_gui_end)
      return kHud;
    if (m.event == eng::Event::post_draw) return kFilters;
    if (m.object == m_lighting) {
      if (m.event != eng::Event::draw) return kLightMap;
      m_in_lighting_draw = true;
      return kFilters;
    }
    for (eng::ObjectIndex o : m_chunk_layers)
      if (m.object == o) return kChunks;
    return kWorld;
  }
  void mark(const eng::DrawMark& m) {
    const Stage next = stage_of(m);
    if (next == m_stage && m.kind != eng::DrawMark::Kind::End) return;
    finish_drawing();
    const auto now = Clock::now();
    if (m_started) m_ms[m_stage] += std::chrono::duration<double, std::milli>(now - m_t).count();
    m_started = m.kind != eng::DrawMark::Kind::End;
    m_t = now;
    m_stage = next;
  }

  std::array<eng::ObjectIndex, 4> m_chunk_layers;
  eng::ObjectIndex m_lighting;
  bool m_in_lighting_draw = false;
  bool m_started = false;
  Stage m_stage = kWorld;
  Clock::time_point m_t;
  double m_ms[kStageCount] = {};
};

/// The draw by object: the rasteriser is waited for at every change of what draws (an object's
/// run of instances, a tile layer, a particle system, the present, the GUI's start, a change of
/// target inside one run), and the time since the last change goes to what drew in it.
class ObjectClock {
 public:
  void start() {
    eng::set_draw_observer([this](const eng::DrawMark& m) { mark(m); });
  }
  void stop() { eng::set_draw_observer(nullptr); }
  /// The costliest, in ms a frame and in the reference's passes (each run's time holds one wait
  /// for the rasteriser, a pixel read: a run that draws little shows mostly that).
  void print(int frames, double reference_ms) const {
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& [name, t] : m_runs) rows.push_back({t.ms, name});
    std::sort(rows.rbegin(), rows.rend());
    std::printf("    the draw by object: ms a frame, passes' worth, runs a frame\n");
    int shown = 0;
    for (const auto& [ms, name] : rows) {
      if (++shown > 30) break;
      std::printf("    %8.3f %6.2f %5.1f  %s\n", ms / frames,
                  reference_ms > 0 ? ms / frames / reference_ms : 0,
                  m_runs.at(name).runs / static_cast<double>(frames), name.c_str());
    }
  }

 private:
  struct Runs {
    double ms = 0;
    int runs = 0;
  };
  static std::string name_of(const eng::DrawMark& m) {
    using K = eng::DrawMark::Kind;
    switch (m.kind) {
      case K::Instance: {
        std::string name = eng::object_get_name(m.object);
        if (m.event == eng::Event::draw_gui_begin) name += " (GUI begin)";
        if (m.event == eng::Event::draw_gui) name += " (GUI)";
        if (m.event == eng::Event::draw_gui_end) name += " (GUI end)";
        if (m.event == eng::Event::draw_begin) name += " (draw begin)";
        if (m.event == eng::Event::draw_end) name += " (draw end)";
        if (m.event == eng::Event::pre_draw) name += " (pre-draw)";
        if (m.event == eng::Event::post_draw) name += " (post draw)";
        return name;
      }
      case K::Tiles:
        return "tile layer at depth " + std::to_string(static_cast<long long>(m.depth));
      case K::Particles:
        return "particles at depth " + std::to_string(static_cast<long long>(m.depth));
      case K::Present:
        return "the present (the world onto the screen)";
      case K::Gui:
        return "the GUI's start";
      case K::Target:
      case K::End:
        break;
    }
    return {};
  }
  void mark(const eng::DrawMark& m) {
    using K = eng::DrawMark::Kind;
    // A change of target goes on with what was drawing; the end closes the last run.
    std::string next = m.kind == K::Target ? m_name : name_of(m);
    if (m.kind != K::End && m.kind != K::Target && next == m_name) return;
    finish_drawing();
    const auto now = Clock::now();
    if (!m_name.empty()) {
      Runs& r = m_runs[m_name];
      r.ms += std::chrono::duration<double, std::milli>(now - m_t).count();
      ++r.runs;
    }
    m_name = m.kind == K::End ? std::string() : next;
    m_t = now;
  }

  std::map<std::string, Runs> m_runs;
  std::string m_name;
  Clock::time_point m_t;
};

Result run_case(const Case& c, int turns, int frames) {
  Result r;
  // A user folder of its own: no settings file, so the game's defaults.
  const BenchUserFolder folder("frame_bench");
  if (!folder.made() || !start(c, folder.path())) return r;
  Reference reference;
  std::vector<double> game_ms, reference_ms;
  for (int t = 0; t < turns; ++t) {
    game_ms.push_back(time_frames(frames));
    reference_ms.push_back(reference.time_frames(frames));
  }
  r.frame_ms = median(game_ms);
  r.reference_ms = median(reference_ms);
  StageClock clock;
  clock.start();
  for (int i = 0; i < kShareFrames; ++i) step();
  clock.stop();
  double total = 0;
  for (int s = 0; s < kStageCount; ++s) total += clock.ms()[s];
  for (int s = 0; s < kStageCount; ++s) r.share[s] = total > 0 ? clock.ms()[s] / total : 0;
  if (g_objects) {
    ObjectClock objects;
    objects.start();
    for (int i = 0; i < kShareFrames; ++i) step();
    objects.stop();
    objects.print(kShareFrames, r.reference_ms);
    std::fflush(stdout);
  }
  r.ok = true;
  return r;
}

/// One case in a child process, so every case starts as the game does.
Result run_case_apart(const Case& c, int turns, int frames) {
  int fds[2];
  if (pipe(fds) != 0) std::exit(2);
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) std::exit(2);
  if (child == 0) {
    close(fds[0]);
    const Result r = run_case(c, turns, frames);
    const bool sent = write(fds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
    _exit(sent && r.ok ? 0 : 2);
  }
  close(fds[1]);
  Result r;
  const bool got = read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) r.ok = false;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  const char* only = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "quick") == 0) {
      quick = true;
    } else if (std::strcmp(argv[i], "uncached") == 0) {
      g_uncached = true;
    } else if (std::strcmp(argv[i], "objects") == 0) {
      g_objects = true;
    } else {
      only = argv[i];
    }
  }
  const int turns = quick ? 3 : 10, frames = quick ? 10 : 30;
  std::printf(
      "the frame at %d x %d on headless OpenGL, default settings; the reference: one full-screen "
      "textured quad blended over a full-screen surface (%d turns of %d frames each)%s\n",
      kDisplayW, kDisplayH, turns, frames, g_uncached ? "; frame caching off" : "");
  std::printf("  %-18s %9s %9s %8s %7s ", "case", "ms/frame", "ref ms", "passes", "");
  for (const char* s : kStageNames) std::printf(" %9s", s);
  std::printf("\n");
  int over = 0, ran = 0;
  for (const Case& c : kCases) {
    if (only && std::strcmp(only, c.name) != 0) continue;
    ++ran;
    const Result r = run_case_apart(c, turns, frames);
    if (!r.ok) {
      std::printf("  %-18s did not run\n", c.name);
      ++over;
      continue;
    }
    const double passes = r.reference_ms > 0 ? r.frame_ms / r.reference_ms : 0;
    const bool ok = passes <= kPassesBound;
    over += !ok;
    std::printf("  %-18s %9.3f %9.3f %8.2f %7s ", c.name, r.frame_ms, r.reference_ms, passes,
                ok ? "ok" : "OVER");
    for (double s : r.share) std::printf(" %8.1f%%", s * 100);
    std::printf("\n");
    std::fflush(stdout);
  }
  if (ran == 0) {
    std::fprintf(stderr, "frame_bench: no case called %s\n", only);
    return 2;
  }
  std::printf("bound: %.0f full-screen passes' worth a frame; %s\n", kPassesBound,
              over == 0 ? "all within it" : "some frames over it");
  return over == 0 ? 0 : 1;
}
