// Captions cut to the width of the control that shows them.
#pragma once

#include <string>

namespace game {

/// The caption cut from its end while it and one "X", measured in the current font and times
/// `xscale`, are wider than `width`; it keeps at least 2 characters.
std::string trim_caption(std::string caption, double xscale, double width);
/// The caption cut from its end, one character at a time, while it and one "X" are too wide; the
/// cutting stops once fewer than 2 characters are left, so a one-character caption can go
/// entirely.
std::string cut_caption(std::string caption, double xscale, double width);

}  // namespace game
