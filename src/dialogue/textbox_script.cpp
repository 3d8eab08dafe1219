// Reading a box of pages from a script file, and cutting a page's commands out of its text.
#include "dialogue/textbox_script.h"

#include <cstddef>
#include <vector>

#include "dialogue/textbox_commands.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/filesystem.h"
#include "engine/math.h"
#include "engine/strings.h"
#include "engine/textfile.h"
#include "engine/value.h"

namespace game {
namespace {

bool holds_box_end(const std::string& line) {
  return line.find(kTextboxBoxEnd) != std::string::npos;
}

bool readable(const std::string& file) {
  return eng::file_name_is_safe(file) && eng::file_exists(file);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The page's first command: its 1-based character position and length, brackets included; false
// when the page holds none, or a "]" comes before the first "[" or none follows it.
bool next_command(const std::string& text, double& start, double& length) {
  start = eng::string_pos("[", text);
  if (start < 1) return false;
  const double end = eng::string_pos("]", text);
  if (end < start) return false;
  length = end - start + 1;
  return true;
}

}  // namespace

double textbox_find_pointer_line(const std::string& file, double pointer) {
  if (eng::real_eq(pointer, 0)) return 0;
  if (!readable(file)) return -1;
  const int f = eng::file_text_open_read(file);
  if (f < 0) return -1;
  double line = 0, count = 0;
  // The file must go on past the line that ends the box before it.
  while (!eng::real_eq(count, pointer)) {
    const std::string read = eng::file_text_readln(f);
    line += 1;
    if (holds_box_end(read)) count += 1;
    if (eng::file_text_eof(f)) {
      eng::file_text_close(f);
      return -1;
    }
  }
  eng::file_text_close(f);
  return line;
}

bool textbox_loadbox(obj_textbox& box, const std::string& file, double pointer) {
  if (!readable(file)) {
    textbox_fail(box, "cannot read the script " + quoted(file));
    return false;
  }
  const double first = textbox_find_pointer_line(file, pointer);
  if (first < 0) {
    textbox_fail(box, quoted(file) + " has no box " + eng::string(pointer));
    return false;
  }
  const int f = eng::file_text_open_read(file);
  if (f < 0) {
    textbox_fail(box, "cannot read the script " + quoted(file));
    return false;
  }
  for (double i = 0; i < first && !eng::file_text_eof(f); ++i) eng::file_text_readln(f);
  std::vector<std::string> pages;
  std::string last;
  while (!holds_box_end(last) && !eng::file_text_eof(f)) {
    last = eng::file_text_read_string(f);
    pages.push_back(last);
    eng::file_text_readln(f);
  }
  eng::file_text_close(f);

  const std::string where = "box " + eng::string(pointer) + " of " + quoted(file);
  if (pages.empty()) {
    textbox_fail(box, where + " holds no pages");
    return false;
  }
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const std::string fault = textbox_page_fault(box, pages[page]);
    if (!fault.empty()) {
      textbox_fail(box, where + ", page " + std::to_string(page) + ": " + fault);
      return false;
    }
  }
  const double page = box.current_text;
  if (page < 0 || page >= static_cast<double>(pages.size()) || !eng::real_eq(page, eng::floor(page))) {
    textbox_fail(box, where + " has no page " + eng::string(page));
    return false;
  }

  box.total_boxes = static_cast<double>(pages.size()) - 1;
  box.input_text = std::move(pages);
  box.free_queues();  // those of a box loaded before
  box.cmd_data_queue = eng::ds_queue_create();
  box.cmd_pos_queue = eng::ds_queue_create();
  box.edited_text.clear();
  for (const std::string& text : box.input_text) box.edited_text.push_back(textbox_cmd_delete(text));
  const auto current = static_cast<std::size_t>(page);
  textbox_cmd_load(box, box.input_text[current]);
  box.next_cmd_pos = eng::ds_queue_empty(box.cmd_pos_queue)
                         ? eng::Value()
                         : eng::ds_queue_head(box.cmd_pos_queue);
  box.output_text = eng::string_copy(box.edited_text[current], 1, box.current_chr);
  return true;
}

std::string textbox_cmd_delete(std::string text) {
  double start = 0, length = 0;
  while (next_command(text, start, length)) text = eng::string_delete(text, start, length);
  return text;
}

void textbox_cmd_load(obj_textbox& box, std::string text) {
  double start = 0, length = 0;
  while (next_command(text, start, length)) {
    eng::ds_queue_enqueue(box.cmd_data_queue, eng::string_copy(text, start + 1, length - 2));
    text = eng::string_delete(text, start, length);
    eng::ds_queue_enqueue(box.cmd_pos_queue, start - 1);
  }
}

std::string textbox_page_fault(const obj_textbox& box, const std::string& page) {
  std::string text = page;
  for (;;) {
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']');
    if (open == std::string::npos) {
      return close == std::string::npos ? "" : "a \"]\" without its \"[\"";
    }
    if (close == std::string::npos) return "a \"[\" that is never closed";
    if (close < open) return "a \"]\" without its \"[\"";
    const std::string command = text.substr(open + 1, close - open - 1);
    if (!textbox_cmd_known(box, command)) return "unknown command " + quoted("[" + command + "]");
    text.erase(open, close - open + 1);
  }
}

void textbox_fail(obj_textbox& box, const std::string& why) {
  eng::show_debug_message("Text box: " + why);
  box.instance_destroy();
}

}  // namespace game
