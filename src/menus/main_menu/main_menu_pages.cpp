// The main menu's pages.
#include "menus/main_menu/main_menu_pages.h"

#include <cstddef>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/ini.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "gui/button.h"
#include "gui/panel_buttons.h"
#include "gui/radio_lists.h"
#include "menus/main_menu/long_text_buttons.h"
#include "menus/main_menu/main_menu_buttons.h"
#include "menus/main_menu/mission_radio_list.h"
#include "menus/settings/settings_file.h"
#include "menus/settings/settings_row.h"

namespace game {
namespace {

/// The sizes the pages are laid out by.
struct Measures {
  double sideBarW, maskW, maskH, paneW, paneH, panelW, panelH, shortW, shortH, longW, longH, xLongW;
};

Measures measure() {
  // Returning double keeps the later halvings exact: a width of 301 gives 150.5, not 150.
  auto w = [](const char* s) -> double {
    return eng::sprite_get_width(eng::asset_get_index(s));
  };
  auto h = [](const char* s) -> double {
    return eng::sprite_get_height(eng::asset_get_index(s));
  };
  // The values fill Measures by position, so their order must follow its fields. A swapped pair
  // would still compile and lay the pages out by the wrong sizes.
  return {w("spr_MainMenuSideBar"),      w("spr_BtnMainMenuMask"),   h("spr_BtnMainMenuMask"),
          w("spr_MainMenuLevelPane"),    h("spr_MainMenuLevelPane"), w("spr_CampaignMissionPanel"),
          h("spr_CampaignMissionPanel"), w("spr_BtnDorvelShort"),    h("spr_BtnDorvelShort"),
          w("spr_BtnSquareLong"),        h("spr_BtnSquareLong"),     w("spr_BtnSquareXLong")};
}

/// The heights of the left column's five places, in mask heights from the view's middle.
constexpr double kColumnRows[] = {-4.5, -2.5, -0.5, 1.5, 3.5};
// Paired by index with kColumnRows, so both need five entries in the same order.
constexpr const char* kColumnCommands[] = {"btnGotoTutorial", "btnGotoCampaign", "btnGotoSurvival",
                                           "btnGotoSettings", "btnQuit"};

// The room name becomes the state of a radio entry and later the key for the mission's
// description; the title is the text shown.
struct Mission {
  const char* room;
  const char* title;
};
// The outer index is the chapter number used by chapterList and activeChapter, counted from 0.
// build_campaign has five places for the heads, so a sixth chapter needs a new field there as
// well, and no chapter may be empty.
const std::vector<std::vector<Mission>> kChapters = {
    {{"rm_P01M01", "A Growing Threat"},
     {"rm_P01M02", "Riverwatch"},
     {"rm_P01M03", "The Seige of Roanoke"},
     {"rm_P01M04", "The Lab"}},
    {{"rm_P02M01", "Exodus"},
     {"rm_P02M02", "The Guarded Pass"},
     {"rm_P02M03", "A Way Home"},
     {"rm_P02M04", "Aurawatch Monastery"}},
    {{"rm_P03M01", "East We March"},
     {"rm_P03M02", "An Unlikely Alliance"},
     {"rm_P03M03", "The Way Is Blocked"},
     {"rm_P03M04", "Something Far Older Than We Are"}},
    {{"rm_P04M01", "The Desert"}, {"rm_P04M02", "The Oasis"}, {"rm_P04M03", "The Ascension"}},
    {{"rm_P05M01", "The Belly of the Beast"},
     {"rm_P05M02", "Garden of the Gods"},
     {"rm_P05M03", "The End"},
     {"rm_P05M04", "Epilogue"}},
};
const std::vector<Mission> kSurvivalMaps = {
    {"rm_Riverwatch", "Riverwatch"},
    {"rm_Reclaim", "Reclaim"},
    {"rm_SnowMaze", "Snow Maze"},
    {"rm_DeltaCliffs", "Delta Cliffs"},
    {"rm_LonelyMountain", "Loney Mountain"},
    {"rm_ZezeruSupplyRoute", "Zezeru Supply Route"},
    {"rm_SnowyCoast", "Snowy Coast"},
    {"rm_StonyBluff", "Stony Bluff"},
    {"rm_FrigidPass", "Frigid Pass"},
};

struct Difficulty {
  double value;
  const char* text;
};
// The value is what ends up in global.difficulty when a mission starts.
constexpr Difficulty kDifficulties[] = {{0, "Easy"}, {1, "Normal"}, {2, "Hard"}, {3, "Brutal"}};

// Describes one settings row; var names the controller field that receives the id of the row's
// instance, which lets one loop fill them all.
struct Row {
  eng::InstanceId obj_MenuController::*var;
  double f;  ///< long-button heights below the page's top
  double maxValue;
  const char* key;
  const char* displayText;
  double type;
};
// Rows stand 1.2 long-button heights apart: with a height of 50 they start 50, 110, 170 and so on
// below the page's top. Type 6 is left out because the resolution row, built separately, uses it.
constexpr Row kRows[] = {
    {&obj_MenuController::settingAudio, 1.0, 5, "audio", "SFX", 0},
    {&obj_MenuController::settingMusic, 2.2, 1, "music", "Music", 1},
    {&obj_MenuController::settingLighting, 3.4, 5, "lighting", "Lighting Engine", 2},
    {&obj_MenuController::settingFxaa, 4.6, 1, "fxaa", "FXAA", 3},
    {&obj_MenuController::settingDirectional, 5.8, 5, "directional", "Directional Lighting", 4},
    {&obj_MenuController::settingOcclusion, 7.0, 5, "occlusion", "Ambient Occlusion", 5},
    {&obj_MenuController::settingFullscreen, 8.2, 1, "fullscreen", "fullscreen", 7},
};

template <class T>
T& make(double x, double y) {
  // The result is dereferenced without a test, so the creation must yield a live T.
  return *eng::as<T>(eng::instance_create<T>(x, y));
}

/// The head becomes its entries' master.
void adopt(RadioEntry& head) {
  // Must run after the options were added, as it only reaches entries already in the array. Slot 0
  // is passed over, as in show_options.
  for (std::size_t i = 1; i < head.optionArray.size(); ++i)
    eng::set(head.optionArray[i], &RadioEntry::master, head.id);
}

/// A mission list at (x, y) whose head starts on the first mission.
eng::InstanceId make_mission_list(double x, double y, const std::vector<Mission>& missions,
                                  bool numbered) {
  // The list must not be empty, since front() on an empty vector is undefined.
  auto& head = make<obj_BtnMainMenuRadio>(x, y);
  head.text = missions.front().title;
  head.state = missions.front().room;
  // The first option is flagged as chosen, which agrees with the title and room the head was just
  // given. A numbered list passes 0, 1, 2, 3 along with its missions, the survival list 0 for
  // each.
  for (std::size_t m = 0; m < missions.size(); ++m)
    scr_add_option_radio_main_menu(head, missions[m].room, missions[m].title,
                                   numbered ? static_cast<double>(m) : 0, head.id, m == 0);
  adopt(head);
  return head.id;
}

// Ids are stored as numbers, and the page switches cast them back when they read a list.
void add_all(eng::DsId list, std::initializer_list<eng::InstanceId> ids) {
  for (eng::InstanceId id : ids) eng::ds_list_add(list, static_cast<double>(id));
}

void build_top_level(obj_MenuController& self, const Measures& m) {
  self.topBtnList = eng::ds_list_create();
  // Centres the buttons in the side bar: a bar of 300 and a mask of 200 give x 50. The campaign
  // and survival builders reuse this x, so it has to be set before they run.
  self.btnX = m.sideBarW / 2 - m.maskW / 2;
  if (eng::real_eq(global.r_width, 800)) self.btnX = 0;
  // With a view 768 high and a mask of 64, the first button is at 384 - 288 = 96 and each next one
  // 128 lower.
  for (int k = 0; k < 5; ++k)
    eng::ds_list_add(
        self.topBtnList,
        static_cast<double>(create_command_button<obj_BtnMainMenu>(
            self.btnX, eng::view_hview[0] / 2 + kColumnRows[k] * m.maskH, kColumnCommands[k])));
}

void build_campaign(obj_MenuController& self, const Measures& m) {
  self.campList = eng::ds_list_create();
  self.chapterSelectionList = eng::ds_list_create();
  self.chapterList = eng::ds_list_create();
  // Pointers to the controller's fields, so the loop can store each new head in its own named
  // field.
  eng::InstanceId* heads[] = {&self.selCamp0, &self.selCamp1, &self.selCamp2, &self.selCamp3,
                              &self.selCamp4};
  // A quarter of the pane's height above the middle. All five chapter lists share this spot, which
  // works because scr_toggle_campaign_tab shows the entries of one chapter at a time.
  const double listY = eng::room_height / 2 - m.paneH * 0.25;
  for (std::size_t c = 0; c < kChapters.size(); ++c)
    *heads[c] = make_mission_list(self.btnX, listY, kChapters[c], true);
  // The order matters: the position in this list is the chapter number the switches and the
  // drawing look up.
  add_all(self.chapterList,
          {self.selCamp0, self.selCamp1, self.selCamp2, self.selCamp3, self.selCamp4});

  auto& difficulty =
      make<obj_RadioButtonDifficulty>(eng::room_width / 2 - 2 * m.shortW,
                                      eng::room_height / 2 + m.panelH / 2 - 128 - 1.5 * m.shortH);
  self.difficultyRadio = difficulty.id;
  // Text and state must match the option flagged below, the one with value 1, or the head would
  // show another choice than its entries.
  difficulty.text = "Normal";
  difficulty.state = 1.0;
  for (const Difficulty& d : kDifficulties)
    scr_add_option_radio_difficulty(difficulty, d.value, d.text, difficulty.id,
                                    eng::real_eq(d.value, 1));
  adopt(difficulty);

  // Keeps its own width and 64 more clear of the panel's half width: in a room 1024 wide, a panel
  // of 600 and a button of 120 give 512 + 300 - 120 - 64 = 628. The survival start button gets the
  // same place, so the two are not meant to show together.
  self.startCampBtn = create_command_button<obj_BtnDorvelShort>(
      eng::room_width / 2 + m.panelW / 2 - m.shortW - 64, eng::room_height / 2 + m.panelH / 2 - 128,
      "btnStartCampaign");
  // This button is in none of the lists, so it starts hidden here and the switches turn it on and
  // off by its id.
  eng::instance_deactivate_object(self.startCampBtn);

  eng::InstanceId* chapters[] = {&self.chapter1btn, &self.chapter2btn, &self.chapter3btn,
                                 &self.chapter4btn, &self.chapter5btn};
  // The chapter buttons take the same five places as the top level column, so one group has to be
  // hidden while the other shows. Their purpose counts from 0, so chapter1btn carries 0.
  for (int k = 0; k < 5; ++k) {
    auto& b =
        make<obj_BtnChapterSelect>(self.btnX, eng::view_hview[0] / 2 + kColumnRows[k] * m.maskH);
    b.purpose = k;
    *chapters[k] = b.id;
  }
  add_all(self.chapterSelectionList, {self.chapter1btn, self.chapter2btn, self.chapter3btn,
                                      self.chapter4btn, self.chapter5btn});
  // Holds the same heads as chapterList but serves to switch them all at once, while chapterList
  // is read by index.
  add_all(self.campList,
          {self.selCamp0, self.selCamp1, self.selCamp2, self.selCamp3, self.selCamp4});
}

void build_survival(obj_MenuController& self, const Measures& m) {
  self.survList = eng::ds_list_create();
  self.selSurv =
      make_mission_list(self.btnX, eng::room_height / 2 - m.paneH * 0.25, kSurvivalMaps, false);
  self.startSurvBtn = create_command_button<obj_BtnDorvelShort>(
      eng::room_width / 2 + m.panelW / 2 - m.shortW - 64, eng::room_height / 2 + m.panelH / 2 - 128,
      "btnStartSurvival");
  // Shared by the campaign, survival and settings pages, so it is put in no page's list and each
  // switch sets it on its own.
  self.btnBackToTopLevel = create_command_button<obj_BtnMainMenu>(
      self.btnX, eng::view_hview[0] - 3 * m.maskH, "btnGoToTopOfMainMenu");
  // The start button is in the list, so hiding the list hides it along with the head.
  add_all(self.survList, {self.selSurv, self.startSurvBtn});
}

void build_settings(obj_MenuController& self, const Measures& m) {
  self.settingsSecList = eng::ds_list_create();
  // The same reader as the in-game panel: every value within its option's range.
  eng::ini_open(kSettingsFile);
  const double rowTop = eng::room_height / 2 - m.paneH / 2;
  // Overwrites the column's x with that of the centred rows, so nothing that needs the side bar
  // position may be built after this.
  self.btnX = eng::room_width / 2 - m.xLongW / 2;
  self.settingsList = eng::ds_list_create();
  for (const Row& r : kRows) {
    auto& row = make<obj_Setting>(self.btnX, rowTop + r.f * m.longH);
    row.maxValue = r.maxValue;
    row.currentValue = scr_read_setting(r.key);
    row.displayText = r.displayText;
    row.type = r.type;
    // Writes the id through the member pointer, for the audio row into settingAudio.
    self.*r.var = row.id;
  }

  // Built outside the table because its range depends on its own list of resolutions and it gets
  // another kind of button. It is placed from the pane's bottom edge, not on the row grid.
  auto& res = make<obj_Setting>(self.btnX, eng::room_height / 2 + m.paneH / 2 - m.longH - 16);
  self.settingResolution = res.id;
  // The row already has a button at this point; it is destroyed first, since overwriting the id
  // alone would leave it on the page with no row pointing to it.
  eng::instance_destroy(res.btn);
  res.btn = create_command_button<obj_BtnSquareXLong>(res.x, res.y, "btnSetting");
  // Ties the new button to its row, as the replaced one can no longer serve it.
  eng::set(res.btn, &obj_Btn::master, res.id);
  // The value is an index into the list, so the highest is one less than its size: six resolutions
  // give 0 to 5.
  res.maxValue = eng::ds_list_size(res.resList) - 1;
  res.currentValue = scr_read_setting("resolution");
  res.displayText = "Resolution";
  res.type = 6;
  eng::ini_close();

  self.btnApplySettings = create_command_button<obj_BtnSquareLong>(
      eng::room_width / 2 + m.paneW / 2 - m.longW - 32,
      eng::room_height / 2 + m.paneH / 2 - m.longH - 32, "btnApplySettings");
  // settingsList holds rows only, the seven of the table in order and then the resolution.
  for (const Row& r : kRows) eng::ds_list_add(self.settingsList, static_cast<double>(self.*r.var));
  eng::ds_list_add(self.settingsList, static_cast<double>(self.settingResolution));
  eng::ds_list_add(self.settingsSecList, static_cast<double>(self.btnApplySettings));
  // Adds each row together with its button, so one switch covers both: eight rows give 16 entries,
  // 17 with the apply button. It must follow the exchange of the resolution's button, or the list
  // would keep the id of the destroyed one.
  for (int i = 0; i < eng::ds_list_size(self.settingsList); ++i) {
    const auto row =
        static_cast<eng::InstanceId>(eng::ds_list_find_value(self.settingsList, i).real());
    eng::ds_list_add(self.settingsSecList, static_cast<double>(row));
    eng::ds_list_add(self.settingsSecList,
                     static_cast<double>(eng::get(row, &obj_Setting::btn, eng::noone)));
  }
}

}  // namespace

// The order is fixed by btnX: the top level sets it, campaign and survival read it, and settings
// replaces it last. The builders leave nearly everything they make active, so a page still has to
// be chosen through the switches afterwards.
void scr_build_main_menu_pages(obj_MenuController& self) {
  const Measures m = measure();
  build_top_level(self, m);
  build_campaign(self, m);
  build_survival(self, m);
  build_settings(self, m);
}

}  // namespace game
