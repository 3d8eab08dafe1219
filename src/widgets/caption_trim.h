// Captions cut to the width of the control that shows them.
#pragma once

#include <string>

namespace game {

/// The caption cut from its end while it and one "X", measured in the current font and times
/// `xscale`, are wider than `width`; it keeps at least 2 characters.
std::string trim_caption(std::string caption, double xscale, double width);

}  // namespace game
