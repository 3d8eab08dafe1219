// A hash of text that looks names up by string_view without making a string of them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

/// A table keyed by text, found by any string_view of it.
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

}  // namespace eng
