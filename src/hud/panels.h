// HUD panels: the action bar, the message log, the minimap, the info box and health bars.
#pragma once

#include "hud/action_panel.h"
#include "hud/health_bar.h"
#include "hud/info_box.h"
#include "hud/message_log.h"
#include "hud/minimap.h"
