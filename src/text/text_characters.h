// A text's characters as the engine counts them (a byte that is no part of a valid UTF-8
// sequence is one character), found once, so that reading the text character by character does
// not walk its bytes again at every position.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/strings.h"

namespace game {

/// Views into a text the caller keeps alive and unchanged. The length can be cut back, which
/// shortens the text the copies see.
class TextCharacters {
 public:
  explicit TextCharacters(std::string_view text) : m_text(text) {
    for (std::size_t at = 0; at < text.size();) {
      m_starts.push_back(at);
      at += std::max<std::size_t>(1, eng::string_char_at(text.substr(at), 1).size());
    }
    m_length = static_cast<std::int64_t>(m_starts.size());
  }

  std::int64_t length() const { return m_length; }
  void shorten_to(std::int64_t length) { m_length = std::clamp<std::int64_t>(length, 0, m_length); }

  /// `count` characters from `pos` (from 1), by string_copy's rules: a start below 1 starts at 1,
  /// the copy stops at the end, a count of 0 or less copies nothing.
  std::string_view copy(std::int64_t pos, std::int64_t count) const {
    if (count <= 0) return {};
    const std::int64_t first = std::clamp<std::int64_t>(pos, 1, m_length + 1);
    const std::int64_t end = std::min(m_length + 1, first + count);
    return m_text.substr(offset(first), offset(end) - offset(first));
  }
  /// Character `pos`; empty past the end.
  std::string_view at(std::int64_t pos) const { return copy(pos, 1); }
  /// The characters from `pos` on are `lit` (which counts `lit_length` characters).
  bool starts_with_at(std::int64_t pos, std::string_view lit, std::int64_t lit_length) const {
    return copy(pos, lit_length) == lit;
  }

 private:
  // Byte offset of character `pos`; one past the last character gives the end of the text.
  std::size_t offset(std::int64_t pos) const {
    const auto index = static_cast<std::size_t>(pos - 1);
    return index < m_starts.size() ? m_starts[index] : m_text.size();
  }

  std::string_view m_text;
  std::vector<std::size_t> m_starts;
  std::int64_t m_length = 0;
};

}  // namespace game
