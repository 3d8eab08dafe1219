// One step's input as a source delivers it, and the interface both sources (the window and a
// replay) implement.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng::input {

struct KeyChange {
  int vk = 0;
  bool down = false;
  friend bool operator==(const KeyChange&, const KeyChange&) = default;
};

struct ButtonChange {
  int button = 0;
  bool down = false;
  friend bool operator==(const ButtonChange&, const ButtonChange&) = default;
};

struct PromptAnswer {
  enum class Kind { Text, Default, Cancel };
  Kind kind = Kind::Default;
  std::string text;  ///< for Kind::Text
  friend bool operator==(const PromptAnswer&, const PromptAnswer&) = default;
};

struct WindowPoint {
  double x = 0, y = 0;
  friend bool operator==(const WindowPoint&, const WindowPoint&) = default;
};

/// Backspace inside InputFrame::text.
inline constexpr char kBackspace = '\b';

struct InputFrame {
  std::vector<KeyChange> keys;         ///< in the order they happened
  std::vector<ButtonChange> buttons;   ///< in the order they happened
  std::optional<WindowPoint> pointer;  ///< where the pointer ended up, when it moved
  int wheel = 0;                       ///< notches, positive up
  std::string text;                    ///< typed UTF-8; kBackspace deletes the last character
  std::vector<PromptAnswer> answers;   ///< for the oldest open prompts, in order
  std::vector<bool> questions;         ///< answers to this step's show_question calls, in order
  bool close = false;
  friend bool operator==(const InputFrame&, const InputFrame&) = default;
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  /// The input of the step about to run; called once per step, before begin step.
  virtual InputFrame next_frame() = 0;
  /// Whether this source answers prompts; when not, each open prompt gets its default.
  virtual bool answers_prompts() const = 0;
};

}  // namespace eng::input
