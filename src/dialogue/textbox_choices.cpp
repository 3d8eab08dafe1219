// The text box's question keys, the list cursor's slide and the table of where answers lead.
#include "dialogue/textbox_choices.h"

#include <cmath>

#include "dialogue/textbox.h"
#include "dialogue/textbox_script.h"
#include "engine/audio.h"
#include "engine/math.h"

namespace game {
namespace {

// The list cursor glides this many pixels a step while it is further than that from its option,
// then one pixel a step.
constexpr double kCursorGlide = 4;

// Sounds of the text box play above the effects' priority and never loop.
constexpr double kSoundPriority = 1;

struct Destination {
  int pointer;
  const char* file;
  double box;
};

// Where each answer's pointer leads: a script file and the box in it.
constexpr Destination kDestinations[] = {
    {1, "text_engine_test_final.txt", 2}, {2, "question_example.txt", 2},
    {3, "text_engine_test_final.txt", 3}, {4, "question_example.txt", 3},
    {5, "text_engine_test_final.txt", 4}, {6, "text_engine_test_final.txt", 5},
    {7, "text_engine_test_final.txt", 6}, {8, "text_engine_test_final.txt", 7},
    {9, "text_engine_test_final.txt", 8}, {10, "question_example.txt", 5},
};

void play(double sound) {
  eng::audio_play_sound(static_cast<eng::AssetIndex>(sound), kSoundPriority, false);
}

void slide_list_cursor(obj_textbox& self) {
  const double target =
      self.textbox_vnquestion_cursor_y[static_cast<int>(self.textbox_cursor_option)];
  double& y = self.textbox_vnquestion_cursor_current_y;
  if (!eng::real_eq(self.textbox_vnquestion_cursor_y_move, 1)) {
    y = target;
  } else if (eng::real_lt(y, target)) {
    y += eng::real_lt(y, target - kCursorGlide) ? kCursorGlide : 1;
  } else if (eng::real_gt(y, target)) {
    y -= eng::real_gt(y, target + kCursorGlide) ? kCursorGlide : 1;
  }
}

}  // namespace

void textbox_choice_input(obj_textbox& self) {
  if (eng::is_true(self.textbox_question_enabled) &&
      eng::is_true(self.keypress_left) != eng::is_true(self.keypress_right)) {
    play(self.textbox_sound_move);
    self.textbox_cursor_option = eng::real_eq(self.textbox_cursor_option, 0) ? 1 : 0;
  }
  if (!eng::is_true(self.textbox_vnquestion_enabled)) return;
  const bool up = eng::is_true(self.keypress_up), down = eng::is_true(self.keypress_down);
  const double last = self.question_amount - 1;
  if (up && !down) {
    play(self.textbox_sound_move);
    self.textbox_cursor_option =
        eng::real_gt(self.textbox_cursor_option, 0) ? self.textbox_cursor_option - 1 : last;
  }
  if (down && !up) {
    play(self.textbox_sound_move);
    self.textbox_cursor_option =
        eng::real_lt(self.textbox_cursor_option, last) ? self.textbox_cursor_option + 1 : 0;
  }
  slide_list_cursor(self);
}

double textbox_question_pointer(obj_textbox& self, double pointer) {
  const double whole = std::trunc(pointer);
  for (const Destination& d : kDestinations)
    if (d.pointer == whole) return textbox_loadbox(self, d.file, d.box) ? 1 : 0;
  textbox_fail(self, "the answer leads nowhere (pointer " + eng::string(pointer) + ")");
  return 0;
}

}  // namespace game
