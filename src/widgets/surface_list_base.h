// What the extended and the horizontal list share beyond the family's gesture: the off-screen
// surface they paint their rows into (made when missing, never resized while it lives, freed
// when the list goes or the room ends), the far edge of every row as the last draw measured it
// and the click resolved against those edges, the selection reported from alarm 0 some steps
// after the click, and the request to scroll back to the start.
#pragma once

#include <algorithm>
#include <string>

#include "engine/math.h"
#include "engine/value.h"
#include "widgets/list_box_base.h"
#include "widgets/ui_button.h"

namespace game {

/// The smallest power of two, from 1 up, that is at least `size`; sizes the engine would refuse
/// stop the doubling.
double surface_side(double size);
/// Makes `surface` anew, with sides the powers of two that hold `width` by `height`, when it does
/// not exist. False when there is no surface to paint into.
bool keep_surface(double& surface, double width, double height);
/// Frees `surface` and forgets it, so a surface made later by other code is never painted into.
void free_surface(double& surface);

/// A list of the family (`Base` says its axis) that paints through its own surface and reports
/// late.
template <class Base>
class SurfaceListBase : public Base {
 public:
  /// Entry i: the content position of row i's far edge, as the last draw measured it.
  eng::Value itemspos;
  double CurSurface = -1;   ///< the list's own surface; -1 none
  double uiDelayEvent = 1;  ///< steps from a click to its report
  double uiMoveToTop = 0;   ///< 1: the next step scrolls back to the start

  /// Runs the family's create, then starts with one empty row and square corners.
  void create() override {
    Base::create();
    this->items = eng::Array{eng::Value(std::string())};
    this->uiDrawSquare = 1;
    itemspos = eng::Array{eng::Value(0.0)};
    CurSurface = -1;
    uiDelayEvent = 1;
    uiMoveToTop = 0;
  }
  /// Frees the surface, and takes the widget's easing controllers with it as every widget does,
  /// so that a pulsing list leaves none running for nobody.
  void destroy() override {
    free_surface(CurSurface);
    Base::destroy();
  }
  void room_end() override { free_surface(CurSurface); }
  /// A waiting uiMemo becomes the items, a rewind request is met, then the content scrolls.
  void step() override {
    if (!this->uiMemo.empty()) this->event_user(1);
    if (eng::is_true(uiMoveToTop)) {
      this->drawy = 0;
      uiMoveToTop = 0;
    }
    this->scroll_step();
  }
  /// User event 1: the items from uiMemo; the draw measures the rows.
  void memo_to_items() { this->wrap_memo(); }
  /// Alarm 0: the selection, as it is now, reported to the instances of uiEventObject.
  void report() { report_to_object(this->uiEventObject, this->uiEventNum); }

 protected:
  /// Selects the first measured row whose far edge lies beyond content position `c`; rows added
  /// since the last draw have no measured edge yet and are not tested.
  void select_row_beyond(double c) {
    const double measured = std::min(this->item_count(), eng::array_length_1d(itemspos));
    for (double i = 0; i < measured; ++i) {
      if (eng::real_gt(eng::real(eng::array_get(itemspos, i)), c)) {
        this->itemindex = i;
        return;
      }
    }
  }
  /// A draw that finds `itemspos` replaced by something else starts it again.
  void keep_itemspos() {
    if (!itemspos.is_array()) itemspos = eng::Array{};
  }

 private:
  /// The report waits for alarm 0; a click before it fires starts the wait again.
  void deliver_selection() override { this->alarm[0] = uiDelayEvent; }
};

}  // namespace game
