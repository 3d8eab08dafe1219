// Text files behind integer handles: read whole on open, written whole on close.
#include <charconv>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/debug.h"
#include "engine/textfile.h"
#include "engine/value.h"
#include "files/paths.h"

namespace eng {

namespace {

// Opening a file puts its whole text, or an empty or appended-to buffer, in a shared table of
// slots, and the slot's index is the handle callers pass back. Reads move a position through that
// text and writes add to its end, so the disk is touched only on open and on close. Except for
// close, which looks up the slot itself, calls on a handle go through one lookup that checks its
// range, slot and mode. A failed lookup gives a harmless default, and what was written is lost
// unless the handle is closed.
enum class Mode { read, write };

struct TextFile {
  Mode mode;
  std::string data;
  std::size_t pos = 0;     ///< read position
  files::fs::path target;  ///< where a written file goes
};

// A closed file leaves an empty slot rather than being erased, because erasing would shift the
// handles after it.
std::vector<std::optional<TextFile>>& handles() {
  static std::vector<std::optional<TextFile>> h;
  return h;
}

// Takes the lowest empty slot: with 0 and 1 open, closing 0 makes the next open return 0 again, so
// a handle must not be kept after its close.
int add_handle(TextFile f) {
  auto& h = handles();
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (!h[i]) {
      h[i] = std::move(f);
      return static_cast<int>(i);
    }
  }
  h.push_back(std::move(f));
  return static_cast<int>(h.size() - 1);
}

// The pointer leads into the table, so use it before the next open, which may move the slots, or
// close.
TextFile* get(int file, Mode mode, const char* what) {
  auto& h = handles();
  if (file < 0 || static_cast<std::size_t>(file) >= h.size() || !h[file]) {
    show_debug_message(std::string(what) + ": no open text file " + std::to_string(file));
    return nullptr;
  }
  if (h[file]->mode != mode) {
    show_debug_message(std::string(what) + ": text file " + std::to_string(file) + " is open for " +
                       (h[file]->mode == Mode::read ? "reading" : "writing"));
    return nullptr;
  }
  return &*h[file];
}

bool is_line_end(char c) {
  return c == '\n' || c == '\r';
}

// Position just past the line end starting at `pos` (LF, CR LF or a lone CR).
std::size_t skip_line_end(const std::string& s, std::size_t pos) {
  if (pos < s.size() && s[pos] == '\r') ++pos;
  if (pos < s.size() && s[pos] == '\n') ++pos;
  return pos;
}

std::size_t line_end(const std::string& s, std::size_t pos) {
  const std::size_t end = s.find_first_of("\r\n", pos);
  return end == std::string::npos ? s.size() : end;
}

// With append, an existing file that cannot be read fails the open, because starting empty would
// replace its contents on close. A missing one starts empty.
int open_for_write(std::string_view name, bool append, const char* what) {
  const auto target = files::write_path(name, what);
  if (!target) return -1;
  TextFile f{Mode::write, "", 0, *target};
  std::error_code ec;
  if (append && files::fs::exists(*target, ec)) {
    std::optional<std::string> bytes = files::read_whole_file(*target);
    if (!bytes) {
      show_debug_message(std::string(what) + ": cannot read " + target->string());
      return -1;
    }
    f.data = std::move(*bytes);
  }
  return add_handle(std::move(f));
}

}  // namespace

int file_text_open_read(std::string_view name) {
  const auto path = files::find_readable(name, "file_text_open_read");
  std::optional<std::string> bytes;
  if (path) bytes = files::read_whole_file(*path);
  if (!bytes) {
    show_debug_message("file_text_open_read: cannot open \"" + std::string(name) + "\"");
    return -1;
  }
  TextFile f{Mode::read, std::move(*bytes), 0, {}};
  // The mark stays in the data and reading starts after it: position 3 with a mark, 0 without.
  f.pos = f.data.size() - files::strip_bom(f.data).size();
  return add_handle(std::move(f));
}

int file_text_open_write(std::string_view name) {
  return open_for_write(name, false, "file_text_open_write");
}

int file_text_open_append(std::string_view name) {
  return open_for_write(name, true, "file_text_open_append");
}

bool file_text_close(int file) {
  auto& h = handles();
  if (file < 0 || static_cast<std::size_t>(file) >= h.size() || !h[file]) {
    show_debug_message("file_text_close: no open text file " + std::to_string(file));
    return false;
  }
  // The slot is freed before the write, so the handle is gone even when writing fails and false is
  // returned.
  const TextFile f = std::move(*h[file]);
  h[file].reset();
  return f.mode == Mode::read || files::write_whole_file(f.target, f.data, "file_text_close");
}

std::string file_text_read_string(int file) {
  TextFile* f = get(file, Mode::read, "file_text_read_string");
  if (!f) return "";
  const std::size_t end = line_end(f->data, f->pos);
  std::string out = f->data.substr(f->pos, end - f->pos);
  // Stops before the line end, so further calls give "" until file_text_readln moves on.
  f->pos = end;
  return out;
}

double file_text_read_real(int file) {
  TextFile* f = get(file, Mode::read, "file_text_read_real");
  if (!f) return 0;
  const std::string& s = f->data;
  while (f->pos < s.size() && (s[f->pos] == ' ' || s[f->pos] == '\t')) ++f->pos;
  // The word never crosses a line end. In "12 3.5" the first call stops at position 2, and the
  // second skips the blank and reads positions 3 to 5.
  std::size_t end = f->pos;
  while (end < s.size() && s[end] != ' ' && s[end] != '\t' && !is_line_end(s[end])) ++end;
  const double x = real(std::string_view(s).substr(f->pos, end - f->pos));
  f->pos = end;
  return x;
}

std::string file_text_readln(int file) {
  TextFile* f = get(file, Mode::read, "file_text_readln");
  if (!f) return "";
  const std::size_t end = line_end(f->data, f->pos);
  std::string out = f->data.substr(f->pos, end - f->pos);
  f->pos = skip_line_end(f->data, end);
  return out;
}

bool file_text_eof(int file) {
  const TextFile* f = get(file, Mode::read, "file_text_eof");
  // A bad handle counts as ended, so loops over a failed open stop.
  return !f || f->pos >= f->data.size();
}

void file_text_write_string(int file, std::string_view text) {
  if (TextFile* f = get(file, Mode::write, "file_text_write_string")) f->data += text;
}

void file_text_write_real(int file, double x) {
  TextFile* f = get(file, Mode::write, "file_text_write_real");
  if (!f) return;
  char buf[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same double,
  // which fits in 32 characters. It adds no terminator, hence the end pointer.
  const auto res = std::to_chars(buf, buf + sizeof buf, x);
  f->data.append(buf, res.ptr);
  // The blank keeps the next number a separate word for file_text_read_real.
  f->data += ' ';
}

void file_text_writeln(int file) {
  if (TextFile* f = get(file, Mode::write, "file_text_writeln")) f->data += '\n';
}

namespace files {
void text_files_drop() {
  handles().clear();
}
}  // namespace files

}  // namespace eng
