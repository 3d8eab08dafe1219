// The widget kit's extended list: rows of their own heights (a draw script draws each row and
// tells its height) painted into an off-screen surface so that the box's edges clip them, the
// selection by click or by hovering, and the selection reported a few steps after the click.
#pragma once

#include "engine/object.h"
#include "widgets/surface_list_base.h"

namespace game {

class ui_listbox_ext : public SurfaceListBase<VerticalListBase> {
 public:
  double maxLineHeight = 128;  ///< the surface's margin above and below the box
  double uiHoverSelect = 0;    ///< 1: the row under the pointer becomes the selection

  static void events(eng::EventTable<ui_listbox_ext>& t);

  void create() override;
  /// The row under a pointer that hovers with no button held becomes the selection, unreported.
  void no_button() override;
  /// The rows within the margins painted into the surface and every row measured, the box's part
  /// of the surface copied into the room, then the header band, border, label and arrows.
  void draw() override;

 private:
  /// The row under the press point; the selection stays when no row is there.
  void select_at(double origin) override;
  /// One row drawn by the draw script (id, row, x, y, lineheight, width, value, selected) at
  /// surface y `top`; returns the height it tells.
  double run_row_script(int i, double top);
};

}  // namespace game
