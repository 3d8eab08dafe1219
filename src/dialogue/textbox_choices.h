// The text box's questions: the keys that move the selection between the options, the sliding
// cursor of the choice list, and the table that turns a confirmed option's pointer into the box
// that plays next.
#pragma once

namespace game {

class obj_textbox;

/// This step's cursor keys on an open question (left or right flips the two-way answer; up or
/// down walks the choice list round), then the list cursor's slide towards its option. Both keys
/// of a pair at once do nothing.
void textbox_choice_input(obj_textbox& self);

/// Loads into the text box the box that a confirmed option's pointer leads to (the pointer's
/// whole part looked up in the game's table) and returns 1. A pointer the table does not hold, or
/// a box that cannot be played, logs one line, closes the text box and returns 0.
double textbox_question_pointer(obj_textbox& self, double pointer);

}  // namespace game
