// Every play room of the game at noon and at midnight, the same view, the light map read back
// after whole frames on headless OpenGL: the night is dark (its mean light at most half of
// noon's), and the brightest tenth of the night's light lies within the reach of a light.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "game/controller.h"
#include "game/game_test_support.h"
#include "game/globals.h"
#include "hud_panels/top_panel.h"
#include "lighting/glr.h"
#include "lighting/glr_readback.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"
#include "session/day_cycle.h"

namespace game {
namespace {

constexpr int kGrid = 48;               // samples across the view, and as many down it
constexpr int kSettleSteps = 60;        // the room's own start: its lamps and lights are made
constexpr int kFramesPerHour = 4;       // frames drawn at a time of day before it is read
constexpr double kBrightMargin = 0.05;  // above the night's median: lit, not just ambient

struct Sample {
  double x = 0, y = 0;  ///< room position
  double light = 0;
};

/// The clock at `hour`:00, day or night as the hour is, and frames drawn until the light map
/// shows it; then the light map over a grid of the view.
std::vector<Sample> read_at(double hour) {
  const bool day = hour >= 6 && hour < 20;
  if (eng::is_true(global.Day) != day) scr_toggle_day(day ? 1 : 0);
  eng::each<obj_TopPanel>([&](obj_TopPanel& clock) {
    clock.cntMinutes = hour;
    clock.cntTens = clock.cntSeconds = 0;
    return true;
  });
  for (int i = 0; i < kFramesPerHour; ++i) eng::run_step();
  glr_get_illumination_update();
  const double w = eng::view_wview[0], h = eng::view_hview[0];
  std::vector<Sample> out;
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      const double vx = (i + 0.5) * w / kGrid, vy = (j + 0.5) * h / kGrid;
      out.push_back(
          {eng::view_xview[0] + vx, eng::view_yview[0] + vy, glr_get_illumination(vx, vy)});
    }
  }
  return out;
}

double mean(const std::vector<Sample>& s) {
  double sum = 0;
  for (const Sample& p : s) sum += p.light;
  return s.empty() ? 0 : sum / s.size();
}

/// True when (x, y) lies within the reach of an active light or simple light.
bool near_a_light(double x, double y) {
  using glr_detail::field;
  const GlrState& s = glr_state();
  const auto within = [&](double lx, double ly, double reach) {
    return eng::point_distance(x, y, lx, ly) <= reach;
  };
  for (int i = 0; i < eng::ds_list_size(s.GLR_LIGHT_LIST); ++i) {
    const double l = eng::ds_list_find_value(s.GLR_LIGHT_LIST, i).real();
    if (eng::is_true(field(l, glr_light::kActive)) &&
        within(field(l, glr_light::kX), field(l, glr_light::kY),
               field(l, glr_light::kScaledRadius)))
      return true;
  }
  for (int i = 0; i < eng::ds_list_size(s.GLR_LIGHT_LIST_SIMPLE); ++i) {
    using namespace glr_simple_light;
    const double l = eng::ds_list_find_value(s.GLR_LIGHT_LIST_SIMPLE, i).real();
    if (eng::is_true(field(l, kActive)) &&
        within(field(l, kX), field(l, kY),
               field(l, kRadius) * eng::max(field(l, kXScale), field(l, kYScale))))
      return true;
  }
  return false;
}

/// The brightest light map reading at the centre of an active light standing in view 0; -1 when
/// no light stands there.
double brightest_light_centre() {
  using glr_detail::field;
  const GlrState& s = glr_state();
  double best = -1;
  for (int i = 0; i < eng::ds_list_size(s.GLR_LIGHT_LIST); ++i) {
    const double l = eng::ds_list_find_value(s.GLR_LIGHT_LIST, i).real();
    const double x = field(l, glr_light::kX) - eng::view_xview[0];
    const double y = field(l, glr_light::kY) - eng::view_yview[0];
    if (eng::is_true(field(l, glr_light::kActive)) && x >= 0 && y >= 0 && x < eng::view_wview[0] &&
        y < eng::view_hview[0])
      best = eng::max(best, glr_get_illumination(x, y));
  }
  return best;
}

class NightDarknessTest : public test::GameTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  }
};

TEST_P(NightDarknessTest, MidnightIsAtMostHalfAsBrightAsNoonAndItsBrightestTenthIsAtLights) {
  ASSERT_TRUE(start_room(GetParam())) << GetParam();
  // The main menu and the story's opening are no play rooms: they have no light map.
  if (!eng::first<obj_Controller>()) GTEST_SKIP() << GetParam() << " is no play room";
  step(kSettleSteps);
  eng::gfx_set_frame_pixels(true);
  const std::vector<Sample> noon = read_at(12);
  std::vector<Sample> night = read_at(0);

  EXPECT_LE(mean(night), mean(noon) / 2) << "noon " << mean(noon) << ", midnight " << mean(night);

  std::sort(night.begin(), night.end(),
            [](const Sample& a, const Sample& b) { return a.light > b.light; });
  const double median = night[night.size() / 2].light;
  int lit = 0, away = 0;
  for (std::size_t i = 0; i < night.size() / 10; ++i) {
    const Sample& p = night[i];
    if (p.light <= median + kBrightMargin) break;  // the rest of the tenth is the night's own
    ++lit;
    if (!near_a_light(p.x, p.y)) {
      ++away;
      ADD_FAILURE() << "lit at (" << p.x << ", " << p.y << ") to " << p.light
                    << " with no light in reach";
      if (away == 5) break;
    }
  }
  RecordProperty("lit_samples", lit);
  // The lights that stand in the view make pools there: at least one lights its own spot.
  const double centre = brightest_light_centre();
  if (centre >= 0) {
    EXPECT_GT(centre, median + kBrightMargin) << "the night reads " << median;
  }
}

INSTANTIATE_TEST_SUITE_P(DataRooms, NightDarknessTest, ::testing::ValuesIn(test::rooms_on_disk()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game
