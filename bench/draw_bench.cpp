// Drawing: one 1920 x 1080 frame of 2,000 sprites and 200 lines of text, through the whole frame
// (draw events, the application surface, the present, the GUI layer), on the null backend and on
// headless OpenGL (Mesa's software rasteriser), over 8 textures and over one, and on headless
// OpenGL with the frame's pixels off (the steps of a --screenshot run before its picture). Each
// iteration ends with a pixel read, so the GPU work is inside the time.
#include <benchmark/benchmark.h>

#include "draw_scene.h"

namespace {

void frame(benchmark::State& state, eng::BackendKind kind, int distinct,
           bool frame_pixels = true) {
  if (!bench::DrawScene::start(kind)) {
    state.SkipWithError(("no backend: " + bench::DrawScene::gl_error()).c_str());
    return;
  }
  eng::gfx_set_frame_pixels(frame_pixels);
  bench::DrawScene scene(distinct);
  scene.enter();
  for (auto _ : state) scene.frame();
  state.counters["sprites"] = bench::kDrawSprites;
  state.counters["text_lines"] = bench::kDrawTextLines;
  bench::DrawScene::stop_gl();
}

void BM_Frame_Null(benchmark::State& s) {
  frame(s, eng::BackendKind::Null, 8);
}
void BM_Frame_HeadlessGl(benchmark::State& s) {
  frame(s, eng::BackendKind::HeadlessGl, 8);
}
void BM_Frame_HeadlessGl_OneSprite(benchmark::State& s) {
  frame(s, eng::BackendKind::HeadlessGl, 1);
}
// The steps of a --screenshot run before the one it takes the picture of.
void BM_Frame_HeadlessGl_NoFramePixels(benchmark::State& s) {
  frame(s, eng::BackendKind::HeadlessGl, 8, false);
}

}  // namespace

BENCHMARK(BM_Frame_Null)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_HeadlessGl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_HeadlessGl_OneSprite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_HeadlessGl_NoFramePixels)->Unit(benchmark::kMillisecond);
