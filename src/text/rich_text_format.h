// The rich-text parser: marked-up text into a formatted-text record, cut into lines at a wrap
// width, ready to be drawn any number of times.
//
// The record is a list of three entries: 0 the block width, 1 the block height, 2 a queue of
// line records. A line record is eight queue values, enqueued together: line top (from the
// block's top), line height, line width, vertical alignment (0 top, 0.5 middle, 1 bottom),
// horizontal alignment (0 left, 0.5 centre, 1 right), the line's items (an array: text pieces as
// strings, tags as their number followed by their values), the justify count and the wrap flag
// (1 when a word or image that did not fit closed the line). Eight zeros end the queue.
#pragma once

#include <string>
#include <string_view>

#include "engine/ids.h"
#include "engine/value.h"

namespace game {

/// Where the entries of a formatted-text record and of a line record stand.
enum TextRecordEntry : int { kTextBlockWidth = 0, kTextBlockHeight = 1, kTextLines = 2 };
enum TextLineValue : int {
  kLineTop = 0,
  kLineHeight,
  kLineWidth,
  kLineValign,
  kLineHalign,
  kLineItems,
  kLineJustifyCount,
  kLineWrapped,
  kLineValues  ///< values per line record
};

/// Parses `text` in `font` (selected before measuring; left set to the last font the text
/// chose), wrapping at `width` pixels (-1: no wrapping). The caller owns the record and frees it
/// with text_format_destroy.
eng::DsId text_format(std::string_view text, double font = 0, double width = -1);

/// The position just after the next "|" from `pos` on (or after the next `stop`, when one is
/// given); past the end of the text when there is neither.
double ts_next(std::string_view text, double pos, std::string_view stop = "");
/// The field that starts at `pos`: its text up to the next "|" or the end, or the constant of
/// that name; `stop` itself as soon as the text read so far equals it.
eng::Value ts_argument(std::string_view text, double pos, std::string_view stop = "");

}  // namespace game
