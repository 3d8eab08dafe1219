// Every button kind of the game: the parent and, a header each, its kinds.
#pragma once

#include "gui/button.h"
#include "gui/panel_buttons.h"
#include "gui/radio_lists.h"
#include "gui/scroll_arrows.h"
#include "gui/small_square_button.h"
#include "gui/square_button.h"
#include "gui/value_slider.h"
#include "hud_panels/action_buttons.h"
#include "hud_panels/build_panel_tabs.h"
#include "hud_panels/resource_readouts.h"
#include "menus/main_menu/long_text_buttons.h"
#include "menus/main_menu/main_menu_buttons.h"
#include "menus/main_menu/mission_radio_list.h"
