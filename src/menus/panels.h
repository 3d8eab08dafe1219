// The in-game menu panels: pause, save, load, settings and the mission briefing.
#pragma once

#include "gui/buttons.h"

namespace game {

class obj_PauseMenuPanel : public obj_GuiElement {};
class obj_SavegamePanel : public GameObject {};
class obj_LoadgamePanel : public GameObject {};
class obj_SettingsPanel : public GameObject {};
class obj_MissionPanel : public GameObject {};

}  // namespace game
