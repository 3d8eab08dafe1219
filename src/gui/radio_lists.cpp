// Radio lists: the head and its entries, choosing, drawing, and the scripts that build, show and
// hide a list.
#include "gui/radio_lists.h"

#include <cstddef>
#include <optional>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/text.h"

namespace game {
namespace {

// Runs lists in which one entry is chosen, tied together by instance ids. The adding scripts
// append entries to the head's optionArray, whose slot 0 is the head itself, so loops over entries
// start at 1. Alarm 0 then hands the entries their master, and a left release follows that id to
// copy the choice into the head. The lookup also finds deactivated instances, which lets hidden
// entries be adopted, unmarked and placed.
constexpr double kFrameUnmarked = 3, kFrameMarked = 4, kFrameLockedMark = 5;
constexpr double kHeadCaptionShift = 16;
constexpr double kVeilAlpha = 0.5;

CampaignLock g_campaign_lock = nullptr;

/// A list's head or entry, shown or hidden: a hidden list keeps its choice and its marks.
RadioEntry* entry(eng::InstanceId id) {
  // Null stands both for a missing instance and for one of another kind, so a single test covers
  // the two.
  return dynamic_cast<RadioEntry*>(eng::find_instance(id));
}

/// Where the caption's middle lies: the face's middle, a head's further left.
double caption_x(const RadioEntry& e, double left) {
  const double middle = left + eng::sprite_get_width(e.sprite_index) / 2.0;
  return e.is_head() ? middle - kHeadCaptionShift : middle;
}

void set_caption_font() {
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  eng::draw_set_colour(eng::c_white);
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_middle);
}

/// One new entry of `self`'s kind: its value, caption and mark, appended to the list; then every
/// entry is placed again by `place` (entry, its place counted from 0).
template <class Place>
double add_option(RadioEntry& self, const eng::Value& purpose, const std::string& text,
                  double missNumber, bool selected, Place place) {
  // Creation leaves the new instance a head, as create() sets purpose to "top". The real purpose
  // is written straight after, before a step can hide it as one.
  const eng::InstanceId id = eng::instance_create(0, 0, self.object_index);
  self.newOption = id;
  if (RadioEntry* e = entry(id)) {
    e->purpose = purpose;
    e->text = text;
    e->missNumber = missNumber;
    if (selected) e->selected = 1;
  }
  self.optionArray.push_back(id);
  // Slot 1 gets place 0 and so lies over the head. Entries made invisible earlier are shown again
  // by any later addition.
  for (std::size_t k = 1; k < self.optionArray.size(); ++k) {
    if (RadioEntry* e = entry(self.optionArray[k])) {
      e->visible = true;
      place(*e, static_cast<double>(k - 1));
    }
  }
  // The head is counted too: four entries give 5.
  self.arrayLength = static_cast<double>(self.optionArray.size());
  return 0;
}

}  // namespace

bool RadioEntry::is_head() const {
  // Purposes may be numbers, so the type is tested before the text is read. An entry given the
  // string "top" counts as a head from then on.
  return purpose.is_string() && purpose.str() == "top";
}

void RadioEntry::create() {
  obj_Btn::create();
  purpose = "top";
  state = "top";
  isUp = 1;
  text = "New Radio Button";
  master = id;
  image_speed = 0;
  optionArray = {id};
  selected = 0;
  locked = 0;
  missNumber = 0;
  // The delay lets the adding scripts fill optionArray first; an entry must be in the list by then
  // to get its master. Entries carry this alarm as well, but adopt_entries returns at once for
  // them.
  alarm[0] = 1;
}

void RadioEntry::adopt_entries() {
  if (!is_head()) return;
  // Entries scrolled out of a panel's window are deactivated, and belong to the head all the same.
  for (std::size_t i = 1; i < optionArray.size(); ++i)
    if (RadioEntry* e = entry(optionArray[i])) e->master = id;
}

void RadioEntry::step() {
  if (is_head()) visible = false;
}

void RadioEntry::mouse_enter() {
  image_index = kFrameHover;
  play_hover_sound();
  isUp = 0;
}

void RadioEntry::mouse_leave() {
  image_index = kFrameIdle;
  isUp = 1;
}

void RadioEntry::left_pressed() {
  image_index = kFramePressed;
}

void RadioEntry::left_released() {
  image_index = kFrameHover;
  // A head or a locked entry skips the choice, yet still takes the hover frame and plays the
  // click.
  if (!is_head() && !eng::is_true(locked)) {
    if (RadioEntry* head = entry(master)) choose(*head);
  }
  play_click_sound();
}

// The clearing loop is bounded by arrayLength and by the array's real size, so a count that is too
// large cannot index past the end.
void RadioEntry::choose(RadioEntry& head) {
  head.state = purpose;
  head.text = text;
  // An entry clicked before its head adopted it is its own master, with no list to clear.
  for (std::size_t i = 1;
       eng::real_lt(static_cast<double>(i), head.arrayLength) && i < head.optionArray.size(); ++i)
    if (RadioEntry* e = entry(head.optionArray[i])) e->selected = 0;
  // Must follow the loop, which clears this entry's own mark along with the others.
  selected = 1;
}

void RadioEntry::draw_caption(double left, double top) const {
  set_caption_font();
  eng::draw_set_colour(eng::is_true(locked) ? eng::c_dkgray : eng::c_white);
  eng::draw_text(caption_x(*this, left), top + eng::sprite_get_height(sprite_index) / 2.0, text);
  eng::draw_set_colour(eng::c_white);
}

void set_campaign_lock(CampaignLock lock) {
  g_campaign_lock = lock;
}

void RadioEntry::lock_by_progress(const eng::Value& mission) {
  if (!g_campaign_lock) return;
  if (const std::optional<double> lock = g_campaign_lock(mission)) locked = *lock;
}

void RadioEntry::draw_gui() {
  eng::draw_sprite(sprite_index, image_index, x, y);
  // The lock outranks the choice: an entry both locked and selected gets frame 5, not 4.
  const double mark = eng::is_true(locked)     ? kFrameLockedMark
                      : eng::is_true(selected) ? kFrameMarked
                                               : kFrameUnmarked;
  // The mark's frame fills the button, so the caption goes over it to stay readable.
  eng::draw_sprite(sprite_index, mark, x, y);
  draw_caption(x, y);
}

void obj_RadioButton::step() {
  RadioEntry::step();
  lock_by_progress(missNumber);
}

// The shared step leaves out the base button's step. Calling it here is what moves the entry with
// the view: with the view at y 120, startY 100 puts y at 220.
void obj_RadioButtonSavegame::step() {
  RadioEntry::step();
  obj_Btn::step();
}

void obj_RadioButtonSavegame::choose(RadioEntry& head) {
  RadioEntry::choose(head);
  // The save name box mirrors the typed-text buffer, so the chosen caption becomes the name.
  const auto* h = dynamic_cast<obj_RadioButtonSavegame*>(&head);
  // The box is read from the head, not from the clicked entry. With noone there, the typed text
  // stays untouched.
  if (h && h->inputBox != eng::noone) eng::keyboard_string = text;
}

void obj_RadioButtonSavegame::draw_gui() {
  const double w = eng::sprite_get_width(sprite_index), h = eng::sprite_get_height(sprite_index);
  // The veil is drawn before the sprite so that it lies behind it, and alpha returns to 1 so that
  // the face and caption are opaque. The far corner is the face's last pixel: startY 100 and
  // height 39 give 138.
  if (eng::is_true(selected)) {
    eng::draw_set_colour(eng::c_white);
    eng::draw_set_alpha(kVeilAlpha);
    eng::draw_rectangle(startX, startY, startX + w - 1, startY + h - 1, false);
    eng::draw_set_alpha(1);
  }
  eng::draw_sprite(sprite_index, image_index, startX, startY);
  set_caption_font();
  eng::draw_text(caption_x(*this, startX), startY + h / 2, text);
}

double scr_map_check_locked(const eng::Value& mission, eng::DsId map) {
  const eng::Value v = eng::ds_map_find_value(map, "mission_" + mission.str());
  // Only a nonzero number unlocks; a missing key or a string counts as locked. Mission 2 reads
  // "mission_2", and a 1 there returns 0.
  return v.is_real() && !eng::real_eq(v.real(), 0) ? 0 : 1;
}

double scr_add_option_radio(RadioEntry& self, const eng::Value& purpose, const std::string& text,
                            double missNumber, const eng::Value& /*ignored*/, bool selected) {
  return add_option(self, purpose, text, missNumber, selected, [&](RadioEntry& e, double k) {
    e.x = self.x;
    // With the head at y 100 and entries 56 high, the third entry (k = 2) lies at 100 + 2 * 1.2 *
    // 56 = 234.4.
    e.y = self.y + k * kRadioEntrySpacing * eng::sprite_get_height(e.sprite_index);
  });
}

double scr_add_option_radio_difficulty(RadioEntry& self, const eng::Value& purpose,
                                       const std::string& text, const eng::Value& /*ignored*/,
                                       bool selected) {
  return add_option(self, purpose, text, 0, selected, [&](RadioEntry& e, double k) {
    // From x 100 with faces 156 wide, the fourth entry (k = 3) starts at 568.
    e.x = self.x + k * eng::sprite_get_width(e.sprite_index);
    e.y = self.y;
  });
}

double scr_add_option_radio_savegame(RadioEntry& self, const eng::Value& purpose,
                                     const std::string& text, double missNumber,
                                     const eng::Value& /*ignored*/, bool selected) {
  // Only the GUI place is set, because the savegame entry's own step derives its room position
  // from it.
  return add_option(self, purpose, text, missNumber, selected, [&](RadioEntry& e, double k) {
    e.startX = self.startX;
    e.startY = self.startY + k * kRadioEntrySpacing * eng::sprite_get_height(e.sprite_index);
  });
}

double radio_option_count(eng::InstanceId head) {
  const RadioEntry* h = entry(head);
  return h ? static_cast<double>(h->optionArray.size()) - 1 : 0;
}

void scr_toggle_radio_menu(eng::InstanceId head, bool show) {
  const RadioEntry* h = entry(head);
  if (!h) return;
  const std::vector<eng::InstanceId> list = h->optionArray;
  if (show) {
    // Slot 0 is the head, so this one loop wakes it first. It also brings back entries that
    // scr_show_radio_menu_partial had hidden.
    for (eng::InstanceId e : list) eng::instance_activate_object(e);
  } else {
    for (std::size_t i = 1; i < list.size(); ++i) eng::instance_deactivate_object(list[i]);
    eng::instance_deactivate_object(head);
  }
}

void scr_destroy_radio_menu(eng::InstanceId head) {
  const RadioEntry* h = entry(head);
  if (!h) return;
  // Works on a copy of the ids, so the walk does not lean on the head's own array while instances
  // are being destroyed.
  const std::vector<eng::InstanceId> list = h->optionArray;
  for (std::size_t i = 1; i < list.size(); ++i) eng::instance_destroy(list[i]);
  eng::instance_destroy(head);
}

void scr_show_radio_menu_partial(eng::InstanceId head, double from, double to) {
  const RadioEntry* h = entry(head);
  if (!h) return;
  const std::vector<eng::InstanceId>& list = h->optionArray;
  const double n = static_cast<double>(list.size()) - 1;
  for (std::size_t i = 1; i < list.size(); ++i) eng::instance_deactivate_object(list[i]);
  double row = 0;
  // `from` counts the entries skipped: from 3 to 8 shows slots 4 to 8 in rows 0 to 4, the last one
  // 4 * 46.8 = 187.2 below the head for faces 39 high. A negative `from` begins at slot 1, never
  // at the head.
  for (double i = eng::max(from + 1, 1.0); eng::real_le(i, to) && eng::real_le(i, n); ++i) {
    const eng::InstanceId id = list[static_cast<std::size_t>(i)];
    eng::instance_activate_object(id);
    if (RadioEntry* e = entry(id))
      e->startY = h->startY + kRadioEntrySpacing * eng::sprite_get_height(e->sprite_index) * row;
    ++row;
  }
}

}  // namespace game
