// The short text buttons of the menus and the tutorial pane's close button: captions, where and
// when they draw, and the pane's fade.
#include "gui/panel_buttons.h"

#include <cmath>
#include <string>

#include "engine/assets.h"
#include "game/controller.h"
#include "gui/gui_test_support.h"
#include "missions/tutorial_pane.h"

namespace game::test {
namespace {

class PanelButtonTest : public GuiTest {
 protected:
  /// The draws of a step that lie within the rectangle (left, top) w x h.
  static std::vector<eng::LoggedDrawCall> draws_within(double left, double top, double w,
                                                       double h) {
    std::vector<eng::LoggedDrawCall> out;
    for (const auto& c : draws_of_a_step()) {
      bool inside = !c.vertices.empty();
      for (const auto& v : c.vertices)
        inside = inside && v.x >= left && v.x <= left + w && v.y >= top && v.y <= top + h;
      if (inside) out.push_back(c);
    }
    return out;
  }
};

TEST_F(PanelButtonTest, EachCommandHasItsCaption) {
  const std::pair<const char*, const char*> table[] = {
      {"btnClosePauseMenu", "Resume"},
      {"btnOpenMissionPanel", "Mission"},
      {"btnOpenSaveScreen", "Save"},
      {"btnOpenLoadScreen", "Load"},
      {"btnOpenSettingsPanel", "Settings"},
      {"btnMainMenu", "Quit"},
      {"btnSaveAndCloseSavePanel", "Save"},
      {"btnCloseSavePanel", "Back"},
      {"btnLoadAndCloseLoadPanel", "Load"},
      {"btnCloseLoadPanel", "Back"},
      {"btnCloseMissionPanel", "Back"},
      {"btnStartCampaign", "Play"},
      {"btnStartSurvival", "Play"},
      {"btnSomethingElse", ""},
      {"null", ""},
  };
  for (const auto& [command, caption] : table) EXPECT_EQ(dorvel_short_caption(command), caption);
}

// The caption's middle lies 6 pixels right of and below the scaled button's middle, at any scale.
TEST_F(PanelButtonTest, TheCaptionSitsSixPixelsOffTheScaledMiddle) {
  for (const double scale : {1.0, 0.5, 2.0}) {
    SCOPED_TRACE(scale);
    fresh_room();
    start_draw_log();
    auto& b = *eng::as<obj_BtnDorvelShort>(eng::instance_create<obj_BtnDorvelShort>(100, 100));
    b.start_xscale = b.start_yscale = scale;
    b.uiControlName = "btnClosePauseMenu";
    step();
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    // The sprite is the first draw inside the button; the caption's glyphs follow it.
    const auto draws = draws_within(100, 100, 156 * scale + 20, 56 * scale + 20);
    ASSERT_GT(draws.size(), 1u);
    for (std::size_t i = 1; i < draws.size(); ++i)
      for (const auto& v : draws[i].vertices) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
      }
    EXPECT_NEAR((x0 + x1) / 2, 100 + 78 * scale + 6, 1.5);
    EXPECT_NEAR((y0 + y1) / 2, 100 + 28 * scale + 6, 3);
  }
}

// In the main menu a short button draws with no game controller; in play, hiding the interface
// hides it; a command outside the table leaves the sprite alone, without a caption.
TEST_F(PanelButtonTest, AShortButtonDrawsInTheMenuAndWhileTheInterfaceShows) {
  fresh_room({}, "rm_MainMenu");
  start_draw_log();
  auto& menu = make_button<obj_BtnDorvelShort>(100, 100, "btnStartCampaign");
  EXPECT_GT(draws_within(100, 100, 156, 56).size(), 1u) << "sprite and caption";
  menu.uiControlName = "btnSomethingElse";
  EXPECT_EQ(draws_within(100, 100, 156, 56).size(), 1u) << "the sprite alone";

  fresh_room({at("obj_Controller")});
  start_draw_log();
  make_button<obj_BtnDorvelShort>(100, 100, "btnClosePauseMenu");
  EXPECT_GT(draws_within(100, 100, 156, 56).size(), 1u);
  the<obj_Controller>().hideGUI = 1;
  EXPECT_TRUE(draws_within(100, 100, 156, 56).empty());

  // The main menu never asks a controller, even one left standing there.
  fresh_room({at("obj_Controller")}, "rm_MainMenu");
  start_draw_log();
  make_button<obj_BtnDorvelShort>(100, 100, "btnStartSurvival");
  the<obj_Controller>().hideGUI = 1;
  EXPECT_GT(draws_within(100, 100, 156, 56).size(), 1u);
}

// The pane's close button fades with the pane and goes with it; it sends nothing of its own, and
// a left release on it closes the pane through the pane.
TEST_F(PanelButtonTest, ThePanesCloseButtonFadesWithItsPane) {
  start_draw_log();
  start_gui_room(0, 0, {at("obj_Controller")});
  auto& pane = *eng::as<obj_TutorialPane>(eng::instance_create<obj_TutorialPane>(200, 150));
  auto& close = *eng::as<obj_BtnTutorialPane>(pane.button);
  EXPECT_EQ(close.startX, 200 + 194);
  EXPECT_EQ(close.startY, 150 + 162);
  EXPECT_EQ(close.uiControlName, "null");
  const auto alpha_drawn = [&] {
    const auto draws = draws_within(close.startX, close.startY, 185, 23);
    return draws.empty() ? -1.0 : draws.front().vertices.front().alpha;
  };
  pane.image_alpha = 0;
  EXPECT_NEAR(alpha_drawn(), 0, 0.01);
  pane.image_alpha = 0.5;
  EXPECT_NEAR(alpha_drawn(), 0.5, 0.01);
  pane.image_alpha = 1;
  EXPECT_NEAR(alpha_drawn(), 1, 0.01);
  the<obj_Controller>().hideGUI = 1;
  EXPECT_EQ(alpha_drawn(), -1);
  the<obj_Controller>().hideGUI = 0;
  const eng::InstanceId id = close.id;
  eng::instance_destroy(pane.id);
  EXPECT_FALSE(eng::instance_exists(id));
}

}  // namespace
}  // namespace game::test
