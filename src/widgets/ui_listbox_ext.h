// The widget kit's extended list: rows of their own heights (a draw script draws each row and
// tells its height) painted into an off-screen surface so that the box's edges clip them, the
// selection by click or by hovering, and the selection reported a few steps after the click.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/value.h"
#include "widgets/ui_defaults.h"

namespace game {

class ui_listbox_ext : public ui_defaults {
 public:
  /// The rows' values; built-in drawing shows each as text, a draw script takes any value.
  eng::Value items;
  /// Entry i: the content y of row i's bottom edge, as the last draw measured it.
  eng::Value itemspos;
  double itemindex = -1;
  double CurSurface = -1;  ///< the list's own surface; -1 none
  double lineheight = 24;
  // Stand-in: the list family's scroll model
  double drawy = 0, bottomline = 0, noscroll = 0;
  double uiComboID = eng::noone;
  std::string uiMemo;
  double maxLineHeight = 128;  ///< the surface's margin above and below the box
  double uiDelayEvent = 1;     ///< steps from a click to its report
  double uiHoverSelect = 0;    ///< 1: the row under the pointer becomes the selection
  double uiMoveToTop = 0;      ///< 1: the next step scrolls back to the top
  /// A script (id, row, x, y, lineheight, width, value, selected) that draws a row into the
  /// surface and returns its height; -1 for the built-in rows.
  double uiCustomDrawScript = -1;
  double uiDrawLines = 1;
  double uiDrawHeader = 1;
  double uiDrawSquare = 1;
  double uiDrawHilite = 1;
  double uiScrollArrows = 1;
  double uiScrollColor = 4210752;
  double curArrowPulse = 1;
  double curArrowSpeed = 0.05;

  static void events(eng::EventTable<ui_listbox_ext>& t);

  void create() override;
  void destroy() override;
  void room_end() override;
  void step() override;
  void no_button() override;
  void draw() override;

  /// Alarm 0: the selection reported to the instances of uiEventObject.
  void report();

 private:
  /// Selects the first measured row whose bottom edge lies below content y `c`, then keeps the
  /// selection inside the rows.
  void select_row_at(double c);
  /// Paints row i at surface y `top` with the built-in drawing.
  void paint_row(int i, double top, double lh);
  /// One row drawn by the draw script at surface y `top`; returns the height it tells.
  double run_row_script(int i, double top, double lh);
};

}  // namespace game
