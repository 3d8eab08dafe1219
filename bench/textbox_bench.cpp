// Opening a text box on one page of many inline commands: reading the page, checking its
// commands, cutting them out of the shown text and queueing them at their places.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dialogue/textbox.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "session/register_objects.h"

namespace {

const std::filesystem::path& user_dir() {
  static const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                           ("thresked-textbox-bench-" + std::to_string(getpid()));
  return dir;
}

bool set_up() {
  std::filesystem::create_directories(user_dir());
  eng::EngineOptions options;
  options.data_dir = eng::default_data_dir();
  options.user_dir = user_dir().string();
  options.headless = true;
  if (!eng::engine_init(options)) return false;
  game::register_game_objects();
  if (!eng::gfx_start(eng::BackendKind::Null)) return false;
  eng::RoomData r;
  r.name = "rm_Bench";
  return eng::room_start_run(eng::room_add(r));
}

/// A one-page script of `commands` pauses, each after one letter, ending its box.
void write_page(int commands) {
  std::string page;
  for (int k = 0; k < commands; ++k) page += "x[P:1]";
  std::ofstream(user_dir() / "bench_page.txt", std::ios::binary | std::ios::trunc)
      << page << "[E:]\n";
}

void BM_OpenAPageOfCommands(benchmark::State& state) {
  static const bool ready = set_up();
  if (!ready) {
    state.SkipWithError("the game data could not be read");
    return;
  }
  write_page(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const eng::InstanceId box = game::textbox_create("bench_page", 0, 0);
    benchmark::DoNotOptimize(box);
    eng::with(box, [](eng::Instance& i) { i.instance_destroy(); });
    // A destroyed box is reclaimed between steps, outside the time measured.
    state.PauseTiming();
    eng::run_step();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenAPageOfCommands)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
