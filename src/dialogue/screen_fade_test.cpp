// The screen fades as the draw log shows them: the game-over fade darkens the view over five
// seconds and stays black under the GUI; the cutscene fade darkens it for a second, clears it
// over the next and is gone, under the dialogue line, and keeps counting while the game is paused.
#include <gtest/gtest.h>

#include <vector>

#include "dialogue/cutscene_fade.h"
#include "dialogue/dialog_test_support.h"
#include "dialogue/fade_to_black.h"
#include "engine/rooms.h"
#include "game/pause.h"
#include "missions/mission_end.h"
#include "player/player_test_support.h"

namespace game::test {
namespace {

constexpr int kStepsPerSecond = 30;

class ScreenFadeTest : public DialogDrawingTest {
 protected:
  /// A fade's draw: a black rectangle over the whole view, where it lies in the frame's draws.
  struct Cover {
    size_t index;
    double alpha;
  };
  static std::vector<Cover> covers(const std::vector<eng::LoggedDrawCall>& log) {
    std::vector<Cover> out;
    for (size_t i = 0; i < log.size(); ++i) {
      if (log[i].vertices.empty() || log[i].vertices[0].colour != eng::c_black) continue;
      const Box b = box_of(log[i]);
      if (b.left == 0 && b.top == 0 && b.right >= eng::view_wview[0] &&
          b.bottom >= eng::view_hview[0])
        out.push_back({i, log[i].vertices[0].alpha});
    }
    return out;
  }
  /// Steps to `n` steps after the fade began, the last one logged; the alphas of its covers.
  std::vector<double> alphas_at(int n) {
    step(n - at_ - 1);
    at_ = n;
    std::vector<double> out;
    for (const Cover& c : covers(draws_of_a_step())) out.push_back(c.alpha);
    return out;
  }
  int at_ = 0;  ///< steps since the fade began
};

struct AlphaAt {
  int step;
  std::vector<double> alphas;  ///< empty: nothing covers the view
};

void expect_alphas(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1.0 / 255);
}

TEST_F(ScreenFadeTest, DefeatDarkensTheViewOverFiveSecondsAndStaysBlack) {
  start_commander(600, 600);
  ASSERT_EQ(scr_game_over(), 0);
  const auto& fade = *eng::first<obj_FadeToBlack>();
  const AlphaAt table[] = {
      {1, {1.0 / 150}}, {75, {0.5}}, {149, {149.0 / 150}}, {150, {1}}, {151, {1}}, {400, {1}},
  };
  for (const AlphaAt& row : table) {
    SCOPED_TRACE(row.step);
    expect_alphas(alphas_at(row.step), row.alphas);
  }
  EXPECT_NEAR(fade.alpha, 1, 1e-9) << "black stops the fade";
  // Ten tenths sum to a hair under 1, which counts as black: no eleventh step is added.
  auto& tenths = *eng::as<obj_FadeToBlack>(eng::instance_create<obj_FadeToBlack>(0, 0));
  tenths.fadeSpeed = 0.1;
  step(15);
  EXPECT_NEAR(tenths.alpha, 1, 1e-9);
  tenths.instance_destroy();
  // It darkens only the world: the line and the rest of the GUI are drawn over it.
  scr_queue_dialog("Scientist: No!", static_cast<double>(eng::noone), eng::noone);
  ASSERT_GT(steps_until_text_changes(kStepsPerSecond), 0);
  const auto log = draws_of_a_step();
  const eng::LoggedDrawCall* line = shadowed_text(log);
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(covers(log).size(), 1u);
  EXPECT_LT(&log[covers(log)[0].index], line);
}

// The darkest frame is one step short of black; the step of the turn already clears.
TEST_F(ScreenFadeTest, ACutDarkensForASecondClearsForTheNextAndIsGone) {
  start_commander(600, 600);
  eng::instance_create<obj_CutsceneFade>(0, 0);
  const AlphaAt table[] = {
      {1, {1.0 / 30}}, {15, {0.5}}, {29, {29.0 / 30}}, {30, {28.0 / 30}},
      {31, {27.0 / 30}}, {45, {13.0 / 30}}, {58, {0}}, {59, {}},
  };
  for (const AlphaAt& row : table) {
    SCOPED_TRACE(row.step);
    expect_alphas(alphas_at(row.step), row.alphas);
  }
  EXPECT_EQ(eng::first<obj_CutsceneFade>(), nullptr);
}

TEST_F(ScreenFadeTest, TwoCutsOverlappingEachRunTheirOwnTwoSecondsUnderTheLine) {
  start_commander(600, 600);
  scr_queue_dialog("Kestermole: Shit what was that! ", static_cast<double>(eng::noone),
                   eng::noone);
  eng::instance_create<obj_CutsceneFade>(0, 0);
  step(15);
  eng::instance_create<obj_CutsceneFade>(0, 0);
  at_ = 15;
  expect_alphas(alphas_at(30), {28.0 / 30, 15.0 / 30});
  const auto log = draws_of_a_step();
  at_ += 1;
  const eng::LoggedDrawCall* line = shadowed_text(log);
  ASSERT_NE(line, nullptr);
  for (const Cover& c : covers(log)) EXPECT_LT(&log[c.index], line) << "the line stays readable";
  expect_alphas(alphas_at(60), {13.0 / 30});
  expect_alphas(alphas_at(75), {});
}

// The pause freezes its alarms but not its count: it goes on darkening while the game stands.
TEST_F(ScreenFadeTest, WhileThePauseHoldsItsAlarmsTheCutKeepsCounting) {
  start_commander(600, 600);
  auto& fade = *eng::as<obj_CutsceneFade>(eng::instance_create<obj_CutsceneFade>(0, 0));
  step(10);
  pause_game();
  step(2 * kStepsPerSecond);
  EXPECT_EQ(fade.toBlack, 1);
  EXPECT_EQ(fade.alph, 70);
  expect_alphas(alphas_at(1), {1});
  pause_game();
  step(19);
  EXPECT_EQ(fade.toBlack, 1);
  step();
  EXPECT_EQ(fade.toBlack, 0) << "its first second ends twenty steps after the pause";
}

}  // namespace
}  // namespace game::test
