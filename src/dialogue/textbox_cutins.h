// The small routines the text box's commands and typewriter call: the copy of one cut-in slot
// into another, the script variables, the colours of coloured text, and the portrait, sound and
// voice hooks. The hooks do nothing yet; they keep their place in the order things happen.
#pragma once

#include <string>

#include "dialogue/textbox.h"

namespace game {

/// Copies slot `from` into slot `to`: place, facing, opacity, part count and every part up to
/// that count. The shown flags, the slot count and the source stay as they are. A slot outside
/// the box's six copies nothing. Returns 1.
double textbox_cutin_swap(obj_textbox& box, double from, double to);

/// The script variable's value as text; "!ERROR!" for a name the box does not know.
std::string textbox_var_get(const obj_textbox& box, const std::string& name);
/// Sets the script variable from the value read as a number: 1, or 0 (nothing set) for a name the
/// box does not know.
double textbox_var_set(obj_textbox& box, const std::string& name, const std::string& value);

/// The engine colour of a colour id: black, red, green, blue, grey, and white for any other id.
double textbox_color_get(const obj_textbox& box, double id);

/// Portrait hook: gives a slot its portrait. Returns 0.
double textbox_cutin_sprite_set(obj_textbox& box, double slot, double portrait);
/// Sound-effect hook. Returns 0.
double textbox_sfx_play(obj_textbox& box, const std::string& sound);
/// Voice hook, after every typed character outside a skip. Returns 0.
double textbox_voice_play(obj_textbox& box, double voice, double speed);

}  // namespace game
