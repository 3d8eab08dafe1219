// Building rich-text markup, and taking the last unit off a marked-up text.
#include "text/rich_text_markup.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/strings.h"
#include "game/globals.h"
#include "text/rich_text_format.h"
#include "text/text_characters.h"

namespace game {

namespace {

std::string tag(int number, std::initializer_list<eng::Value> fields) {
  std::string out = "<<tag#" + std::to_string(number) + "|";
  for (const eng::Value& field : fields) out += eng::string(field) + "|";
  return out + ">>";
}

// 0, 1 and 2 name the alignments left / top, centre / middle, right / bottom.
eng::Value alignment_factor(const eng::Value& alignment) {
  for (int k = 0; k < 3; ++k) {
    if (alignment == eng::Value(k)) return k * 0.5;
  }
  return eng::undefined;
}

std::int64_t char_count(std::string_view s) {
  return static_cast<std::int64_t>(eng::string_length(s));
}

// Step 1 of the removal: the text with a trailing image or line tag removed, or nothing when
// there is none. Any other trailing tag is cut off `text` itself, whose length is then left one
// short of `n` so that no keyword or user tag matches afterwards.
std::optional<std::string> take_trailing_tag(TextCharacters& text, std::int64_t& n) {
  if (text.copy(n - 1, 2) != ">>") return std::nullopt;
  for (std::int64_t p = n - 7; p >= 1; --p) {
    if (text.copy(p, 2) == ">>") break;
    if (text.copy(p, 7) == "<<line#") return std::string(text.copy(1, p - 1));
    if (text.copy(p, 6) != "<<tag#") continue;
    // The tag's first digit tells an image tag (0) from the rest (1 to 13).
    if (eng::real_eq(eng::real(text.copy(p + 6, 1)), 0)) return std::string(text.copy(1, p - 1));
    text.shorten_to(p - 1);
    n = p;
  }
  return std::nullopt;
}

std::optional<std::string> take_keyword(const TextCharacters& text, std::int64_t n) {
  const int size = eng::ds_list_size(global.ts_flist);
  for (int k = 0; k < size; k += 2) {
    const std::string keyword = eng::ds_list_find_value(global.ts_flist, k).str();
    const std::int64_t m = char_count(keyword);
    // An empty keyword is never replaced in a text, so it is never a unit to remove; matching it
    // would remove nothing, and a backspace must always take something off.
    if (m == 0) continue;
    if (text.copy(n - m + 1, m) == keyword) return std::string(text.copy(1, n - m));
  }
  return std::nullopt;
}

std::optional<std::string> take_user_tag(const TextCharacters& text, std::int64_t n) {
  const int tags = eng::ds_list_size(global.ts_usertags);
  for (int u = 0; u < tags; ++u) {
    const auto record = static_cast<eng::DsId>(
        eng::index_of(eng::ds_list_find_value(global.ts_usertags, u).real()));
    const std::string name = eng::ds_list_find_value(record, 0).str();
    const std::string terminator = eng::ds_list_find_value(record, 2).str();
    const std::int64_t a = char_count(name);
    const std::int64_t b = char_count(terminator);
    if (a + b == 0) continue;  // as an empty keyword: it would remove nothing
    if (text.copy(n - b + 1, b) != terminator) continue;
    // The occurrence starts at its name; a tag's ">>" on the way means this is not that tag.
    for (std::int64_t q = n - a - b + 1; q >= 1; --q) {
      if (text.copy(q, 2) == ">>") break;
      if (text.copy(q, a) == name) return std::string(text.copy(1, q - 1));
    }
  }
  return std::nullopt;
}

}  // namespace

std::string ts_image(const eng::Value& sprite, const eng::Value& width, const eng::Value& height,
                     const eng::Value& mode, const eng::Value& left, const eng::Value& top) {
  return tag(0, {sprite, mode, width, height, left, top});
}

std::string ts_halign(const eng::Value& alignment) {
  return tag(1, {alignment_factor(alignment)});
}

std::string ts_valign(const eng::Value& alignment) {
  return tag(2, {alignment_factor(alignment)});
}

std::string ts_colour(const eng::Value& colour) {
  return tag(3, {colour});
}

std::string ts_font(const eng::Value& font) {
  return tag(4, {font});
}

std::string ts_outline(const eng::Value& on, const eng::Value& colour) {
  return tag(5, {on, colour, 1});
}

std::string ts_space(const eng::Value& gap) {
  return tag(6, {gap});
}

std::string ts_underline(const eng::Value& width, const eng::Value& colour) {
  return tag(7, {width, colour});
}

std::string ts_link(const eng::Value& target, const eng::Value& hover_colour,
                    const eng::Value& pressed_colour) {
  return tag(8, {target, hover_colour, pressed_colour});
}

std::string ts_shadow(const eng::Value& on, const eng::Value& x_offset, const eng::Value& y_offset,
                      const eng::Value& colour, const eng::Value& alpha) {
  return tag(9, {on, x_offset, y_offset, colour, alpha});
}

std::string ts_shake(const eng::Value& amount) {
  return tag(10, {amount});
}

std::string ts_wave(const eng::Value& factor, const eng::Value& amplitude) {
  return tag(11, {factor, amplitude});
}

std::string ts_drawscript(const eng::Value& script, std::optional<double> position) {
  const eng::Value slot =
      position && eng::real_ge(*position + 15, 0) ? eng::Value(*position + 15) : eng::Value(15);
  const std::string* name = script.string_ptr();
  return tag(12, {slot, name ? eng::Value(eng::asset_get_index(*name)) : script});
}

std::string ts_glow(const eng::Value& colour) {
  return tag(13, {colour});
}

std::string ts_line(const eng::Value& gap) {
  return "<<line#" + eng::string(gap) + "|>>";
}

std::string ts_lineback() {
  return "<<line#back|>>";
}

std::string ts_delete_lastchar(std::string_view text) {
  TextCharacters chars(text);
  std::int64_t n = chars.length();
  if (auto shortened = take_trailing_tag(chars, n)) return *shortened;
  if (auto shortened = take_keyword(chars, n)) return *shortened;
  if (auto shortened = take_user_tag(chars, n)) return *shortened;
  return std::string(chars.copy(1, n - 1));
}

}  // namespace game
