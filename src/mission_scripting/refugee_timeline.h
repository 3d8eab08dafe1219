// The refugee timeline of the exodus mission: thirty minutes of refugee groups on the three roads
// and Zezeru battalions sent after them, over and over.
#pragma once

namespace game {

/// Makes tml_P02M01 with its moments; the refugees' objective runs it.
void register_refugee_timeline();

}  // namespace game
