// Reading a box of pages from a script file, and cutting a page's commands out of its text.
#include "dialogue/textbox_script.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

/// How a walk through a page's commands ended.
enum class PageEnd {
  Clean,       ///< every "[" found its "]"
  StrayClose,  ///< a "]" before the next "[", or with none after it
  Unclosed,    ///< a "[" with no "]" after it
};

/// Walks the page's commands in order, in one pass: a command runs from the first "[" to the
/// first "]" of what is left once the commands before it are cut out, as cutting them out one by
/// one from the front finds them, but without copying the page for each.
/// `command(text, before)` gets a command without its brackets and the number of characters kept
/// before it. `kept`, when given, receives the page with the commands cut out; from where the walk
/// ends, the rest is kept as it stands.
template <class OnCommand>
PageEnd walk_commands(const std::string& page, std::string* kept, OnCommand&& command) {
  std::size_t from = 0;
  double kept_chars = 0;
  const auto keep = [&](std::size_t to) {
    const std::string_view piece(page.data() + from, to - from);
    kept_chars += eng::string_length(piece);
    if (kept) kept->append(piece);
  };
  for (;;) {
    const std::size_t open = page.find('[', from);
    const std::size_t close = page.find(']', from);
    PageEnd end = PageEnd::Clean;
    if (open == std::string::npos)
      end = close == std::string::npos ? PageEnd::Clean : PageEnd::StrayClose;
    else if (close == std::string::npos)
      end = PageEnd::Unclosed;
    else if (close < open)
      end = PageEnd::StrayClose;
    if (open == std::string::npos || end != PageEnd::Clean) {
      keep(page.size());
      return end;
    }
    keep(open);
    command(page.substr(open + 1, close - open - 1), kept_chars);
    from = close + 1;
  }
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
    const std::string fault = textbox_page_fault(pages[page]);
    if (!fault.empty()) {
      textbox_fail(box, where + ", page " + std::to_string(page) + ": " + fault);
      return false;
    }
  }
  const double page = box.current_text;
  if (page < 0 || page >= static_cast<double>(pages.size()) ||
      !eng::real_eq(page, eng::floor(page))) {
    textbox_fail(box, where + " has no page " + eng::string(page));
    return false;
  }

  box.total_boxes = static_cast<double>(pages.size()) - 1;
  box.input_text = std::move(pages);
  box.free_queues();  // those of a box loaded before
  box.cmd_data_queue = eng::ds_queue_create();
  box.cmd_pos_queue = eng::ds_queue_create();
  box.edited_text.clear();
  for (const std::string& text : box.input_text)
    box.edited_text.push_back(textbox_cmd_delete(text));
  const auto current = static_cast<std::size_t>(page);
  textbox_cmd_load(box, box.input_text[current]);
  box.next_cmd_pos =
      eng::ds_queue_empty(box.cmd_pos_queue) ? eng::Value() : eng::ds_queue_head(box.cmd_pos_queue);
  box.output_text = eng::string_copy(box.edited_text[current], 1, box.current_chr);
  return true;
}

std::string textbox_cmd_delete(std::string text) {
  std::string kept;
  walk_commands(text, &kept, [](const std::string&, double) {});
  return kept;
}

void textbox_cmd_load(obj_textbox& box, std::string text) {
  walk_commands(text, nullptr, [&](const std::string& command, double before) {
    eng::ds_queue_enqueue(box.cmd_data_queue, command);
    eng::ds_queue_enqueue(box.cmd_pos_queue, before);
  });
}

std::string textbox_page_fault(const std::string& page) {
  switch (walk_commands(page, nullptr, [](const std::string&, double) {})) {
    case PageEnd::StrayClose:
      return "a \"]\" without its \"[\"";
    case PageEnd::Unclosed:
      return "a \"[\" that is never closed";
    case PageEnd::Clean:
      break;
  }
  return "";
}

void textbox_fail(obj_textbox& box, const std::string& why) {
  eng::show_debug_message("Text box: " + why);
  box.instance_destroy();
}

}  // namespace game
