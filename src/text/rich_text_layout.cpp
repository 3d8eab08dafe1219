// The rich-text line layout.
#include "text/rich_text_layout.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "game/globals.h"
#include "text/rich_text_format.h"

namespace game {

namespace {

// Builds one line at a time from measured words and images, and queues each closed line as a
// record of eight values. place_word and place_image add the new piece's width to the line's and,
// when the sum reaches the wrap width, run close_line before storing the piece. Closing resets the
// line's own state, while the alignment factors carry over to the next line. Text is measured in
// the draw font set at that moment, so a font change has to come before the words it covers.
// finish must be the last call, since it closes the open line and adds the end record.
double font_height() {
  return eng::string_height("A");
}

// A size over a sprite's size; a sprite that does not exist has none, and scales to nothing.
double ratio(double size, double sprite_size) {
  return sprite_size == 0 ? 0 : size / sprite_size;
}

bool justified_words() {
  return eng::real_eq(global.ts_j, 1);
}

}  // namespace

void ts_smoothspace(eng::Array& items, double index) {
  if (!eng::is_true(global.ts_j)) return;
  const auto i = eng::int64(index);
  if (i < 0 || i >= static_cast<std::int64_t>(items.size())) return;
  const std::string* text = items[static_cast<std::size_t>(i)].string_ptr();
  if (!text || text->empty() || text->back() != ' ') return;
  items[static_cast<std::size_t>(i)] = eng::string_delete(*text, eng::string_length(*text), 1);
}

// A wrap width of -1 turns wrapping off. The queue belongs to the caller and is only filled here.
TextLayout::TextLayout(eng::DsId lines, double wrap_width) : m_lines(lines), m_wrap(wrap_width) {}

// m_count, not the array's size, is the line's length: slots past it hold leftovers of earlier
// lines and are overwritten before the array grows.
void TextLayout::add_item(eng::Value item) {
  if (m_count < m_items.size()) {
    m_items[m_count] = std::move(item);
  } else {
    m_items.push_back(std::move(item));
  }
  ++m_count;
}

void TextLayout::append_text(const std::string& text) {
  eng::Value& last = m_items[m_count - 1];
  if (const std::string* s = last.string_ptr()) {
    last = *s + text;
  } else {
    add_item(text);
  }
}

// The advance is passed by value, so callers can hand in m_line_height although it is reset here.
void TextLayout::close_line(double width, bool wrapped, bool drop_space, double advance) {
  if (drop_space && m_count > 0) ts_smoothspace(m_items, static_cast<double>(m_count - 1));
  eng::Array line(m_items.begin(), m_items.begin() + static_cast<std::ptrdiff_t>(m_count));
  eng::ds_queue_enqueue(m_lines, m_line_top, m_line_height, width, m_valign, m_halign,
                        eng::Value(std::move(line)), m_justify, wrapped ? 1.0 : 0.0);
  m_line_top += advance;
  m_line_height = 0;
  m_line_width = 0;
  // One empty text item stays, so append_text has a last item to look at.
  m_items[0] = eng::Value("");
  m_count = 1;
  m_justify = 0;
}

// Each pass takes at least two characters off the word, so the loop ends even when the rest still
// spans several lines.
void TextLayout::split_word(std::string& word, double& word_width) {
  bool no_split = false;
  while (!no_split && m_wrap != -1 && eng::real_ge(m_line_width + word_width, m_wrap)) {
    std::string part;
    double part_width = eng::string_width("-");
    const double length = eng::string_length(word);
    if (length <= 4) return;
    double k = 1;
    for (;; ++k) {
      const std::string c = eng::string_char_at(word, k);
      // Stopping at length - 3 keeps four characters for the next line: a word of ten gives up at
      // most six.
      if (eng::real_ge(m_line_width + part_width + eng::string_width(c), m_wrap) ||
          eng::real_eq(k, length - 3)) {
        break;
      }
      part += c;
      part_width += eng::string_width(c);
    }
    if (k <= 2) {
      no_split = true;
      break;
    }
    if (eng::is_true(global.ts_j)) {
      add_item(part + "-");
      m_justify += 1;
    } else {
      append_text(part + "-");
    }
    close_line(m_line_width + part_width, true, false, m_line_height);
    word = eng::string_copy(word, k, length);
    word_width = eng::string_width(word);
  }
}

void TextLayout::place_word(std::string word) {
  double word_width = eng::string_width(word);
  if (eng::is_true(global.ts_ww)) split_word(word, word_width);
  // Reaching the wrap width already counts as too wide: 60 plus 40 wraps at 100. The test runs
  // once, so an overlong word still lands whole on the new line.
  if (m_wrap != -1 && eng::real_ge(m_line_width + word_width, m_wrap)) {
    close_line(m_line_width, true, true, m_line_height);
  }
  const bool line_empty = m_count == 1 && m_items[0] == eng::Value("");
  if (!(word == " " && line_empty)) {
    if (justified_words()) {
      add_item(word);
      m_justify += 1;
    } else {
      append_text(word);
    }
    m_line_width += word_width;
  }
  m_line_height = std::max(m_line_height, font_height());
  m_block_width = std::max(m_block_width, m_line_width);
}

void TextLayout::place_image(double sprite, double mode, double width, double height, double left,
                             double top) {
  const eng::AssetIndex spr = eng::index_of(sprite);
  const double sw = eng::sprite_get_width(spr);
  const double sh = eng::sprite_get_height(spr);
  double xscale = 1;
  double yscale = 1;
  if (eng::real_eq(height, -2)) height = sh;
  if (eng::real_eq(width, -2)) width = sw;
  // Height is settled before width, because an automatic width is scaled from it.
  if (eng::real_eq(height, -1)) height = font_height();
  if (eng::real_eq(width, -1)) {
    yscale = ratio(height, sh);
    xscale = yscale;
    width = sw * xscale;
  }
  if (m_wrap != -1) width = std::min(m_wrap, width);
  double kind = 2;
  if (eng::real_eq(mode, 0)) {
    // A 64x32 sprite in a 32x32 box gets the scale min(0.5, 1) = 0.5 and becomes 32x16.
    xscale = yscale = std::min(ratio(width, sw), ratio(height, sh));
    width = sw * xscale;
    height = sh * yscale;
    kind = 0;
  } else if (eng::real_eq(mode, 1)) {
    xscale = ratio(width, sw);
    yscale = ratio(height, sh);
    kind = 0;
  } else if (eng::real_eq(mode, 2)) {
    xscale = yscale = std::max(ratio(width, sw), ratio(height, sh));
    kind = 1;
  }
  if (m_wrap != -1 && eng::real_ge(m_line_width + width, m_wrap)) {
    // The tag number already stored moves with the image: it leaves this line and replaces the
    // next line's empty text.
    take_back_item();
    close_line(m_line_width, true, true, m_line_height);
    m_items[0] = eng::Value(0);
  }
  m_justify += 1;
  m_line_height = std::max(m_line_height, height);
  m_line_width += width;
  m_block_width = std::max(m_block_width, m_line_width);
  for (double v : {sprite, kind, width, height, left, top, xscale, yscale}) add_item(v);
}

void TextLayout::close_by_line_tag(bool back, double gap) {
  close_line(m_line_width, false, true, back ? 0 : m_line_height + gap);
}

void TextLayout::finish(double& block_width, double& block_height) {
  close_line(m_line_width, false, false, m_line_height);
  // Its items value is 0 instead of an array, which tells a reader that the lines are over.
  eng::ds_queue_enqueue(m_lines, 0, 0, 0, 0, 0, 0, 0, 0);
  // Where a further line would start: the last line's top plus its height.
  block_height = m_line_top;
  block_width = m_wrap != -1 ? m_wrap : m_block_width;
}

}  // namespace game
