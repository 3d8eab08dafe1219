// The rich-text library's settings: the keyword table, the named constants tag fields may use,
// the user tags and the four switches (user tags, word splitting, justification, per-character
// effects). They live in `global` for the rest of the run; texts formatted or drawn afterwards
// see a change, those formatted before keep their layout.
#pragma once

#include <string_view>

#include "engine/ids.h"
#include "engine/value.h"

namespace game {

/// Every switch off, then new empty keyword, constant and user-tag tables. Called once from the
/// main menu's Game Start, before any other rich-text script.
void ts_init();

/// Appends the pair; every later text has each `keyword` replaced by `replacement` before it is
/// parsed, pairs in the order added (a keyword already present is added again).
void ts_add_keyword(std::string_view keyword, std::string_view replacement);
/// Gives the first pair with this keyword the new replacement; an unknown keyword changes nothing.
void ts_replace_keyword(std::string_view keyword, std::string_view replacement);
/// A tag field whose whole text is `name` reads as string(value) from now on.
void ts_constant(std::string_view name, const eng::Value& value);

/// Adds a user tag: `name`, then `count` fields each followed by "|" (negative: any number, up
/// to a field equal to `terminator`), then `terminator`; the occurrence is replaced by what
/// `script` returns when run with a list of the field texts. Does not switch user tags on.
void usertag_add(std::string_view name, double count, std::string_view terminator,
                 eng::AssetIndex script);

// The switches store what they are given; 1 is on, 0 off.
void usertag_enable(double on);
void ts_justify(double on);
void ts_effects(double on);
void ts_wordwrapping(double on);

}  // namespace game
