// Text files read and written line by line through integer handles. A file opened for reading is
// read whole at once; one opened for writing or appending is written whole when it is closed
// (through a temporary file renamed into place), so a file never closed is never written.
// A bad handle, or a call of the wrong direction, reports to the debug output and gives a default.
#pragma once

#include <string>
#include <string_view>

namespace eng {

/// Handles count from 0, the lowest free one first; -1 (with a debug line) when the file cannot
/// be opened or the name is refused. Reading looks in the user, then the data directory.
int file_text_open_read(std::string_view name);
/// Starts an empty file in the user directory.
int file_text_open_write(std::string_view name);
/// Starts from the user directory's file as it is (empty when there is none) and adds to its end.
int file_text_open_append(std::string_view name);
/// Closes the handle, writing a written file; false when the handle is bad or the write failed.
bool file_text_close(int file);

/// The rest of the current line without its line end (LF, CR LF or CR), leaving the position at
/// the line end: a second call before file_text_readln gives "".
std::string file_text_read_string(int file);
/// Skips blanks, then reads the word up to the next blank or line end as a number (0 when it
/// begins with none) and moves past it.
double file_text_read_real(int file);
/// Moves past the next line end and returns what it passed over (without the line end).
std::string file_text_readln(int file);
/// True when nothing is left to read: after the last line's file_text_readln, whether or not the
/// file ends with a line end. True for a bad handle.
bool file_text_eof(int file);

void file_text_write_string(int file, std::string_view text);
/// Writes the shortest text that reads back as exactly `x` (a finite one), then one space.
void file_text_write_real(int file, double x);
/// Writes a line end (LF).
void file_text_writeln(int file);

}  // namespace eng
