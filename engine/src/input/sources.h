// The two input sources (the window and an open replay), the recorder, and the dialog queue's
// side that the step's input feeds. The module (input_module.cpp) ties them together before each
// step.
#pragma once

#include <cstddef>
#include <vector>

#include "input/input_frame.h"

namespace eng::input {

/// Collects what the window pushes (engine/input.h, window_input) until the next step takes it.
class WindowSource final : public InputSource {
 public:
  InputFrame next_frame() override;
  /// True while the window shows prompts itself (a prompt presenter is installed).
  bool answers_prompts() const override;
  InputFrame& pending() { return m_pending; }

 private:
  InputFrame m_pending;
};
WindowSource& window_source();

/// The open replay while it has steps left; nullptr otherwise (then it is closed, with a note).
InputSource* active_replay();

/// Appends a step's frame to the recording, if one is being made.
void record_frame(const InputFrame& f);
/// Appends the answer the window gave to a show_question in the current step.
void record_question(bool yes);
/// Closes the replay and the recording and forgets the control resolver.
void reset_replays();

// ---- the dialog queue (dialogs.cpp) ----
/// Prompts asked and not answered yet.
std::size_t open_prompts();
/// Gives the step's answers to the open prompts, oldest first; the answers are delivered in the
/// step's asynchronous stage. An answer with no open prompt is reported and dropped.
void answer_prompts(const std::vector<PromptAnswer>& answers);
/// The step's replayed answers to show_question, in order.
void set_question_answers(const std::vector<bool>& answers);
bool has_prompt_presenter();
/// The asynchronous stage: delivers the answers given this step.
void deliver_answers();
void reset_dialogs();

}  // namespace eng::input
