// The rich-text line layout: where the parser's words and images go, where lines end, hyphen
// splits, image sizes and the bookkeeping justified drawing needs. It measures in the current
// draw font, which the parser sets from its font argument and the font tags.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/value.h"

namespace game {

/// Removes one trailing space from the text at `index` of `items` while justification is on;
/// any other item is left alone.
void ts_smoothspace(eng::Array& items, double index);

/// One text's layout while it is parsed. The line being built holds its items (text pieces and
/// tag items); closed lines go to the line queue as finished records.
class TextLayout {
 public:
  TextLayout(eng::DsId lines, double wrap_width);

  /// Places a word cut by the parser, its trailing separator included.
  void place_word(std::string word);
  /// Places an image tag's fields; the parser has already appended the tag number.
  void place_image(double sprite, double mode, double width, double height, double left,
                   double top);

  /// Closes the line: by a line tag (wrap flag 0, trailing space dropped, the next line `gap`
  /// below this one's bottom, or at the same top for `back`).
  void close_by_line_tag(bool back, double gap);
  /// The last line closed and the end record enqueued; the block's width and height.
  void finish(double& block_width, double& block_height);

  /// The current line's items, which the parser appends tag items to.
  void add_item(eng::Value item);
  void take_back_item() { --m_count; }
  void add_width(double pixels) { m_line_width += pixels; }
  void set_halign(double factor) { m_halign = factor; }
  void set_valign(double factor) { m_valign = factor; }

 private:
  void close_line(double width, bool wrapped, bool drop_space, double advance);
  void split_word(std::string& word, double& word_width);
  void append_text(const std::string& text);

  eng::DsId m_lines;
  double m_wrap;
  double m_line_top = 0;
  double m_line_height = 0;
  double m_line_width = 0;
  double m_block_width = 0;
  double m_halign = 0;
  double m_valign = 1;
  double m_justify = 0;
  eng::Array m_items{eng::Value("")};
  std::size_t m_count = 1;
};

}  // namespace game
