// The widget kit's list box: one line of text per item, scrolled by dragging, flicking and the
// mouse wheel, springing back past either end, and a click that selects the item under the press
// and reports it at once. The items are an array of strings, or a text the list word-wraps
// itself. It is also the combo box's drop-down.
#pragma once

#include "widgets/list_box_base.h"

namespace game {

class ui_listbox : public VerticalListBase {
 public:
  static void events(eng::EventTable<ui_listbox>& t);

  void create() override;
  /// Turns a waiting uiMemo into the items, then scrolls (glide, auto-scroll, spring-back).
  void step() override;
  /// User event 1: the items from uiMemo, and the row height of uiFont.
  void memo_to_items();
  /// The background and border, the rows in view, the header bar and caption, the footer bar
  /// and the scroll arrows, straight into the room; the layout values first.
  void draw() override;

 private:
  /// The row under `origin`: counted from the top of the content, less the header row.
  void select_at(double origin) override;
  /// At once, to the instances of the object uiEventObject.
  void deliver_selection() override;
  /// bottomline and noscroll from the item count and the row height.
  void lay_out();
  void draw_rows();
};

}  // namespace game
