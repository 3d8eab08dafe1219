// Menus: the GUI command object, the main menu, the in-game panels and the settings.
#include "engine/filesystem.h"
#include "engine/object.h"
#include "menus/commands/game_gui.h"
#include "menus/main_menu/loading_card.h"
#include "menus/main_menu/long_text_buttons.h"
#include "menus/main_menu/main_menu_buttons.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/main_menu/mission_radio_list.h"
#include "menus/main_menu/start_up.h"
#include "menus/main_menu/story_intro.h"
#include "menus/panels/input_box.h"
#include "menus/panels/load_panel.h"
#include "menus/panels/loading_screen.h"
#include "menus/panels/mission_panel.h"
#include "menus/panels/pause_menu.h"
#include "menus/panels/save_panel.h"
#include "menus/panels/scrolling_radio_menu.h"
#include "menus/settings/settings_file.h"
#include "menus/settings/settings_panel.h"
#include "menus/settings/settings_row.h"

namespace game {

void register_menus() {
  auto& reg = eng::objects();
  // The command object.
  reg.add<obj_GameGui, GameObject>({"obj_GameGui", "", "", 0, true, false, false});

  // The main menu and the way into a mission; a room that cannot be read is never entered.
  register_room_refusals();
  reg.add<obj_MenuController, GameObject>({"obj_MenuController", "", "", 100, true, false, false});
  reg.add<obj_StoryIntroController, GameObject>(
      {"obj_StoryIntroController", "", "", 0, true, false, false});
  // The lowest depth of the game: the card covers everything else in the GUI layer's last pass.
  reg.add<obj_MainMenuLoadingScreen, GameObject>(
      {"obj_MainMenuLoadingScreen", "", "", -1410065408, true, false, false});
  // The menus' buttons: the main menu's, the caption buttons and the mission lists.
  install_campaign_lock();
  reg.add<obj_BtnMainMenu, obj_Btn>(
      {"obj_BtnMainMenu", "spr_BtnMainMenuMask", "", -1000, true, false, false});
  reg.add<obj_BtnSquareLong, obj_Btn>(
      {"obj_BtnSquareLong", "spr_BtnSquareLong", "", -100010, true, false, false});
  reg.add<obj_BtnSquareSmallLong, obj_Btn>(
      {"obj_BtnSquareSmallLong", "spr_BtnSquareSmallLong", "", -100010, true, false, false});
  reg.add<obj_BtnSquareXLong, obj_Btn>(
      {"obj_BtnSquareXLong", "spr_BtnSquareXLong", "", -100010, true, false, false});
  reg.add<obj_BtnChapterSelect, obj_Btn>(
      {"obj_BtnChapterSelect", "spr_BtnMainMenuMask", "", -100010, true, false, false});
  reg.add<obj_BtnMainMenuRadio, obj_Btn>(
      {"obj_BtnMainMenuRadio", "spr_BtnMainMenuMask", "", -100010, true, false, false});

  // The in-game panels.
  reg.add<obj_LoadingScreen, GameObject>({"obj_LoadingScreen", "", "", -1000, true, false, false});
  reg.add<obj_PauseMenuPanel, obj_GuiElement>(
      {"obj_PauseMenuPanel", "spr_PausePanel", "", 0, true, false, false});
  reg.add<obj_SavegamePanel, GameObject>({"obj_SavegamePanel", "", "", 0, true, false, false});
  reg.add<obj_LoadgamePanel, GameObject>({"obj_LoadgamePanel", "", "", 0, true, false, false});
  reg.add<obj_MissionPanel, GameObject>({"obj_MissionPanel", "", "", 0, true, false, false});
  reg.add<obj_ScrollingRadioMenuPanel, GameObject>(
      {"obj_ScrollingRadioMenuPanel", "", "", -100000, true, false, false});
  reg.add<obj_ScrollingRadioMenuPanelLoadgame, GameObject>(
      {"obj_ScrollingRadioMenuPanelLoadgame", "", "", -100000, true, false, false});
  reg.add<obj_InputBox, GameObject>(
      {"obj_InputBox", "spr_NewSaveInputBox", "", -10, true, false, false});
  add_radio_scroll_faces();

  // The settings. The player's options live in the configuration folder, not with the saves.
  eng::set_config_files({kSettingsFile});
  reg.add<obj_SettingsPanel, GameObject>({"obj_SettingsPanel", "", "", 0, true, false, false});
  reg.add<obj_Setting, GameObject>({"obj_Setting", "", "", 0, true, false, false});
  add_setting_faces();
}

}  // namespace game
