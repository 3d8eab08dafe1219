// Captions cut to the width of the control that shows them.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// The caption cut from its end while it and one "X", measured in the current font and times
/// `xscale`, are wider than `width`; it keeps at least 2 characters.
std::string trim_caption(std::string caption, double xscale, double width);

/// The caption cut from its end, one character at a time, while it and one "X", measured in the
/// current font and times `xscale`, are wider than `width`; the cutting stops after a cut that
/// leaves fewer than `keep` characters, so a caption shorter than that can lose one more. A long
/// caption costs about as much as the part of it that fits.
std::string cut_caption(std::string_view caption, double xscale, double width, int keep);

}  // namespace game
