// Radio lists: a hidden head holding the choice and the entries the player picks one of.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ds.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "engine/value.h"
#include "gui/button.h"

namespace game {

/// Entry heights from one stacked entry of a list to the next.
inline constexpr double kRadioEntrySpacing = 1.2;

/// What the three radio lists share. Every new instance starts as a head (`purpose` "top"); an
/// adding script turns it into an entry in the step it is made. The head is never drawn and keeps
/// the choice: the chosen entry's `purpose` in `state` and its caption in `text`. One step after
/// its creation the head adopts the entries it holds by then (their `master`); from then on a left
/// release on an unlocked entry moves the single selection mark to it. Entries send no command:
/// their release only clicks. `locked` is an entry's own lock; the button lock stays off.
class RadioEntry : public obj_Btn {
 public:
  eng::Value purpose = "top";
  eng::Value state = "top";
  std::string text = "New Radio Button";
  std::vector<eng::InstanceId> optionArray;  ///< the head itself, then its entries in order
  double arrayLength = 0;                    ///< written on the head by the adding scripts
  eng::InstanceId newOption = eng::noone;    ///< on a head: the entry added last
  double selected = 0;
  double locked = 0;
  double missNumber = 0;  ///< the mission whose progress unlocks an entry of the generic list

  template <class T>
  static void events(eng::EventTable<T>& t) {
    t.alarm(0, &T::adopt_entries);
  }
  void create() override;
  /// A head hides itself, every step.
  void step() override;
  void mouse_enter() override;
  void mouse_leave() override;
  void left_pressed() override;
  void left_released() override;
  /// The face, its caption and the mark (locked, selected or not) at the room position.
  void draw_gui() override;

  bool is_head() const;
  /// Alarm 0: a head becomes the master of every entry it holds.
  void adopt_entries();

 protected:
  /// Makes this entry the chosen one of its head.
  virtual void choose(RadioEntry& head);
  /// Locks the entry when the campaign progress has not unlocked `mission`; while no progress is
  /// known (see set_campaign_lock) the lock stays as it was.
  void lock_by_progress(const eng::Value& mission);
  /// The caption in the interface font, centred in the face whose corner is (left, top) (a
  /// head's further left), dark grey while locked; the colour is left white.
  void draw_caption(double left, double top) const;
};

/// The generic list: its entries lock themselves while the mission `missNumber` is not unlocked
/// in the main menu's campaign progress (recomputed every step while a menu controller exists).
class obj_RadioButton : public RadioEntry {
 public:
  void step() override;
};

/// The main menu's difficulty row.
class obj_RadioButtonDifficulty : public RadioEntry {};

/// The saved games of the save and load panels. It follows the view like every HUD button, is
/// drawn at its GUI place with a white veil behind the chosen entry, and choosing an entry of the
/// save list writes its caption into the typed-text buffer that the save name box mirrors.
class obj_RadioButtonSavegame : public RadioEntry {
 public:
  eng::InstanceId inputBox = eng::noone;  ///< on the save list's head: the save name box
  void step() override;
  void draw_gui() override;

 protected:
  void choose(RadioEntry& head) override;
};

/// The campaign's lock on a mission (a number or a room name): 1 locked, 0 unlocked, nothing
/// while no campaign progress is known.
using CampaignLock = std::optional<double> (*)(const eng::Value& mission);
/// Installed by the main menu, which keeps the progress; without it no entry locks by progress.
void set_campaign_lock(CampaignLock lock);

/// 1 while the map has no value, or 0, under "mission_" and the mission (a number or a room
/// name) as a string; else 0.
double scr_map_check_locked(const eng::Value& mission, eng::DsId map);

// The adding scripts, run with a head as `self`: each makes one entry, marks it chosen when
// `selected`, appends it to the head's list, lays every entry out again (the first over the head)
// and writes the head's arrayLength. Each returns 0.
/// Entries stacked downwards, 1.2 entry heights apart.
double scr_add_option_radio(RadioEntry& self, const eng::Value& purpose, const std::string& text,
                            double missNumber, const eng::Value& ignored, bool selected);
/// Entries in a row, edge to edge.
double scr_add_option_radio_difficulty(RadioEntry& self, const eng::Value& purpose,
                                       const std::string& text, const eng::Value& ignored,
                                       bool selected);
/// Entries stacked in the GUI layer (their startY), 1.2 entry heights apart.
double scr_add_option_radio_savegame(RadioEntry& self, const eng::Value& purpose,
                                     const std::string& text, double missNumber,
                                     const eng::Value& ignored, bool selected);

/// The number of entries of a list, its head not counted; 0 for no list.
double radio_option_count(eng::InstanceId head);

/// Shows (activates) or hides (deactivates) a list, the head first when showing and last when
/// hiding.
void scr_toggle_radio_menu(eng::InstanceId head, bool show);
/// Destroys every entry and then the head.
void scr_destroy_radio_menu(eng::InstanceId head);
/// Hides every entry, then shows entries from + 1 to `to` (as far as the list goes) in a column
/// from the head's startY down, 1.2 entry heights apart.
void scr_show_radio_menu_partial(eng::InstanceId head, double from, double to);

}  // namespace game
