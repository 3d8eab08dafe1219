// The replay file format (described in engine/input.h): parsing a file into its steps, and writing
// a header and a step's frame as lines of that format.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input.h"
#include "input/input_frame.h"

namespace eng::input {

/// Where a replay puts the pointer; resolved to a window pixel when its step starts.
struct PointerTarget {
  enum class Kind { Window, Room, Gui, Instance, Control };
  Kind kind = Kind::Window;
  double x = 0, y = 0;
  std::string name;  ///< for Instance and Control
  friend bool operator==(const PointerTarget&, const PointerTarget&) = default;
};

struct ReplayStep {
  InputFrame frame;  ///< everything but the pointer
  std::optional<PointerTarget> pointer;
  int pointer_line = 0;  ///< the line that set the pointer, for messages
};

struct ReplayScript {
  ReplayHeader header;
  std::map<std::uint64_t, ReplayStep> steps;  ///< by step number, from 1
};

/// Parses a replay. `name` names it in messages ("NAME line 7: ..."); a relative user-dir is taken
/// from `base_dir`. False, with `error` set and `out` unspecified, on the first damaged line.
bool parse_replay(std::string_view text, std::string_view name, const std::string& base_dir,
                  ReplayScript& out, std::string& error);

/// A replay read step by step from its text. check() reads the whole text once, for damage and
/// the header; step() then hands out the steps in order, reading only as far as each step needs,
/// so a long replay costs little more memory than its text.
class ReplayReader {
 public:
  /// `name` and `base_dir` as for parse_replay.
  ReplayReader(std::string text, std::string name, std::string base_dir);
  ~ReplayReader();
  /// False, with `error` set as parse_replay sets it, on the first damaged line. Call once,
  /// before anything else.
  bool check(std::string& error);
  const ReplayHeader& header() const;
  /// The last step that has input (a tap or a click reaches into the step after its line); 0
  /// when there is none.
  std::uint64_t last_step() const;
  /// Step `step`'s input, empty when the replay gives it none. Steps are asked for in increasing
  /// order; an earlier one is gone.
  ReplayStep step(std::uint64_t step);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

/// The header lines of a recording, the format line first.
std::string format_header(const ReplayHeader& h);
/// The lines of step `step`'s frame ("" when the frame is empty). The pointer is written as a
/// window pixel, with as many digits as it takes to read back the same number.
std::string format_frame(std::uint64_t step, const InputFrame& f);

/// The name a replay writes for a key code: a vk_ name, the letter or digit, or the number.
std::string key_name(int vk);

}  // namespace eng::input
