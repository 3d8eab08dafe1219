// The text box's page change: what starts afresh when the next page or an answer's box begins.
#pragma once

namespace game {

class obj_textbox;

/// Clears the typed text, the lines, the coloured stretches, the skip and the arrow, and puts
/// `page` on show; the cut-ins, the speed, the voice and a running pause carry over.
void textbox_page_reset(obj_textbox& self, double page);

}  // namespace game
