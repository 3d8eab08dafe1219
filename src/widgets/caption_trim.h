// Captions cut to the width of the control that shows them.
#pragma once

#include <string>

namespace game {

/// The caption cut from its end while it and one "X", measured in the current font and times
/// `xscale`, are wider than `width`; it keeps at least 2 characters.
std::string trim_caption(std::string caption, double xscale, double width);

/// The buttons' rule: the caption cut from its end while it and one "X", measured in the current
/// font and times `xscale`, are wider than `width`; the cutting stops once fewer than 2
/// characters are left, so a caption that never fits ends as its first character and a
/// one-character caption that does not fit is emptied.
std::string fit_button_caption(std::string caption, double xscale, double width);

}  // namespace game
