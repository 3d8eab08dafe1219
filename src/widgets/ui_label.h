// The widget kit's text widget: the string in uiTextValue shown inside the widget's rectangle, on
// one line when it fits and otherwise broken at spaces, with an optional rounded background,
// outline rings and drop shadow. The pulse of the widget base scales it, the wobble turns it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/object.h"
#include "widgets/ui_defaults.h"

namespace game {

/// A label measures its text again only when uiTextValue differs from lasttext (or lasttext was
/// emptied); every other draw draws the stored lines. The dialog and the speech bubble hold their
/// texts in labels; the bubble lays one out at once through user event 1 and reads uiCurHeight.
class ui_label : public ui_defaults {
 public:
  double uiBackColor2 = 12632256;  ///< the outline rings and the shadow
  double multLines = 0;            ///< 1 while the lines came from the layout and are several
  double uiLineSpacing = 1;        ///< pixels added below every line
  double uiCenterWrap = 1;         ///< centre the block of lines vertically
  double uiDrawOutlines = 0;       ///< outline rings, each one pixel further out
  double uiDrawShadows = 0;        ///< shadow depth in pixels
  std::vector<std::string> items{std::string()};  ///< the lines, top first
  double numitems = 1;
  std::string lasttext;  ///< the text the current lines were made from
  double curRot = 0;     ///< the angle the text is drawn at

  // The layout's scan state.
  std::string curchar, lastchar;
  double linebreak = 0;

  static void events(eng::EventTable<ui_label>& t);

  void create() override;
  void draw() override;

  /// User event 1: breaks uiTextValue at spaces, line feeds and "#" into lines no wider than the
  /// rectangle, and sets uiCurHeight to the block's height plus 5.
  void layout();

 private:
  /// Lays out a changed text when it does not fit on one line, else keeps it as the one line.
  void choose_lines();
  /// The lines drawn: numitems of items, never more than it holds.
  std::size_t line_count() const;
  /// Every line at (xx, yy + its offset), then the next line one line height lower.
  void draw_lines(double xx, double yy, double xs, double ys, double lh) const;
};

}  // namespace game
