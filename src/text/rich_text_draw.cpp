// Drawing formatted rich text.
#include "text/rich_text_draw.h"

#include <cmath>
#include <string>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/scripts.h"
#include "engine/strings.h"
#include "engine/system.h"
#include "engine/text.h"
#include "engine/value.h"
#include "game/globals.h"
#include "text/rich_text_characters.h"
#include "text/rich_text_format.h"

namespace game {

namespace {

// The tag numbers a line's items carry (alignment tags never reach them).
enum RichTextTag : int {
  kTagImage = 0,
  kTagColour = 3,
  kTagFont = 4,
  kTagOutline = 5,
  kTagSpace = 6,
  kTagUnderline = 7,
  kTagLink = 8,
  kTagShadow = 9,
  kTagShake = 10,
  kTagWave = 11,
  kTagDrawScript = 12,
  kTagBackground = 13,
  kTagUnknown = -1,
};

// How an image's sprite is drawn into its box.
enum ImageKind : int { kImageScaled = 0, kImageCentreCrop = 1, kImagePart = 2 };

// How many values follow a tag's number among the items.
int tag_values(int tag) {
  // draw_line skips this many items after a tag, so each count has to match what apply_tag and
  // draw_image read. A count that is too small would make leftover values act as tags; one too
  // large would swallow text.
  switch (tag) {
    case kTagImage:
      return 8;
    case kTagOutline:
    case kTagLink:
      return 3;
    case kTagUnderline:
    case kTagWave:
    case kTagDrawScript:
      return 2;
    case kTagShadow:
      return 5;
    default:
      // Colour, font, space, shake and background take one value, and so does an unknown tag: in
      // {42, 99, "B"} the 99 is skipped and "B" is drawn.
      return 1;
  }
}

// A tag number as an item holds it; a number that names no tag acts as an unknown one.
int tag_of(double item) {
  // The range test is written as a negation so that NaN, which fails both comparisons, also counts
  // as unknown. It comes before the cast because a huge value such as 1e300 does not fit an int.
  // 3.5 differs from its rounded value and is unknown too.
  if (!(item >= 0 && item <= static_cast<double>(kTagBackground)) ||
      eng::real_ne(item, std::round(item)))
    return kTagUnknown;
  return static_cast<int>(std::round(item));
}

// What the tags set, from the start of one drawing to its end.
struct RichTextDrawState {
  bool outline = false;
  double outline_colour = 0, outline_width = 0;
  // An underline width of 0 means no underline, and colour -1 means the text's current colour.
  double underline_width = 0, underline_colour = -1;
  eng::Value link = "";  ///< "" none, a real: a script to run, else a web address
  double link_hover = -1, link_pressed = -1;
  bool shadow = false;
  // -1 for the shadow's colour or alpha keeps whatever is current when the piece is drawn.
  double shadow_colour = -1, shadow_alpha = -1, shadow_x = 0, shadow_y = 0;
  double shake = 0, wave_frequency = 0, wave_amplitude = 0;
  // A negative value means no background, so 0 remains usable as a colour.
  double background = -1;
  // -1 marks a slot without a script. Plain zero-filled slots would name script index 0 instead.
  DrawScriptSlots slots = empty_slots();

  static DrawScriptSlots empty_slots() {
    DrawScriptSlots s;
    s.fill(-1);
    return s;
  }
};

// One line record as the queue holds it.
struct LineRecord {
  double top = 0, height = 0, width = 0, valign = 0, halign = 0;
  eng::Value items;
  double justify_count = 0, wrapped = 0;
};

LineRecord take_line(eng::DsId queue) {
  eng::Value v[kLineValues];
  // All values of a record are taken in queue order, even ones a line makes no use of. Leaving one
  // behind would shift each record after it.
  for (eng::Value& value : v) value = eng::ds_queue_dequeue(queue);
  return {eng::real(v[kLineTop]),          eng::real(v[kLineHeight]), eng::real(v[kLineWidth]),
          eng::real(v[kLineValign]),       eng::real(v[kLineHalign]), v[kLineItems],
          eng::real(v[kLineJustifyCount]), eng::real(v[kLineWrapped])};
}

// A link's target: a text that reads back as its own number is a script index.
eng::Value link_target(const eng::Value& item) {
  // "12" becomes the number 12 and will run a script. "012" turns into 12, which is written "12"
  // and not "012", so it stays a text and is opened as an address.
  if (item.is_real()) return item;
  // An item that is neither number nor text, such as an array, gives the empty target and so no
  // link.
  if (!item.is_string()) return "";
  const double index = eng::real(*item.string_ptr());
  if (eng::string(index) == *item.string_ptr()) return index;
  return item;
}

// Only an empty text means no link; a number counts as one whatever its value, 0 included.
bool has_link(const eng::Value& link) {
  return !(link.is_string() && link.string_ptr()->empty());
}

class RecordDrawer {
 public:
  RecordDrawer(double block_width, double count) : m_block_width(block_width), m_count(count) {}

  /// Draws the line with its cursor starting at `x` and its text aligned on `y`.
  void draw_line(const LineRecord& line, double x, double y) {
    // The pointer refers to the caller's record and is valid only during this call; the next line
    // replaces it.
    m_line = &line;
    m_x = x;
    m_y = y;
    // The engine's alignment and the y move together: a line at y 100 with height 20 and valign
    // 0.5 draws its text middle-aligned at 110, and with valign 1 bottom-aligned at 120.
    if (eng::real_eq(line.valign, 0)) {
      eng::draw_set_valign(eng::fa_top);
    } else if (eng::real_eq(line.valign, 0.5)) {
      eng::draw_set_valign(eng::fa_middle);
      m_y += line.height / 2;
    } else if (eng::real_eq(line.valign, 1)) {
      eng::draw_set_valign(eng::fa_bottom);
      m_y += line.height;
    }
    const eng::Array* items = line.items.array();
    // A record whose items are no array shows nothing and uses up none of the count.
    if (!items) return;
    for (std::size_t j = 0; j < items->size(); ++j) {
      const eng::Value& item = (*items)[j];
      if (item.is_real()) {
        // With the count used up nothing more can appear, so the first tag ends the line. This is
        // also what keeps an image after the last counted character hidden.
        if (eng::real_eq(m_count, 0)) return;
        const int tag = tag_of(item.real());
        apply_tag(tag, *items, j + 1);
        // Skips the tag's values; the loop's own step passes the number itself. In {3, 255, "B"}
        // the tag is at 0, j becomes 1, and the next pass reads "B" at 2.
        j += tag_values(tag);
      } else if (const std::string* text = item.string_ptr()) {
        draw_text_item(*text);
      }
    }
  }

  double count_left() const { return m_count; }

 private:
  static eng::Value value_at(const eng::Array& items, std::size_t j) {
    // A tag cut short at the end of the items reads as empty values here, not past the array.
    return j < items.size() ? items[j] : eng::Value();
  }
  static double real_at(const eng::Array& items, std::size_t j) {
    return eng::real(value_at(items, j));
  }

  void apply_tag(int tag, const eng::Array& items, std::size_t first) {
    auto arg = [&](std::size_t k) { return real_at(items, first + k); };
    RichTextDrawState& s = m_state;
    switch (tag) {
      case kTagImage:
        draw_image(items, first);
        break;
      case kTagColour:
        eng::draw_set_colour(arg(0));
        break;
      case kTagFont:
        eng::draw_set_font(arg(0));
        break;
      case kTagOutline:
        s.outline = arg(0) > 0.5;
        s.outline_colour = arg(1);
        s.outline_width = arg(2);
        break;
      case kTagSpace:
        m_x += arg(0);
        break;
      case kTagUnderline:
        s.underline_width = arg(0);
        s.underline_colour = arg(1);
        break;
      case kTagLink:
        // The raw value is read, not a number, because the target may be a script index or a web
        // address.
        s.link = link_target(value_at(items, first));
        s.link_hover = arg(1);
        s.link_pressed = arg(2);
        break;
      case kTagShadow:
        s.shadow = arg(0) > 0.5;
        s.shadow_colour = arg(1);
        s.shadow_alpha = arg(2);
        s.shadow_x = arg(3);
        s.shadow_y = arg(4);
        break;
      case kTagShake:
        s.shake = arg(0);
        break;
      case kTagWave:
        s.wave_frequency = arg(0);
        s.wave_amplitude = arg(1);
        break;
      case kTagDrawScript: {
        // Only slots 0-30 ever run; a script put anywhere else is dropped.
        const double slot = arg(0);
        // The comparison is done on the double, before the cast: 1e300 or -1 must not become an
        // array index. Writing -1 as the script clears a slot set earlier.
        if (slot >= 0 && slot < kDrawScriptSlots) s.slots[static_cast<int>(slot)] = arg(1);
        break;
      }
      case kTagBackground:
        s.background = arg(0);
        break;
      default:
        break;
    }
  }

  void draw_text_item(const std::string& text) {
    if (text.empty()) return;
    std::string piece = text;
    if (eng::real_ne(m_count, -1)) {
      const double length = eng::string_length(piece);
      // A piece exactly as long as the count takes the other branch: it is shown whole and the
      // count ends at 0. With 8 to show, "Hello" leaves 3, and " world" is then cut to " wo".
      if (length < m_count) {
        m_count -= length;
      } else {
        piece = eng::string_copy(piece, 1, m_count);
        m_count = 0;
        // Nothing of it is shown, so nothing of its box is drawn or clickable either.
        if (piece.empty()) return;
      }
    }
    draw_piece(piece);
    // The cursor moves only after drawing, since draw_piece takes its left edge from m_x. The
    // width is that of the shown part, not of the full item.
    m_x += eng::string_width(piece);
    add_justification_gap();
  }

  void draw_piece(const std::string& piece) {
    const RichTextDrawState& s = m_state;
    const double h = eng::string_height(piece);
    // The box is worked out from the line's valign: at 1 the text stands on m_y, so with m_y 39.6
    // and a height of 20 the box runs from 19.6 to 39.6.
    const double x1 = m_x, y1 = m_y - h * m_line->valign;
    const double x2 = x1 + eng::string_width(piece), y2 = y1 + h;
    // Characters are placed on whole pixels while the box, underline and mouse test keep the
    // fraction. A cursor at 10.4 draws text at 10 but a box from 10.4.
    const double rx = eng::round(m_x), ry = eng::round(m_y);
    auto copy_at = [&](double dx, double dy) {
      ts_advdraw(rx + dx, ry + dy, piece, s.shake, s.wave_amplitude, s.wave_frequency, s.slots);
    };
    // Later draws cover earlier ones, so the order is background, outline, shadow, text,
    // underline.
    if (s.background >= 0)
      eng::draw_rectangle_colour(x1, y1, x2, y2, s.background, s.background, s.background,
                                 s.background, false);
    // The outline is four copies of the text, moved right, left, down and up by the width, that
    // the piece itself is then drawn over.
    if (s.outline) {
      const double colour = eng::draw_get_colour();
      const double w = s.outline_width;
      eng::draw_set_colour(s.outline_colour);
      copy_at(w, 0);
      copy_at(-w, 0);
      copy_at(0, w);
      copy_at(0, -w);
      eng::draw_set_colour(colour);
    }
    const bool linked = has_link(s.link);
    // Saved before follow_link may set the hover or pressed colour, and put back at the end so
    // that the next piece does not inherit it.
    const double link_colour = eng::draw_get_colour();
    // Comes before the shadow, text and underline, so all three take the link's colour unless they
    // have one of their own.
    if (linked) follow_link(x1, y1, x2, y2);
    if (s.shadow) {
      // Both are restored before the text is drawn, or the piece would appear in the shadow's
      // colour and alpha.
      const double colour = eng::draw_get_colour(), alpha = eng::draw_get_alpha();
      if (eng::real_ne(s.shadow_colour, -1)) eng::draw_set_colour(s.shadow_colour);
      if (eng::real_ne(s.shadow_alpha, -1)) eng::draw_set_alpha(s.shadow_alpha);
      copy_at(s.shadow_x, s.shadow_y);
      eng::draw_set_colour(colour);
      eng::draw_set_alpha(alpha);
    }
    copy_at(0, 0);
    if (eng::real_ne(s.underline_width, 0)) {
      const double colour = eng::draw_get_colour();
      if (eng::real_ne(s.underline_colour, -1)) eng::draw_set_colour(s.underline_colour);
      eng::draw_line_width(x1, y2, x2, y2, s.underline_width);
      eng::draw_set_colour(colour);
    }
    if (linked) eng::draw_set_colour(link_colour);
  }

  // A link piece under the mouse shows the hover or pressed colour, and a release runs it.
  void follow_link(double x1, double y1, double x2, double y2) {
    const RichTextDrawState& s = m_state;
    // Each piece tests only its own box, so a link made of several pieces lights up just the one
    // under the mouse. The box includes its edges.
    if (!eng::point_in_rectangle(eng::mouse_x(), eng::mouse_y(), x1, y1, x2, y2)) return;
    if (eng::real_ne(s.link_hover, -1)) eng::draw_set_colour(s.link_hover);
    // Set after the hover colour, so it wins while the button is held. In the step of the release
    // the button is no longer down and the hover colour shows again.
    if (eng::mouse_check_button(eng::mb_left) && eng::real_ne(s.link_pressed, -1))
      eng::draw_set_colour(s.link_pressed);
    // The click is handled while drawing, so a link reacts only if its piece is drawn in the very
    // step in which the button is released.
    if (!eng::mouse_check_button_released(eng::mb_left)) return;
    if (s.link.is_real())
      eng::script_execute(eng::index_of(s.link.real()));
    else
      eng::url_open(s.link.str());
  }

  void draw_image(const eng::Array& items, std::size_t first) {
    auto arg = [&](std::size_t k) { return real_at(items, first + k); };
    const double sprite = arg(0), kind = arg(1), width = arg(2), height = arg(3);
    const double left = arg(4), top = arg(5), xscale = arg(6), yscale = arg(7);
    // Only a running count goes down; -1, which shows everything, has to stay -1.
    if (m_count > 0) m_count -= 1;
    const double x = m_x, y = m_y - m_line->valign * height;
    if (eng::real_eq(kind, kImageScaled)) {
      // Drawn in white at alpha 1, so the text's colour and the draw alpha do not affect this
      // kind.
      eng::draw_sprite_ext(sprite, -1, x, y, xscale, yscale, 0, eng::c_white, 1);
    } else if (eng::real_eq(kind, kImageCentreCrop)) {
      const eng::AssetIndex spr = eng::index_of(sprite);
      // The box size divided by the scale gives the source area in sprite pixels. A 64 x 32 sprite
      // in a 32 x 32 box at scale 1 uses a 32 x 32 part starting at (64 - 32) * 0.5 = 16 and 0.
      const double part_w = width / xscale, part_h = height / yscale;
      eng::draw_sprite_part_ext(sprite, -1, (eng::sprite_get_width(spr) - part_w) * 0.5,
                                (eng::sprite_get_height(spr) - part_h) * 0.5, part_w, part_h, x, y,
                                xscale, yscale, eng::c_white, 1);
    } else if (eng::real_eq(kind, kImagePart)) {
      eng::draw_sprite_part(sprite, -1, left, top, width, height, x, y);
    }
    // The cursor moves for every kind, also for one that draws nothing, so the text after it keeps
    // its place.
    m_x += width;
    add_justification_gap();
  }

  // A wrapped line of justified text spreads its spare width over the gaps between its pieces.
  void add_justification_gap() {
    const LineRecord& line = *m_line;
    // Two pieces are the least that have a gap; with a justify_count of 1 the division below would
    // be by zero. ts_j is cut to a whole number, so 1.5 counts as on and 0.9 as off.
    if (eng::int64(line.wrapped) >= 1 && eng::int64(global.ts_j) >= 1 &&
        eng::real_ge(line.justify_count, 2))
      m_x += (m_block_width - line.width) / (line.justify_count - 1);
  }

  double m_block_width;
  double m_count;  ///< characters still to show, -1 for all
  RichTextDrawState m_state;
  const LineRecord* m_line = nullptr;
  double m_x = 0, m_y = 0;  ///< the cursor and the line's drawing y
};

}  // namespace

double text_format_draw(double x, double y, eng::DsId record, double halign, double valign,
                        double font, double count) {
  // The id is checked as a list before anything is read, and its lines as a queue, so a wrong id
  // returns 0 with the draw state untouched.
  if (!eng::ds_exists(record, eng::ds_type_list)) return 0;
  const eng::Value lines = eng::ds_list_find_value(record, kTextLines);
  if (!eng::ds_exists(lines, eng::ds_type_queue)) return 0;
  const double colour = eng::draw_get_colour();
  const double w = eng::real(eng::ds_list_find_value(record, kTextBlockWidth));
  const double h = eng::real(eng::ds_list_find_value(record, kTextBlockHeight));
  // The record's own queue stays whole, so the record can be drawn again.
  const eng::DsId queue = eng::ds_queue_create();
  // Taking lines off empties the queue, so the work is done on this copy, which is destroyed after
  // the loop.
  eng::ds_queue_copy(queue, static_cast<eng::DsId>(lines.real()));

  // Fractions are cut off: 1.7 acts as 1 and 2.9 as 2. A value such as 3 matches neither case and
  // leaves the anchor at the left or top.
  const std::int64_t block_halign = eng::int64(halign), block_valign = eng::int64(valign);
  const double left = x - (block_halign == 2 ? w : block_halign == 1 ? w / 2 : 0);
  const double top = y - (block_valign == 2 ? h : block_valign == 1 ? h / 2 : 0);
  eng::draw_set_font(font);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_set_halign(eng::fa_left);

  // One drawer serves all lines, so the count and the effects set by tags carry on from one line
  // to the next.
  RecordDrawer drawer(w, count);
  while (!eng::ds_queue_empty(queue)) {
    const LineRecord line = take_line(queue);
    // The line's share of the spare width goes to its left: in a block of 200, a line of 120 with
    // halign 0.5 starts 40 pixels in.
    drawer.draw_line(line, left + (w - line.width) * line.halign, top + line.top);
  }
  eng::ds_queue_destroy(queue);
  eng::draw_set_colour(colour);
  // A count of -1 is never changed and so gives 0 here, as does one that was used up exactly.
  return drawer.count_left() > 0 ? 1 : 0;
}

void text_format_destroy(eng::DsId record) {
  if (!eng::ds_exists(record, eng::ds_type_list)) return;
  // The queue's id is kept in the list, so it has to be read before the list is destroyed.
  const eng::Value lines = eng::ds_list_find_value(record, kTextLines);
  if (eng::ds_exists(lines, eng::ds_type_queue))
    eng::ds_queue_destroy(static_cast<eng::DsId>(lines.real()));
  eng::ds_list_destroy(record);
}

double draw_text_special(double x, double y, std::string_view text, double halign, double valign,
                         double font, double width, double count) {
  const eng::DsId record = text_format(text, font, width);
  // The result is held until the record is freed, since the record belongs to this call alone.
  const double result = text_format_draw(x, y, record, halign, valign, font, count);
  text_format_destroy(record);
  return result;
}

}  // namespace game
