// The main menu: what its room start builds, what the program's start sets, its pages through
// clicks, the way into a mission, and what it draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/system.h"
#include "engine/text.h"
#include "game/audio_test_support.h"
#include "game/globals.h"
#include "gui/gui_test_support.h"
#include "gui/panel_buttons.h"
#include "gui/radio_lists.h"
#include "menus/commands/command_index.h"
#include "menus/main_menu/long_text_buttons.h"
#include "menus/main_menu/main_menu_buttons.h"
#include "menus/main_menu/main_menu_drawing.h"
#include "menus/main_menu/main_menu_navigation.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/main_menu/mission_radio_list.h"
#include "menus/settings/settings_row.h"
#include "missions/campaign_progress.h"

namespace game::test {
namespace {

using Ids = std::vector<eng::InstanceId>;

class MainMenuTest : public GuiTest {
 protected:
  /// Keys of "settings.ini" or of the progress file, written before the menu reads them.
  static void write_ini(const char* file, const char* section,
                        std::vector<std::pair<const char*, double>> keys) {
    eng::ini_open(file);
    for (const auto& [k, v] : keys) eng::ini_write_real(section, k, v);
    eng::ini_close();
  }
  /// The menu room as the program enters it, one step on; the pointer rests off every control.
  void enter_menu() {
    start_gui_room(0, 0, {at("obj_MenuController")}, "rm_MainMenu");
    rest_pointer();
  }
  void rest_pointer() {
    point_gui(eng::room_width - 1, 0);
    step();
  }
  obj_MenuController& menu() { return the<obj_MenuController>(); }
  /// The player stays on the menu after a start: the loading card it made goes before it can
  /// leave for the story intro.
  static void drop_loading_cards() {
    const eng::ObjectIndex card = eng::objects().find("obj_MainMenuLoadingScreen");
    ASSERT_GT(eng::instance_number(card), 0);
    while (eng::instance_number(card) > 0) eng::instance_destroy(eng::instance_find(card, 0));
  }

  static Ids ids(eng::DsId list) {
    Ids out;
    for (int i = 0; i < eng::ds_list_size(list); ++i)
      out.push_back(static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real()));
    return out;
  }
  static RadioEntry& entry(eng::InstanceId id) {
    return *dynamic_cast<RadioEntry*>(eng::find_instance(id));
  }
  static Ids options(eng::InstanceId head) {
    const auto& a = entry(head).optionArray;
    return Ids(a.begin() + 1, a.end());
  }
  template <class T>
  static T& inst(eng::InstanceId id) {
    return *dynamic_cast<T*>(eng::find_instance(id));
  }
  static bool shown(eng::InstanceId id) { return eng::find_active(id) != nullptr; }

  /// The controls a player can see and click: every active button but the lists' heads and the
  /// settings page's own rows (their page has its own switch).
  std::set<eng::InstanceId> active_controls() {
    const Ids settings = ids(menu().settingsSecList);
    std::set<eng::InstanceId> out;
    eng::each<obj_Btn>([&](obj_Btn& b) {
      const auto* r = dynamic_cast<RadioEntry*>(&b);
      if (r && r->is_head()) return;
      if (std::find(settings.begin(), settings.end(), b.id) != settings.end()) return;
      out.insert(b.id);
    });
    return out;
  }
  /// A click on a control where it is drawn: a list's entry at its room place, any other
  /// control at its GUI place.
  void press(eng::InstanceId id) {
    const auto& b = inst<obj_Btn>(id);
    if (dynamic_cast<const RadioEntry*>(&b))
      point_gui(b.x + 3, b.y + 3);
    else
      point_over(b);
    eng::window_input::button_down(eng::mb_left);
    step();
    eng::window_input::button_up(eng::mb_left);
    step();
    rest_pointer();
  }
  /// Whether a draw of the log covers the rectangle (left, top) to (right, bottom), to a pixel.
  static bool drew_box(const std::vector<eng::LoggedDrawCall>& log, double left, double top,
                       double right, double bottom) {
    return std::any_of(log.begin(), log.end(), [&](const eng::LoggedDrawCall& c) {
      if (c.vertices.empty()) return false;
      const DrawBox b = draw_box(c);
      return std::abs(b.left - left) < 1 && std::abs(b.top - top) < 1 &&
             std::abs(b.right - right) < 1 && std::abs(b.bottom - bottom) < 1;
    });
  }
  eng::InstanceId chapter_head(int k) { return ids(menu().chapterList).at(k); }
};

// Room start at 1920 x 1080: the lists, their sizes and orders, the controls' kinds, commands and
// places, and the window, view and room sized from the settings, which are written back.
TEST_F(MainMenuTest, RoomStartBuildsEveryPageAt1920By1080) {
  enter_menu();
  obj_MenuController& m = menu();
  EXPECT_EQ(global.r_width, 1920);
  EXPECT_EQ(global.r_height, 1080);
  EXPECT_EQ(eng::room_width, 1920);
  EXPECT_EQ(eng::view_hview[0], 1080);
  EXPECT_EQ(eng::view_wport[0], 1920);
  eng::ini_open("settings.ini");
  EXPECT_EQ(eng::ini_read_real("setting", "r_width", 0), 1920);
  EXPECT_EQ(eng::ini_read_real("setting", "r_height", 0), 1080);
  eng::ini_close();
  EXPECT_EQ(m.activeTab, 0);
  EXPECT_EQ(m.activeChapter, 0);
  EXPECT_EQ(global.loadgameName, "");

  const Ids top = ids(m.topBtnList);
  ASSERT_EQ(top.size(), 5u);
  const char* commands[] = {"btnGotoTutorial", "btnGotoCampaign", "btnGotoSurvival",
                            "btnGotoSettings", "btnQuit"};
  const double rows[] = {-4.5, -2.5, -0.5, 1.5, 3.5};
  const Ids chapters = ids(m.chapterSelectionList);
  ASSERT_EQ(chapters.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    auto& b = inst<obj_BtnMainMenu>(top[k]);
    EXPECT_EQ(b.uiControlName, commands[k]);
    EXPECT_EQ(b.startX, 311 / 2.0 - 125);
    EXPECT_EQ(b.startY, 540 + rows[k] * 34);
    auto& c = inst<obj_BtnChapterSelect>(chapters[k]);
    EXPECT_EQ(c.purpose, k);
    EXPECT_EQ(c.startX, b.startX) << "the chapters stand where the column stood";
    EXPECT_EQ(c.startY, b.startY);
  }
  EXPECT_EQ((Ids{m.chapter1btn, m.chapter2btn, m.chapter3btn, m.chapter4btn, m.chapter5btn}),
            chapters);

  const Ids heads = ids(m.chapterList);
  EXPECT_EQ(heads, (Ids{m.selCamp0, m.selCamp1, m.selCamp2, m.selCamp3, m.selCamp4}));
  EXPECT_EQ(ids(m.campList), heads);
  const std::vector<size_t> counts{4, 4, 4, 3, 4};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const RadioEntry& head = entry(heads[k]);
    EXPECT_NE(dynamic_cast<const obj_BtnMainMenuRadio*>(&head), nullptr);
    const Ids opts = options(heads[k]);
    ASSERT_EQ(opts.size(), counts[k]);
    EXPECT_EQ(head.arrayLength, counts[k] + 1);
    EXPECT_EQ(head.state, "rm_P0" + std::to_string(k + 1) + "M01");
    EXPECT_EQ(head.text, entry(opts[0]).text);
    EXPECT_EQ(head.x, 30.5);
    EXPECT_EQ(head.y, 540 - 616 * 0.25);
    for (size_t i = 0; i < opts.size(); ++i) {
      const RadioEntry& e = entry(opts[i]);
      EXPECT_EQ(e.master, head.id);
      EXPECT_EQ(e.selected, i == 0 ? 1 : 0);
      EXPECT_EQ(e.missNumber, static_cast<double>(i));
      EXPECT_DOUBLE_EQ(e.y, head.y + 40.8 * static_cast<double>(i));
    }
  }
  EXPECT_EQ(entry(options(heads[0])[2]).text, "The Seige of Roanoke");
  EXPECT_EQ(entry(options(heads[2])[3]).purpose, "rm_P03M04");

  const RadioEntry& difficulty = entry(m.difficultyRadio);
  EXPECT_NE(dynamic_cast<const obj_RadioButtonDifficulty*>(&difficulty), nullptr);
  EXPECT_EQ(difficulty.x, 960 - 2 * 156);
  EXPECT_EQ(difficulty.y, 540 + 304 - 128 - 1.5 * 56);
  EXPECT_EQ(difficulty.state, 1.0);
  EXPECT_EQ(difficulty.text, "Normal");
  std::vector<std::string> levels;
  for (eng::InstanceId o : options(m.difficultyRadio)) levels.push_back(entry(o).text);
  EXPECT_EQ(levels, (std::vector<std::string>{"Easy", "Normal", "Hard", "Brutal"}));
  EXPECT_EQ(entry(options(m.difficultyRadio)[1]).selected, 1);

  for (auto [id, command] : {std::pair{m.startCampBtn, "btnStartCampaign"},
                             std::pair{m.startSurvBtn, "btnStartSurvival"}}) {
    auto* b = dynamic_cast<obj_BtnDorvelShort*>(eng::find_instance(id));
    ASSERT_NE(b, nullptr) << command;
    EXPECT_EQ(b->uiControlName, command);
    EXPECT_EQ(b->startX, 960 + 352.5 - 156 - 64);
    EXPECT_EQ(b->startY, 540 + 304 - 128);
  }
  auto& back = inst<obj_BtnMainMenu>(m.btnBackToTopLevel);
  EXPECT_EQ(back.uiControlName, "btnGoToTopOfMainMenu");
  EXPECT_EQ(back.startX, 30.5);
  EXPECT_EQ(back.startY, 1080 - 3 * 34);

  EXPECT_EQ(ids(m.survList), (Ids{m.selSurv, m.startSurvBtn}));
  const Ids maps = options(m.selSurv);
  ASSERT_EQ(maps.size(), 9u);
  EXPECT_EQ(entry(m.selSurv).state, "rm_Riverwatch");
  EXPECT_EQ(entry(maps[0]).text, "Riverwatch");
  EXPECT_EQ(entry(maps[4]).text, "Loney Mountain");
  EXPECT_EQ(entry(maps[4]).purpose, "rm_LonelyMountain");
  EXPECT_EQ(entry(maps[8]).purpose, "rm_FrigidPass");
  for (eng::InstanceId o : maps) EXPECT_EQ(entry(o).missNumber, 0);

  // The settings page: seven rows down from the page's top, the resolution row at its foot with
  // an extra-long button, and the apply button.
  const Ids rowsList = ids(m.settingsList);
  ASSERT_EQ(rowsList.size(), 8u);
  EXPECT_EQ(m.btnX, 960 - 192) << "the settings column's x is kept";
  const double f[] = {1.0, 2.2, 3.4, 4.6, 5.8, 7.0, 8.2};
  const char* names[] = {
      "SFX",       "Music", "Lighting Engine", "FXAA", "Directional Lighting", "Ambient Occlusion",
      "fullscreen"};
  const double values[] = {5, 1, 3, 1, 0, 3, 1};
  const double maxima[] = {5, 1, 5, 1, 5, 5, 1};
  const double types[] = {0, 1, 2, 3, 4, 5, 7};
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(names[k]);
    auto& row = inst<obj_Setting>(rowsList[k]);
    EXPECT_EQ(row.x, 768);
    EXPECT_DOUBLE_EQ(row.y, 540 - 308 + f[k] * 56);
    EXPECT_EQ(row.displayText, names[k]);
    EXPECT_EQ(row.currentValue, values[k]);
    EXPECT_EQ(row.maxValue, maxima[k]);
    EXPECT_EQ(row.type, types[k]);
  }
  auto& res = inst<obj_Setting>(rowsList[7]);
  EXPECT_EQ(res.id, m.settingResolution);
  EXPECT_EQ(res.y, 540 + 308 - 56 - 16);
  EXPECT_EQ(res.type, 6);
  EXPECT_EQ(res.displayText, "Resolution");
  EXPECT_EQ(res.maxValue, eng::ds_list_size(res.resList) - 1);
  auto* resBtn = dynamic_cast<obj_BtnSquareXLong*>(eng::find_instance(res.btn));
  ASSERT_NE(resBtn, nullptr);
  EXPECT_EQ(resBtn->master, res.id);
  EXPECT_EQ(resBtn->uiControlName, "btnSetting");
  int resButtons = 0;
  scr_toggle_main_menu_settings(1);
  eng::each<obj_Btn>([&](obj_Btn& b) { resButtons += b.master == res.id ? 1 : 0; });
  scr_toggle_main_menu_settings(0);
  EXPECT_EQ(resButtons, 1) << "the row's own square button is gone";
  auto& apply = inst<obj_BtnSquareLong>(m.btnApplySettings);
  EXPECT_EQ(apply.uiControlName, "btnApplySettings");
  EXPECT_EQ(apply.startX, 960 + 353 - 128 - 32);
  EXPECT_EQ(apply.startY, 540 + 308 - 56 - 32);
  Ids sec{m.btnApplySettings};
  for (eng::InstanceId r : rowsList) {
    sec.push_back(r);
    sec.push_back(inst<obj_Setting>(r).btn);
  }
  EXPECT_EQ(ids(m.settingsSecList), sec);
  EXPECT_EQ(sec.size(), 17u);

  // Only the top level shows.
  EXPECT_EQ(active_controls(), (std::set<eng::InstanceId>(top.begin(), top.end())));
}

// The page reads each stored option as the in-game panel does, within the option's range, so
// that what the Apply button writes back is a value the game can use.
TEST_F(MainMenuTest, TheSettingsPageKeepsEveryStoredValueInItsRange) {
  struct Case {
    const char* key;
    std::string stored;
    eng::InstanceId obj_MenuController::*row;
    double value;
  };
  const std::vector<Case> cases = {
      {"audio", "-4", &obj_MenuController::settingAudio, 0},
      {"music", "1" + std::string(308, '0'), &obj_MenuController::settingMusic, 1},
      {"lighting", "12", &obj_MenuController::settingLighting, 5},
      {"fxaa", "2", &obj_MenuController::settingFxaa, 1},
      {"directional", "lots", &obj_MenuController::settingDirectional, 0},
      {"occlusion", "4", &obj_MenuController::settingOcclusion, 4},
      {"fullscreen", "-1", &obj_MenuController::settingFullscreen, 0},
      {"resolution", "9", &obj_MenuController::settingResolution, 0},
  };
  eng::ini_open("settings.ini");
  for (const Case& c : cases) eng::ini_write_string("setting", c.key, c.stored);
  eng::ini_close();
  enter_menu();
  for (const Case& c : cases)
    EXPECT_EQ(inst<obj_Setting>(menu().*c.row).currentValue, c.value) << c.key;

  press(ids(menu().topBtnList)[3]);
  press(menu().btnApplySettings);
  eng::ini_open("settings.ini");
  for (const Case& c : cases)
    EXPECT_EQ(eng::ini_read_string("setting", c.key, ""), eng::ini_real_text(c.value)) << c.key;
  eng::ini_close();
}

// A settings file the game cannot read is no empty one: the menu runs on the defaults, says so,
// and neither the program's first apply nor the Apply button writes over the player's file.
TEST_F(MainMenuTest, AnUnreadableSettingsFileIsLeftAsItIs) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(user_dir()) / "settings.ini";
  write_ini("settings.ini", "setting", {{"audio", 2}});
  const std::string before = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // Grown past what the game reads: unreadable even to a user who may read every file.
  fs::resize_file(file, (256u << 20) + 1);
  capture_debug();
  enter_menu();
  EXPECT_EQ(inst<obj_Setting>(menu().settingAudio).currentValue, 5) << "the default";
  press(ids(menu().topBtnList)[3]);
  press(menu().btnApplySettings);
  rest_pointer();

  EXPECT_EQ(fs::file_size(file), (256u << 20) + 1);
  std::ifstream in(file, std::ios::binary);
  std::string head(before.size(), '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  EXPECT_EQ(head, before);
  EXPECT_TRUE(std::any_of(debug_lines.begin(), debug_lines.end(), [](const std::string& l) {
    return l.find("settings.ini") != std::string::npos &&
           l.find("left as it is") != std::string::npos;
  }));
}

// The stored size sets the window; at exactly 800 wide the column and everything placed by it
// stands at the left edge, at any other width in the side bar's middle. Stored options feed the
// rows.
TEST_F(MainMenuTest, AWindow800WideMovesTheColumnToTheEdge) {
  struct Case {
    double w, h, columnX;
  };
  for (const Case& c : {Case{800, 600, 0}, Case{801, 600, 30.5}, Case{1280, 720, 30.5}}) {
    SCOPED_TRACE(c.w);
    TearDown();
    SetUp();
    enter_menu();
    // A later visit of the menu: the program's first apply is behind it, and the stored size is
    // what the room start reads.
    write_ini("settings.ini", "setting",
              {{"r_width", c.w}, {"r_height", c.h}, {"audio", 2}, {"resolution", 3}});
    eng::room_restart();
    rest_pointer();
    obj_MenuController& m = menu();
    EXPECT_EQ(global.r_width, c.w);
    EXPECT_EQ(eng::room_height, c.h);
    EXPECT_EQ(eng::view_wview[0], c.w);
    EXPECT_EQ(inst<obj_Btn>(ids(m.topBtnList)[0]).startX, c.columnX);
    EXPECT_EQ(inst<obj_Btn>(ids(m.topBtnList)[0]).startY, c.h / 2 - 4.5 * 34);
    EXPECT_EQ(inst<obj_Btn>(m.chapter3btn).startX, c.columnX);
    EXPECT_EQ(entry(m.selCamp2).x, c.columnX);
    EXPECT_EQ(entry(m.selSurv).x, c.columnX);
    EXPECT_EQ(inst<obj_Btn>(m.btnBackToTopLevel).startX, c.columnX);
    EXPECT_EQ(inst<obj_Btn>(m.btnBackToTopLevel).startY, c.h - 102);
    EXPECT_EQ(inst<obj_Btn>(m.startCampBtn).startX, c.w / 2 + 352.5 - 220);
    EXPECT_EQ(inst<obj_Setting>(m.settingAudio).currentValue, 2);
    EXPECT_EQ(inst<obj_Setting>(m.settingResolution).currentValue, 3);
  }
}

// The chapters open by their own first mission only, and only at exactly 1; the missions open at
// any non-zero value. The first chapter and the first mission are always open, and so is every
// survival map.
TEST_F(MainMenuTest, TheProgressFileLocksChaptersAndMissions) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, double>> progress;
    std::vector<double> chapterLocked;
    std::vector<std::pair<const char*, double>> missionLocked;
  };
  const std::vector<Case> cases = {
      {"no file", {}, {0, 1, 1, 1, 1}, {{"rm_P01M01", 0}, {"rm_P01M02", 1}, {"rm_P02M01", 1}}},
      {"chapter 3 without chapter 2",
       {{"rm_P03M01", 1}},
       {0, 1, 0, 1, 1},
       {{"rm_P03M01", 0}, {"rm_P02M01", 1}}},
      {"a 2 opens the mission, not the chapter",
       {{"rm_P02M01", 2}},
       {0, 1, 1, 1, 1},
       {{"rm_P02M01", 0}}},
      {"the last mission",
       {{"rm_P05M04", 1}, {"rm_P01M03", 1}},
       {0, 1, 1, 1, 1},
       {{"rm_P05M04", 0}, {"rm_P05M03", 1}, {"rm_P01M03", 0}, {"rm_P01M04", 1}}},
      {"every chapter",
       {{"rm_P02M01", 1}, {"rm_P03M01", 1}, {"rm_P04M01", 1}, {"rm_P05M01", 1}},
       {0, 0, 0, 0, 0},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (!c.progress.empty()) write_ini(kCampaignFile, kCampaignSection, c.progress);
    enter_menu();
    obj_MenuController& m = menu();
    std::vector<double> locked;
    for (eng::InstanceId b : ids(m.chapterSelectionList))
      locked.push_back(inst<obj_BtnChapterSelect>(b).locked);
    EXPECT_EQ(locked, c.chapterLocked);
    EXPECT_EQ(eng::ds_map_size(m.ds_campaignMap), 19 + 9) << "the campaign and the survival maps";
    for (eng::InstanceId map : options(m.selSurv))
      EXPECT_EQ(scr_map_check_locked(entry(map).purpose, m.ds_campaignMap), 0) << entry(map).text;
    for (const auto& [room, want] : c.missionLocked)
      EXPECT_EQ(scr_map_check_locked(std::string(room), m.ds_campaignMap), want) << room;
  }
}

// The theme follows the "music" option, and leaving the menu stops it.
TEST_F(MainMenuTest, TheThemePlaysUnlessTheMusicIsOff) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, double>> keys;
    bool plays;
  };
  for (const Case& c : {Case{"off", {{"music", 0}}, false}, Case{"no file", {}, true},
                        Case{"on", {{"music", 1}}, true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (!c.keys.empty()) write_ini("settings.ini", "setting", c.keys);
    enter_menu();
    EXPECT_EQ(playing("sfx_Theme2016"), c.plays);
    EXPECT_EQ(menu().musicOn, c.plays ? 1 : 0);
    EXPECT_EQ(menu().music, snd("sfx_theme"));
  }
  TearDown();
  SetUp();
  enter_menu();
  eng::RoomData elsewhere;
  elsewhere.name = "rm_GameTest";
  eng::room_goto(eng::room_add(std::move(elsewhere)));
  step();
  EXPECT_FALSE(playing("sfx_Theme2016"));
}

// The program's start sets the globals once; a later visit of the menu keeps them and the
// difficulty chosen before.
TEST_F(MainMenuTest, TheProgramsStartSetsTheGlobalsOnce) {
  global.difficulty = 3;
  global.campaignTab = 2;
  enter_menu();
  EXPECT_EQ(global.difficulty, 1);
  EXPECT_EQ(global.campaignTab, 0);
  EXPECT_EQ(eng::cursor_sprite(), -1);
  EXPECT_TRUE(eng::ds_exists(global.MissionDesc, eng::ds_type_map));
  ASSERT_TRUE(eng::ds_exists(global.Story, eng::ds_type_list));
  ASSERT_EQ(eng::ds_list_size(global.Story), 19);
  EXPECT_EQ(eng::ds_list_find_value(global.Story, 0), eng::asset_get_index("rm_P01M01"));
  EXPECT_EQ(eng::ds_list_find_value(global.Story, 14), eng::asset_get_index("rm_P04M03"));
  EXPECT_EQ(eng::ds_list_find_value(global.Story, 18), eng::asset_get_index("rm_P05M04"));

  const eng::DsId story = global.Story;
  global.difficulty = 2;
  global.loadgameName = "waiting";
  eng::room_restart();
  step();
  EXPECT_EQ(global.difficulty, 2);
  EXPECT_EQ(global.Story, story);
  EXPECT_EQ(global.loadgameName, "");
}

// Holding Escape on the menu ends the program in that step.
TEST_F(MainMenuTest, EscapeEndsTheProgram) {
  enter_menu();
  EXPECT_FALSE(eng::game_ended());
  eng::window_input::key_down(eng::vk_escape);
  step();
  EXPECT_TRUE(eng::game_ended());
}

// The views of the menu and the ways between them, through clicks on the controls themselves:
// what is active and which page and chapter the controller notes.
TEST_F(MainMenuTest, TheButtonsMoveBetweenTheViews) {
  write_ini(kCampaignFile, kCampaignSection, {{"rm_P03M01", 1}});
  enter_menu();
  obj_MenuController& m = menu();
  auto set_of = [](Ids a) { return std::set<eng::InstanceId>(a.begin(), a.end()); };
  auto plus = [](std::set<eng::InstanceId> a, const std::set<eng::InstanceId>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  const Ids top = ids(m.topBtnList);
  const Ids chapters = ids(m.chapterSelectionList);
  const std::set<eng::InstanceId> topLevel = set_of(top);
  const std::set<eng::InstanceId> chapterChoice = set_of(chapters);
  auto campaign = [&](int n) {
    return plus(
        set_of(options(chapter_head(n))),
        plus(set_of(options(m.difficultyRadio)), set_of({m.btnBackToTopLevel, m.startCampBtn})));
  };
  const std::set<eng::InstanceId> survival =
      plus(set_of(options(m.selSurv)),
           plus(set_of(options(m.difficultyRadio)), set_of({m.btnBackToTopLevel, m.startSurvBtn})));

  struct Move {
    const char* name;
    eng::InstanceId control;
    std::set<eng::InstanceId> view;
    double tab, chapter;
  };
  const std::vector<Move> moves = {
      {"Campaign", top[1], chapterChoice, 0, 0},
      {"Chapter 3", chapters[2], campaign(2), 1, 2},
      {"Back from a chapter", m.btnBackToTopLevel, topLevel, 0, 2},
      {"Campaign again", top[1], chapterChoice, 0, 2},
      {"a locked chapter", chapters[1], chapterChoice, 0, 2},
      {"Chapter 1", chapters[0], campaign(0), 1, 0},
      {"Back", m.btnBackToTopLevel, topLevel, 0, 0},
      {"Survival", top[2], survival, 2, 0},
      {"Back from survival", m.btnBackToTopLevel, topLevel, 0, 0},
  };
  for (const Move& mv : moves) {
    SCOPED_TRACE(mv.name);
    press(mv.control);
    EXPECT_EQ(active_controls(), mv.view);
    EXPECT_EQ(m.activeTab, mv.tab);
    EXPECT_EQ(m.activeChapter, mv.chapter);
  }

  // Settings: the column goes and the settings page is the page.
  press(top[3]);
  EXPECT_EQ(m.activeTab, 3);
  for (eng::InstanceId b : top) EXPECT_FALSE(shown(b));
}

// The way into a game: the chosen mission (a locked one cannot be chosen) at the chosen
// difficulty, or the chosen survival map, or the tutorial at the difficulty shown; each
// goes through the loading card.
TEST_F(MainMenuTest, TheStartButtonsTakeTheChosenRoomAndDifficulty) {
  write_ini(kCampaignFile, kCampaignSection, {{"rm_P01M02", 1}});
  enter_menu();
  obj_MenuController& m = menu();
  const Ids top = ids(m.topBtnList);
  press(top[1]);
  press(m.chapter1btn);
  const Ids missions = options(m.selCamp0);
  press(missions[2]);
  EXPECT_EQ(entry(m.selCamp0).state, "rm_P01M01") << "a locked mission is not chosen";
  EXPECT_EQ(entry(missions[0]).selected, 1);
  press(missions[1]);
  EXPECT_EQ(entry(m.selCamp0).state, "rm_P01M02");
  EXPECT_EQ(entry(m.selCamp0).text, "Riverwatch");
  press(options(m.difficultyRadio)[2]);
  EXPECT_EQ(entry(m.difficultyRadio).state, 2.0);
  press(m.startCampBtn);
  EXPECT_EQ(global.storyIntroNextRoom, "rm_P01M02");
  EXPECT_EQ(global.difficulty, 2);
  drop_loading_cards();

  // The chapter keeps its choice over a trip to the top level.
  press(m.btnBackToTopLevel);
  press(top[1]);
  press(m.chapter1btn);
  EXPECT_EQ(entry(m.selCamp0).state, "rm_P01M02");

  // Every map the survival page lists is open, whatever the campaign's progress, and Play
  // starts the one chosen.
  press(m.btnBackToTopLevel);
  press(top[2]);
  const Ids maps = options(m.selSurv);
  for (eng::InstanceId map : maps) {
    SCOPED_TRACE(entry(map).text);
    EXPECT_EQ(entry(map).locked, 0);
    press(map);
    EXPECT_EQ(entry(m.selSurv).state, entry(map).purpose);
    EXPECT_EQ(entry(m.selSurv).text, entry(map).text);
  }
  press(maps[3]);
  press(options(m.difficultyRadio)[0]);
  press(m.startSurvBtn);
  EXPECT_EQ(global.storyIntroNextRoom, "rm_DeltaCliffs");
  EXPECT_EQ(global.difficulty, 0);
  drop_loading_cards();

  press(m.btnBackToTopLevel);
  global.storyIntroNextRoom = "";
  press(top[0]);
  EXPECT_EQ(global.storyIntroNextRoom, "rm_P01M01");
  EXPECT_EQ(global.difficulty, 0) << "the tutorial takes the difficulty the list shows";
  EXPECT_EQ(m.activeTab, 0);
  EXPECT_TRUE(shown(m.selSurv)) << "the survival page is left open under the loading card";
  EXPECT_TRUE(shown(top[0]));
}

// The page switches alone: hiding the campaign with no chapter keeps the page and the start
// button, an unknown page does nothing, and the survival switch shows its own start button.
TEST_F(MainMenuTest, ThePageSwitchesKeepTheirOwnParts) {
  enter_menu();
  obj_MenuController& m = menu();
  press(ids(m.topBtnList)[1]);
  press(m.chapter1btn);
  scr_toggle_campaign_tab(-1);
  EXPECT_EQ(m.activeTab, 1);
  EXPECT_TRUE(shown(m.startCampBtn));
  EXPECT_FALSE(shown(m.btnBackToTopLevel));
  for (int k = 0; k < 5; ++k)
    for (eng::InstanceId o : options(chapter_head(k))) EXPECT_FALSE(shown(o));
  for (eng::InstanceId o : options(m.difficultyRadio)) EXPECT_FALSE(shown(o));
  for (eng::InstanceId b : ids(m.chapterSelectionList)) EXPECT_FALSE(shown(b));

  const std::set<eng::InstanceId> before = active_controls();
  scr_toggle_menu_tab(4, 1);
  scr_toggle_menu_tab(0, 1);
  EXPECT_EQ(active_controls(), before);

  scr_toggle_menu_tab(1, 1);
  EXPECT_TRUE(shown(m.startCampBtn));
  for (eng::InstanceId o : options(chapter_head(0))) EXPECT_TRUE(shown(o));
  EXPECT_EQ(m.activeTab, 1);
  scr_toggle_menu_tab(2, 1);
  for (eng::InstanceId o : options(chapter_head(0))) EXPECT_FALSE(shown(o));
  EXPECT_TRUE(shown(m.startSurvBtn));
  for (eng::InstanceId o : options(m.selSurv)) EXPECT_TRUE(shown(o));
  EXPECT_TRUE(shown(m.startCampBtn)) << "hiding the campaign keeps its start button";

  // The column alone closes what a chapter leaves: its missions and the start and back buttons.
  scr_toggle_main_menu_survival(0);
  scr_toggle_campaign_tab(0);
  ASSERT_TRUE(shown(m.btnBackToTopLevel));
  ASSERT_TRUE(shown(m.startCampBtn));
  scr_toggle_main_menu_top_level(1);
  EXPECT_FALSE(shown(m.btnBackToTopLevel));
  EXPECT_FALSE(shown(m.startCampBtn));
  for (eng::InstanceId o : options(chapter_head(0))) EXPECT_FALSE(shown(o));
  EXPECT_EQ(m.activeTab, 0);
}

// Each page and start command plays the menu's click once its work is done; the tutorial plays
// none. Without a menu controller the page commands do nothing else.
TEST_F(MainMenuTest, TheMenusCommandsClick) {
  struct Case {
    const char* command;
    bool clicks;
  };
  for (const Case& c : {Case{"btnGotoCampaign", true}, Case{"btnGotoSurvival", true},
                        Case{"btnGoToTopOfMainMenu", true}, Case{"btnGotoSettings", true},
                        Case{"btnStartCampaign", true}, Case{"btnStartSurvival", true},
                        Case{"btnGotoTutorial", false}}) {
    SCOPED_TRACE(c.command);
    TearDown();
    SetUp();
    enter_menu();
    eng::audio_stop_all();
    const CommandAction action = find_command(c.command);
    ASSERT_NE(action, nullptr);
    action(c.command, eng::noone);
    EXPECT_EQ(playing("sfx_MainMenuClick"), c.clicks);
  }
}

// The side bar, the logo in its own proportions, the footer band and line, and the panel of the
// page that is open, centred on the whole window, at 1920 x 1080.
TEST_F(MainMenuTest, TheMenuDrawsItsPanelsAndFooter) {
  write_ini(kCampaignFile, kCampaignSection, {{"rm_P02M01", 1}, {"rm_P02M03", 1}});
  enter_menu();
  start_draw_log();
  obj_MenuController& m = menu();
  const double logoW = 0.8 * 311;
  const double logoH = logoW * eng::background_get_height(eng::asset_get_index("bgd_GameLogo")) /
                       eng::background_get_width(eng::asset_get_index("bgd_GameLogo"));
  auto common = [&](const std::vector<eng::LoggedDrawCall>& log) {
    EXPECT_TRUE(drew_rect(log, 0, 0, 311, 1080)) << "the side bar";
    EXPECT_TRUE(drew_box(log, 31.1, 96, 31.1 + logoW, 96 + logoH)) << "the logo";
    // A filled rectangle covers its far edges' pixels too.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const eng::LoggedDrawCall& c) {
      const DrawBox b = draw_box(c);
      return !c.vertices.empty() && b.left == 0 && b.top == 1050 && b.right == 1921 &&
             b.bottom == 1071 && std::abs(b.alpha - 0.3) < 0.01;
    })) << "the footer band, translucent";
    EXPECT_TRUE(drew_text(log, "fnt_Interface", eng::fa_center, eng::fa_top, eng::c_white, 960,
                          1052, main_menu_footer(eng::current_year())));
  };
  const std::string year = std::to_string(eng::current_year());
  EXPECT_NE(main_menu_footer(eng::current_year()).find(year + ".          VERSION: 1.1.0.1"),
            std::string::npos);

  std::vector<eng::LoggedDrawCall> log = draws_of_a_step();
  common(log);
  EXPECT_FALSE(drew_rect(log, 607, 232, 705, 608)) << "no panel on the top level";
  EXPECT_EQ(m.bgdRatio, 2);

  // Chapter 2's third mission, chosen: its title and description on the panel.
  press(ids(m.topBtnList)[1]);
  press(m.chapter2btn);
  press(options(m.selCamp1)[2]);
  log = draws_of_a_step();
  common(log);
  EXPECT_TRUE(drew_rect(log, 607, 232, 705, 608)) << "the panel";
  eng::draw_set_font(eng::asset_get_index("fnt_InterfaceLarge"));
  const double hHI = eng::string_height("HI");
  EXPECT_TRUE(drew_text(log, "fnt_InterfaceLarge", eng::fa_center, eng::fa_top, eng::c_white, 960,
                        232 + hHI, "A Way Home"));
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  const double hI = eng::string_height("HI");
  EXPECT_TRUE(drew_text(log, "fnt_Interface", eng::fa_center, eng::fa_top, eng::c_white, 960,
                        844 - 128 - 2.3 * 56, "Difficulty"));
  const std::string desc = eng::ds_map_find_value(global.MissionDesc, "rm_P02M03").str();
  const std::vector<eng::LoggedDrawCall> want = draws_of([&] {
    eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
    eng::draw_set_halign(eng::fa_center);
    eng::draw_set_valign(eng::fa_top);
    eng::draw_set_colour(eng::c_white);
    eng::draw_text_ext(960, 232 + 3 * hI, desc, eng::string_height("test") + 4, 640);
  });
  ASSERT_FALSE(want.empty());
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const auto& c) {
    return same_vertices(c, want.back());
  })) << "the description";

  // Survival: the list's map; settings: the title alone.
  press(m.btnBackToTopLevel);
  press(ids(m.topBtnList)[2]);
  log = draws_of_a_step();
  EXPECT_TRUE(drew_text(log, "fnt_InterfaceLarge", eng::fa_center, eng::fa_top, eng::c_white, 960,
                        232 + hHI, "Riverwatch"));
  press(m.btnBackToTopLevel);
  press(ids(m.topBtnList)[3]);
  log = draws_of_a_step();
  common(log);
  EXPECT_TRUE(drew_rect(log, 607, 232, 705, 608));
  EXPECT_TRUE(drew_text(log, "fnt_InterfaceLarge", eng::fa_center, eng::fa_top, eng::c_white, 960,
                        252, "SETTINGS"));
  EXPECT_FALSE(drew_text(log, "fnt_Interface", eng::fa_center, eng::fa_top, eng::c_white, 960,
                         844 - 128 - 2.3 * 56, "Difficulty"));
  EXPECT_EQ(eng::draw_get_colour(), eng::c_white);
}

// What a player sees of each page at 1920 x 1080, drawn by OpenGL: written as PNGs into the
// folder THRESKED_MAIN_MENU_PAGES names, or to temporary files that are removed again.
TEST_F(MainMenuTest, EachPageMakesAPicture) {
  if (!eng::gfx_start(eng::BackendKind::HeadlessGl)) GTEST_SKIP() << eng::gfx_start_error();
  write_ini(kCampaignFile, kCampaignSection, {{"rm_P01M02", 1}, {"rm_P02M01", 1}});
  enter_menu();
  obj_MenuController& m = menu();
  const char* env = std::getenv("THRESKED_MAIN_MENU_PAGES");
  auto picture = [&](const std::string& page) {
    step();
    const std::filesystem::path path =
        (env ? std::filesystem::path(env) : std::filesystem::temp_directory_path()) /
        ("thresked_menu_" + page + ".png");
    ASSERT_TRUE(eng::save_screenshot(path.string())) << page;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    if (!env) std::filesystem::remove(path);
  };
  picture("top");
  press(ids(m.topBtnList)[1]);
  picture("chapters");
  press(m.chapter1btn);
  press(options(m.selCamp0)[1]);
  picture("campaign");
  press(m.btnBackToTopLevel);
  press(ids(m.topBtnList)[2]);
  picture("survival");
  press(m.btnBackToTopLevel);
  press(ids(m.topBtnList)[3]);
  picture("settings");
  eng::gfx_start(eng::BackendKind::Null);
}

}  // namespace
}  // namespace game::test
