// Drawing: one 1920 x 1080 frame of 2,000 sprites and 200 lines of text, through the whole frame
// (draw events, the application surface, the present, the GUI layer), on the null backend and on
// headless OpenGL (Mesa's software rasteriser), and on headless OpenGL with the frame's pixels off
// (the steps of a --screenshot run before its picture). Each iteration ends with a pixel read, so
// the GPU work is inside the time.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/gfx.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "engine/text.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kTextLines = 200;
constexpr int kDistinctSprites = 8;

// A sprite drawn by the engine's default draw.
class obj_BenchSprite : public eng::Instance {};

// Writes the text lines in the GUI layer.
class obj_BenchText : public eng::Instance {
 public:
  void draw_gui() override {
    eng::draw_set_font(0);
    eng::draw_set_colour(16777215);
    for (int i = 0; i < kTextLines; ++i)
      eng::draw_text(10 + (i % 4) * 470, 10 + (i / 4) * 21,
                     "Wood 120  Gold 45  Food 300 - line " + std::to_string(i));
  }
};

bool g_registered = false;

// Sprites of the manifest that fit on screen; `distinct` of them take turns, so most neighbours
// in the draw order differ in texture, the case batching cannot merge.
void start_room(int distinct) {
  eng::reset_runtime();
  if (!g_registered) {
    eng::EngineOptions eo;
    eo.data_dir = eng::default_data_dir();
    eng::engine_init(eo);
    eng::objects().set_index("obj_BenchSprite", 9800);
    eng::objects().set_index("obj_BenchText", 9801);
    eng::objects().add<obj_BenchSprite, eng::Instance>({"obj_BenchSprite"});
    eng::objects().add<obj_BenchText, eng::Instance>({"obj_BenchText"});
    g_registered = true;
  }
  std::vector<int> sprites;
  for (int i = 0; i < eng::assets().count(eng::AssetKind::Sprite) &&
                  static_cast<int>(sprites.size()) < distinct;
       ++i)
    if (eng::sprite_get_width(i) > 0 && eng::sprite_get_width(i) <= 64) sprites.push_back(i);
  eng::RoomData r;
  r.name = "rm_DrawBench";
  r.width = 1920;
  r.height = 1080;
  eng::room_start_run(eng::room_add(std::move(r)));
  eng::random_set_seed(1);
  for (int i = 0; i < kSprites; ++i) {
    const eng::InstanceId id = eng::instance_create(eng::random(1920), eng::random(1080), 9800);
    eng::Instance* inst = eng::find_instance(id);
    inst->sprite_index = sprites[i % sprites.size()];
    inst->image_angle = eng::random(360);
    inst->image_speed = 0;
  }
  eng::instance_create(0, 0, 9801);
}

void frame(benchmark::State& state, eng::BackendKind kind, int distinct,
           bool frame_pixels = true) {
  if (!eng::gfx_start(kind)) {
    state.SkipWithError(("no backend: " + eng::gfx_start_error()).c_str());
    return;
  }
  eng::gfx_set_frame_pixels(frame_pixels);
  start_room(distinct);
  eng::run_step();  // textures and glyphs are made on first use
  for (auto _ : state) {
    eng::run_step();
    benchmark::DoNotOptimize(eng::surface_getpixel(eng::application_surface, 0, 0));
  }
  state.counters["sprites"] = kSprites;
  state.counters["text_lines"] = kTextLines;
  eng::gfx_start(eng::BackendKind::Null);
}

void BM_Frame_Null(benchmark::State& s) {
  frame(s, eng::BackendKind::Null, kDistinctSprites);
}
void BM_Frame_HeadlessGl(benchmark::State& s) {
  frame(s, eng::BackendKind::HeadlessGl, kDistinctSprites);
}
void BM_Frame_HeadlessGl_OneSprite(benchmark::State& s) {
  frame(s, eng::BackendKind::HeadlessGl, 1);
}
// The steps of a --screenshot run before the one it takes the picture of.
void BM_Frame_HeadlessGl_NoFramePixels(benchmark::State& s) {
  frame(s, eng::BackendKind::HeadlessGl, kDistinctSprites, false);
}

}  // namespace

BENCHMARK(BM_Frame_Null)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_HeadlessGl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_HeadlessGl_OneSprite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_HeadlessGl_NoFramePixels)->Unit(benchmark::kMillisecond);
