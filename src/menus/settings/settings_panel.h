// The settings panel of a running game, and the main menu's settings page.
#pragma once

#include "engine/ds.h"
#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// The in-game settings panel: six rows and the brightness slider over the pause panel's
/// picture, with "Apply" and "OK" under them. Made shown, it hides itself at once.
class obj_SettingsPanel : public GameObject {
 public:
  double settingsActive = 0;  ///< 1 while the panel shows
  double panelX = 0, panelY = 0;
  double xSettingsText = 0, ySettingsText = 0;
  /// The rows in order: sound, music, lighting, FXAA, directional, occlusion, brightness.
  eng::DsId settingsList = -1;
  eng::InstanceId settingAudio = eng::noone, settingMusic = eng::noone,
                  settingLighting = eng::noone, settingFxaa = eng::noone,
                  settingDirectional = eng::noone, settingOcclusion = eng::noone,
                  settingBrightness = eng::noone;
  eng::InstanceId btnApplySettings = eng::noone, btnApplySettingsExit = eng::noone;

  /// Lays the panel out on view 0 and reads each row's value from "settings.ini".
  void create() override;
  /// The picture and the title, under the rows and buttons.
  void draw_gui_begin() override;
  void room_end() override;
};

/// Opens or closes every settings panel; -1 when it closed an open save or load panel instead
/// (the settings panel then stays as it was), else 0.
double scr_toggle_settings();

}  // namespace game
