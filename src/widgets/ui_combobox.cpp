/*
 * Opens a list of choices over other widgets and closes it again, with lookupid as the sign of
 * whether it is open. A press leads to open_list, which mutes the widgets in the way and creates
 * the list; the list answers through user event 0, where take_choice stores and reports the row. A
 * press or a choice asks for closing through alarm 0, while destroy and room_end call close_list
 * directly.
 */
#include "widgets/ui_combobox.h"

#include <cstdint>
#include <string>

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "widgets/caption_trim.h"
#include "widgets/list_box_base.h"
#include "widgets/ui_button.h"
#include "widgets/ui_listbox.h"

namespace game {

namespace {
constexpr double kListDepth = -10000;
/// The list stands this far right of the box.
constexpr double kListShift = 10;
constexpr double kFrameArrowDown = 4, kFrameArrowUp = 5;
}  // namespace

void ui_combobox::events(eng::EventTable<ui_combobox>& t) {
  t.alarm(0, &ui_combobox::close_list);
  t.user_event(0, &ui_combobox::take_choice);
}

void ui_combobox::create() {
  ui_defaults::create();
  items = eng::Array{eng::Value("Items Not Set")};
  itemindex = -1;
  lookupid = eng::noone;
  uiDrawArrowUp = 0;
}

void ui_combobox::destroy() {
  // The controls under the list would otherwise stay deaf to the mouse for good.
  close_list();
  ui_defaults::destroy();
}

void ui_combobox::room_end() {
  close_list();
}

void ui_combobox::left_pressed() {
  if (!takes_input()) return;
  // The base call can move the focus to this box, so that the next draw does not take the press
  // for one elsewhere.
  ui_defaults::left_pressed();
  if (eng::real_ne(lookupid, eng::noone)) {
    alarm[0] = 1;
  } else {
    open_list();
  }
}

void ui_combobox::open_list() {
  // Rows are measured in the current font, so the font has to be set first.
  eng::draw_set_font(uiFont);
  numitems = eng::array_length_1d(items);
  lineheight = list_row_height(uiYscale);
  const double w = sprite_width(), h = sprite_height();
  cx1 = x + kListShift;
  cy1 = y + h + 1;
  cx2 = cx1 + w;
  cy2 = cy1 + numitems * lineheight;
  if (eng::real_gt(cy2, eng::room_height) || eng::int64(uiDrawArrowUp) > 0) {
    // For a box at y 100 and 32 high, cy1 starts at 133. A list of height H then starts at 133 - H
    // - 32 - 3 and ends at 98, two pixels above the box.
    cy1 = cy1 - (cy2 - cy1) - h - 3;
    cy2 = cy1 + numitems * lineheight;
    uiDrawArrowUp = 1;
  }
  // Done before the list exists, so that the list is not muted with the widgets it covers.
  mute_within(cx1, cy1, cx2, cy2, covered);

  const eng::InstanceId made = eng::instance_create<ui_listbox>(cx1, cy1);
  lookupid = static_cast<double>(made);
  ui_listbox* list = eng::as<ui_listbox>(made);
  if (!list) return;
  list->uiDrawHeader = 0;
  list->uiDrawSquare = 1;
  list->depth = kListDepth;
  list->uiBackColor = uiBackColor;
  list->uiDrawBackColor = uiDrawBackColor;
  list->uiTextColor = uiTextColor;
  list->uiHiliteColor = uiHiliteColor;
  list->uiAlign = uiAlign;
  list->uiFont = uiFont;
  list->noscroll = 1;
  list->uiScrollArrows = 0;
  // Its own array, so that the list's items are not the box's.
  eng::Array copied = list->items.array() ? *list->items.array() : eng::Array{};
  for (std::int64_t i = 0; i < eng::int64(numitems); ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The first item replaces the list's placeholder and later ones extend the array; with no
    // items the placeholder stays.
    if (k >= copied.size()) copied.resize(k + 1, eng::Value(0.0));
    copied[k] = eng::array_get(items, static_cast<double>(i));
  }
  list->items = std::move(copied);
  list->image_xscale = image_xscale;
  // The divisor is the list's height before this scale is set, so the quotient stretches it to the
  // computed rectangle.
  list->image_yscale = (cy2 - cy1) / list->sprite_height();
  list->uiComboID = id;
  list->uiAlpha = 0;
  list->uiFadeIn = 1;
  // global_left_pressed does nothing for a widget whose inForm is 0. Setting it lets a press on
  // empty ground clear the focus, which closes the list.
  eng::each<ui_defaults>([](ui_defaults& w) { w.inForm = 1; });
}

void ui_combobox::take_choice() {
  const auto* list = eng::as<ui_listbox>(eng::other_id());
  if (!list || eng::real_lt(list->itemindex, 0)) return;
  // A list that lost its items since the click has none to give.
  if (!eng::real_lt(list->itemindex, list->item_count())) return;
  uiTextValue = eng::string(eng::array_get(list->items, list->itemindex));
  itemindex = list->itemindex;
  modified = 1;
  // Reported after the fields are set, so that the receiver reads the new choice.
  report_to_object(uiEventObject, uiEventNum);
  // At a room speed of 30 this is 6 steps, during which the list stays in view.
  alarm[0] = eng::div(eng::room_speed, 5);
  soundindex = 1;
  event_user(10);
}

void ui_combobox::close_list() {
  if (eng::real_eq(lookupid, eng::noone)) return;
  covered.give_back();
  const auto list = static_cast<eng::InstanceId>(eng::int64(lookupid));
  eng::with(list, [](eng::Instance& i) { i.instance_destroy(); });
  lookupid = eng::noone;
}

void ui_combobox::draw() {
  const bool shown = draw_base();
  // A press that gave the focus to anything but the box or its list closes the list.
  if (eng::real_ne(uiRefresh, 0)) {
    uiRefresh = 0;
    if (eng::real_ne(uiFocusID, lookupid) && eng::real_ne(uiFocusID, id)) alarm[0] = 1;
  }
  if (!shown) return;
  eng::draw_set_font(uiFont);
  eng::draw_set_halign(uiAlign);
  eng::draw_set_valign(eng::fa_top);
  const double w = sprite_width(), h = sprite_height();
  eng::draw_roundrect_color_ext(x, y, x + w, y + h, uiRadiusX, uiRadiusY, uiBackColor, uiBackColor,
                                false);
  const double yo = eng::div(h - eng::string_height(uiTextValue) * uiYscale, 2);
  const std::string text = cut_caption(uiTextValue, uiXscale, w, 3);
  const std::int64_t align = eng::int64(uiAlign);
  // For a box at x 100 and 200 wide this gives 105 on the left, 200 in the centre and 295 on the
  // right.
  const double tx = align == 0 ? x + 5 : align == 1 ? x + eng::div(w, 2) : x + w - 5;
  eng::draw_set_colour(uiTextColor);
  eng::draw_text_transformed(tx, y + yo, text, uiXscale, uiYscale, 0);
  eng::draw_sprite(sprite_index, eng::real_gt(uiDrawArrowUp, 0.5) ? kFrameArrowUp : kFrameArrowDown,
                   x + w - 34, y + (h - eng::sprite_get_height(sprite_index)) / 2 + 1);
  // Puts back the alpha that draw_base changed; when draw_base returns false it has already done
  // so itself.
  eng::draw_set_alpha(backalpha);
}

}  // namespace game
