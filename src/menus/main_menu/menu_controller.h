// The main menu's controller: the program-wide globals at start, and on every visit of the menu
// room the window size, the theme, the pages and the campaign progress.
#pragma once

#include "engine/ds.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// The one controller of the main-menu room. Its ds_lists hold the pages' instances, which the
/// page switches (main_menu_navigation.h) show and hide; its draw GUI paints the side bar, the
/// open page's panel and the footer.
class obj_MenuController : public GameObject {
 public:
  double activeTab =
      0;  ///< the page: 0 top level (and chapters), 1 campaign, 2 survival, 3 settings
  double activeChapter = 0;    ///< the chapter whose missions the campaign page shows, 0 .. 4
  eng::AssetIndex music = -1;  ///< the theme room end stops
  double musicOn = 1;          ///< the "music" option; above 0.5 the theme plays
  double btnX = 0;      ///< the left column's x; the settings column's once the page is built
  double bgdRatio = 1;  ///< the logo's width over its height, as last drawn
  /// "mission_" and a campaign room's name to 1 when the player has reached it, else 0; every
  /// survival map the menu offers to 1.
  eng::DsId ds_campaignMap = -1;

  // The pages: lists of instances, and the single controls.
  eng::DsId topBtnList = -1;            ///< the five column buttons
  eng::DsId chapterSelectionList = -1;  ///< chapter1btn .. chapter5btn
  eng::DsId chapterList = -1;           ///< selCamp0 .. selCamp4, by chapter
  eng::DsId campList = -1;              ///< the same heads, shown and hidden as a group
  eng::DsId survList = -1;              ///< selSurv, startSurvBtn
  eng::DsId settingsList = -1;          ///< the eight settings rows
  eng::DsId settingsSecList = -1;       ///< the apply button, then each row and its button
  eng::InstanceId selCamp0 = eng::noone, selCamp1 = eng::noone, selCamp2 = eng::noone,
                  selCamp3 = eng::noone, selCamp4 = eng::noone;
  eng::InstanceId difficultyRadio = eng::noone;
  eng::InstanceId startCampBtn = eng::noone;
  eng::InstanceId chapter1btn = eng::noone, chapter2btn = eng::noone, chapter3btn = eng::noone,
                  chapter4btn = eng::noone, chapter5btn = eng::noone;
  eng::InstanceId selSurv = eng::noone;
  eng::InstanceId startSurvBtn = eng::noone;
  eng::InstanceId btnBackToTopLevel = eng::noone;
  eng::InstanceId settingAudio = eng::noone, settingMusic = eng::noone,
                  settingLighting = eng::noone, settingFxaa = eng::noone,
                  settingDirectional = eng::noone, settingOcclusion = eng::noone,
                  settingFullscreen = eng::noone, settingResolution = eng::noone;
  eng::InstanceId btnApplySettings = eng::noone;

  static void events(eng::EventTable<obj_MenuController>& t);
  /// The system pointer, no cursor sprite.
  void create() override;
  /// Once per program run: the campaign order, the mission texts, the difficulty, and the
  /// settings applied one step later.
  void game_start() override;
  void room_start() override;
  void room_end() override;
  /// The menu's backdrop.
  void draw() override;
  void draw_gui() override;

 private:
  void apply_settings();
  void quit();
  void size_window_from_settings();
  void read_campaign_progress();
  void lock_chapters();
};

}  // namespace game
