// Captions cut to the width of the control that shows them, and text written and measured for
// the engine's text functions, in which a bare "#" breaks the line and "\#" shows one "#".
#pragma once

#include <string>
#include <string_view>

#include "engine/strings.h"

namespace game {

/// The caption cut from its end, one character at a time, while it and one "X", measured in the
/// current font and times `xscale`, are wider than `width`; the cutting stops after a cut that
/// leaves fewer than `keep` characters, so a caption shorter than that can lose one more (the
/// controls keep 2: a caption that never fits ends as its first character, and a one-character
/// caption that does not fit is emptied). A long caption on one line costs about as much as the
/// part of it that fits; a caption of several lines, which measures its widest line, is cut one
/// character at a time.
std::string cut_caption(std::string_view caption, double xscale, double width, int keep = 2);

/// Every "#" written as "\#", so that it shows as itself on one line.
std::string escape_hashes(std::string_view s);

/// The width of one character in the current font, a "#" as itself.
double char_width(std::string_view c);

/// Calls `f` with each character of `s` in turn, split as the engine's string functions count
/// them (a byte outside a valid UTF-8 sequence is a character of its own), until `f` returns
/// false.
template <class F>
void for_each_char(std::string_view s, F&& f) {
  while (!s.empty()) {
    const std::string c = eng::string_char_at(s, 1);
    if (c.empty() || !f(c)) return;
    s.remove_prefix(c.size());
  }
}

}  // namespace game
