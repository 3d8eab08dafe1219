// The text box's command language: "[" name ":" arguments "]" inside a page, the arguments split
// at every ",". The typewriter runs each command when the typing reaches it.
#pragma once

#include <string>
#include <vector>

#include "dialogue/textbox.h"

namespace game {

/// A command text (without its brackets) taken apart: the name before the first ":", and the
/// arguments after it, split at every "," and at least four of them (unwritten ones empty).
struct TextboxCommand {
  bool has_colon = false;
  std::string name;
  std::vector<std::string> args;
};
TextboxCommand textbox_cmd_parse(const std::string& command);

/// Carries out one command (the text between its brackets) on the box: 1 when it was carried
/// out; 0 when it has no ":", its name or its speed, voice or question keyword is not known, a
/// slot, part or option number lies outside the box's arrays, or it asks for the one-option
/// question (which turns the two-way question off).
double textbox_cmd_execute(obj_textbox& box, const std::string& command);

}  // namespace game
