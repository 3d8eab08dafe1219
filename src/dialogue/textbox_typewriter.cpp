// The text box's typewriter.
#include "dialogue/textbox_typewriter.h"

#include "dialogue/textbox.h"
#include "dialogue/textbox_commands.h"
#include "dialogue/textbox_cutins.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/strings.h"

namespace game {
namespace {

double page_length(const obj_textbox& self) {
  return eng::string_length(textbox_page(self.edited_text, self.current_text));
}

// Takes the next command off the page's queues and runs it.
void run_next_command(obj_textbox& self) {
  eng::ds_queue_dequeue(self.cmd_pos_queue);
  const std::string command = eng::ds_queue_dequeue(self.cmd_data_queue).str();
  textbox_cmd_execute(self, command);
  self.next_cmd_pos = eng::ds_queue_head(self.cmd_pos_queue);
}

bool command_due(const obj_textbox& self) {
  return self.next_cmd_pos.is_real() && eng::real_eq(self.current_chr, self.next_cmd_pos.real()) &&
         !eng::ds_queue_empty(self.cmd_pos_queue);
}

void type_one_character(obj_textbox& self) {
  const std::string& page = textbox_page(self.edited_text, self.current_text);
  self.current_chr += 1;
  self.output_text = eng::string_copy(page, 1, self.current_chr);
  const std::string c = eng::string_char_at(page, self.current_chr);
  // A page of more lines than the text box keeps goes on typing; only the kept lines are counted.
  if (self.current_line < self.textbox_maxlines) {
    const int line = static_cast<int>(self.current_line);
    self.line_chr[line] += 1;
    self.line_text[line] += c;
  }
  if (c == "#") self.current_line += 1;
  if (eng::real_eq(self.drawing_color, 1) && self.current_colors > 0) {
    const int k = static_cast<int>(self.current_colors) - 1;
    self.current_color_chr_end[k] += 1;
    self.color_text[k] = eng::string_copy(self.output_text, self.current_color_chr_start[k],
                                          self.current_color_chr_end[k]);
  }
  self.waiting_time = 1;
  if (!eng::is_true(self.textbox_skip))
    textbox_voice_play(self, self.text_voice, self.text_draw_speed);
}

}  // namespace

const std::string& textbox_page(const std::vector<std::string>& pages, double page) {
  static const std::string none;
  if (!(page >= 0 && page < static_cast<double>(pages.size()))) return none;
  return pages[static_cast<std::size_t>(page)];
}

double textbox_typewriter(obj_textbox& self) {
  if (eng::real_lt(self.current_chr, page_length(self))) {
    if (self.pause_time_to > 0) {
      // A length that is not a whole number ends at the first count past it, so it still ends.
      if (eng::real_ge(self.pause_time_waited, self.pause_time_to)) {
        self.pause_time_waited = 0;
        self.pause_time_to = 0;
      } else {
        self.pause_time_waited += 1;
      }
    } else if (eng::real_eq(eng::real_mod(self.waiting_time, self.text_draw_speed), 0)) {
      // A command costs the tick and leaves the wait as it is, so the next tick types or runs
      // the next command due at the same place.
      if (command_due(self))
        run_next_command(self);
      else
        type_one_character(self);
    } else {
      self.waiting_time += 1;
    }
    // Commands after the last character all run with it; one that lengthens the page stops them.
    while (eng::real_eq(self.current_chr, page_length(self)) &&
           !eng::ds_queue_empty(self.cmd_pos_queue))
      run_next_command(self);
  } else if (self.textbox_arrow_draw == 0 && !eng::is_true(self.textbox_question_enabled) &&
             !eng::is_true(self.textbox_vnquestion_enabled)) {
    self.textbox_arrow_draw = 1;
  }
  return 0;
}

double textbox_specialchar_check(std::string_view character) {
  return character == " " || character == "#" ? 1 : 0;
}

}  // namespace game
