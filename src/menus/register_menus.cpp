// Menus: the GUI command object, the loading screen and the in-game panels.
#include "engine/object.h"
#include "menus/commands/game_gui.h"
#include "menus/loading_screen.h"
#include "menus/menu_controller.h"
#include "menus/menu_portal_particles.h"
#include "menus/panels.h"
#include "menus/scrolling_radio_menu.h"
#include "menus/settings_row.h"

namespace game {

void register_menus() {
  auto& reg = eng::objects();
  reg.add<obj_GameGui, GameObject>({"obj_GameGui", "", "", 0, true, false, false});
  reg.add<obj_StoryIntroController, GameObject>(
      {"obj_StoryIntroController", "", "", 0, true, false, false});
  reg.add<obj_LoadingScreen, GameObject>({"obj_LoadingScreen", "", "", -1000, true, false, false});
  reg.add<obj_PauseMenuPanel, obj_GuiElement>(
      {"obj_PauseMenuPanel", "spr_PausePanel", "", 0, true, false, false});
  reg.add<obj_SavegamePanel, GameObject>({"obj_SavegamePanel", "", "", 0, true, false, false});
  reg.add<obj_LoadgamePanel, GameObject>({"obj_LoadgamePanel", "", "", 0, true, false, false});
  reg.add<obj_SettingsPanel, GameObject>({"obj_SettingsPanel", "", "", 0, true, false, false});
  reg.add<obj_MissionPanel, GameObject>({"obj_MissionPanel", "", "", 0, true, false, false});
  reg.add<obj_MenuPortalParticles, GameObject>(
      {"obj_MenuPortalParticles", "", "", 0, true, false, false});
  reg.add<obj_MenuController, GameObject>({"obj_MenuController", "", "", 100, true, false, false});
  reg.add<obj_Setting, GameObject>({"obj_Setting", "", "", 0, true, false, false});
  reg.add<obj_ScrollingRadioMenuPanel, GameObject>(
      {"obj_ScrollingRadioMenuPanel", "", "", -100000, true, false, false});
  reg.add<obj_ScrollingRadioMenuPanelLoadgame, GameObject>(
      {"obj_ScrollingRadioMenuPanelLoadgame", "", "", -100000, true, false, false});
}

}  // namespace game
