// The text box's typewriter: one tick types a character of the page, runs a command due at the
// typing position or counts a pause; and the check for the characters that break a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class obj_textbox;

/// Page `page` of a box's pages (as written or as shown); "" for a page the box does not hold.
const std::string& textbox_page(const std::vector<std::string>& pages, double page);

/// One tick of typing on the page on show: counts a pause, waits for the speed, runs the next
/// command due at the typing position, or types one character; once the last character is typed,
/// the commands after it all run. A complete page raises the "next" arrow unless a question is
/// open. Returns 0.
double textbox_typewriter(obj_textbox& self);

/// 1 for a blank or the page's line break "#", 0 for anything else (longer texts included).
double textbox_specialchar_check(std::string_view character);

}  // namespace game
