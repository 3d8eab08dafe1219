// The drawing scene shared by the benchmarks: one 1920 x 1080 frame of 2,000 sprites and 200
// lines of text through the whole frame (draw events, the application surface, the present, the
// GUI layer). `distinct` sprites of the manifest take turns, so with more than one most
// neighbours in the draw order differ in texture.
#pragma once

#include <chrono>
#include <string>
#include <vector>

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

namespace bench {

inline constexpr int kDrawSprites = 2000;
inline constexpr int kDrawTextLines = 200;
inline constexpr int kDrawFrames = 20;

// A sprite drawn by the engine's default draw.
class obj_BenchSprite : public eng::Instance {};

// Writes the text lines in the GUI layer.
class obj_BenchText : public eng::Instance {
 public:
  void draw_gui() override {
    eng::draw_set_font(0);
    eng::draw_set_colour(16777215);
    for (int i = 0; i < kDrawTextLines; ++i)
      eng::draw_text(10 + (i % 4) * 470, 10 + (i / 4) * 21,
                     "Wood 120  Gold 45  Food 300 - line " + std::to_string(i));
  }
};

class DrawScene {
 public:
  explicit DrawScene(int distinct) : m_distinct(distinct) {}

  /// Starts a backend; false (see gl_error) when it cannot start.
  static bool start(eng::BackendKind kind) { return eng::gfx_start(kind); }
  static bool start_gl() { return start(eng::BackendKind::HeadlessGl); }
  static std::string gl_error() { return eng::gfx_start_error(); }
  static void stop_gl() { eng::gfx_start(eng::BackendKind::Null); }

  /// Enters the scene's room and draws one frame, which makes the textures and glyphs.
  void enter() {
    start_room();
    eng::run_step();
  }
  /// One frame, ended by a pixel read so the GPU work is inside the time.
  void frame() {
    eng::run_step();
    m_pixel += eng::surface_getpixel(eng::application_surface, 0, 0);
  }
  /// Enters the room and returns the seconds kDrawFrames frames take.
  double run() {
    enter();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kDrawFrames; ++i) frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }

 private:
  void start_room() {
    static bool registered = false;
    eng::reset_runtime();
    if (!registered) {
      eng::EngineOptions eo;
      eo.data_dir = eng::default_data_dir();
      eng::engine_init(eo);
      eng::objects().set_index("obj_BenchSprite", 9800);
      eng::objects().set_index("obj_BenchText", 9801);
      eng::objects().add<obj_BenchSprite, eng::Instance>({"obj_BenchSprite"});
      eng::objects().add<obj_BenchText, eng::Instance>({"obj_BenchText"});
      registered = true;
    }
    // Sprites of the manifest that fit on screen.
    std::vector<int> sprites;
    for (int i = 0; i < eng::assets().count(eng::AssetKind::Sprite) &&
                    static_cast<int>(sprites.size()) < m_distinct;
         ++i)
      if (eng::sprite_get_width(i) > 0 && eng::sprite_get_width(i) <= 64) sprites.push_back(i);
    eng::RoomData r;
    r.name = "rm_DrawBench";
    r.width = 1920;
    r.height = 1080;
    eng::room_start_run(eng::room_add(std::move(r)));
    eng::random_set_seed(1);
    for (int i = 0; i < kDrawSprites; ++i) {
      const eng::InstanceId id = eng::instance_create(eng::random(1920), eng::random(1080), 9800);
      eng::Instance* inst = eng::find_instance(id);
      inst->sprite_index = sprites[i % sprites.size()];
      inst->image_angle = eng::random(360);
      inst->image_speed = 0;
    }
    eng::instance_create(0, 0, 9801);
  }

  int m_distinct;
  double m_pixel = 0;
};

}  // namespace bench
