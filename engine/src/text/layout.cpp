// Cutting text into lines and measuring them.
#include "text/layout.h"

#include <algorithm>

namespace eng::text {

std::u32string decode_utf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      ok = (c & 0xC0) == 0x80;
      cp = cp << 6 | (c & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

namespace {

// Hard lines: "#", "\n", "\r\n" and "\r" end a line, "\#" is a '#'. A break at the very end of
// the text opens no new line.
std::vector<std::u32string> hard_lines(const std::u32string& s) {
  std::vector<std::u32string> lines(1);
  bool ended_by_break = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char32_t c = s[i];
    ended_by_break = false;
    if (c == U'\\' && i + 1 < s.size() && s[i + 1] == U'#') {
      lines.back().push_back(U'#');
      ++i;
    } else if (c == U'#' || c == U'\n' || c == U'\r') {
      if (c == U'\r' && i + 1 < s.size() && s[i + 1] == U'\n') ++i;
      lines.emplace_back();
      ended_by_break = true;
    } else {
      lines.back().push_back(c);
    }
  }
  if (ended_by_break && lines.size() > 1) lines.pop_back();
  return lines;
}

int width_of(Font& font, std::u32string_view s) {
  int w = 0;
  for (char32_t c : s) w += font.advance(c);
  return w;
}

// Greedy wrap at spaces: a word joins the line while the line stays within `wrap` pixels; the
// spaces where a line is cut are dropped; a word wider than `wrap` stands alone.
void wrap_line(Font& font, const std::u32string& line, double wrap, std::vector<Line>& out) {
  Line cur;
  bool has_word = false;
  std::size_t i = 0;
  while (i < line.size()) {
    std::size_t word_start = i;
    while (word_start < line.size() && line[word_start] == U' ') ++word_start;
    std::size_t word_end = word_start;
    while (word_end < line.size() && line[word_end] != U' ') ++word_end;
    const std::u32string_view spaces(line.data() + i, word_start - i);
    const std::u32string_view word(line.data() + word_start, word_end - word_start);
    const int spaces_w = width_of(font, spaces);
    const int word_w = width_of(font, word);
    if (has_word && !word.empty() && cur.width + spaces_w + word_w > wrap) {
      out.push_back(std::move(cur));
      cur = Line{std::u32string(word), word_w};
    } else {
      cur.chars.append(spaces).append(word);
      cur.width += spaces_w + word_w;
    }
    has_word = has_word || !word.empty();
    i = word_end;
  }
  out.push_back(std::move(cur));
}

}  // namespace

Layout layout_text(Font& font, std::string_view text, double sep, double wrap) {
  Layout lay;
  for (auto& hard : hard_lines(decode_utf8(text))) {
    if (wrap >= 0) {
      wrap_line(font, hard, wrap, lay.lines);
    } else {
      const int w = width_of(font, hard);
      lay.lines.push_back(Line{std::move(hard), w});
    }
  }
  for (const Line& l : lay.lines) lay.width = std::max(lay.width, l.width);
  lay.line_step = sep < 0 ? font.line_height() : sep;
  lay.height = lay.line_step * static_cast<double>(lay.lines.size());
  return lay;
}

}  // namespace eng::text
