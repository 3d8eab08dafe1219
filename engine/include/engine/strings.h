// Text built-ins. Strings are UTF-8; positions and lengths count characters (code points) from
// 1, except the string_byte_* functions, which count bytes. A byte that is not part of a valid
// UTF-8 sequence counts as one character. Letter and case functions know only ASCII letters.
// Positions and counts are reals, truncated toward zero. Measuring text is drawing, not here.
#pragma once

#include <string>
#include <string_view>

namespace eng {

/// The one-character string of Unicode code point `code`; "" for 0, a negative code, a
/// surrogate or a code above 0x10FFFF.
std::string chr(double code);
/// The code point of the first character; 0 for "".
double ord(std::string_view s);
/// The one-byte string of byte `code` (taken modulo 256; may be half of a UTF-8 sequence).
std::string ansi_char(double code);

/// Number of characters.
double string_length(std::string_view s);
/// Number of bytes.
double string_byte_length(std::string_view s);

/// Character `pos`: a position below 1 reads the first character, one past the end reads "".
std::string string_char_at(std::string_view s, double pos);
/// Code point of character `pos`, positions as string_char_at; 0 past the end.
double string_ord_at(std::string_view s, double pos);
/// Byte `pos` (0 to 255), counting bytes from 1: below 1 reads the first, past the end gives 0.
double string_byte_at(std::string_view s, double pos);
/// `s` with byte `pos` (from 1) replaced by `byte` modulo 256; unchanged, with a debug message,
/// when pos is outside the string.
std::string string_set_byte_at(std::string_view s, double pos, double byte);

/// `count` characters from `pos`: a start below 1 starts at 1, the copy stops at the end, a count
/// of 0 or less or a start past the end gives "".
std::string string_copy(std::string_view s, double pos, double count);
/// `s` without `count` characters from `pos` (stopping at the end); unchanged when pos is below 1
/// or past the last character, or count is 0 or less.
std::string string_delete(std::string_view s, double pos, double count);
/// `s` with `substr` inserted before character `pos`: pos 1 or below prepends, a pos past the
/// end appends.
std::string string_insert(std::string_view substr, std::string_view s, double pos);

/// Character position of the first `substr` in `s` (case-sensitive), 0 when absent or empty.
double string_pos(std::string_view substr, std::string_view s);
/// Number of non-overlapping occurrences, scanning left to right; 0 for an empty substr.
double string_count(std::string_view substr, std::string_view s);
/// `s` with its first `substr` replaced by `newstr`; unchanged for an empty substr.
std::string string_replace(std::string_view s, std::string_view substr, std::string_view newstr);
/// `s` with every non-overlapping `substr`, left to right, replaced by `newstr` (a replacement is
/// not searched again); unchanged for an empty substr.
std::string string_replace_all(std::string_view s, std::string_view substr,
                               std::string_view newstr);

/// ASCII letters changed case; every other byte kept.
std::string string_upper(std::string_view s);
std::string string_lower(std::string_view s);
/// Only the ASCII letters of `s`.
std::string string_letters(std::string_view s);
/// Only the digits 0-9 of `s`.
std::string string_digits(std::string_view s);
/// Only the ASCII letters and digits of `s`.
std::string string_lettersdigits(std::string_view s);
/// `s` repeated `count` times; "" for a count of 0 or less. A result over 64 MiB is reported
/// and gives "".
std::string string_repeat(std::string_view s, double count);

/// `value` with `dec` decimals (rounded, 0 to 20), padded in front with spaces until the part
/// before the point, minus sign included, is `total` characters: (3.14159, 4, 2) -> "   3.14".
std::string string_format(double value, double total, double dec);

}  // namespace eng
