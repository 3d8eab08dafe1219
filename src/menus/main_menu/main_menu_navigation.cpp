// The main menu's page switches and its way into a mission.
#include "menus/main_menu/main_menu_navigation.h"

#include <cstddef>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "gui/radio_lists.h"
#include "menus/main_menu/menu_controller.h"
#include "menus/main_menu/start_up.h"

namespace game {
namespace {

// Switches the menu's pages by turning groups of instances on and off, and hands a chosen room
// over to the loading card. Plain groups go through scr_toggle_list on the lists the page builder
// filled, while the entries behind a radio head go through show_options. Since show_options needs
// an active head, a page is shown head first and entries second, and hidden in the reverse order.
// The activeTab that several switches set is what the drawing reads to choose its panel.
eng::InstanceId list_at(eng::DsId list, double pos) {
  const eng::Value v = eng::ds_list_find_value(list, pos);
  return v.is_real() ? static_cast<eng::InstanceId>(v.real()) : eng::noone;
}

/// As the head of a radio list: its entries shown or hidden. A hidden head runs nothing, so its
/// entries stay as they are.
void show_options(eng::InstanceId head, bool on) {
  auto* h = dynamic_cast<RadioEntry*>(eng::find_active(head));
  if (!h) return;
  // Slot 0 is passed over, so with four slots 1, 2 and 3 are switched. An empty array ends the
  // loop at once.
  for (std::size_t i = 1; i < h->optionArray.size(); ++i) set_active(h->optionArray[i], on);
}

// Runs the body on each menu controller and supplies the 0 the switches return. A switch called
// from inside a body walks all controllers again, not just the one at hand.
template <class F>
double as_menus(F&& body) {
  eng::each<obj_MenuController>(body);
  return 0;
}

}  // namespace

double scr_toggle_main_menu_top_level(double on) {
  return as_menus([on](obj_MenuController& m) {
    if (eng::is_true(on)) {
      scr_toggle_list(m.topBtnList, true);
      set_active(m.startCampBtn, false);
      set_active(m.btnBackToTopLevel, false);
      show_options(list_at(m.chapterList, m.activeChapter), false);
      // Page 0 has no panel, so the drawing stops showing the mission or settings page that was
      // open.
      m.activeTab = 0;
    } else {
      scr_toggle_list(m.topBtnList, false);
    }
  });
}

double scr_toggle_campaign_chapter_menu(double on) {
  return as_menus(
      [on](obj_MenuController& m) { scr_toggle_list(m.chapterSelectionList, eng::is_true(on)); });
}

double scr_toggle_campaign_tab(double chapter) {
  return as_menus([chapter](obj_MenuController& m) {
    scr_toggle_campaign_chapter_menu(0);
    // The difficulties are hidden first and come back only when the loop meets the wanted chapter,
    // so closing with -1 leaves them hidden.
    show_options(m.difficultyRadio, false);
    for (int i = 0; i < eng::ds_list_size(m.chapterList); ++i) {
      const eng::InstanceId head = list_at(m.chapterList, i);
      // The loop index is never negative, so -1 matches no head: each chapter's entries are hidden
      // and activeTab is not touched. For chapter 2, heads 0, 1, 3 and 4 lose their entries and
      // head 2 gains them. The switch does not write activeChapter, which the drawing uses to find
      // the title, so the two have to be kept in step by the caller.
      if (eng::real_eq(i, chapter)) {
        set_active(head, true);
        show_options(head, true);
        show_options(m.difficultyRadio, true);
        m.activeTab = 1;
      } else {
        show_options(head, false);
      }
    }
    if (eng::real_eq(chapter, -1)) {
      set_active(m.btnBackToTopLevel, false);
    } else {
      set_active(m.btnBackToTopLevel, true);
      set_active(m.startCampBtn, true);
    }
  });
}

double scr_toggle_main_menu_survival(double on) {
  return as_menus([on](obj_MenuController& m) {
    if (eng::is_true(on)) {
      // The list holds the survival head, which must be active before show_options can reach its
      // entries.
      scr_toggle_list(m.survList, true);
      show_options(m.selSurv, true);
      show_options(m.difficultyRadio, true);
      set_active(m.btnBackToTopLevel, true);
      set_active(m.startSurvBtn, true);
      m.activeTab = 2;
    } else {
      // Has to come before the list is switched off: once the head is inactive, show_options
      // returns early and the entries would stay on screen.
      show_options(m.selSurv, false);
      scr_toggle_list(m.survList, false);
      show_options(m.difficultyRadio, false);
      set_active(m.btnBackToTopLevel, false);
    }
  });
}

double scr_toggle_main_menu_settings(double on) {
  return as_menus([on](obj_MenuController& m) {
    const bool shown = eng::is_true(on);
    // This list carries the rows, their buttons and the apply button.
    scr_toggle_list(m.settingsSecList, shown);
    set_active(m.btnApplySettings, shown);
    set_active(m.btnBackToTopLevel, shown);
    if (shown) m.activeTab = 3;
  });
}

double scr_toggle_menu_tab(double tab, double on) {
  // The fraction is cut off, so 2.7 means tab 2.
  const int page = static_cast<int>(tab);
  const bool shown = eng::is_true(on);
  return as_menus([page, shown](obj_MenuController& m) {
    switch (page) {
      case 1:
        if (shown) {
          scr_toggle_list(m.campList, true);
          scr_toggle_campaign_tab(m.activeChapter);
          set_active(m.startCampBtn, true);
        } else {
          // Hides the mission entries while their heads are still active; the next line then
          // switches off the heads.
          scr_toggle_campaign_tab(-1);
          scr_toggle_list(m.campList, false);
        }
        break;
      case 2:
        if (shown) {
          scr_toggle_list(m.survList, true);
          show_options(m.selSurv, true);
          show_options(m.difficultyRadio, true);
          // The nested calls only hide, and hiding a tab calls no other tab, so the recursion ends
          // after one level.
          scr_toggle_menu_tab(1, 0);
          scr_toggle_menu_tab(3, 0);
        } else {
          show_options(m.selSurv, false);
          scr_toggle_list(m.survList, false);
          show_options(m.difficultyRadio, false);
        }
        break;
      case 3:
        scr_toggle_list(m.settingsSecList, shown);
        if (shown) {
          scr_toggle_menu_tab(1, 0);
          scr_toggle_menu_tab(2, 0);
        }
        break;
      default:
        break;
    }
  });
}

double scr_start_campaign(const std::string& room) {
  // Found out here, before the loading card and the story intro lead away from the menu.
  const eng::AssetIndex r = eng::assets().find(eng::AssetKind::Room, room);
  // A name that is not a known room gives a negative index and skips this test. When the test
  // refuses a room, neither the globals nor the difficulty have changed.
  if (r >= 0 && !room_can_be_entered(r)) return -1;
  global.storyIntroNextRoom = room;
  if (const auto* menu = eng::first<obj_MenuController>()) {
    // The head's state is a number for difficulties but a room name for missions, hence the type
    // test before it is stored. With "Hard" chosen the state is 2 and global.difficulty becomes 2;
    // without a usable state the old difficulty stays.
    const eng::Value state =
        eng::get(menu->difficultyRadio, &RadioEntry::state, eng::Value(global.difficulty));
    if (state.is_real()) global.difficulty = state.real();
  }
  // The loading card belongs to the way into a mission and is made by name.
  eng::instance_create(0, 0, eng::objects().find("obj_MainMenuLoadingScreen"));
  return 0;
}

}  // namespace game
