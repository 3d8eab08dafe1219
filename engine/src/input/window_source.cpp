// The window as an input source: it pushes events as they arrive, each step takes them as one
// frame.
#include <utility>

#include "engine/input.h"
#include "input/sources.h"

namespace eng {

namespace input {

InputFrame WindowSource::next_frame() {
  return std::exchange(m_pending, {});
}
bool WindowSource::answers_prompts() const {
  return has_prompt_presenter();
}

WindowSource& window_source() {
  static WindowSource w;
  return w;
}

}  // namespace input

namespace window_input {

namespace {
input::InputFrame& pending() {
  return input::window_source().pending();
}
}  // namespace

void key_down(int vk, bool repeat) {
  // Backspace edits the typed text on every repeat, as the platform's typing does.
  if (vk == vk_backspace) pending().text += input::kBackspace;
  if (!repeat) pending().keys.push_back({vk, true});
}
void key_up(int vk) {
  pending().keys.push_back({vk, false});
}
void text(std::string_view utf8) {
  pending().text += utf8;
}
void pointer(double x, double y) {
  pending().pointer = input::WindowPoint{x, y};
}
void button_down(int button) {
  pending().buttons.push_back({button, true});
}
void button_up(int button) {
  pending().buttons.push_back({button, false});
}
void wheel(int notches) {
  pending().wheel += notches;
}
void close() {
  pending().close = true;
}
void prompt_answer(bool confirmed, std::string_view text) {
  using Kind = input::PromptAnswer::Kind;
  pending().answers.push_back({confirmed ? Kind::Text : Kind::Cancel, std::string(text)});
}

}  // namespace window_input

}  // namespace eng
