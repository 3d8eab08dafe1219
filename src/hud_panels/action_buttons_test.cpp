// The action bar's circular buttons: what each shows of the stock, the commander's weapons and
// the switches, read from the null backend's draw log.
#include "hud_panels/action_buttons.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ds.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "gui/face_test_support.h"
#include "hud/info_box.h"
#include "hud_panels/action_panel.h"
#include "hud_panels/top_panel.h"
#include "player/player_test_support.h"

namespace game::test {
namespace {

class ActionButtonTest : public FaceTest {
 protected:
  void SetUp() override {
    FaceTest::SetUp();
    start_commander(600, 600);
  }
  /// The action bar's button with this command.
  static obj_BtnCircle& button(const std::string& command) {
    obj_BtnCircle* found = nullptr;
    eng::each<obj_BtnCircle>([&](obj_BtnCircle& b) {
      if (b.uiControlName == command) found = &b;
      return !found;
    });
    EXPECT_NE(found, nullptr) << command;
    return *found;
  }
  static double counter_y(const obj_Btn& b) {
    eng::draw_set_font(eng::asset_get_index("fnt_SmallInterface"));
    return b.startY + b.sHeight - eng::string_height("hi") / 2 - 4;
  }
};

TEST_F(ActionButtonTest, TheBarMakesItsNineButtonsInARowWithTheirTooltips) {
  const struct {
    const char* command;
    const char* tooltip;
  } rows[] = {{"btnToggleSettings", "Settings (ESC)"},
              {"btnUseMedkit", "Use medkit (E)"},
              {"btnSwapKnife", "Equipt sword (1)"},
              {"btnSwapPistol", "Equipt pistol (2)"},
              {"btnSwapAssault", "Equipt assault rifle (3)"},
              {"btnSwapShotgun", "Equipt shotgun (4)"},
              {"btnSwapSniper", "Equipt sniper rifle (5)"},
              {"btnToggleFlashlight", "Toggle flashlight (F)"},
              {"btnGarrison", "Toggle garrison (G)"}};
  double x = 708;  // nine 56-pixel places centred on the 1920-pixel view
  for (const auto& r : rows) {
    SCOPED_TRACE(r.command);
    const obj_BtnCircle& b = button(r.command);
    EXPECT_EQ(b.startX, x);
    EXPECT_EQ(b.hoverDescription, r.tooltip);
    x += 56;
  }
}

// The bar starts closed: it slides its buttons up out of sight; Q brings them down under the top
// bar, and again Q sends them back.
TEST_F(ActionButtonTest, QSlidesTheButtonsIntoSightAndOutAgain) {
  auto& bar = *eng::first<obj_ActionPanel>();
  step(20);
  EXPECT_EQ(bar.topY, -115);
  EXPECT_EQ(button("btnGarrison").startY, 48 - 115);
  tap('Q');
  step(20);
  EXPECT_EQ(bar.topY, 0);
  EXPECT_EQ(button("btnGarrison").startY, 48);
  EXPECT_EQ(button("btnToggleSettings").startY, 48);
  tap('Q');
  step(20);
  EXPECT_EQ(button("btnUseMedkit").startY, 48 - 115);
}

// What each button shows in a state of the game: its icon (a frame of spr_ActionPanelIcons at its
// corner, or a switch's picture at its middle), its counter and whether it rings the weapon in
// hand.
TEST_F(ActionButtonTest, EachButtonShowsItsIconCounterAndRingForTheState) {
  struct State {
    double medkits = 3, weapon = 1, assault = -1, shotgun = -1, rifle = -1, flash = 11,
           garrison = 0;
  };
  const struct {
    const char* command;
    State state;
    const char* sprite;
    double frame;
    bool centred;
    const char* counter;  // nullptr: none
    bool ring;
  } cases[] = {
      {"btnToggleSettings", {}, "spr_ActionPanelIcons", 5, false, nullptr, false},
      {"btnUseMedkit", {}, "spr_ActionPanelIcons", 1, false, "[3]", false},
      {"btnUseMedkit", {.medkits = 0}, "spr_ActionPanelIcons", 1, false, "[0]", false},
      {"btnUseMedkit", {.medkits = 12}, "spr_ActionPanelIcons", 1, false, "[12]", false},
      {"btnSwapKnife", {.weapon = 0}, "spr_ActionPanelIcons", 2, false, "[INF]", true},
      {"btnSwapKnife", {}, "spr_ActionPanelIcons", 2, false, "[INF]", false},
      {"btnSwapPistol", {}, "spr_ActionPanelIcons", 4, false, "[INF]", true},
      // Guns never acquired hold -1 rounds, shown as none.
      {"btnSwapAssault", {}, "spr_ActionPanelIcons", 3, false, "[0]", false},
      {"btnSwapShotgun", {}, "spr_ActionPanelIcons", 6, false, "[0]", false},
      {"btnSwapSniper", {}, "spr_ActionPanelIcons", 7, false, "[0]", false},
      {"btnSwapAssault",
       {.weapon = 2, .assault = 30},
       "spr_ActionPanelIcons",
       3,
       false,
       "[30]",
       true},
      // Out of rounds, the gun in hand keeps its ring and its icon.
      {"btnSwapAssault",
       {.weapon = 2, .assault = 0},
       "spr_ActionPanelIcons",
       3,
       false,
       "[0]",
       true},
      {"btnSwapShotgun",
       {.weapon = 3, .shotgun = 8},
       "spr_ActionPanelIcons",
       6,
       false,
       "[8]",
       true},
      {"btnSwapSniper", {.weapon = 3, .rifle = 5}, "spr_ActionPanelIcons", 7, false, "[5]", false},
      {"btnSwapSniper", {.weapon = 4, .rifle = 5}, "spr_ActionPanelIcons", 7, false, "[5]", true},
      // A weapon number no button has rings none.
      {"btnSwapPistol", {.weapon = 5}, "spr_ActionPanelIcons", 4, false, "[INF]", false},
      {"btnSwapKnife", {.weapon = -1}, "spr_ActionPanelIcons", 2, false, "[INF]", false},
      {"btnToggleFlashlight", {}, "spr_FlashlightIcon", 1, true, nullptr, false},
      {"btnToggleFlashlight", {.flash = 10}, "spr_FlashlightIcon", 0, true, nullptr, false},
      {"btnGarrison", {}, "spr_Garrison", 0, true, nullptr, false},
      {"btnGarrison", {.garrison = 1}, "spr_Garrison", 1, true, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " frame " + std::to_string(c.frame) + " " +
                 (c.counter ? c.counter : ""));
    eng::ds_map_set(controller().itemMap, "medkits", c.state.medkits);
    me().weapon = c.state.weapon;
    eng::ds_map_set(me().weaponMap, "assaultRifle", c.state.assault);
    eng::ds_map_set(me().weaponMap, "shotgun", c.state.shotgun);
    eng::ds_map_set(me().weaponMap, "rifle", c.state.rifle);
    eng::first<obj_TopPanel>()->flashIndex = c.state.flash;
    controller().garrisonNPCs = c.state.garrison;
    obj_BtnCircle& b = button(c.command);
    const Log log = face(b);

    const auto body = sprite_draws(log, "spr_BtnCircle", 0);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].left, b.startX);
    EXPECT_NEAR(body[0].alpha, 0.66, 0.5 / 255);
    const auto icon = sprite_draws(log, c.sprite, c.frame);
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(sprite_draw_count(log, c.sprite), 1);
    const double mid_x = b.startX + 26, mid_y = b.startY + 26;
    if (c.centred) {
      EXPECT_EQ((icon[0].left + icon[0].right) / 2, mid_x);
      EXPECT_EQ((icon[0].top + icon[0].bottom) / 2, mid_y);
    } else {
      EXPECT_EQ(icon[0].left, b.startX);
      EXPECT_EQ(icon[0].top, b.startY);
    }
    EXPECT_EQ(sprite_draws(log, "spr_BtnCircle", 1).size(), c.ring ? 1u : 0u);
    if (c.counter) {
      EXPECT_TRUE(drew_text(log, "fnt_SmallInterface", eng::fa_center, eng::c_white, mid_x,
                            counter_y(b), c.counter));
    }
    EXPECT_EQ(text_draw_count(log, "fnt_SmallInterface"), c.counter ? 1 : 0);
  }
}

TEST_F(ActionButtonTest, TheRingLiesUnderTheIcon) {
  me().weapon = 2;
  const Log log = face(button("btnSwapAssault"));
  const int ring = eng::sprite_get_texture(eng::asset_get_index("spr_BtnCircle"), 1);
  const int icon = eng::sprite_get_texture(eng::asset_get_index("spr_ActionPanelIcons"), 3);
  int ring_at = -1, icon_at = -1;
  for (int i = 0; i < static_cast<int>(log.size()); ++i) {
    if (log[i].texture == ring) ring_at = i;
    if (log[i].texture == icon) icon_at = i;
  }
  ASSERT_GE(ring_at, 0);
  EXPECT_LT(ring_at, icon_at);
}

// The body follows the base's frames; a command of no action shows the body alone.
TEST_F(ActionButtonTest, ABodyShowsItsFrameAndAnUnknownCommandTheBodyAlone) {
  obj_BtnCircle& b = button("btnUseMedkit");
  b.uiControlName = "btnSomethingElse";
  b.image_index = 2;
  const Log log = face(b);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].texture, eng::sprite_get_texture(eng::asset_get_index("spr_BtnCircle"), 2));
}

// Hidden, the face draws nothing; a hovered button still shows its tooltip.
TEST_F(ActionButtonTest, WhileTheGuiIsHiddenOnlyTheTooltipShows) {
  controller().hideGUI = 1;
  obj_BtnCircle& b = button("btnSwapAssault");
  EXPECT_TRUE(face(b).empty());
  b.image_index = 1;  // under the pointer
  const Log hovered = face(b);
  EXPECT_FALSE(hovered.empty());
  EXPECT_EQ(sprite_draw_count(hovered, "spr_BtnCircle"), 0);
  EXPECT_EQ(sprite_draw_count(hovered, "spr_ActionPanelIcons"), 0);
  controller().hideGUI = 0;
  EXPECT_GT(face(b).size(), hovered.size()) << "the face comes back over the tooltip";
}

}  // namespace
}  // namespace game::test
