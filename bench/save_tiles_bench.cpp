// Saving and loading the ground tiles and the fog of war of a play room of 200 x 200 cells, every
// cell tiled on both ground layers and fogged: each record's writer, the load's check and its
// reader, and the file's text made and parsed again as a stage does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/tiles.h"
#include "game/layer_depths.h"
#include "render/fog_of_war.h"
#include "save/fixed_records.h"
#include "session/register_objects.h"

namespace {

constexpr int kCells = 200;  // a side of the room, in 32-pixel cells

bool set_up() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("thresked-save-tiles-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  eng::EngineOptions options;
  options.data_dir = eng::default_data_dir();
  options.user_dir = dir.string();
  options.headless = true;
  if (!eng::engine_init(options)) return false;
  game::register_game_objects();
  if (!eng::gfx_start(eng::BackendKind::Null)) return false;
  eng::RoomData r;
  r.name = "rm_Bench";
  r.width = r.height = kCells * 32;
  eng::PlacedInstance controller;
  controller.object = "obj_Controller";  // lays the fog
  r.instances.push_back(controller);
  if (!eng::room_start_run(eng::room_add(r))) return false;
  // Every cell tiled on both layers, with squares of all of the tile set's rows.
  const eng::AssetIndex ground = eng::asset_get_index("bgd_EnvironmentTiles");
  for (int j = 0; j < kCells; ++j) {
    for (int i = 0; i < kCells; ++i) {
      const double left = (i % 4) * 32, top = (j % 8) * 32;
      eng::tile_add(ground, left, top, 32, 32, i * 32, j * 32, game::kPathLayerDepth);
      eng::tile_add(ground, top / 2, left, 32, 32, i * 32, j * 32, game::kFloorLayerDepth);
    }
  }
  // The fog thinned round a few hundred places, as a long game leaves it.
  for (int i = 0; i < kCells; ++i)
    for (int j = 0; j < kCells; ++j)
      if ((i * 7 + j * 13) % 5 == 0)
        eng::tile_set_alpha(game::fog.FOW[i][j], ((i + j) % 97) / 97.0);
  return true;
}

/// A file holding both records, as stages 4 and 5 leave it.
const eng::IniFile& saved() {
  static const eng::IniFile file = [] {
    eng::IniFile f;
    game::save::tile_record().write(f);
    game::save::fog_record().write(f);
    return f;
  }();
  return file;
}

bool ready() {
  static const bool ok = set_up();
  return ok;
}

template <class F>
void run(benchmark::State& state, F f) {
  if (!ready()) {
    state.SkipWithError("the game data could not be read");
    return;
  }
  for (auto _ : state) f();
  state.SetItemsProcessed(state.iterations() * kCells * kCells);
}

void BM_SaveTiles(benchmark::State& state) {
  run(state, [] {
    eng::IniFile f;
    game::save::tile_record().write(f);
    benchmark::DoNotOptimize(f);
  });
}
void BM_CheckTiles(benchmark::State& state) {
  run(state, [] {
    game::save::Problems p;
    game::save::tile_record().check(saved(), p);
    benchmark::DoNotOptimize(p);
  });
}
void BM_LoadTiles(benchmark::State& state) {
  run(state, [] { game::save::tile_record().read(saved()); });
}
void BM_SaveFog(benchmark::State& state) {
  run(state, [] {
    eng::IniFile f;
    game::save::fog_record().write(f);
    benchmark::DoNotOptimize(f);
  });
}
void BM_CheckFog(benchmark::State& state) {
  run(state, [] {
    game::save::Problems p;
    game::save::fog_record().check(saved(), p);
    benchmark::DoNotOptimize(p);
  });
}
void BM_LoadFog(benchmark::State& state) {
  run(state, [] { game::save::fog_record().read(saved()); });
}
/// What every stage pays for these two sections: the text written on closing, parsed on opening.
void BM_FileTextAndParse(benchmark::State& state) {
  run(state, [] {
    const eng::IniFile back = eng::IniFile::parse(saved().text());
    benchmark::DoNotOptimize(back);
  });
}

BENCHMARK(BM_SaveTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckFog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileTextAndParse)->Unit(benchmark::kMillisecond);

}  // namespace
