// The main menu's column and chapter buttons: their captions by frame and lock, when they draw,
// the column's commands through the mouse, the chapter buttons' own page switch and lock, and
// which chapters the campaign progress opens.
#include "menus/main_menu/main_menu_buttons.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/colour.h"
#include "engine/display.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/audio_test_support.h"
#include "game/controller.h"
#include "game/game_test_support.h"
#include "gui/face_test_support.h"
#include "gui/gui_test_support.h"
#include "gui/value_slider.h"
#include "menus/main_menu/main_menu_navigation.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/main_menu/mission_radio_list.h"
#include "menus/settings/settings_row.h"

namespace game::test {
namespace {

constexpr double kAqua = 16776960, kTeal = 8421376, kDarkGrey = 4210752, kGrey = 8421504;

class MainMenuCaptionTest : public FaceTest {
 protected:
  template <class T>
  static T& make(double gx, double gy, double scale = 1) {
    T& b = *eng::as<T>(eng::instance_create<T>(gx, gy));
    b.start_xscale = b.start_yscale = scale;
    return b;
  }
  /// The caption's middle: the middle of the scaled 250 x 34 box.
  static double mid_x(const obj_Btn& b) { return b.startX + b.start_xscale * 125; }
  static double mid_y(const obj_Btn& b) { return b.startY + b.start_yscale * 17; }
  /// Whether the face shows `caption` in `colour`, outlined in `outline` (or plain for -1).
  static bool shows(obj_Btn& b, const std::string& caption, double colour, double outline) {
    const Log log = face(b);
    const double x = mid_x(b), y = mid_y(b);
    const bool text = drew_text(log, "fnt_InterfaceLarge", eng::fa_center, colour, x, y, caption);
    if (outline < 0) return text && text_draw_count(log, "fnt_InterfaceLarge") == 1;
    return text && text_draw_count(log, "fnt_InterfaceLarge") == 5 &&
           drew_text(log, "fnt_InterfaceLarge", eng::fa_center, outline, x + 1, y, caption) &&
           drew_text(log, "fnt_InterfaceLarge", eng::fa_center, outline, x, y - 1, caption);
  }
};

// Each column command has its caption: plain white at rest, aqua-outlined under the pointer, teal
// while held, nothing on any other frame; the sprite is never drawn, and the colour is left white.
TEST_F(MainMenuCaptionTest, TheColumnsCaptionsByCommandAndFrame) {
  start_room({}, 1280, 720, "rm_MainMenu");
  const struct {
    const char* command;
    const char* caption;
  } rows[] = {{"btnGotoTutorial", "Tutorial"},
              {"btnGotoCampaign", "Campaign"},
              {"btnGotoSurvival", "Survival"},
              {"btnGotoSettings", "Settings"},
              {"btnQuit", "Exit"},
              {"btnGoToTopOfMainMenu", "Back"}};
  for (const double scale : {1.0, 1.5}) {
    auto& b = make<obj_BtnMainMenu>(40, 200, scale);
    for (const auto& r : rows) {
      SCOPED_TRACE(r.command);
      b.uiControlName = r.command;
      b.image_index = 0;
      EXPECT_TRUE(shows(b, r.caption, eng::c_white, -1));
      b.image_index = 1;
      EXPECT_TRUE(shows(b, r.caption, eng::c_white, kAqua));
      b.image_index = 2;
      EXPECT_TRUE(shows(b, r.caption, eng::c_white, kTeal));
      b.image_index = 3;
      eng::draw_set_colour(eng::c_red);
      EXPECT_TRUE(face(b).empty());
      EXPECT_EQ(eng::draw_get_colour(), eng::c_white);
      b.image_index = 0;
      EXPECT_EQ(sprite_draw_count(face(b), "spr_BtnMainMenuMask"), 0);
    }
    b.uiControlName = "btnStartCampaign";
    EXPECT_EQ(text_draw_count(face(b), "fnt_InterfaceLarge"), 0) << "no caption of its own";
  }
}

// Chapter buttons read "Chapter 1" to "Chapter 5"; a locked one is plain dark grey at every
// frame it can show; one past the highest allowed chapter is grey outlined dark grey, whatever
// its frame.
TEST_F(MainMenuCaptionTest, AChapterCaptionShowsItsNumberAndItsLock) {
  start_room({}, 1280, 720, "rm_MainMenu");
  auto& b = make<obj_BtnChapterSelect>(40, 200);
  EXPECT_EQ(b.locked, 0);
  EXPECT_EQ(b.maxAllowedValue, 4);
  for (int chapter = 0; chapter < 5; ++chapter) {
    b.purpose = chapter;
    EXPECT_TRUE(shows(b, "Chapter " + std::to_string(chapter + 1), eng::c_white, -1));
  }
  b.purpose = 1;
  b.locked = 1;
  EXPECT_TRUE(shows(b, "Chapter 2", kDarkGrey, -1));
  face(b);
  EXPECT_EQ(eng::draw_get_colour(), eng::c_white);
  b.image_index = 1;
  EXPECT_TRUE(shows(b, "Chapter 2", eng::c_white, kAqua)) << "the frame rules the outline";
  b.locked = 0;
  b.maxAllowedValue = 0;
  for (const double frame : {0.0, 1.0, 2.0, 3.0}) {
    b.image_index = frame;
    EXPECT_TRUE(shows(b, "Chapter 2", kGrey, kDarkGrey));
  }
}

// In a play room the captions hide with the HUD; the menu room never asks a game controller.
TEST_F(MainMenuCaptionTest, CaptionsHideWithTheHudOnlyOutsideTheMenu) {
  for (const bool menu : {false, true}) {
    SCOPED_TRACE(menu ? "menu" : "play room");
    start_room({at("obj_Controller")}, 1280, 720, menu ? "rm_MainMenu" : "rm_GameTest");
    eng::first<obj_Controller>()->hideGUI = 1;
    auto& column = make<obj_BtnMainMenu>(40, 200);
    column.uiControlName = "btnQuit";
    auto& chapter = make<obj_BtnChapterSelect>(40, 300);
    eng::draw_set_colour(eng::c_red);
    EXPECT_EQ(text_draw_count(face(column), "fnt_InterfaceLarge"), menu ? 1 : 0);
    EXPECT_EQ(text_draw_count(face(chapter), "fnt_InterfaceLarge"), menu ? 1 : 0);
    EXPECT_EQ(eng::draw_get_colour(), eng::c_white) << "a chapter button leaves white behind";
    TearDown();
    SetUp();
  }
}

class MainMenuClickTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    start_gui_room(0, 0, {at("obj_MenuController")}, "rm_MainMenu");
  }
  obj_MenuController& menu() { return the<obj_MenuController>(); }
  /// The menu's chapter choice, as the column's "Campaign" opens it, every chapter reached.
  void build_campaign_page() {
    for (int k = 0; k < 5; ++k) chapter(k).locked = 0;
    scr_toggle_main_menu_top_level(0);
    scr_toggle_campaign_chapter_menu(1);
    step();
  }
  static eng::InstanceId at_of(eng::DsId list, int k) {
    return static_cast<eng::InstanceId>(eng::ds_list_find_value(list, k).real());
  }
  static bool shown(eng::InstanceId id) { return eng::find_active(id) != nullptr; }
  obj_BtnChapterSelect& chapter(int k) {
    return *dynamic_cast<obj_BtnChapterSelect*>(
        eng::find_instance(at_of(menu().chapterSelectionList, k)));
  }
  /// Which chapters' lists (head and lines) are shown.
  std::vector<bool> lists_shown() {
    std::vector<bool> out;
    for (int k = 0; k < eng::ds_list_size(menu().chapterList); ++k) {
      const auto* h = dynamic_cast<RadioEntry*>(eng::find_instance(at_of(menu().chapterList, k)));
      bool all = true;
      for (eng::InstanceId e : h->optionArray) all = all && shown(e);
      out.push_back(all);
    }
    return out;
  }
};

// Enter, press and release on a column button: the hover ping, the pressed frame, and on release
// the click and the command (a settings row's step here, a command outside the caption table).
// "Exit" ends the program.
TEST_F(MainMenuClickTest, AColumnButtonIsAPlainButtonThatSendsItsCommand) {
  auto& row = *eng::as<obj_Setting>(eng::instance_create<obj_Setting>(900, 600));
  row.maxValue = 5;
  row.currentValue = 0;
  auto& b = make_button<obj_BtnMainMenu>(40, 200, "btnSetting", row.id);
  EXPECT_EQ(b.depth, -1000);
  point_over(b);
  step();
  EXPECT_EQ(b.image_index, 1);
  EXPECT_TRUE(playing("sfx_Hover"));
  eng::audio_stop_all();
  eng::window_input::button_down(eng::mb_left);
  step();
  EXPECT_EQ(b.image_index, 2);
  eng::window_input::button_up(eng::mb_left);
  step();
  EXPECT_EQ(b.image_index, 1);
  EXPECT_TRUE(playing("sfx_ButtonClick"));
  EXPECT_FALSE(playing("sfx_MainMenuClick"));
  EXPECT_EQ(row.currentValue, 1);

  auto& exit = make_button<obj_BtnMainMenu>(40, 250, "btnQuit");
  EXPECT_FALSE(eng::game_ended());
  click(exit);
  EXPECT_TRUE(eng::game_ended());
}

// A left release on an open chapter only plays the menu's click: the chapter buttons go, that
// chapter's missions come, every other list stays hidden, and the page and chapter are noted.
TEST_F(MainMenuClickTest, AChapterButtonSwitchesToItsMissions) {
  build_campaign_page();
  auto& third = chapter(2);
  EXPECT_EQ(third.depth, -100010);
  point_over(third);
  step();
  EXPECT_TRUE(playing("sfx_Hover"));
  EXPECT_EQ(third.image_index, 1);
  eng::audio_stop_all();
  eng::window_input::button_down(eng::mb_left);
  step();
  EXPECT_EQ(third.image_index, 2);
  eng::window_input::button_up(eng::mb_left);
  step();
  EXPECT_TRUE(playing("sfx_MainMenuClick"));
  EXPECT_FALSE(playing("sfx_ButtonClick")) << "the parent's release does not run";
  EXPECT_EQ(third.image_index, 2) << "nor does it set the frame back";
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(shown(chapter(k).id));
  EXPECT_EQ(lists_shown(), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_EQ(menu().activeChapter, 2);
  EXPECT_EQ(menu().activeTab, 1);

  // Back to the chapters and on to another: the list shown before hides again.
  scr_toggle_campaign_chapter_menu(1);
  step();
  click(chapter(4));
  EXPECT_EQ(lists_shown(), (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(menu().activeChapter, 4);
}

// A locked chapter passes the pointer and the left button by: no frame, no ping, no page. The
// right button still reaches it, as on any button. A chapter past the highest allowed one acts
// the same way on the left.
TEST_F(MainMenuClickTest, ALockedChapterIgnoresTheLeftButton) {
  build_campaign_page();
  struct Row {
    const char* name;
    double locked, maxAllowed;
  };
  for (const Row& r : {Row{"locked", 1, 4}, Row{"past the last allowed", 0, 0}}) {
    SCOPED_TRACE(r.name);
    auto& b = chapter(1);
    b.locked = r.locked;
    b.maxAllowedValue = r.maxAllowed;
    eng::audio_stop_all();
    point_over(b);
    step();
    EXPECT_EQ(b.image_index, 0);
    EXPECT_FALSE(playing("sfx_Hover"));
    click(b);
    EXPECT_EQ(b.image_index, 0);
    EXPECT_FALSE(playing("sfx_MainMenuClick"));
    EXPECT_TRUE(shown(b.id));
    EXPECT_EQ(lists_shown(), std::vector<bool>(5, false));
    EXPECT_EQ(menu().activeTab, 0);

    click(b, eng::mb_right);
    EXPECT_TRUE(playing("sfx_ButtonClick"));
    EXPECT_EQ(b.image_index, 1);
    b.image_index = 0;
    point_away();
    step();
  }
}

// Each chapter tests only its own first mission, and only exactly 1 opens it; the first chapter
// is always open.
class ChapterLockTest : public GameTest {};

TEST_F(ChapterLockTest, OnlyExactlyOneUnderItsFirstMissionOpensAChapter) {
  const eng::DsId progress = eng::ds_map_create();
  EXPECT_EQ(chapter_unreached(0, progress), 0);
  for (int chapter = 1; chapter <= 4; ++chapter) EXPECT_EQ(chapter_unreached(chapter, progress), 1);
  eng::ds_map_set(progress, "mission_rm_P03M01", 1.0);
  EXPECT_EQ(chapter_unreached(1, progress), 1) << "chapter 2 stays locked";
  EXPECT_EQ(chapter_unreached(2, progress), 0) << "chapter 3 opens on its own key";
  const struct {
    eng::Value value;
    double unreached;
  } values[] = {{0.0, 1}, {2.0, 1}, {0.5, 1}, {"1", 1}, {1.0, 0}, {1.0 + 1e-12, 0}};
  for (const auto& v : values) {
    SCOPED_TRACE(v.value.str());
    eng::ds_map_set(progress, "mission_rm_P05M01", v.value);
    EXPECT_EQ(chapter_unreached(4, progress), v.unreached);
  }
  eng::ds_map_destroy(progress);
}

class MainMenuPictureTest : public GuiTest {};

// What a player sees at 1280 x 720, drawn by OpenGL and written to a PNG
// (THRESKED_MAIN_MENU_PICTURE names it; a temporary file otherwise): the column with "Campaign"
// under the pointer, the chapters with the last three locked, a chapter's missions with the last
// two locked, and the brightness slider.
TEST_F(MainMenuPictureTest, TheMenusButtonsMakeAPicture) {
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  eng::display_set_virtual_size(1280, 720);
  eng::window_set_size(1280, 720);
  eng::display_set_gui_size(1280, 720);
  eng::RoomData room;
  room.name = "rm_MainMenu";
  room.colour = 0x302018;
  room.views_enabled = true;
  eng::ViewDef& view = room.views[0];
  view.visible = true;
  view.wview = view.wport = 1280;
  view.hview = view.hport = 720;
  room.instances = {at("obj_GameGui"), at("obj_MenuController")};
  eng::room_start_run(
      eng::room_add(std::move(room), eng::assets().find(eng::AssetKind::Room, "rm_MainMenu")));
  step();
  const eng::DsId progress = the<obj_MenuController>().ds_campaignMap;
  eng::ds_map_set(progress, "mission_rm_P02M01", 1.0);
  eng::ds_map_set(progress, "mission_rm_P02M02", 1.0);
  const char* commands[] = {"btnGotoTutorial", "btnGotoCampaign", "btnGotoSurvival",
                            "btnGotoSettings", "btnQuit"};
  const double rows[] = {-4.5, -2.5, -0.5, 1.5, 3.5};
  for (int k = 0; k < 5; ++k) {
    make_button<obj_BtnMainMenu>(30, 360 + rows[k] * 34, commands[k]);
    auto& c = make_button<obj_BtnChapterSelect>(330, 360 + rows[k] * 34);
    c.purpose = k;
    c.locked = chapter_unreached(k, progress);
  }
  make_button<obj_BtnMainMenu>(30, 720 - 3 * 34, "btnGoToTopOfMainMenu");
  auto& head = *eng::as<obj_BtnMainMenuRadio>(eng::instance_create<obj_BtnMainMenuRadio>(700, 150));
  const char* titles[] = {"The Long Road", "Riverside", "Into the Hills", "Last Light"};
  for (int m = 0; m < 4; ++m)
    scr_add_option_radio_main_menu(head, "rm_P02M0" + std::to_string(m + 1), titles[m], m, head.id,
                                   m == 0);
  auto& slider = *eng::as<obj_Slider>(eng::instance_create<obj_Slider>(750, 450));
  slider.currentValue = 50;
  slider.displayText = "Brightness";
  point_gui(30 + 125, 360 - 2.5 * 34 + 17);
  step(2);
  expect_screen_picture("THRESKED_MAIN_MENU_PICTURE", "thresked_main_menu.png");
  eng::gfx_start(eng::BackendKind::Null);
}

}  // namespace
}  // namespace game::test
