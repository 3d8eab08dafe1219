// The saved-game lists and the names they give.
#include "menus/panels/save_lists.h"

#include <string>

#include "engine/clock.h"
#include "engine/ds.h"
#include "engine/filesystem.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "gui/radio_lists.h"
#include "menus/panels/input_box.h"
#include "menus/panels/load_panel.h"
#include "menus/panels/save_panel.h"
#include "menus/panels/saved_games_panel.h"
#include "menus/panels/scrolling_radio_menu.h"
#include "save/save_load_controller.h"

namespace game {
namespace {

/// A fresh list of the save folder's names for the panel, the old one destroyed; then a new, empty
/// list head in place of the old list, with the panel's scrolling list made if it has none.
template <class Scroller, class Panel>
obj_RadioButtonSavegame& new_list(Panel& p, eng::InstanceId& head) {
  saved_games::drop_names(p.filelist);
  p.filelist = scr_get_list_of_savegames();
  if (head != eng::noone) scr_destroy_radio_menu(head);
  const saved_games::Layout l = saved_games::layout();
  head = eng::instance_create<obj_RadioButtonSavegame>(l.listX, l.headY);
  if (p.scrollingRadioMenuPanel == eng::noone)
    p.scrollingRadioMenuPanel =
        eng::instance_create<Scroller>(l.listX, l.headY - ScrollingRadioMenu::kListMargin);
  return *eng::as<obj_RadioButtonSavegame>(head);
}

/// One entry per name of the list, in its order, each valued by its place in it.
void add_files(obj_RadioButtonSavegame& head, eng::DsId files) {
  const int n = eng::ds_list_size(files);
  for (int k = 0; k < n; ++k)
    scr_add_option_radio_savegame(head, k, eng::ds_list_find_value(files, k).str(), k, head.id,
                                  false);
}

void adopt(obj_RadioButtonSavegame& head) {
  for (std::size_t i = 1; i < head.optionArray.size(); ++i)
    eng::set(head.optionArray[i], &obj_Btn::master, head.id);
}

/// Where a window of `shown` entries over a list of `entries` may start: from the top down to
/// the window that ends at the last entry.
double window_start(double wanted, double entries, double shown) {
  return eng::clamp(wanted, 0.0, eng::max(0.0, entries - shown));
}

/// The load panel's list built again from the save folder, none chosen; its scrolling list keeps
/// its window as far as the new list reaches.
void build_load_list(obj_LoadgamePanel& p) {
  auto& head = new_list<obj_ScrollingRadioMenuPanelLoadgame>(p, p.selLoadGame);
  auto* scroller = eng::as<ScrollingRadioMenu>(p.scrollingRadioMenuPanel);
  scroller->radioMenu = head.id;
  head.text = "None";
  head.state = -1;
  add_files(head, p.filelist);
  adopt(head);
  scroller->minButtonIndex = window_start(scroller->minButtonIndex, radio_option_count(head.id),
                                          scroller->numberOfButtonsToShow);
  scr_show_radio_menu_partial(head.id, scroller->minButtonIndex,
                              scroller->minButtonIndex + scroller->numberOfButtonsToShow);
}

/// Toggles the panel so it ends closed from either state.
void leave_closed(double settings_active, double (*toggle)()) {
  if (!eng::is_true(settings_active)) toggle();
  toggle();
}

}  // namespace

double scr_refresh_save_game_list() {
  eng::each<obj_SavegamePanel>([](obj_SavegamePanel& p) {
    auto& head = new_list<obj_ScrollingRadioMenuPanel>(p, p.selSaveGame);
    auto* scroller = eng::as<ScrollingRadioMenu>(p.scrollingRadioMenuPanel);
    scroller->radioMenu = head.id;
    head.text = "New Save";
    head.state = -1;
    head.inputBox = p.inputBox;
    add_files(head, p.filelist);
    scr_add_option_radio_savegame(head, -1, "New Save", -1, head.id, true);
    adopt(head);
    // The window ends at "New Save", the entry chosen, however many saves stand above it.
    scroller->minButtonIndex = window_start(
        radio_option_count(head.id), radio_option_count(head.id), scroller->numberOfButtonsToShow);
    scr_show_radio_menu_partial(head.id, scroller->minButtonIndex,
                                scroller->minButtonIndex + scroller->numberOfButtonsToShow);
    leave_closed(p.settingsActive, scr_toggle_save_menu);
  });
  return 0;
}

double scr_refresh_load_game_list() {
  eng::each<obj_LoadgamePanel>([](obj_LoadgamePanel& p) {
    build_load_list(p);
    leave_closed(p.settingsActive, scr_toggle_load_menu);
  });
  return 0;
}

double scr_update_load_game_list() {
  eng::each<obj_LoadgamePanel>([](obj_LoadgamePanel& p) {
    build_load_list(p);
    scr_toggle_scrolling_radio_menu(p.scrollingRadioMenuPanel, p.settingsActive);
  });
  return 0;
}

std::string scr_get_savegame_file_name() {
  const auto* panel = eng::first<obj_SavegamePanel>();
  const auto* box = panel ? eng::as<obj_InputBox>(panel->inputBox) : nullptr;
  // Control characters go too: a name shows in the lists and must be one the player can see.
  std::string name = eng::file_name_sanitise(box ? box->inputString : "");
  if (eng::string_lettersdigits(name).empty())
    return eng::room_get_name(eng::room) + "-" + std::to_string(eng::current_year()) + "-" +
           std::to_string(eng::current_month()) + "-" + std::to_string(eng::current_day()) + "_" +
           std::to_string(eng::current_hour()) + "-" + std::to_string(eng::current_minute()) + "-" +
           std::to_string(eng::current_second()) + ".ini";
  if (eng::real_eq(eng::string_pos(".ini", name), 0)) name += ".ini";
  return name;
}

eng::Value scr_get_loadgame_file_name() {
  const auto* panel = eng::first<obj_LoadgamePanel>();
  const auto* head = panel ? eng::as<obj_RadioButtonSavegame>(panel->selLoadGame) : nullptr;
  if (!head || !head->state.is_real()) return eng::Value(-1.0);
  const double k = head->state.real();
  if (k < 0 || k >= eng::ds_list_size(panel->filelist)) return eng::Value(-1.0);
  return eng::ds_list_find_value(panel->filelist, k);
}

}  // namespace game
