// A list box of 100,000 items in a 1920 x 1080 room, scrolled through the window's input the way
// a player scrolls it: quick flicks that glide on, slow drags, turns of the wheel, pulls past
// either end that spring back, and a click now and then; first from the top of the list, then
// from its far end. Every frame (the step with its mouse
// events and the draw, on the null backend) is timed, and the worst and the mean are printed
// against the bound of one frame at 60 frames a second.
//
//   listbox_bench          600 frames
//   listbox_bench quick    120 frames (a check that it runs)
//
// It exits with 1 when the worst frame passes the bound.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/engine.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "session/register_objects.h"
#include "widgets/ui_listbox.h"

namespace {

constexpr int kItems = 100000;
constexpr double kBoundMs = 16;
constexpr double kX = 700, kY = 100, kW = 500, kH = 860;
constexpr int kWarmUpFrames = 10;

bool start() {
  eng::EngineOptions options;
  options.data_dir = eng::default_data_dir();
  options.headless = true;
  if (!eng::engine_init(options)) {
    std::fprintf(stderr, "listbox_bench: the game data could not be read\n");
    return false;
  }
  game::register_game_objects();
  if (!eng::gfx_start(eng::BackendKind::Null)) return false;
  eng::RoomData r;
  r.name = "rm_Bench";
  r.width = 1920;
  r.height = 1080;
  return eng::room_start_run(eng::room_add(r));
}

/// One frame's input: where the pointer is, and what the left button and the wheel do.
struct Input {
  double y;
  int button;  ///< 1 down, -1 up, 0 unchanged
  int wheel;
};

/// A player's session with the list, frame by frame, repeated as long as needed.
std::vector<Input> session() {
  std::vector<Input> s;
  auto hold = [&](double y, int frames) {
    for (int i = 0; i < frames; ++i) s.push_back({y, 0, 0});
  };
  for (int round = 0; round < 3; ++round) {
    // Quick flicks upwards: each glides on for a second or so.
    for (int f = 0; f < 4; ++f) {
      s.push_back({kY + 700, 1, 0});
      s.push_back({kY + 450, 0, 0});
      s.push_back({kY + 200, -1, 0});
      hold(kY + 200, 30);
    }
    // A slow drag down, then the wheel on and back.
    s.push_back({kY + 300, 1, 0});
    for (int i = 0; i < 20; ++i) s.push_back({kY + 300 + 20 * i, 0, 0});
    s.push_back({kY + 700, -1, 0});
    for (int i = 0; i < 20; ++i) s.push_back({kY + 400, 0, -1});
    for (int i = 0; i < 10; ++i) s.push_back({kY + 400, 0, 1});
    // A click on a row.
    s.push_back({kY + 400, 1, 0});
    s.push_back({kY + 400, -1, 0});
    hold(kY + 400, 5);
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc > 1 && std::strcmp(argv[1], "quick") == 0;
  const int frames = quick ? 120 : 600;
  if (!start()) return 1;
  auto* list = eng::as<game::ui_listbox>(eng::instance_create<game::ui_listbox>(kX, kY));
  list->uiSetWidth = kW;
  list->uiSetHeight = kH;
  list->event_user(11);
  eng::Array items;
  items.reserve(kItems);
  for (int i = 0; i < kItems; ++i) items.emplace_back("Settler number " + std::to_string(i));
  list->items = std::move(items);
  eng::window_input::pointer(kX + kW / 2, kY + 400);
  for (int i = 0; i < kWarmUpFrames; ++i) eng::run_step();

  const std::vector<Input> plan = session();
  std::vector<double> ms;
  double lowest = 0, highest_index = 0;
  for (int f = 0; f < frames; ++f) {
    // The second half is played at the far end, with every row but the last few above the view.
    if (f == frames / 2) list->drawy = list->bottomline;
    const Input& in = plan[static_cast<std::size_t>(f) % plan.size()];
    eng::window_input::pointer(kX + kW / 2, in.y);
    if (in.button > 0) eng::window_input::button_down(eng::mb_left);
    if (in.button < 0) eng::window_input::button_up(eng::mb_left);
    if (in.wheel != 0) eng::window_input::wheel(in.wheel);
    const auto t0 = std::chrono::steady_clock::now();
    eng::run_step();
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    if (f < frames / 2) lowest = std::min(lowest, list->drawy);
    highest_index = std::max(highest_index, list->itemindex);
  }
  double sum = 0;
  for (const double m : ms) sum += m;
  const double worst = *std::max_element(ms.begin(), ms.end());
  const double mean = sum / static_cast<double>(ms.size());
  std::printf("list box of %d items, %d frames (step + draw, null backend)\n", kItems, frames);
  std::printf(
      "  from the top it was scrolled down %.0f rows; the last item clicked at the end: %.0f\n",
      -lowest / list->lineheight, highest_index);
  std::printf("  mean frame   %8.3f ms\n", mean);
  std::printf("  worst frame  %8.3f ms   bound %.0f ms   %s\n", worst, kBoundMs,
              worst <= kBoundMs ? "PASS" : "FAIL");
  return worst <= kBoundMs ? 0 : 1;
}
