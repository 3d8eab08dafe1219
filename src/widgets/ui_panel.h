// The widget kit's panel: a background behind a group of widgets (those anchored to it) that
// stays at its place on the game's current view at the view's zoom, hands its enabled and
// visible state down to its members while keeping theirs for later, and can be made modal.
#pragma once

#include <vector>

#include "engine/ids.h"
#include "engine/object.h"
#include "widgets/ui_defaults.h"

namespace game {

/// A creator makes the panel where it is to stand relative to the view's top-left corner, sizes
/// it with uiSetWidth / uiSetHeight and anchors the members to its id. Setting uiEnabled,
/// uiVisible or uiSetModal takes effect at the panel's next step.
class ui_panel : public ui_defaults {
 public:
  /// The members one store found, with the state of one kind it took from them, index by index.
  struct StoredStates {
    std::vector<eng::InstanceId> ids;
    std::vector<double> values;
  };

  /// The second colour of the fill; 0: the next background draw makes it uiBackColor.
  double uiBackColor2 = 16711680;
  /// 1: square corners (each draw then sets the radii to 0).
  double uiDrawRectangle = 0;
  double uiPanelSprite = -1;  ///< background sprite; below 0 none
  double uiSpriteIndex = 0;
  double uiSpriteScale = 1;  ///< 0 stretches the sprite over the panel
  double uiSetModal = 0;     ///< the creator's request: 1 modal, 0 not
  double OldEnabled = -1;    ///< uiEnabled as the last step saw it; -1 not seen yet
  double OldVisible = -1;
  double whatchanged = 0;  ///< what user events 1 and 2 carry: 1 enabled, 2 visible, 0 nothing
  // Each kind keeps the members of its own store, so a group both disabled and hidden gets both
  // states back whichever it is given back first.
  StoredStates array_Enabled;
  StoredStates array_Visible;
  double panelfocused = 0;        ///< 1 while the modal state is in force
  double startX = 0, startY = 0;  ///< the place relative to the current view

  static void events(eng::EventTable<ui_panel>& t);

  void create() override;
  void step() override;
  /// Places the panel on the view, then draws its background.
  void draw() override;

  /// User event 1: stores the members' state of the kind whatchanged names and hands them the
  /// panel's.
  void store_members();
  /// User event 2: gives the members that still exist the state the last store took.
  void restore_members();
  /// User event 3: every widget outside the panel stops taking the mouse.
  void modal_on();
  /// User event 4: every widget outside the panel takes the mouse again.
  void modal_off();

 private:
  /// The record of the kind whatchanged names, or nullptr for none.
  StoredStates* stored_kind();
  /// The member's variable of the kind whatchanged names.
  double& state_of(ui_defaults& w) const;
  void draw_background();
};

}  // namespace game
