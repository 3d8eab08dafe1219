// thresked: opens the game, or runs it headless for tests, replays and bug reports.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "headless.h"
#include "menus/main_menu/start_up.h"
#include "menus/panels/loading_screen.h"
#include "options.h"
#include "session/register_objects.h"
#include "session/summary.h"
#include "window.h"

namespace {

// Without --steps a headless run lasts ten seconds of game time.
constexpr std::uint64_t kDefaultHeadlessSteps = 300;
// 1 January 2026, 12:00 UTC: the calendar of headless runs without a replay.
constexpr std::int64_t kHeadlessCalendarStart = 1767268800;

// The room --room names; -1 for none (the game stays on the main menu), -2 for a name that is no
// room of the game.
eng::AssetIndex chosen_room(const app::Options& o) {
  if (o.room.empty()) return -1;
  const eng::AssetIndex r = eng::assets().find(eng::AssetKind::Room, o.room);
  if (r < 0) {
    std::fprintf(stderr, "thresked: there is no room called %s\n", o.room.c_str());
    return -2;
  }
  return r;
}

// Finishes the recording; false, with the reason on one line, when a step could not be written.
bool recording_finished() {
  if (const std::string err = eng::record_stop(); !err.empty()) {
    std::fprintf(stderr, "thresked: --record: %s\n", err.c_str());
    return false;
  }
  return true;
}

// The copy of a replay's user-directory fixture goes when the game ends, however main returns.
struct RemovedAtExit {
  std::string path;
  ~RemovedAtExit() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

int main(int argc, char** argv) {
  app::Options o;
  if (auto code = app::parse_options(argc, argv, o)) return *code;

  // A replay names the seed, the calendar and the user-directory fixture it was recorded with.
  eng::ReplayHeader replay;
  RemovedAtExit user_dir_copy;
  if (!o.input.empty()) {
    if (std::string err = eng::replay_open(o.input); !err.empty()) {
      std::fprintf(stderr, "thresked: %s\n", err.c_str());
      return 2;
    }
    replay = eng::replay_header();
    if (!o.seed) o.seed = replay.seed;
    if (o.user_dir.empty() && !replay.user_dir.empty()) {
      std::string err;
      o.user_dir = eng::replay_copy_user_dir(err);
      if (o.user_dir.empty()) {
        std::fprintf(stderr, "thresked: %s\n", err.c_str());
        return 2;
      }
      user_dir_copy.path = o.user_dir;
    }
    if (replay.calendar) eng::clock_control::set_fixed_start(*replay.calendar);
  } else if (o.headless) {
    // Headless runs keep a fixed calendar so the same arguments give the same game.
    eng::clock_control::set_fixed_start(kHeadlessCalendarStart);
  }

  eng::EngineOptions eo;
  eo.data_dir = o.data_dir;
  eo.user_dir = o.user_dir;
  eo.headless = o.headless;
  eo.seed = o.seed.value_or(0);
  eo.debug = o.debug;
  if (!eng::engine_init(eo)) {
    if (!eng::engine_data_error().empty()) {
      std::fprintf(stderr, "thresked: %s\n", eng::engine_data_error().c_str());
      return 2;
    }
    std::fprintf(stderr, "thresked: some game data could not be read\n");
  }
  game::register_game_objects();

  if (o.seed) {
    eng::random_set_seed(*o.seed);
  } else if (!o.headless) {
    eng::randomize();
  }

  if (!o.record.empty()) {
    eng::ReplayHeader h = replay;
    h.seed = static_cast<std::uint64_t>(eng::random_get_seed());
    if (std::string err = eng::record_start(o.record, h); !err.empty()) {
      std::fprintf(stderr, "thresked: --record: %s\n", err.c_str());
      return 2;
    }
  }

  const eng::AssetIndex r = chosen_room(o);
  if (r == -2) return 2;
  // Drawing starts before the first room: Create events may already make surfaces and shaders.
  if (!o.headless) {
    if (!app::open_window(o.windowed)) return 1;
  } else {
    eng::GfxOptions g;
    g.display_width = replay.display_width;
    g.display_height = replay.display_height;
    const auto kind = o.screenshot.empty() ? eng::BackendKind::Null : eng::BackendKind::HeadlessGl;
    if (!eng::gfx_start(kind, g)) {
      std::fprintf(stderr, "thresked: --screenshot needs headless OpenGL: %s\n",
                   eng::gfx_start_error().c_str());
      return 1;
    }
  }
  // Sound starts once there is a window to play in, so a run that cannot open one stops first.
  eng::audio_init(!o.headless);
  if (!eng::audio_record_played(o.record_sounds)) {
    std::fprintf(stderr, "thresked: --record-sounds: cannot write into %s\n",
                 o.record_sounds.c_str());
    return 2;
  }
  // The program starts on the main menu; --room goes on from there before the first step.
  if (std::string why; !game::start_program(r, why)) {
    std::fprintf(stderr, "thresked: %s\n", why.c_str());
    return 2;
  }
  if (!o.headless) {
    const int code = app::run_windowed();
    const bool recorded = recording_finished();
    eng::audio_shutdown();
    return code != 0 ? code : recorded ? 0 : 1;
  }
  // Without a replay nobody is at the keys: the mission's briefing is dismissed as a player
  // would, with a key tapped as soon as it may be.
  bool key_held = false;
  auto player = [&key_held] {
    if (key_held) {
      eng::window_input::key_up(eng::vk_alt);
      key_held = false;
    } else if (game::briefing_waits()) {
      eng::window_input::key_down(eng::vk_alt);
      key_held = true;
    }
  };
  app::run_headless(o.steps.value_or(kDefaultHeadlessSteps), std::cout, game::write_summary,
                    !o.screenshot.empty(),
                    o.input.empty() ? std::function<void()>(player) : std::function<void()>());
  std::string why;
  const bool pictured = o.screenshot.empty() || eng::save_screenshot(o.screenshot, why);
  if (!pictured)
    std::fprintf(stderr, "thresked: --screenshot: nothing written to %s: %s\n",
                 o.screenshot.c_str(), why.c_str());
  const bool recorded = recording_finished();
  eng::audio_shutdown();
  return pictured && recorded ? 0 : 1;
}
