// The input module's place in the frame: before each step it takes one frame from the source that
// drives the game, records it, and applies it.
#include "input/input_module.h"

#include "engine/runtime.h"
#include "input/input_events.h"
#include "input/input_state.h"
#include "input/sources.h"

namespace eng {

namespace input {
namespace {

// The frame of the step about to run. A replay, while it has steps, drives the game and answers
// the prompts; the window's events of that time are dropped, except its close button. Prompts that
// nothing answers get their defaults here, in the frame, so a recording replays them exactly.
InputFrame take_frame() {
  InputFrame window = window_source().next_frame();
  InputFrame f;
  bool answered = true;
  if (InputSource* replay = active_replay()) {
    f = replay->next_frame();
    f.close = f.close || window.close;
  } else {
    f = std::move(window);
    answered = window_source().answers_prompts();
  }
  if (!answered) {
    for (std::size_t n = f.answers.size(); n < open_prompts(); ++n) f.answers.push_back({});
  }
  return f;
}

void before_step() {
  const InputFrame f = take_frame();
  record_frame(f);
  apply_frame(f);
  answer_prompts(f.answers);
  set_question_answers(f.questions);
  if (f.close) game_end();
}

}  // namespace
}  // namespace input

namespace detail {

void install_input() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  add_stage_hook(Stage::BeforeStep, input::before_step);
  add_stage_hook(Stage::Keyboard, input::keyboard_stage);
  add_stage_hook(Stage::Mouse, input::mouse_stage);
  add_stage_hook(Stage::Async, input::deliver_answers);
}

void reset_input() {
  input::reset_state();
  input::window_source().next_frame();
  input::reset_replays();
  input::reset_dialogs();
}

}  // namespace detail

}  // namespace eng
