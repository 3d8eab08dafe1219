// What the play map's picture shows, from a headless screenshot: the controllers and panels the
// game keeps at the room's corner stay out of the world.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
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

struct Rgba {
  std::uint8_t r, g, b, a;
};
constexpr Rgba kPanelMarker{255, 0, 255, 255}, kHeadMarker{0, 255, 254, 255}, kClear{0, 0, 0, 0};

// A copy of the game's data with sprites painted one flat colour each, so the screenshot shows
// where they are drawn, and the commander moved to the room's corner, so the view shows the
// corner where the controllers and panels stand.
class WorldPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* unit = ::testing::UnitTest::GetInstance();
    // Runs of other build trees may be going on at the same time: the folder is this process's.
    dir_ = fs::temp_directory_path() / ("thresked-picture-" + std::to_string(getpid()) + "-" +
                                        unit->current_test_info()->name());
    fs::remove_all(dir_);
    fs::copy(THRESKED_DATA_DIR, dir_, fs::copy_options::recursive);
    const fs::path room = dir_ / "rooms" / "rm_PlayTest.json";
    nlohmann::json j = nlohmann::json::parse(std::ifstream(room));
    for (auto& inst : j["instances"])
      if (inst["object"] == "obj_Player") inst["x"] = inst["y"] = 300;
    std::ofstream(room, std::ios::trunc) << j.dump();
  }
  void TearDown() override { fs::remove_all(dir_); }

  void paint_sprite(const std::string& name, int w, int h, Rgba c) {
    std::vector<Rgba> px(static_cast<std::size_t>(w) * h, c);
    stbi_write_png((dir_ / "sprites" / (name + ".png")).c_str(), w, h, 4, px.data(), w * 4);
  }
  // The screenshot's pixels of colour c, or -1 when there is no screenshot.
  int pixels_of(Rgba c) {
    const fs::path shot = dir_ / "shot.png";
    const auto r = app::test::run_thresked("--headless --room rm_PlayTest --steps 2 --data " +
                                           dir_.string() + " --screenshot " + shot.string());
    EXPECT_EQ(r.status, 0) << r.out;
    int w = 0, h = 0, n = 0;
    stbi_uc* px = stbi_load(shot.c_str(), &w, &h, &n, 3);
    if (!px) return -1;
    int count = 0;
    for (int i = 0; i < w * h; ++i)
      count += px[i * 3] == c.r && px[i * 3 + 1] == c.g && px[i * 3 + 2] == c.b;
    stbi_image_free(px);
    return count;
  }

  fs::path dir_;
};

TEST_F(WorldPicture, TheClosedPauseMenuIsNotDrawnIntoTheWorld) {
  paint_sprite("spr_PausePanel", 398, 607, kPanelMarker);
  EXPECT_EQ(pixels_of(kPanelMarker), 0);
}

TEST_F(WorldPicture, TheDialogueMarkerIsNotDrawnWithoutASpeaker) {
  paint_sprite("spr_HeadHover", 48 * 8, 48, kHeadMarker);
  paint_sprite("spr_Cursor", 24 * 9, 24, kClear);  // it stands over the corner too
  EXPECT_EQ(pixels_of(kHeadMarker), 0);
}

}  // namespace
