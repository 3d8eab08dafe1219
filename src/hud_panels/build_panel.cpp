// The build panel: its tabs and buttons, the slide, the keys, the placement poll and its drawing.
#include "hud_panels/build_panel.h"

#include <cmath>
#include <string>

#include "construction/building_costs.h"
#include "construction/cursor_preview.h"
#include "construction/placement_check.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/console_state.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/instance_helpers.h"
#include "gui/button.h"
#include "gui/hud_faces.h"
#include "gui/small_square_button.h"
#include "gui/square_button.h"
#include "hud/info_box.h"
#include "hud_panels/action_panel.h"
#include "hud_panels/build_catalogue.h"
#include "hud_panels/build_panel_tabs.h"
#include "player/player.h"
#include "text/outlined_text.h"

namespace game {

namespace {

constexpr double kGridLeft = 4;      ///< the left column's x in the open panel, pixels
constexpr double kColumnGap = 16;    ///< between the two columns, pixels
constexpr double kRowGap = 4;        ///< between two rows, pixels
constexpr double kTitleDrop = 2;     ///< the category title below the band's top, pixels
constexpr double kGridDrop = 8;      ///< the first row below the title's line, pixels
constexpr double kHeaderDrop = 6;    ///< "Construction" below the tab column's top, pixels
constexpr double kHeaderInset = 20;  ///< the texts centre on the panel less this, pixels
constexpr double kCategoryCount = kBuildCategoryCount;
// These tab values lie outside the category numbers 0 to 2. The tab icons are chosen by the same
// two values in build_panel_tabs.cpp, so both places must change together.
constexpr double kActionBarTab = -1, kDeleteTab = 3;

double width_of(const char* sprite) {
  return eng::sprite_get_width(eng::asset_get_index(sprite));
}
double height_of(const char* sprite) {
  return eng::sprite_get_height(eng::asset_get_index(sprite));
}
double panel_width() {
  return width_of("spr_BuildPanel");
}

eng::InstanceId id_at(eng::DsId list, int i) {
  return static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real());
}
/// A listed button, shown or hidden: a hidden category's buttons slide with the panel too.
obj_Btn* button_at(eng::DsId list, int i) {
  // The cast gives nullptr for an instance that is not a button, so callers test the result before
  // moving it.
  return dynamic_cast<obj_Btn*>(eng::find_instance(id_at(list, i)));
}
obj_Btn* button_of(eng::InstanceId id) {
  return dynamic_cast<obj_Btn*>(eng::find_instance(id));
}

/// The list at a category's place in `lists`, or -1 for a number that is no category.
eng::DsId list_entry(eng::DsId lists, double category) {
  // Only a whole number in range names an entry: 1.5 truncates to 1, which differs from 1.5, and
  // so gives -1. The range test comes before id_at, so no entry outside the list is read.
  const double c = std::trunc(category);
  if (c < 0 || c >= eng::ds_list_size(lists) || !eng::real_eq(c, category)) return -1;
  return id_at(lists, static_cast<int>(c));
}

eng::InstanceId make_control(eng::ObjectIndex kind, double x, double y, const std::string& command,
                             const std::string& description) {
  const eng::InstanceId id = eng::instance_create(x, y, kind);
  if (obj_Btn* b = button_of(id)) {
    b->uiControlName = command;
    b->hoverDescription = description;
  }
  return id;
}

}  // namespace

void obj_BuildPanel::events(eng::EventTable<obj_BuildPanel>& t) {
  t.alarm(0, &obj_BuildPanel::check_placement);
  t.user_event(0, &obj_BuildPanel::next_category);
  t.key_release(eng::ord('C'), &obj_BuildPanel::toggle);
}

eng::InstanceId scr_create_const_btn(const std::string& controlName,
                                     const std::string& hoverDescription, eng::DsId list,
                                     eng::DsId map) {
  const eng::InstanceId id =
      make_control(eng::object_index_of<obj_BtnSquare>(), 0, 0, controlName, hoverDescription);
  // The list keeps the order that the grid and the hot keys count by; the map finds the same
  // button by its control name.
  eng::ds_list_add(list, static_cast<double>(id));
  eng::ds_map_set(map, controlName, static_cast<double>(id));
  return id;
}

void obj_BuildPanel::create() {
  buildStartY = y;
  leftX = -panel_width();
  isOpen = 0;
  btnMap = eng::ds_map_create();
  // The first placement check waits half a second of steps; from then on check_placement sets its
  // own alarm for the next step.
  alarm[0] = eng::room_speed / 2;
  scr_building_costs();

  const double small = height_of("spr_BtnSquareSmall");
  btnToggleBuild = make_control(eng::object_index_of<obj_BtnSquareSmall>(), 0, buildStartY - small,
                                "btnToggleBuild", "Build Panel (C)");

  constCategories = eng::ds_list_create();
  constMilitary = eng::ds_list_create();
  constEconomy = eng::ds_list_create();
  constTown = eng::ds_list_create();
  // A list's position here is its category number. The tabs, the titles, the hot keys and
  // activeCategory all rely on this order.
  eng::ds_list_add(constCategories, static_cast<double>(constMilitary),
                   static_cast<double>(constEconomy), static_cast<double>(constTown));
  constTextList = eng::ds_list_create();
  activeCategory = 0;

  // The tabs stand against the panel's right edge, one under the other.
  const eng::ObjectIndex tab = eng::object_index_of<obj_BtnTab>();
  // Places are worked out for a panel standing at x = 0. From here on slide_by shifts them by the
  // same amount as the panel, which keeps the tabs on its edge.
  const double tabX = panel_width(), tabH = height_of("spr_BtnTab");
  const char* const tabTexts[] = {"Military (Tab)", "Economy (Tab)", "Town (Tab)"};
  btnToggleActionPanel =
      make_control(tab, tabX, buildStartY, "btnToggleActionPanel", "Action Panel (Q)");
  eng::set(btnToggleActionPanel, &obj_Btn::tabValue, kActionBarTab);
  tabList = eng::ds_list_create();
  for (int i = 0; i < kCategoryCount; ++i) {
    // Row 0 of the tab column belongs to the action bar, so category i takes row i + 1: military
    // 1, economy 2, town 3. The delete tab follows in row 4.
    const eng::InstanceId t =
        make_control(tab, tabX, buildStartY + (i + 1) * tabH, "btnConstTab", tabTexts[i]);
    eng::set(t, &obj_Btn::tabValue, static_cast<double>(i));
    eng::ds_list_add(tabList, static_cast<double>(t));
  }
  btnToggleDelete = make_control(tab, tabX, buildStartY + (kCategoryCount + 1) * tabH,
                                 "btnBuildDelete", "Delete (Backspace)");
  eng::set(btnToggleDelete, &obj_Btn::tabValue, kDeleteTab);

  // The buttons are all made at 0, 0 in catalogue order; the layout loop below gives them their
  // places.
  for (int c = 0; c < kCategoryCount; ++c)
    for (const BuildCommand& e : build_catalogue(c))
      scr_create_const_btn(e.command, e.caption, id_at(constCategories, c), btnMap);

  // Every category's grid starts on the same row, under its title's line in the interface font.
  buildTapeY = buildStartY + small;
  // The font must be set before string_height measures the title line, or the grid's first row
  // would depend on whatever font was set last.
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  const double square = width_of("spr_BtnSquare"), squareH = height_of("spr_BtnSquare");
  for (int c = 0; c < kCategoryCount; ++c) {
    // Entry 0 is the title's y and entry 1 its text; draw_gui_begin reads them by these positions.
    const eng::DsId newText = eng::ds_list_create();
    eng::ds_list_add(newText, buildTapeY + kTitleDrop, std::string(build_category_title(c)));
    eng::ds_list_add(constTextList, static_cast<double>(newText));
    const eng::DsId tapeList = id_at(constCategories, c);
    // The height comes from one fixed word, not from the category's own title, so the first row
    // does not depend on the title's letters.
    double row = buildTapeY + eng::string_height("Buildings") + kGridDrop;
    // Each pass fills one row: i is its left button and j - i the column. Button 5 comes with i =
    // 4 and j = 5, so it stands in the right column of the third row. The size test on j lets an
    // odd count end with a half-filled row.
    for (int i = 0; i < eng::ds_list_size(tapeList); i += 2) {
      for (int j = i; j <= i + 1 && j < eng::ds_list_size(tapeList); ++j) {
        obj_Btn* b = button_at(tapeList, j);
        b->startX = kGridLeft + (j - i) * (square + kColumnGap);
        b->startY = row;
      }
      row += squareH + kRowGap;
    }
  }
  // Only the military buttons are shown at first.
  scr_toggle_list(constEconomy, 0);
  scr_toggle_list(constTown, 0);
}

// Everything moves by a difference, and no place is worked out afresh from x. A control left out
// here, or moved twice in a step, would stay out of line with the panel for good.
void obj_BuildPanel::slide_by(double dx) {
  for (int c = 0; c < eng::ds_list_size(constCategories); ++c) {
    const eng::DsId list = id_at(constCategories, c);
    for (int i = 0; i < eng::ds_list_size(list); ++i) {
      if (obj_Btn* b = button_at(list, i)) {
        b->startX += dx;
        if (dx > 0) b->image_index = 0;  // the grid opens at rest
      }
    }
  }
  for (int i = 0; i < eng::ds_list_size(tabList); ++i)
    if (obj_Btn* b = button_at(tabList, i)) b->startX += dx;
  for (const eng::InstanceId id : {btnToggleActionPanel, btnToggleBuild, btnToggleDelete})
    if (obj_Btn* b = button_of(id)) b->startX += dx;
  x += dx;
}

void obj_BuildPanel::step() {
  if (!eng::real_eq(x, leftX)) {
    // Whole pixels, fewer as the panel nears its place: it never overshoots.
    scrollSpeed = eng::ceil(std::sqrt(std::abs(leftX - x)));
    // With 10 pixels left the steps are 4, 3, 2 and 1, ending exactly on leftX. The rounded-up
    // root of a whole distance is never more than that distance, so the exact landing relies on x
    // and leftX being whole pixels apart.
    slide_by(x < leftX ? scrollSpeed : -scrollSpeed);
  }
  // The test is on the target, not on x, so the keys work from the moment the panel is told to
  // open. The first key served ends the loop: of two keys let go in the same step, only the one
  // earlier in the hot-key order presses its button.
  if (eng::real_eq(leftX, 0))
    for (int n = 0; n < 12 && !scr_build_keybind(activeCategory, n); ++n) {
    }
  // Tab also turns the category while the panel is closed. It comes after the hot keys, so a key
  // let go in the same step still presses a button of the category shown before the turn.
  if (eng::keyboard_check_released(eng::vk_tab)) next_category();
}

bool obj_BuildPanel::scr_build_keybind(double category, int n) {
  const int key = build_hot_key(n);
  if (key == eng::vk_nokey || !eng::keyboard_check_released(key)) return false;
  const eng::DsId list = category_list(category);
  // An unknown category gives the list -1, which is ruled out before its size is asked for. A list
  // of 10 buttons accepts n up to 9.
  if (list < 0 || eng::ds_list_size(list) <= n) return false;
  // As a click: a locked button ignores it, and it still counts as served.
  const eng::InstanceId b = id_at(list, n);
  eng::event_perform(b, eng::Event::left_released);
  eng::event_perform(b, eng::Event::mouse_leave);
  return true;
}

eng::DsId obj_BuildPanel::category_list(double category) const {
  return list_entry(constCategories, category);
}

void obj_BuildPanel::next_category() {
  activeCategory += 1;
  // The wrap follows the length of the list: with three categories, 2 becomes 3 and then 0.
  if (activeCategory >= eng::ds_list_size(constCategories)) activeCategory = 0;
  show_category(activeCategory);
}

// Leaves activeCategory alone, so callers set it themselves to keep the title, the hot keys and
// the tab icons in step with the grid. A number that matches no category hides every grid.
void obj_BuildPanel::show_category(double category) {
  for (int c = 0; c < eng::ds_list_size(constCategories); ++c)
    scr_toggle_list(id_at(constCategories, c), eng::real_eq(c, category) ? 1 : 0);
}

void obj_BuildPanel::toggle() {
  if (console_open() || eng::is_true(global.Paused)) return;
  // Deciding by the target instead of x means that a toggle in mid-slide turns the panel round
  // where it stands. leftX and isOpen change together in both branches, since
  // scr_expand_building_panel decides by isOpen.
  if (eng::real_eq(leftX, 0)) {
    leftX = -panel_width();
    isOpen = 0;
  } else if (eng::real_eq(leftX, -panel_width())) {
    // The fallback of -1 passed with topY below is not 0, so it cannot be mistaken for an open
    // action bar.
    leftX = 0;
    isOpen = 1;
    // The action bar and this panel are never open together; its Q closes it here, and opens
    // nothing back.
    if (eng::real_eq(
            eng::get(eng::object_index_of<obj_ActionPanel>(), &obj_ActionPanel::topY, -1.0), 0))
      eng::event_perform_key(eng::object_index_of<obj_ActionPanel>(), eng::KeyEvent::Release,
                             eng::ord('Q'));
  }
}

void obj_BuildPanel::room_end() {
  // constCategories holds only the ids of the category lists, so those lists are destroyed by name
  // as well.
  for (const eng::DsId list : {constCategories, constMilitary, constEconomy, constTown, tabList})
    eng::ds_list_destroy(list);
  // The title lists go first, because their ids can be read only while constTextList still exists.
  for (int i = 0; i < eng::ds_list_size(constTextList); ++i)
    eng::ds_list_destroy(id_at(constTextList, i));
  eng::ds_list_destroy(constTextList);
  eng::ds_map_destroy(btnMap);
  // With the handles back at -1, a later build_button call finds no map and answers noone.
  constCategories = constMilitary = constEconomy = constTown = tabList = constTextList = -1;
  btnMap = -1;
}

void obj_BuildPanel::check_placement() {
  // Set again before any return below, so the check keeps running every step even when nothing is
  // being placed.
  alarm[0] = 1;
  obj_Controller* c = eng::first<obj_Controller>();
  // Outside placing, the controller's buildingPlacementState is left at its last value.
  if (!c || !eng::real_eq(c->playerMode, kModePlacing) || c->buildMode == "none") return;
  if (is_wall_tower(c->buildMode)) {
    c->buildingPlacementState = scr_check_tower_placement();
    return;
  }
  // Snaps the mouse to the centre of its 32-pixel cell: x = 70 lies in cell 2 and gives 80.
  // Rounding down also holds left of zero, where -5 gives -16.
  const double cx = eng::floor(eng::mouse_x() / 32) * 32 + 16;
  const double cy = eng::floor(eng::mouse_y() / 32) * 32 + 16;
  // A build mode the cost table lacks cannot be placed: its ghost shows red.
  if (building_cost_entry(c->buildMode) < 0) {
    c->buildingPlacementState = kSpotBlocked;
    return;
  }
  // The cost entry is known to exist by now, so its columns can be read. The size is passed for
  // both dimensions.
  const double size = building_cost(c->buildMode, "size").real();
  c->buildingPlacementState = scr_check_building_placement(
      *this, cx, cy, size, size, building_cost(c->buildMode, "requireWater").real(),
      building_cost(c->buildMode, "reserveSpace").real());
}

void obj_BuildPanel::draw_gui_begin() {
  if (hud_faces_hidden()) return;
  eng::draw_set_alpha(1);  // whatever the world's drawing left, the panel is solid
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_sprite(eng::asset_get_index("spr_BuildPanel"), 0, x, 0);
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  // Follows x, so the texts slide with the background. Taking 20 pixels off the width puts them 10
  // pixels left of the panel's true middle.
  const double middle = x + (panel_width() - kHeaderInset) / 2;
  draw_text_outline(middle, buildStartY + kHeaderDrop, "Construction", eng::c_white, eng::c_teal);
  // A category number without an entry draws no title; the rest of the panel is unaffected.
  if (const eng::DsId tapeText = list_entry(constTextList, activeCategory); tapeText >= 0)
    draw_text_outline(middle, eng::ds_list_find_value(tapeText, 0).real(),
                      eng::ds_list_find_value(tapeText, 1).str(), eng::c_white, eng::c_teal);
  eng::draw_set_halign(eng::fa_left);
}

void obj_BuildPanel::draw() {
  const obj_Controller* c = eng::first<obj_Controller>();
  const obj_Player* p = eng::first<obj_Player>();
  // The picture is drawn in removal mode too, even with no building chosen.
  if (p && c && (c->buildMode != "none" || eng::is_true(p->buildDelete))) scr_draw_building_mouse();
}

void toggleBuildMenu() {
  eng::each<obj_BuildPanel>([](obj_BuildPanel& p) { p.toggle(); });
}

void scr_expand_building_panel(const std::string& controlName, double category) {
  eng::each<obj_BuildPanel>([&](obj_BuildPanel& p) {
    // The panel opens before the category is set, and a refused toggle does not stop the lines
    // after it. An already open panel is not toggled, since that would close it.
    if (!eng::is_true(p.isOpen)) p.toggle();
    p.activeCategory = category;
    p.show_category(category);
  });
  // The name is looked up in the map whatever the category given; an unknown name lights nothing.
  if (obj_Btn* b = build_button_instance(controlName)) b->isGlowing = 1;
}

void scr_build_tab_command(double tabValue) {
  obj_BuildPanel* p = eng::first<obj_BuildPanel>();
  if (!p) return;
  // Reached for the category already shown, whether the panel is open or closed, so this tab alone
  // can close the panel.
  if (eng::real_eq(p->activeCategory, tabValue)) {
    p->toggle();
    return;
  }
  // A tab that names no category would turn the panel round for ever.
  for (int i = 0; i < kCategoryCount && !eng::real_eq(p->activeCategory, tabValue); ++i)
    p->next_category();
  // Turning from town to economy takes two passes, through military. A value that names no
  // category takes all three and comes back to where it began. A closed or closing panel then
  // opens.
  if (!eng::real_eq(p->leftX, 0)) p->toggle();
}

eng::InstanceId build_button(const std::string& controlName) {
  const eng::DsId map =
      eng::get(eng::object_index_of<obj_BuildPanel>(), &obj_BuildPanel::btnMap, eng::DsId{-1});
  // Without a live map, as after room_end, the answer is noone rather than a lookup in a list that
  // is gone.
  if (!eng::ds_exists(static_cast<double>(map), eng::ds_type_map)) return eng::noone;
  const eng::Value b = eng::ds_map_find_value(map, controlName);
  // A name that is not in the map gives no number, which becomes noone.
  return b.is_real() ? static_cast<eng::InstanceId>(b.real()) : eng::noone;
}

obj_Btn* build_button_instance(const std::string& controlName) {
  return button_of(build_button(controlName));
}

}  // namespace game
