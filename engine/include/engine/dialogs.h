// Modal message boxes and asynchronous entry prompts. Windowed, the window shows them through the
// presenters it installs here; without one (headless runs) a message box is logged and returns at
// once as if confirmed, and a prompt is answered from the replay or with its default, so a run
// never waits for a person.
//
// Prompt answers are delivered in the frame's asynchronous stage of a later step than the one that
// asked, oldest prompt first: for each answer the engine fills the map `async_load` and runs the
// asynchronous dialog event of every active instance whose class defines it, then frees the map.
#pragma once

#include <functional>
#include <string>

#include "engine/ids.h"
#include "engine/value.h"

namespace eng {

/// Shows text in a modal message box. Windowed it returns when the player closes the box;
/// without a window it writes "show_message: <text>" to the debug output and returns at once.
void show_message(const Value& text);
/// A Yes/No box; true for Yes. A replay's "question" answer for this step comes first; else the
/// window's box answers; without a window the answer is yes. Logged unless the window answered.
bool show_question(const Value& text);

/// Asks for a line of text without stopping the game; returns the request's id (ids count from 0,
/// one counter for both kinds). The answer comes in a later step's asynchronous dialog event.
int get_string_async(const Value& prompt, const Value& default_text);
/// The same for a number: the answer's "value" is the number typed (0 when there is none).
int get_integer_async(const Value& prompt, const Value& default_value);

/// During the asynchronous dialog event: the map of the answer being delivered, with "id" (the
/// request), "status" (1 confirmed, 0 cancelled), "result" (the text) and "value" (the number the
/// text starts with, as real() reads it). -1 at every other moment; the map is freed after the
/// event.
inline DsId async_load = -1;

// ---- the window's side ------------------------------------------------------------------------

enum class PromptKind { Text, Integer };
struct PromptRequest {
  int id = -1;
  PromptKind kind = PromptKind::Text;
  std::string prompt;
  std::string default_text;
};

/// Shows a message (question = false) or Yes/No box modally; returns true for OK / Yes.
using MessageBoxPresenter = std::function<bool(bool question, const std::string& text)>;
/// Shows a prompt without blocking. The window answers prompts in the order they were asked,
/// through window_input::prompt_answer (input.h); the answer takes effect at the next step.
using PromptPresenter = std::function<void(const PromptRequest& request)>;
/// Installs (or, with nullptr, removes) the window's presenters.
void set_message_box_presenter(MessageBoxPresenter presenter);
void set_prompt_presenter(PromptPresenter presenter);

}  // namespace eng
