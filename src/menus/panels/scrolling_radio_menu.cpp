// The scrolling panels of the save and load screens.
#include "menus/panels/scrolling_radio_menu.h"

#include <string>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "gui/button.h"
#include "gui/radio_lists.h"
#include "gui/scroll_arrows.h"
#include "gui/square_button.h"

namespace game {
namespace {

/// The saved games' entries (obj_RadioButtonSavegame) are drawn with this sprite.
constexpr const char* kEntrySprite = "spr_NewSaveInputBox";
/// Pixels between the picture's right edge and its arrows.
constexpr double kArrowGap = 4;

// One row for each of the two commands that create() hands to its arrows, so the strings here and
// there must stay the same.
constexpr FaceRow kScrollFaces[] = {
    {"btnRadioMenuScrollDown", FaceLook::Caption, "D"},
    {"btnRadioMenuScrollUp", FaceLook::Caption, "U"},
};

// Gives null when the id belongs to some other kind of object, which the scripts below test before
// they touch the panel.
ScrollingRadioMenu* panel_of(eng::InstanceId id) {
  return dynamic_cast<ScrollingRadioMenu*>(eng::find_instance(id));
}

// Both arrows come from here; `master` ties the arrow to the panel it was made for.
eng::InstanceId make_arrow(double x, double y, const char* command, eng::InstanceId panel) {
  const eng::InstanceId arrow = create_command_button<obj_BtnScrollArrow>(x, y, command);
  eng::set(arrow, &obj_Btn::master, panel);
  return arrow;
}

// Passes the window as two positions in the list: with minButtonIndex 2 and five entries shown, 2
// and 7.
void show_window(const ScrollingRadioMenu& p) {
  scr_show_radio_menu_partial(p.radioMenu, p.minButtonIndex,
                              p.minButtonIndex + p.numberOfButtonsToShow);
}

}  // namespace

void ScrollingRadioMenu::create() {
  startX = x;
  startY = y;
  settingsActive = 1;
  radioMenu = eng::noone;
  // Must be set before the down arrow is placed, since frame_height() computes from it.
  numberOfButtonsToShow = shown_;
  minButtonIndex = 0;
  const double left = startX + eng::sprite_get_width(eng::asset_get_index(picture_)) + kArrowGap;
  btnScrollUp = make_arrow(left, y, "btnRadioMenuScrollUp", id);
  // The arrow's own height is taken off the frame's bottom, so the arrow ends level with the
  // picture instead of hanging below it.
  btnScrollDown = make_arrow(
      left, startY + frame_height() - eng::sprite_get_height(eng::asset_get_index("spr_BtnUpArrow")),
      "btnRadioMenuScrollDown", id);
}

double ScrollingRadioMenu::frame_height() const {
  const double entry = eng::sprite_get_height(eng::asset_get_index(kEntrySprite));
  // One step fewer than there are entries, then one whole entry: five entries make four steps, one
  // entry height and 26 pixels of margin.
  return (numberOfButtonsToShow - 1) * kRadioEntrySpacing * entry + entry + 2 * kListMargin;
}

void ScrollingRadioMenu::step() {
  if (!eng::is_true(settingsActive)) return;
  // The start place is in GUI coordinates, so the view's corner is added to get the room position;
  // draw_gui() uses the start place unchanged.
  x = startX + eng::view_xview[0];
  y = startY + eng::view_yview[0];
}

void ScrollingRadioMenu::draw_gui() {
  if (!eng::is_true(settingsActive)) return;
  const eng::AssetIndex pic = eng::asset_get_index(picture_);
  // The picture keeps its own width and is stretched in height alone.
  eng::draw_sprite_stretched(pic, 0, startX, startY, eng::sprite_get_width(pic), frame_height());
}

double scr_radio_menu_scroll_down(eng::InstanceId panel) {
  ScrollingRadioMenu* p = panel_of(panel);
  if (!p || p->radioMenu == eng::noone) return -1;
  const double n = radio_option_count(p->radioMenu);
  // With seven entries and five shown, the first call moves the index from 0 to 1 and the second
  // to 2, where 2 + 5 reaches 7 and the down arrow goes.
  if (eng::real_lt(p->minButtonIndex, n)) p->minButtonIndex += 1;
  show_window(*p);
  if (eng::real_gt(p->minButtonIndex, 0)) eng::instance_activate_object(p->btnScrollUp);
  if (eng::real_ge(p->minButtonIndex + p->numberOfButtonsToShow, n))
    eng::instance_deactivate_object(p->btnScrollDown);
  return 0;
}

double scr_radio_menu_scroll_up(eng::InstanceId panel) {
  ScrollingRadioMenu* p = panel_of(panel);
  if (!p || p->radioMenu == eng::noone) return -1;
  const double n = radio_option_count(p->radioMenu);
  if (eng::real_gt(p->minButtonIndex, 0)) p->minButtonIndex -= 1;
  show_window(*p);
  if (eng::real_le(p->minButtonIndex, 0)) eng::instance_deactivate_object(p->btnScrollUp);
  // Tested after the index has moved: with seven entries and five shown, going from 2 to 1 leaves
  // 1 + 5 below 7, so the down arrow returns.
  if (eng::real_lt(p->minButtonIndex + p->numberOfButtonsToShow, n))
    eng::instance_activate_object(p->btnScrollDown);
  return 0;
}

void scr_toggle_scrolling_radio_menu(eng::InstanceId panel, double active) {
  ScrollingRadioMenu* p = panel_of(panel);
  if (!p) return;
  p->settingsActive = active;
  const bool show = eng::is_true(active);
  for (eng::InstanceId arrow : {p->btnScrollUp, p->btnScrollDown}) {
    if (show)
      eng::instance_activate_object(arrow);
    else
      eng::instance_deactivate_object(arrow);
  }
  if (p->radioMenu == eng::noone) return;
  scr_toggle_radio_menu(p->radioMenu, show);
  // Comes after the whole list has been switched on, to narrow it to the window again;
  // minButtonIndex is untouched by hiding.
  if (show) show_window(*p);
}

void add_radio_scroll_faces() {
  add_face_rows(FaceSize::Small, kScrollFaces);
}

}  // namespace game
