// Every button kind of the game: the parent and, a header each, its kinds.
#pragma once

#include "gui/action_buttons.h"
#include "gui/build_panel_tabs.h"
#include "gui/button.h"
#include "gui/long_text_buttons.h"
#include "gui/main_menu_buttons.h"
#include "gui/mission_radio_list.h"
#include "gui/panel_buttons.h"
#include "gui/radio_lists.h"
#include "gui/resource_readouts.h"
#include "gui/scroll_arrows.h"
#include "gui/small_square_button.h"
#include "gui/square_button.h"
#include "gui/value_slider.h"
