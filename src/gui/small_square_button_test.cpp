// The small square button's face: its translucent body, the glow, the symbol of each kind of
// command and the live ones, the hidden HUD and the tooltip over the face, read from the draw log.
#include "gui/small_square_button.h"

#include <cmath>
#include <functional>

#include "engine/ds.h"
#include "gui/square_button_test_support.h"
#include "hud_panels/action_panel.h"
#include "hud_panels/top_panel.h"

namespace game::test {
namespace {

// The button stands at (100, 200), 28 pixels square at scale 1: its middle is (114, 214).
constexpr double kX = 100, kY = 200, kCx = 114, kCy = 214;

class SmallSquareButtonFace : public SquareFaceTest {
 protected:
  static DrawLog body(double scale = 1) {
    return sprite("spr_BtnSquareSmall", 0, kX, kY, eng::c_white, 0.66, scale);
  }
  /// A sprite shrunk into the body less 2 pixels on every side.
  static DrawLog shrunk(std::string_view name, double frame) {
    return stretched(name, frame, kX + 2, kY + 2, 24, 24);
  }
  static obj_BtnSquareSmall& make_small(const std::string& command, double scale = 1) {
    return make<obj_BtnSquareSmall>(command, kX, kY, scale);
  }
};

TEST_F(SmallSquareButtonFace, EachKindOfCommandShowsItsSymbol) {
  start_play();
  controller().tileset = eng::asset_get_index("bgd_SandTiles");
  const struct {
    const char* command;
    std::function<DrawLog()> symbol;
  } cases[] = {
      {"btnToggleBuild", [] { return text("<<", "fnt_Interface", kCx, kCy); }},
      {"btnToggleObjectives", [] { return text("!", "fnt_Interface", kCx, kCy); }},
      {"btnRadioMenuScrollDown", [] { return text("D", "fnt_Interface", kCx, kCy); }},
      {"btnBuildWall", [] { return shrunk("spr_Wall", 0); }},
      {"btnBuildTurret", [] { return shrunk("spr_Tower", 0); }},
      {"btnBuildMill", [] { return shrunk("spr_StrucIcons", 5); }},
      {"btnBuildArmory", [] { return shrunk("spr_AssultAmmo", 0); }},
      {"btnBuildWorkshop", [] { return shrunk("spr_Workshop", 2); }},
      {"btnGarrison", [] { return shrunk("spr_resourceIcons", 13); }},
      {"btnBuildWater", [] { return tile("bgd_SandTiles", 32, 0, kX + 2, kY + 2, 0.75); }},
      {"btnBuildRoughGrass", [] { return tile("bgd_SandTiles", 64, 96, kX + 2, kY + 2, 0.75); }},
      {"btnRecruitBuilder", [] { return sprite("spr_ActionIcons", 0, kCx, kCy); }},
      {"btnSetTarget", [] { return sprite("spr_ActionIcons", 5, kCx, kCy); }},
      // The log and weapon captions, and the medkit count, in fnt_Interface at their own places.
      {"btnToggleLog", [] { return text("Log", "fnt_Interface", kX + 14, kCy); }},
      {"btnSwapWeapon", [] { return text("WEP", "fnt_Interface", kX + 2, kCy); }},
      {"btnUseMedkit",
       [] {
         return joined({sprite("spr_resourceIcons", 8, kX + 2, kY + 6),
                        text("3", "fnt_Interface", kX + 18, kY + 10)});
       }},
      {"btnToggleActionPanel", [] { return shrunk("spr_TabIcons", 6); }},
      // Commands of the large button only, and none: the body alone.
      {"btnBuildSearchlight", [] { return DrawLog{}; }},
      {"null", [] { return DrawLog{}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    auto& b = make_small(c.command);
    EXPECT_TRUE(draws(face(b), joined({body(), c.symbol()})));
    eng::instance_destroy(b.id);
  }
}

TEST_F(SmallSquareButtonFace, CaptionsShrinkBelowScaleOneButTheLogWeaponAndMedkitRowsDoNot) {
  start_play();
  const struct {
    const char* command;
    double scale;
    std::function<DrawLog()> symbol;
  } cases[] = {
      {"btnCloseWindow", 1, [] { return text("X", "fnt_Interface", kCx, kCy); }},
      {"btnCloseWindow", 0.99,
       [] { return text("X", "fnt_SmallInterface", kX + 13.86, kY + 13.86); }},
      {"btnSwapWeapon", 0.5, [] { return text("WEP", "fnt_Interface", kX + 2, kY + 7); }},
      {"btnToggleLog", 0.5, [] { return text("Log", "fnt_Interface", kX + 7, kY + 7); }},
      {"btnBuildWall", 2, [] { return stretched("spr_Wall", 0, kX + 2, kY + 2, 52, 52); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " at " + std::to_string(c.scale));
    auto& b = make_small(c.command, c.scale);
    EXPECT_TRUE(draws(face(b), joined({body(c.scale), c.symbol()})));
    eng::instance_destroy(b.id);
  }
  // "Log" is centred on the instance's own sprite width, not on the face's drawn width.
  auto& log = make_small("btnToggleLog");
  log.image_xscale = 2;
  EXPECT_TRUE(draws(face(log), joined({body(), text("Log", "fnt_Interface", kX + 28, kCy)})));
}

TEST_F(SmallSquareButtonFace, TheMedkitCountFollowsTheStockAndLeavesTheTextAlignedTopLeft) {
  start_play();
  auto& b = make_small("btnUseMedkit");
  for (double n : {3.0, 0.0, 12.0}) {
    SCOPED_TRACE(n);
    eng::ds_map_replace(controller().itemMap, "medkits", n);
    EXPECT_TRUE(draws(face(b), joined({body(), sprite("spr_resourceIcons", 8, kX + 2, kY + 6),
                                       text(eng::string(n), "fnt_Interface", kX + 18, kY + 10)})));
    EXPECT_EQ(eng::draw_get_halign(), eng::fa_left);
    EXPECT_EQ(eng::draw_get_valign(), eng::fa_top);
  }
}

// A value button reads its row: On or Off for a switch, the level otherwise, red at the top; the
// red stays set for whatever draws next.
TEST_F(SmallSquareButtonFace, ASettingsValueReadsItsRowAndLeavesRedSetAtTheTop) {
  start_play();
  const struct {
    double current, max;
    const char* shown;
    double colour;
  } cases[] = {
      {1, 1, "On", eng::c_white}, {0, 1, "Off", eng::c_white}, {2, 1, "Off", eng::c_white},
      {5, 5, "5", eng::c_red},    {3, 5, "3", eng::c_white},   {0, 0, "0", eng::c_red},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.max));
    auto& b = make_small("btnSetting");
    b.master = setting_row(c.current, c.max);
    EXPECT_TRUE(
        draws(face(b), joined({body(), text(c.shown, "fnt_Interface", kCx, kCy, c.colour)})));
    EXPECT_EQ(eng::draw_get_colour(), c.colour);
    eng::instance_destroy(b.id);
  }
}

TEST_F(SmallSquareButtonFace, TheFlashlightAndActionBarTogglesFollowTheirPanels) {
  start_play();
  auto& flashlight = make_small("btnToggleFlashlight");
  auto& bar = make_small("btnToggleActionPanel");
  if (!eng::first<obj_ActionPanel>()) eng::instance_create(0, 0, eng::object_index_of<obj_ActionPanel>());
  obj_ActionPanel& panel = *eng::first<obj_ActionPanel>();
  const struct {
    double flashIndex, topY, barFrame;
  } cases[] = {{11, 0, 7}, {10, -120, 6}, {11, 1e-11, 7}, {10, -1e-9, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.topY);
    eng::first<obj_TopPanel>()->flashIndex = c.flashIndex;
    panel.topY = c.topY;
    EXPECT_TRUE(
        draws(face(flashlight), joined({body(), shrunk("spr_resourceIcons", c.flashIndex)})));
    EXPECT_TRUE(draws(face(bar), joined({body(), shrunk("spr_TabIcons", c.barFrame)})));
  }
}

// The glow is the hover frame at |sin(0.05 g)|, g growing by 1 a frame; there is no locked look.
TEST_F(SmallSquareButtonFace, TheGlowPulsesOneStepAFrameAndALockedButtonLooksUnlocked) {
  start_play();
  auto& b = make_small("btnBuildDelete");
  const DrawLog caption = text("X", "fnt_Interface", kCx, kCy);
  auto glow_at = [](double g) {
    return sprite("spr_BtnSquareSmall", 1, kX, kY, eng::c_white, std::abs(std::sin(0.05 * g)));
  };
  b.isGlowing = 1;
  EXPECT_TRUE(draws(face(b), joined({body(), glow_at(0), caption})));
  EXPECT_TRUE(draws(face(b), joined({body(), glow_at(1), caption})));
  for (int i = 0; i < 29; ++i) face(b);
  EXPECT_EQ(b.glowCounter, 31);
  EXPECT_TRUE(draws(face(b), joined({body(), glow_at(31), caption})));
  b.isGlowing = 0;
  b.isLocked = 1;
  EXPECT_TRUE(draws(face(b), joined({body(), caption})));
  EXPECT_EQ(b.glowCounter, 32);
}

// Hidden, nothing of the face shows and the glow stands still, but the tooltip still does; shown,
// the tooltip lies over the face.
TEST_F(SmallSquareButtonFace, AHiddenHudHidesTheFaceButNotTheTooltipWhichLiesOverTheFace) {
  start_play();
  auto& b = make_small("btnToggleBuild");
  b.isGlowing = 1;
  b.image_index = 1;
  b.hoverDescription = "Build Panel (C)";
  controller().hideGUI = 1;
  const DrawLog tooltip = face(b);
  EXPECT_FALSE(tooltip.empty());
  EXPECT_EQ(b.glowCounter, 0);
  b.hoverDescription.clear();
  EXPECT_TRUE(face(b).empty());
  controller().hideGUI = 0;
  b.hoverDescription = "Build Panel (C)";
  const DrawLog shown = joined({sprite("spr_BtnSquareSmall", 1, kX, kY, eng::c_white, 0.66),
                                sprite("spr_BtnSquareSmall", 1, kX, kY, eng::c_white, 0),
                                text("<<", "fnt_Interface", kCx, kCy)});
  EXPECT_TRUE(draws(face(b), joined({shown, tooltip})));
}

}  // namespace
}  // namespace game::test
