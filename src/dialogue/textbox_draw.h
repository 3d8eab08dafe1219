// The text box's picture: the panel, name plate, typed page, arrow and options rendered into the
// text box's own surface each step; the GUI layer then shows the cut-ins, that surface at the
// text box's fade and the choice list's cursor over it.
#pragma once

namespace game {

class obj_textbox;

/// Redraws the panel and everything on it into the text box's surface, making a new surface when
/// the old one was lost. Nothing is drawn when no surface can be had.
void textbox_render(obj_textbox& self);

}  // namespace game
