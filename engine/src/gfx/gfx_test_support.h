// Shared set-up for drawing tests: fixtures on the null backend (with its draw log) and on headless
// OpenGL (pixels read back), a throwaway data directory with sprites, backgrounds and shaders, and
// pixel helpers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/test_support.h"
#include "engine/display.h"
#include "engine/gfx.h"
#include "engine/surfaces.h"
#include "gfx/gfx_module.h"

namespace eng::test {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Rgba& c) {
    return o << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
  }
};

/// Each channel within `tol` of the expected one.
inline ::testing::AssertionResult near(const Rgba& got, const Rgba& want, int tol = 1) {
  auto close = [tol](int a, int b) { return a - b <= tol && b - a <= tol; };
  if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b) && close(got.a, want.a))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << got << ", want " << want << " (+-" << tol << ")";
}

inline Rgba pixel(double surface, double x, double y) {
  const auto v = static_cast<std::uint32_t>(surface_getpixel_ext(surface, x, y));
  return {static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
          static_cast<int>((v >> 16) & 0xFF), static_cast<int>(v >> 24)};
}

/// A data directory of its own: add sprites, backgrounds and shaders, then load() it into the
/// asset registry. Removed with the object.
class TestData {
 public:
  using Painter = std::function<Rgba(int frame, int x, int y)>;

  TestData() {
    static int counter = 0;
    m_dir = std::filesystem::temp_directory_path() /
            ("thresked_gfx_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(m_dir / "sprites");
    std::filesystem::create_directories(m_dir / "backgrounds");
    std::filesystem::create_directories(m_dir / "shaders");
    std::filesystem::create_directories(m_dir / "index");
  }
  ~TestData() {
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }

  /// A sprite with a PNG strip painted by `paint` (nullptr: no file, so a placeholder).
  void sprite(const std::string& name, int w, int h, int frames, double xo, double yo,
              const Painter& paint, const std::string& extra = "") {
    m_sprites.push_back(name);
    m_manifest_sprites += (m_manifest_sprites.empty() ? "" : ",") + std::string("\"") + name +
                          "\": {\"w\": " + std::to_string(w) + ", \"h\": " + std::to_string(h) +
                          ", \"frames\": " + std::to_string(frames) +
                          ", \"xorig\": " + std::to_string(xo) +
                          ", \"yorig\": " + std::to_string(yo) + extra + "}";
    if (!paint) return;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * frames * h * 4);
    for (int f = 0; f < frames; ++f)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const Rgba c = paint(f, x, y);
          std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w * frames + f * w + x) * 4];
          p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    gfx::save_png((m_dir / "sprites" / (name + ".png")).string(), w * frames, h, px.data());
  }

  void background(const std::string& name, int w, int h, const Painter& paint) {
    m_backgrounds.push_back(name);
    m_manifest_backgrounds += (m_manifest_backgrounds.empty() ? "" : ",") + std::string("\"") +
                              name + "\": {\"w\": " + std::to_string(w) +
                              ", \"h\": " + std::to_string(h) + "}";
    if (!paint) return;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Rgba c = paint(0, x, y);
        std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      }
    gfx::save_png((m_dir / "backgrounds" / (name + ".png")).string(), w, h, px.data());
  }

  void shader(const std::string& name, const std::string& vertex, const std::string& fragment) {
    m_shaders.push_back(name);
    write(m_dir / "shaders" / (name + ".vsh"), vertex);
    write(m_dir / "shaders" / (name + ".fsh"), fragment);
    m_manifest_shaders += (m_manifest_shaders.empty() ? "" : ",") + std::string("\"") + name +
                          "\": {\"vertex\": \"" + name + ".vsh\", \"fragment\": \"" + name +
                          ".fsh\"}";
  }

  /// A file of the shaders folder that shader sources include.
  void shader_part(const std::string& file, const std::string& text) {
    write(m_dir / "shaders" / file, text);
  }

  /// Writes the index lists and the manifest and loads them (indices in the order added).
  void load() {
    write_index("sprites", m_sprites);
    write_index("backgrounds", m_backgrounds);
    write_index("shaders", m_shaders);
    write(m_dir / "assets.json", "{\"sprites\": {" + m_manifest_sprites + "}, \"backgrounds\": {" +
                                     m_manifest_backgrounds + "}, \"shaders\": {" +
                                     m_manifest_shaders + "}}");
    ASSERT_TRUE(assets().load(m_dir.string()));
  }

  const std::filesystem::path& dir() const { return m_dir; }

 private:
  static void write(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }
  void write_index(const char* kind, const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
      text += std::to_string(i) + "\t" + names[i] + "\n";
    write(m_dir / "index" / (std::string(kind) + ".tsv"), text);
  }

  std::filesystem::path m_dir;
  std::vector<std::string> m_sprites, m_backgrounds, m_shaders;
  std::string m_manifest_sprites, m_manifest_backgrounds, m_manifest_shaders;
};

/// Drawing on the null backend with the draw log on.
class NullGfxTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GfxOptions o;
    o.draw_log = true;
    gfx_start(BackendKind::Null, o);
  }
  void TearDown() override {
    EngineTest::TearDown();
    gfx_start(BackendKind::Null);
  }
};

/// Drawing with pixels on headless OpenGL (Mesa's software rasteriser); skipped when no EGL
/// context can be made on this machine.
class GlGfxTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (!gfx_start(BackendKind::HeadlessGl))
      ENG_SKIP_WITHOUT_BACKEND("headless OpenGL (EGL) is not available here: " +
                               gfx_start_error());
  }
  void TearDown() override {
    EngineTest::TearDown();
    gfx_start(BackendKind::Null);
  }

  /// A w x h surface cleared to transparent black and set as the target.
  int target(int w, int h) {
    const int s = surface_create(w, h);
    surface_set_target(s);
    draw_clear_alpha(0, 0);
    return s;
  }
};

}  // namespace eng::test
