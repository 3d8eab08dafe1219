// thresked: opens the game, or runs it headless for tests, replays and bug reports.
#include <cstdio>
#include <iostream>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "headless.h"
#include "options.h"
#include "sandbox.h"
#ifdef THRESKED_HAS_GAME
#include "register_objects.h"
#endif

namespace {

// Without --steps a headless run lasts ten seconds of game time.
constexpr std::uint64_t kDefaultHeadlessSteps = 300;

eng::AssetIndex start_room(const app::Options& o) {
  if (o.room.empty()) return eng::room_next(-1);
  const eng::AssetIndex r = eng::assets().find(eng::AssetKind::Room, o.room);
  if (r < 0) std::fprintf(stderr, "thresked: there is no room called %s\n", o.room.c_str());
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  app::Options o;
  if (auto code = app::parse_options(argc, argv, o)) return *code;

  eng::EngineOptions eo;
  eo.data_dir = o.data_dir;
  eo.user_dir = o.user_dir;
  eo.headless = o.headless;
  eo.seed = o.seed.value_or(0);
  if (!eng::engine_init(eo)) std::fprintf(stderr, "thresked: some game data could not be read\n");
#ifdef THRESKED_HAS_GAME
  game::register_game_objects();
#endif
  app::register_sandbox_objects();
  eng::objects().resolve_assets(
      [](std::string_view name) { return eng::assets().find(eng::AssetKind::Sprite, name); });

  if (o.seed) {
    eng::random_set_seed(*o.seed);
  } else if (!o.headless) {
    eng::randomize();
  }

  const eng::AssetIndex r = start_room(o);
  if (r < 0) return 2;
  if (!o.headless) {
    std::fprintf(stderr,
                 "thresked: windowed play needs the drawing backend, which this build lacks; "
                 "run with --headless\n");
    return 1;
  }
  if (!eng::room_start_run(r)) {
    std::fprintf(stderr, "thresked: room %s could not be started\n", o.room.c_str());
    return 2;
  }
  app::run_headless(o.steps.value_or(kDefaultHeadlessSteps), std::cout);
  return 0;
}
