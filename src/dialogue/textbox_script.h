// The text box's script files: one page a line, a box of pages ending with the first line that
// holds "[E:", inline commands in square brackets. The loader reads one box into the text box and
// queues each page's commands with the number of shown characters before them.
//
// A script the box cannot play (a file that cannot be read, a box it does not have, an empty box,
// a page whose brackets do not pair) gives one log line and closes the box. A command the box does
// not know, or one without a ":", is cut out of its page like any other and does nothing when the
// typing reaches it.
#pragma once

#include <string>

#include "dialogue/textbox.h"

namespace game {

/// Marks the line that ends a box.
inline constexpr const char* kTextboxBoxEnd = "[E:";

/// The first line (from 0) of box `pointer` of `file`; -1 when the file ends first or cannot be
/// read. Box 0 starts at line 0 without the file being opened.
double textbox_find_pointer_line(const std::string& file, double pointer);

/// Loads box `pointer` of `file` into the box: its pages as written and as shown, the commands of
/// page `current_text`, the next command's position and the first `current_chr` shown characters.
/// False when the box could not be played; it is then closed and the reason logged.
bool textbox_loadbox(obj_textbox& box, const std::string& file, double pointer);

/// The page with every command cut out: what is typed.
std::string textbox_cmd_delete(std::string text);

/// Appends the page's command texts (without brackets) to `cmd_data_queue` and their positions to
/// `cmd_pos_queue`.
void textbox_cmd_load(obj_textbox& box, std::string text);

/// What keeps the box from playing the page ("" when nothing does): brackets that do not pair.
std::string textbox_page_fault(const std::string& page);

/// Logs one line about the box's script and closes the box.
void textbox_fail(obj_textbox& box, const std::string& why);

}  // namespace game
