// The widget test map's screen of input controls and lists.
#include "session/widget_controls_test_room.h"

#include <initializer_list>
#include <string>
#include <tuple>

#include "engine/runtime.h"
#include "engine/strings.h"
#include "engine/value.h"
#include "game/run_record.h"
#include "session/widget_test_map.h"
#include "widgets/list_box_base.h"
#include "widgets/push_button_base.h"
#include "widgets/ui_button.h"
#include "widgets/ui_button_ani.h"
#include "widgets/ui_checkbox.h"
#include "widgets/ui_checkgroup.h"
#include "widgets/ui_combobox.h"
#include "widgets/ui_editbox.h"
#include "widgets/ui_gauge.h"
#include "widgets/ui_keyboard.h"
#include "widgets/ui_label.h"
#include "widgets/ui_listbox.h"
#include "widgets/ui_listbox_ext.h"
#include "widgets/ui_listbox_horz.h"
#include "widgets/ui_slider.h"
#include "widgets/ui_textbox.h"

namespace game {

using namespace widget_map;

namespace {

constexpr double kWhite = 16777215;

/// A control of kind T at (x, y), sized in pixels at once, reporting to `receiver` as `name`.
template <class T>
T& control(double x, double y, double w, double h, const std::string& name, double receiver) {
  // The name set here is the key that reported() files the control's message under. Passing
  // eng::noone as receiver leaves the control without one; for the edit boxes, the motto and the
  // gauge, step() reads the value instead.
  T& made = make<T>(x, y, w, h);
  made.uiControlName = name;
  made.uiFont = asset("fnt_InterfaceLarge");
  made.uiEventObject = receiver;
  made.uiEventNum = 1;
  return made;
}

eng::Array strings(std::initializer_list<const char*> texts) {
  eng::Array a;
  for (const char* t : texts) a.emplace_back(std::string(t));
  return a;
}

}  // namespace

void obj_WidgetControlsTest::events(eng::EventTable<obj_WidgetControlsTest>& t) {
  // The check box and an accepted text-box answer always report on user event 0; the rest on 1.
  t.user_event(0, &obj_WidgetControlsTest::reported);
  t.user_event(1, &obj_WidgetControlsTest::reported);
}

void obj_WidgetControlsTest::create() {
  // This is the object's index, not an instance id, so the receiver is named by its kind.
  const double me = object_index;
  ui_label& title = make<ui_label>(60, 30, 560, 60);
  title.uiTextValue = "Controls";
  title.uiFont = asset("fnt_InterfaceXLarge");
  title.uiTextColor = kWhite;

  // Left: text entry, checks, the slider and the gauge.
  ui_editbox& name = control<ui_editbox>(200, 110, 420, 64, "nameBox", eng::noone);
  // Only the id is kept, not the reference. Later code looks the control up again through
  // widget<T>() and skips it when that gives null.
  nameBox = name.id;
  name.uiTextLabel = "Name";
  name.uiTextLimit = 12;
  name.uiTabOrder = 1;
  // Turns the on-screen keyboard off for this box. The word box leaves the setting alone, so the
  // keyboard stays out of sight until Tab moves from order 1 to order 2.
  name.uiPopupKeyboard = 0;
  ui_editbox& word = control<ui_editbox>(200, 190, 420, 64, "wordBox", eng::noone);
  wordBox = word.id;
  word.uiTextLabel = "Word";
  word.uiTabOrder = 2;
  ui_textbox& m = control<ui_textbox>(60, 270, 560, 56, "motto", eng::noone);
  motto = m.id;
  m.uiTextLabel = "The colony's motto";
  m.uiTextValue = "Press to write a motto";
  walls = control<ui_checkbox>(60, 350, 560, 56, "walls", me).id;
  widget<ui_checkbox>(walls)->uiTextValue = "Build walls";
  widget<ui_checkbox>(walls)->uiTextColor = kWhite;
  torches = control<ui_checkbox>(60, 410, 560, 56, "torches", me).id;
  widget<ui_checkbox>(torches)->uiTextValue = "Light the torches";
  widget<ui_checkbox>(torches)->uiTextColor = kWhite;
  ui_checkgroup& sh = control<ui_checkgroup>(60, 520, 560, 120, "shift", me);
  shift = sh.id;
  sh.uiTextLabel = "Shift";
  sh.items = {"Dawn", "Noon", "Dusk"};
  ui_checkgroup& tr = control<ui_checkgroup>(60, 700, 560, 120, "trades", me);
  trades = tr.id;
  tr.uiTextLabel = "Trades";
  // Lets several rows be marked at once; reported() reads the same flag to choose between listing
  // the marked rows and naming a single one.
  tr.uiZezerUelect = 1;
  tr.items = {"Farmers", "Masons", "Smiths"};
  // Needs one entry for each item, because reported() walks the items and reads itemschecked at
  // the same index. Add an entry here whenever a trade is added.
  tr.itemschecked = {0, 0, 0};
  ui_slider& vol = control<ui_slider>(60, 860, 460, 48, "volume", me);
  volume = vol.id;
  vol.uiMin = 0;
  vol.uiMax = 100;
  vol.uiInterval = 10;
  vol.uiValue = 50;
  volumeLabel = control<ui_label>(540, 860, 120, 48, "volumeLabel", eng::noone).id;
  widget<ui_label>(volumeLabel)->uiTextColor = kWhite;
  // The slider refers to its label by id, so the label has to be made before this line.
  vol.uiUpdateLabel = volumeLabel;
  ui_gauge& g = control<ui_gauge>(60, 940, 560, 40, "food", eng::noone);
  food = g.id;
  g.uiValue = 60;

  // Middle: the combo box over a push button, and the animated buttons.
  ui_combobox& c = control<ui_combobox>(720, 110, 480, 56, "banner", me);
  banner = c.id;
  c.items = strings({"Red", "Green", "Blue", "Gold", "White"});
  c.uiTextValue = "Choose a banner";
  push = control<ui_button>(720, 190, 480, 60, "push", me).id;
  widget<ui_button>(push)->uiTextValue = "Ration the food";
  ui_button_ani& t = control<ui_button_ani>(720, 270, 480, 60, "toggle", me);
  toggle = t.id;
  t.uiTextValue = "Night watch";
  t.uiIsToggle = 1;
  // Each tuple carries the address of the field that receives the new button's id, and comparing
  // that address also picks the report name. The buttons are 230 wide and start at 720 and 970,
  // which leaves a gap of 20.
  for (auto [x, which, caption] : {std::tuple{720.0, &north, "North gate"},
                                   std::tuple{970.0, &south, "South gate"}}) {
    ui_button_ani& b = control<ui_button_ani>(x, 350, 230, 60, which == &north ? "north" : "south",
                                              me);
    *which = b.id;
    b.uiTextValue = caption;
    // Both gates share group 1, so pressing one releases the other, and step() can report a single
    // gate.
    b.uiButtonGroup = 1;
  }

  // The horizontal list snaps to its items.
  ui_listbox_horz& h = control<ui_listbox_horz>(720, 450, 480, 120, "armoury", me);
  armoury = h.id;
  h.items = strings({"Axe", "Bow", "Pike", "Shield", "Sword", "Torch", "Spear", "Sling"});
  // Eight items of 120 make 960 pixels in a list 480 wide, so half of them are out of view and
  // there is something to flick. Snapping brings the list to rest on a multiple of 120.
  h.uiItemWidth = 120;
  h.uiSnapLeft = 1;

  // Right: a long list and an extended list.
  ui_listbox& r = control<ui_listbox>(1260, 110, 600, 420, "roster", me);
  roster = r.id;
  eng::Array settlers;
  // Names count from 1 but rows from 0, so picking "Settler 11" is reported as row 10.
  for (int i = 1; i <= 40; ++i) settlers.emplace_back("Settler " + eng::string(i));
  r.items = std::move(settlers);
  ui_listbox_ext& o = control<ui_listbox_ext>(1260, 610, 600, 300, "orders", me);
  orders = o.id;
  o.items = strings({"Gather wood", "Quarry stone", "Hunt deer", "Fish the river", "Build a wall",
                     "Raise a tower", "Dig a well", "Plant wheat", "Bake bread", "Forge spears"});

  // The on-screen keyboard waits for the word box.
  keyboard = eng::instance_create<ui_keyboard>(0, 0);
}

void obj_WidgetControlsTest::step() {
  if (const ui_editbox* b = widget<ui_editbox>(nameBox))
    note_widget_report("nameBox", quoted(b->uiTextValue));
  if (const ui_editbox* b = widget<ui_editbox>(wordBox))
    note_widget_report("wordBox", quoted(b->uiTextValue));
  if (const ui_textbox* t = widget<ui_textbox>(motto))
    note_widget_report("motto", quoted(t->uiTextValue));
  // Noted under its own key so that it does not overwrite the "volume" entry from reported(). The
  // two can differ: a drag may report 71.03 while the slider holds 70, snapped to its interval of
  // 10.
  if (const ui_slider* s = widget<ui_slider>(volume))
    note_widget_report("volume.shown", eng::string(s->uiValue));
  // Reads the level now displayed rather than the target, so the summary follows the gauge as it
  // glides from 60 down to 5, a point a step.
  if (const ui_gauge* g = widget<ui_gauge>(food))
    note_widget_report("food", eng::string(g->curValue));
  const auto* n = widget<PushButtonBase>(north);
  const auto* s = widget<PushButtonBase>(south);
  if (n && s)
    note_widget_report("gate", n->uiButtonState > 0.5   ? "north"
                               : s->uiButtonState > 0.5 ? "south"
                                                        : "none");
  // Hiding is tested first, since a keyboard sliding away may still be above the bottom edge and
  // would otherwise count as shown. One that has not been called up sits at or below that edge and
  // is "waiting".
  if (const ui_keyboard* k = widget<ui_keyboard>(keyboard))
    note_widget_report("keyboard", k->isHiding > 0.5            ? "hidden"
                                   : k->y < k->uiGUIHeight ? "shown"
                                                           : "waiting");
}

void obj_WidgetControlsTest::reported() {
  // During a user event, other is the control that raised it. Anything that is not a widget is
  // ignored.
  const ui_defaults* w = eng::as<ui_defaults>(eng::other_id());
  if (!w) return;
  const std::string& n = w->uiControlName;
  std::string what;
  if (const auto* c = dynamic_cast<const ui_checkbox*>(w)) {
    what = "checked " + eng::string(c->checked);
  } else if (const auto* g = dynamic_cast<const ui_checkgroup*>(w)) {
    if (g->uiZezerUelect > 0.5) {
      // Joins the marked rows in list order: flags 1, 0, 1 give "Farmers, Smiths". The separator
      // goes in only once there is text before it.
      for (std::size_t i = 0; i < g->items.size(); ++i)
        if (g->itemschecked[i] > 0.5) what += (what.empty() ? "" : ", ") + g->items[i];
      what = "marked " + quoted(what);
    } else {
      const auto i = static_cast<std::size_t>(g->itemindex);
      what = "row " + eng::string(g->itemindex) +
             (g->itemindex >= 0 && i < g->items.size() ? " " + quoted(g->items[i]) : "");
    }
  } else if (const auto* s = dynamic_cast<const ui_slider*>(w)) {
    // The value as dragged, not yet snapped to the interval.
    what = eng::string(s->uiValue);
  } else if (const auto* c = dynamic_cast<const ui_combobox*>(w)) {
    what = "chose " + quoted(c->uiTextValue);
  } else if (const auto* l = dynamic_cast<const ListBoxBase*>(w)) {
    // One branch serves the roster, the orders and the armoury through their common base. If the
    // items are not an array, the row number is reported alone.
    const eng::Array* items = l->items.array();
    const auto i = static_cast<std::size_t>(l->itemindex);
    what = "chose " + eng::string(l->itemindex) +
           (items && l->itemindex >= 0 && i < items->size() ? " " + quoted(eng::string((*items)[i]))
                                                            : "");
  } else if (const auto* b = dynamic_cast<const PushButtonBase*>(w)) {
    // The state tells a latched toggle from a plain click: "Night watch" reports down after its
    // first press, while "Ration the food" reports up. Only the latter, known by its name, also
    // gives the gauge a new target of 5.
    what = "clicked, " + std::string(b->uiButtonState > 0.5 ? "down" : "up");
    if (n == "push")
      if (ui_gauge* g = widget<ui_gauge>(food)) g->uiSetValue = 5;
  }
  // A widget that matches no branch is still noted, with an empty text, so its event leaves a
  // trace under its name.
  note_widget_report(n, what);
}

void register_widget_controls_test_room() {
  eng::objects().add<obj_WidgetControlsTest, GameObject>(
      {"obj_WidgetControlsTest", "", "", 0, true, false, false});
}

}  // namespace game
