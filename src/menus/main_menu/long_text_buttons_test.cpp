// The caption buttons in their three widths: captions by command, the live option read-outs, the
// resolution row, the long button's looks by frame and when they draw, read from the null
// backend's draw log.
#include "menus/main_menu/long_text_buttons.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ds.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/music.h"
#include "gui/face_test_support.h"
#include "menus/settings/settings_row.h"
#include "player/player_test_support.h"

namespace game::test {
namespace {

enum Kind { kSmall, kLong, kXLong };

class LongTextButtonTest : public FaceTest {
 protected:
  void SetUp() override {
    FaceTest::SetUp();
    start_commander(600, 600);
  }
  static obj_Btn& make(Kind kind, const std::string& command, double scale = 1) {
    const eng::InstanceId id = kind == kSmall
                                   ? eng::instance_create<obj_BtnSquareSmallLong>(300, 200)
                               : kind == kLong ? eng::instance_create<obj_BtnSquareLong>(300, 200)
                                               : eng::instance_create<obj_BtnSquareXLong>(300, 200);
    auto& b = *eng::as<obj_Btn>(id);
    b.uiControlName = command;
    b.start_xscale = b.start_yscale = scale;
    return b;
  }
  static const char* font_of(Kind kind, double scale) {
    if (kind != kSmall) return "fnt_InterfaceLarge";
    return eng::real_ge(scale, 1) ? "fnt_Interface" : "fnt_SmallInterface";
  }
  /// The middle of the scaled face, where the caption is centred.
  static double mid_x(const obj_Btn& b) {
    return b.startX + b.start_xscale * eng::sprite_get_width(b.sprite_index) / 2;
  }
  static double mid_y(const obj_Btn& b) {
    return b.startY + b.start_yscale * eng::sprite_get_height(b.sprite_index) / 2;
  }
  /// Whether the button's face shows this caption in white at its middle.
  static bool shows(obj_Btn& b, Kind kind, const std::string& caption) {
    return drew_text(face(b), font_of(kind, b.start_xscale), eng::fa_center, eng::c_white, mid_x(b),
                     mid_y(b), caption);
  }
  static int captions(obj_Btn& b, Kind kind) {
    return text_draw_count(face(b), font_of(kind, b.start_xscale));
  }
};

TEST_F(LongTextButtonTest, EachWidthShowsItsCaptionForTheCommand) {
  const struct {
    const char* command;
    const char* caption[3];  // small, long, extra-long; nullptr: none
  } rows[] = {
      {"btnMainMenu", {"Quit", "Quit", "Quit"}},
      {"btnContinue", {"Next", "Continue", "Continue"}},
      {"btnRestart", {"Restart", "Restart", "Restart"}},
      {"btnPause", {"Pause", "Pause", "Pause"}},
      {"btnApplySettings", {"Apply", "Apply", "Apply"}},
      {"btnApplySettingsExit", {"OK", "OK", "OK"}},
      {"btnToggleSettings", {"Settings", "Settings", "Settings"}},
      {"btnOpenSavePanel", {"Save", nullptr, nullptr}},
      {"btnOpenLoadPanel", {"Load", nullptr, nullptr}},
      {"btnSaveAndCloseSavePanel", {"Save", nullptr, nullptr}},
      {"btnCloseSavePanel", {"Back", nullptr, nullptr}},
      {"btnLoadAndCloseLoadPanel", {"Load", nullptr, nullptr}},
      {"btnCloseLoadPanel", {"Back", nullptr, nullptr}},
      {"btnQuit", {nullptr, "Quit", "Quit"}},
      {"btnWebsite", {nullptr, "Website", "Website"}},
      {"btnGotoTutorial", {nullptr, "Tutorial", nullptr}},
      {"btnGotoCampaign", {nullptr, "Campaign", "Campaign"}},
      {"btnGotoSurvival", {nullptr, "Survival", "Survival"}},
      {"btnGotoSettings", {nullptr, "Settings", "Settings"}},
      {"btnGotoMapEditor", {nullptr, "Map Editor", nullptr}},
      {"btnStartCampaign", {nullptr, "Play", "Play"}},
      {"btnStartSurvival", {nullptr, "Play", "Play"}},
      {"btnStartWorldMap", {nullptr, nullptr, "Play"}},
      {"btnSetting", {nullptr, nullptr, nullptr}},  // the extra-long one needs its row
      {"btnNoSuchCommand", {nullptr, nullptr, nullptr}},
  };
  for (const auto& r : rows) {
    for (const Kind kind : {kSmall, kLong, kXLong}) {
      SCOPED_TRACE(std::string(r.command) + " width " + std::to_string(kind));
      obj_Btn& b = make(kind, r.command);
      if (r.caption[kind]) {
        EXPECT_TRUE(shows(b, kind, r.caption[kind]));
      } else {
        // The long one draws the empty caption, which shows nothing.
        EXPECT_EQ(captions(b, kind), 0);
      }
      // The small and extra-long ones draw their face whatever the caption; the long one none.
      EXPECT_EQ(sprite_draw_count(face(b), kind == kSmall  ? "spr_BtnSquareSmallLong"
                                           : kind == kLong ? "spr_BtnSquareLong"
                                                           : "spr_BtnSquareXLong"),
                kind == kLong ? 0 : 1);
      eng::instance_destroy(b.id);
    }
  }
}

// The option read-outs follow the options from one frame to the next.
TEST_F(LongTextButtonTest, TheOptionReadoutsFollowTheOptions) {
  auto& brain = *eng::first<obj_MusicBrain>();
  for (const Kind kind : {kSmall, kLong, kXLong}) {
    SCOPED_TRACE(kind);
    obj_Btn& sound = make(kind, "btnMuteAudio");
    obj_Btn& music = make(kind, "btnMuteMusic");
    obj_Btn& height = make(kind, "btnResolution");
    brain.soundOn = 1;
    brain.musicOn = 0;
    global.r_height = 1080;
    EXPECT_TRUE(shows(sound, kind, "Sound:1"));
    EXPECT_TRUE(shows(music, kind, "Music:0"));
    EXPECT_TRUE(shows(height, kind, "1080p"));
    brain.soundOn = 0;
    brain.musicOn = 1;
    global.r_height = 720;
    EXPECT_TRUE(shows(sound, kind, "Sound:0"));
    EXPECT_TRUE(shows(music, kind, "Music:1"));
    EXPECT_TRUE(shows(height, kind, "720p"));
  }
}

// The resolution row's button reads the row's choice on every frame.
TEST_F(LongTextButtonTest, TheResolutionRowShowsTheChosenResolution) {
  // The row lists the four resolutions itself.
  auto& row = *eng::as<obj_Setting>(eng::instance_create<obj_Setting>(0, 0));
  obj_Btn& b = make(kXLong, "btnSetting");
  b.master = row.id;
  const char* shown[] = {"1920x1080", "1280x720", "2560x1080", "2560x1440"};
  for (int v = 0; v < 4; ++v) {
    SCOPED_TRACE(v);
    row.currentValue = v;
    EXPECT_TRUE(shows(b, kXLong, shown[v]));
  }
  // The narrower kinds have no caption for a settings row.
  for (const Kind kind : {kSmall, kLong}) {
    obj_Btn& narrow = make(kind, "btnSetting");
    narrow.master = row.id;
    EXPECT_EQ(captions(narrow, kind), 0) << kind;
  }
  // A row without choices, or none at all, leaves the caption out.
  eng::ds_list_destroy(row.resList);
  row.resList = -1;
  EXPECT_EQ(captions(b, kXLong), 0);
  b.master = eng::noone;
  EXPECT_EQ(captions(b, kXLong), 0);
}

// Idle the long button's caption is outlined in teal, under the pointer shadowed, held down
// outlined in red; on a frame past those it shows nothing.
TEST_F(LongTextButtonTest, TheLongButtonsCaptionTakesTheLookOfItsFrame) {
  obj_Btn& b = make(kLong, "btnQuit");
  const double x = mid_x(b), y = mid_y(b);
  const char* font = "fnt_InterfaceLarge";
  const double teal = 8421376;
  b.image_index = 0;
  Log log = face(b);
  EXPECT_TRUE(drew_text(log, font, eng::fa_center, eng::c_white, x, y, "Quit"));
  EXPECT_TRUE(drew_text(log, font, eng::fa_center, teal, x - 1, y, "Quit"));
  EXPECT_TRUE(drew_text(log, font, eng::fa_center, teal, x, y + 1, "Quit"));
  EXPECT_EQ(text_draw_count(log, font), 5);
  b.image_index = 1;
  log = face(b);
  EXPECT_TRUE(drew_text(log, font, eng::fa_center, eng::c_white, x, y, "Quit"));
  EXPECT_TRUE(drew_text(log, font, eng::fa_center, eng::c_black, x + 4, y + 4, "Quit"));
  EXPECT_FALSE(drew_text(log, font, eng::fa_center, teal, x - 1, y, "Quit"));
  b.image_index = 2;
  log = face(b);
  EXPECT_TRUE(drew_text(log, font, eng::fa_center, eng::c_red, x + 1, y, "Quit"));
  EXPECT_TRUE(drew_text(log, font, eng::fa_center, eng::c_white, x, y, "Quit"));
  b.image_index = 3;
  EXPECT_TRUE(face(b).empty());
}

// The small one's caption keeps its size on a smaller face, in the small font, re-centred.
TEST_F(LongTextButtonTest, ASmallerSmallButtonTakesTheSmallFont) {
  for (const double scale : {1.0, 1 - 1e-11, 0.5}) {
    SCOPED_TRACE(scale);
    obj_Btn& b = make(kSmall, "btnRestart", scale);
    EXPECT_TRUE(shows(b, kSmall, "Restart"));
    const auto body = sprite_draws(face(b), "spr_BtnSquareSmallLong", 0);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_NEAR(body[0].alpha, 0.66, 0.5 / 255);
    eng::instance_destroy(b.id);
  }
}

// Hidden in a play room, face and caption go; a hovered button still shows its tooltip: over the
// extra-long one's face, under the others'.
TEST_F(LongTextButtonTest, WhileTheGuiIsHiddenOnlyTheTooltipShows) {
  for (const Kind kind : {kSmall, kLong, kXLong}) {
    SCOPED_TRACE(kind);
    obj_Btn& b = make(kind, "btnMainMenu");
    b.hoverDescription = "Back to the menu";
    b.image_index = 1;
    const Log shown = face(b);
    const int face_texture = eng::sprite_get_texture(b.sprite_index, 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().texture == face_texture, kind == kXLong);
    controller().hideGUI = 1;
    const Log hidden = face(b);
    EXPECT_FALSE(hidden.empty());
    EXPECT_EQ(sprite_draw_count(hidden, eng::sprite_get_name(b.sprite_index)), 0);
    EXPECT_FALSE(shows(b, kind, "Quit"));
    b.image_index = 0;
    EXPECT_TRUE(face(b).empty());
    controller().hideGUI = 0;
  }
}

class LongTextButtonMenuTest : public FaceTest {};

// The main menu has no game controller; its buttons always draw, whatever a controller says.
TEST_F(LongTextButtonMenuTest, InTheMainMenuTheButtonsAlwaysDraw) {
  start_room({at("obj_Controller")}, 1920, 1080, "rm_MainMenu");
  ASSERT_EQ(eng::room, eng::asset_get_index("rm_MainMenu"));
  eng::first<obj_Controller>()->hideGUI = 1;
  auto& b = *eng::as<obj_BtnSquareXLong>(eng::instance_create<obj_BtnSquareXLong>(100, 100));
  b.uiControlName = "btnGotoCampaign";
  const Log log = face(b);
  EXPECT_EQ(sprite_draws(log, "spr_BtnSquareXLong", 0).size(), 1u);
  EXPECT_TRUE(drew_text(log, "fnt_InterfaceLarge", eng::fa_center, eng::c_white, 100 + 192,
                        100 + 28, "Campaign"));
}

}  // namespace
}  // namespace game::test
