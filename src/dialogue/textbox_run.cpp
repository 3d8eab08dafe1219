// The text box's life step by step: the keys and the advance in the begin step; the fade-in, the
// cut-ins' fades and animations, the typing, the animations and the options in the step.
#include "dialogue/textbox_run.h"

#include <cstddef>

#include "dialogue/textbox.h"
#include "dialogue/textbox_choices.h"
#include "dialogue/textbox_draw.h"
#include "dialogue/textbox_script.h"
#include "dialogue/textbox_typewriter.h"
#include "engine/audio.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/strings.h"

namespace game {
namespace {

// Sounds of the text box play above the effects' priority and never loop.
constexpr double kSoundPriority = 1;

void play(double sound) {
  eng::audio_play_sound(static_cast<eng::AssetIndex>(sound), kSoundPriority, false);
}

// Adds `speed` to a looping frame index while it is below `frames`, else starts it over.
void animate(double& index, double speed, double frames) {
  if (eng::real_lt(index, frames))
    index += speed;
  else
    index = 0;
}

// One step of a cut-in part's frame animation: it runs to its last frame, holds there for its
// wait, then starts over or, not looping, rests and lets paused typing go on.
void animate_cutin_part(obj_textbox& self, int i, int j) {
  double& index = self.textbox_cutin_anim_index[i][j];
  const double speed = self.textbox_cutin_anim_speed[i][j];
  const double frames = self.textbox_cutin_anim_subimgs[i][j];
  double& waited = self.textbox_cutin_anim_time_waited[i][j];
  if (eng::real_lt(index, frames - speed)) {
    index += speed;
  } else if (eng::real_lt(waited, self.textbox_cutin_anim_wait[i][j])) {
    if (eng::real_lt(index, frames)) index += speed;
    waited += 1;
  } else if (eng::is_true(self.textbox_cutin_anim_loop[i][j])) {
    index = 0;
    waited = 0;
  } else {
    self.textbox_cutin_anim[i][j] = 0;
    if (eng::real_eq(self.textbox_text_paused, 1)) self.textbox_text_paused = 0;
  }
}

// The cut-ins' fades and animations; returns how many changed their alpha this step.
int step_cutins(obj_textbox& self) {
  int fading = 0;
  const double step = self.textbox_cutin_fade_perstep;
  const int in_use = static_cast<int>(self.current_cutins);  // a slot leaving use keeps its turn
  for (int i = 0; i < in_use && i < self.textbox_maxcutins; ++i) {
    double& alpha = self.textbox_cutin_alpha[i];
    if (eng::real_eq(self.textbox_closing, 1)) {
      if (eng::real_gt(alpha, 0)) {
        alpha -= step;
        ++fading;
      }
      continue;
    }
    if (eng::is_true(self.textbox_cutin_fade)) {
      if (eng::real_eq(self.textbox_cutin_draw[i], 1)) {
        if (eng::real_lt(alpha, 1)) {
          alpha += step;
          ++fading;
        }
      } else if (eng::real_gt(alpha, 0)) {
        alpha -= step;
        if (eng::real_eq(alpha, 0)) {
          // Slots are a stack: the top one leaves use and this one shows again.
          self.textbox_cutin_draw[i] = 1;
          self.current_cutins -= 1;
        } else {
          ++fading;
        }
      }
    }
    if (eng::real_eq(self.textbox_cutin_draw[i], 1)) {
      const int parts = static_cast<int>(self.textbox_cutin_parts[i]);
      for (int j = 0; j < parts && j < kTextboxMaxCutinParts; ++j)
        if (eng::is_true(self.textbox_cutin_anim[i][j])) animate_cutin_part(self, i, j);
    }
  }
  return fading;
}

}  // namespace

void textbox_page_reset(obj_textbox& self, double page) {
  self.output_text = "";
  self.textbox_skip = 0;
  self.current_chr = 0;
  self.current_colors = 0;
  for (int i = 0; i < self.textbox_maxcolors; ++i) {
    self.current_color_chr_start[i] = 0;
    self.current_color_chr_end[i] = 0;
    self.color_id[i] = 0;
    self.color_text[i] = "";
  }
  self.textbox_arrow_draw = 0;
  self.textbox_arrow_anim_index = 0;
  self.current_text = page;
  self.current_line = 0;
  for (int i = 0; i < self.textbox_maxlines; ++i) {
    self.line_text[i] = "";
    self.line_chr[i] = 0;
  }
}

void obj_textbox::begin_step() {
  // The keys are read on every platform: the arrow keys and space have the same codes everywhere
  // the game runs.
  keypress_left = eng::keyboard_check_pressed(key_left);
  keypress_right = eng::keyboard_check_pressed(key_right);
  keypress_up = eng::keyboard_check_pressed(key_up);
  keypress_down = eng::keyboard_check_pressed(key_down);
  keypress_advance = eng::keyboard_check_pressed(key_advance);
  if (!eng::is_true(keypress_advance)) return;

  const auto page_length = [this] {
    return eng::string_length(textbox_page(edited_text, current_text));
  };
  if (eng::real_lt(current_chr, page_length())) {
    if (eng::is_true(textbox_skip_possible) && eng::real_eq(textbox_skip, 0)) {
      textbox_skip = 1;
      while (eng::real_lt(current_chr, page_length())) {
        // A skip counts a pause through at once: only where it ends shows.
        if (pause_time_to > 0) pause_time_waited = pause_time_to;
        textbox_typewriter(*this);
      }
    }
    return;
  }
  if (eng::real_lt(current_text, total_boxes)) {
    if (!eng::real_eq(textbox_arrow_draw, 1)) return;
    textbox_page_reset(*this, current_text + 1);
    textbox_cmd_load(*this, textbox_page(input_text, current_text));
    next_cmd_pos = eng::ds_queue_head(cmd_pos_queue);
    return;
  }
  if (eng::is_true(textbox_question_enabled) || eng::is_true(textbox_vnquestion_enabled)) {
    play(textbox_sound_select);
    textbox_question_enabled = 0;
    textbox_vnquestion_enabled = 0;
    textbox_page_reset(*this, 0);
    const double pointer = textbox_cursor_option_pointer[static_cast<int>(textbox_cursor_option)];
    textbox_cursor_option = 0;
    // An answer that leads nowhere closes the text box rather than replaying its last box.
    textbox_question_pointer(*this, pointer);
    return;
  }
  if (eng::real_eq(textbox_closing, 0)) {
    play(textbox_sound_close);
    textbox_closing = 1;
  }
}

void obj_textbox::step() {
  if (eng::real_lt(textbox_overall_alpha, textbox_overall_alpha_max))
    textbox_overall_alpha += textbox_fade_perstep;
  const int fading = current_cutins > 0 ? step_cutins(*this) : 0;
  if (eng::real_eq(textbox_closing, 1) && fading == 0) {
    instance_destroy();
    return;
  }
  if (eng::real_eq(textbox_text_paused, 0) && eng::real_eq(textbox_closing, 0) && fading == 0 &&
      eng::real_ge(textbox_overall_alpha, textbox_overall_alpha_max))
    textbox_typewriter(*this);
  if (eng::is_true(textbox_arrow_draw) && eng::is_true(textbox_arrow_anim))
    animate(textbox_arrow_anim_index, textbox_arrow_anim_speed, textbox_arrow_anim_subimgs);
  if (eng::is_true(textbox_question_enabled) && eng::is_true(textbox_question_cursor_anim))
    animate(textbox_question_cursor_anim_index, textbox_question_cursor_anim_speed,
            textbox_question_cursor_anim_subimgs);
  textbox_choice_input(*this);
  textbox_render(*this);
}

}  // namespace game
