// What the play map's picture shows, from a headless screenshot: the controllers and panels the
// game keeps at the room's corner stay out of the world.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "run_thresked.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kMarker[3] = {255, 0, 255};

// A copy of the game's data whose `sprite` is one flat marker colour, so the screenshot shows
// where it is drawn.
fs::path data_with_marked_sprite(const std::string& sprite, int w, int h) {
  const auto* unit = ::testing::UnitTest::GetInstance();
  // Runs of other build trees may be going on at the same time: the folder is this process's.
  const fs::path dir = fs::temp_directory_path() /
                       ("thresked-picture-" + std::to_string(getpid()) + "-" +
                        unit->current_test_info()->name());
  fs::remove_all(dir);
  fs::copy(THRESKED_DATA_DIR, dir, fs::copy_options::recursive);
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 255);
  for (std::size_t i = 0; i < px.size(); i += 4) std::copy(kMarker, kMarker + 3, &px[i]);
  stbi_write_png((dir / "sprites" / (sprite + ".png")).c_str(), w, h, 4, px.data(), w * 4);
  return dir;
}

int marker_pixels(const fs::path& png) {
  int w = 0, h = 0, n = 0;
  stbi_uc* px = stbi_load(png.c_str(), &w, &h, &n, 3);
  if (!px) return -1;
  int count = 0;
  for (int i = 0; i < w * h; ++i)
    count += px[i * 3] == kMarker[0] && px[i * 3 + 1] == kMarker[1] && px[i * 3 + 2] == kMarker[2];
  stbi_image_free(px);
  return count;
}

TEST(WorldPicture, TheClosedPauseMenuIsNotDrawnIntoTheWorld) {
  // The panel stands at the room's corner, which the test map's first view shows.
  const fs::path dir = data_with_marked_sprite("spr_PausePanel", 398, 607);
  const fs::path shot = dir / "shot.png";
  const auto r = app::test::run_thresked("--headless --room rm_PlayTest --steps 2 --data " +
                                         dir.string() + " --screenshot " + shot.string());
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(marker_pixels(shot), 0);
  fs::remove_all(dir);
}

}  // namespace
