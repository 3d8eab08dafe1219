// The widget kit's check group: a column of captioned rows, each with a box at its right, under
// an optional title tab; one row selected at a time, or each row marked on its own.
#pragma once

#include <string>
#include <vector>

#include "widgets/ui_defaults.h"

namespace game {

class ui_checkgroup : public ui_defaults {
 public:
  std::vector<std::string> items;    ///< the row captions, top row first
  std::vector<double> itemschecked;  ///< each row's mark while uiZezerUelect is on
  double itemindex = -1;             ///< the last pressed row; -1 before the first press
  double lineheight = 24;            ///< pixels per row, set by every draw

  void create() override;
  /// Selects (or, with uiZezerUelect on, flips) the pressed row and reports through user event
  /// uiEventNum of uiEventObject.
  void left_pressed() override;
  void draw() override;

 private:
  /// Whether row `row` shows its box checked in the current mode.
  bool row_marked(std::size_t row) const;
};

}  // namespace game
