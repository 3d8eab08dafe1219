// The rich-text parser: keywords first, then one scan that cuts the text into words for the
// line layout and turns tags into items.
#include "text/rich_text_format.h"

#include <array>

#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/scripts.h"
#include "engine/strings.h"
#include "game/globals.h"
#include "text/rich_text_layout.h"
#include "text/text_characters.h"

namespace game {

namespace {

// A literal with its length in characters.
struct Literal {
  explicit Literal(std::string_view text)
      : text(text), length(static_cast<std::int64_t>(eng::string_length(text))) {}
  std::string text;
  // Scan positions count characters rather than bytes, so stepping over a literal has to add this
  // length and not text.size().
  std::int64_t length;
};

const Literal kTagStart("<<tag#");
const Literal kLineStart("<<line#");

bool matches(const TextCharacters& text, std::int64_t pos, const Literal& lit) {
  return text.starts_with_at(pos, lit.text, lit.length);
}

// At each position the bar is tested before `stop`, and the result is the character after
// whichever is found: in "a|b" from 1 it is 3. With neither, the result is length() + 1, which
// ends the scan loops. A zero-length `stop` is not tested.
std::int64_t next_field(const TextCharacters& text, std::int64_t pos, const Literal& stop) {
  for (; pos <= text.length(); ++pos) {
    if (text.at(pos) == "|") return pos + 1;
    if (stop.length > 0 && matches(text, pos, stop)) return pos + stop.length;
  }
  return pos;
}
std::int64_t next_field(const TextCharacters& text, std::int64_t pos) {
  return next_field(text, pos, Literal(""));
}

// `stop` counts only at the start of the field, because all the text gathered so far is compared
// with it: with ">>" as stop, ">>x" gives ">>", but "ab>>" runs on to the next bar or the end.
eng::Value read_field(const TextCharacters& text, std::int64_t pos, const std::string& stop = {}) {
  std::string field;
  for (; pos <= text.length() && text.at(pos) != "|"; ++pos) {
    field += text.at(pos);
    if (!stop.empty() && field == stop) return eng::Value(stop);
  }
  eng::Value constant = eng::ds_map_find_value(global.ts_varmap, field);
  return constant.is_undefined() ? eng::Value(field) : constant;
}

// A constant from ts_varmap may already be a number, so only strings are parsed.
double field_real(const eng::Value& field) {
  const std::string* text = field.string_ptr();
  return text ? eng::real(*text) : field.real();
}

// Characters are numbered from 1, so lower positions are raised to it. Positions past the end need
// no clamp, as the field loops then stop at once.
std::int64_t position(double pos) {
  return std::max<std::int64_t>(1, eng::int64(pos));
}

// Fields each built-in tag carries, by tag number.
constexpr std::array<int, 14> kTagFields = {6, 1, 1, 1, 1, 3, 1, 2, 3, 5, 1, 2, 2, 1};

// A user tag whose script gives back text holding the same tag would expand for ever; one text
// gets this many expansions, and after them its user tags stay as they are written.
constexpr int kMaxUserTagExpansions = 1000;

// A separator ends a word and stays its last character: "one, two" is cut into "one,", " " and
// "two".
bool is_separator(std::string_view c) {
  return c == " " || c == "," || c == "(" || c == ")" || c == "[" || c == "]";
}

class Parser {
 public:
  // m_chars is built from m_text, so m_text must stay declared before it.
  Parser(std::string text, eng::DsId lines, double width)
      : m_text(std::move(text)), m_chars(m_text), m_layout(lines, width) {}

  // Each handler leaves m_i on the last character it used, and the loop's increment moves past it.
  // The length is read anew each turn because expanding a user tag changes the text.
  void scan() {
    for (m_i = 1; m_i <= m_chars.length(); ++m_i) {
      if (matches(m_chars, m_i, kTagStart)) {
        built_in_tag();
      } else if (matches(m_chars, m_i, kLineStart)) {
        line_tag();
      } else {
        plain_text();
      }
    }
  }

  TextLayout& layout() { return m_layout; }

 private:
  double read_real() {
    const double v = field_real(read_field(m_chars, m_i));
    m_i = next_field(m_chars, m_i);
    return v;
  }

  void built_in_tag() {
    m_i += kTagStart.length;
    const double tag = read_real();
    m_layout.add_item(tag);
    int kind = -1;
    for (int k = 0; k < static_cast<int>(kTagFields.size()); ++k) {
      if (eng::real_eq(tag, k)) kind = k;
    }
    if (kind < 0) {
      m_layout.add_item("");
      return;
    }
    // Six slots match the largest entry of kTagFields; a tag with more fields needs a larger array
    // here.
    std::array<eng::Value, 6> f;
    for (int k = 0; k < kTagFields[static_cast<std::size_t>(kind)]; ++k) {
      if (kind == 8 && k == 0) {
        // This one field stays text; the others are turned into numbers by read_real.
        f[0] = eng::Value(read_field(m_chars, m_i).str());
        m_i = next_field(m_chars, m_i);
      } else {
        f[static_cast<std::size_t>(k)] = read_real();
      }
    }
    // Together with the scan's increment this skips the two characters after the last bar,
    // unchecked. In "<<tag#1|0.5|>>x" the fields end at 13, this gives 14, and the scan goes on at
    // the x, 15.
    m_i += 1;
    const auto r = [&](int k) { return f[static_cast<std::size_t>(k)].real(); };
    switch (kind) {
      case 0:
        m_layout.place_image(r(0), r(1), r(2), r(3), r(4), r(5));
        break;
      case 1:
        // The tag number was added before its kind was known; an alignment tag is applied to the
        // layout instead of staying among the items.
        m_layout.take_back_item();
        m_layout.set_halign(r(0));
        break;
      case 2:
        m_layout.take_back_item();
        m_layout.set_valign(r(0));
        break;
      case 9:
        // Stored in another order than written: fields a, b, c, d, e become a, d, e, b, c, and
        // whatever reads the items has to expect that.
        for (int k : {0, 3, 4, 1, 2}) m_layout.add_item(f[static_cast<std::size_t>(k)]);
        break;
      default:
        for (int k = 0; k < kTagFields[static_cast<std::size_t>(kind)]; ++k)
          m_layout.add_item(f[static_cast<std::size_t>(k)]);
        // The font changes during the scan so that the words after the tag are measured with it.
        if (kind == 4) eng::draw_set_font(r(0));
        if (kind == 6) m_layout.add_width(r(0));
        break;
    }
    m_layout.add_item("");
  }

  void line_tag() {
    m_i += kLineStart.length;
    const eng::Value field = read_field(m_chars, m_i);
    const bool back = field == eng::Value("back");
    m_layout.close_by_line_tag(back, back ? 0 : field_real(field));
    m_i = next_field(m_chars, m_i);
    m_i += 1;
  }

  void plain_text() {
    std::string word;
    while (m_i <= m_chars.length()) {
      // Tested at every character, so a user tag may begin in the middle of a word; the part
      // before it is then placed as a word of its own.
      if (eng::is_true(global.ts_usertag_use) && expand_user_tag()) break;
      if (matches(m_chars, m_i, kTagStart) || matches(m_chars, m_i, kLineStart)) {
        // Steps back so that the scan's increment lands on the tag's first character.
        --m_i;
        break;
      }
      const std::string_view c = m_chars.at(m_i);
      word += c;
      if (is_separator(c)) break;
      ++m_i;
    }
    m_layout.place_word(std::move(word));
  }

  // Replaces the user tag that starts at the scan position, if one does, by its script's text,
  // and leaves the scan just before that text.
  bool expand_user_tag() {
    if (m_expansions >= kMaxUserTagExpansions) return false;
    const int tags = eng::ds_list_size(global.ts_usertags);
    for (int u = 0; u < tags; ++u) {
      const auto tag = static_cast<eng::DsId>(
          eng::index_of(eng::ds_list_find_value(global.ts_usertags, u).real()));
      const Literal name(eng::ds_list_find_value(tag, 0).str());
      // The first match in list order wins, so a name that begins with an earlier entry's name is
      // never reached.
      if (!matches(m_chars, m_i, name)) continue;
      const double count = eng::ds_list_find_value(tag, 1).real();
      const std::string terminator = eng::ds_list_find_value(tag, 2).str();
      const double script = eng::ds_list_find_value(tag, 3).real();
      ++m_expansions;
      const std::int64_t start = m_i;
      m_i += name.length;
      const eng::DsId fields = eng::ds_list_create();
      // A count of zero or more reads that many fields; a negative one reads until a field begins
      // with the terminator.
      if (count >= 0) {
        // Fields beyond the end of the text would all be empty; the list ends with the text.
        for (std::int64_t n = eng::int64(count); n > 0 && m_i <= m_chars.length(); --n) {
          eng::ds_list_add(fields, read_field(m_chars, m_i));
          m_i = next_field(m_chars, m_i);
        }
      } else {
        const eng::Value end(terminator);
        for (eng::Value a = read_field(m_chars, m_i, terminator);
             !(a == end) && m_i <= m_chars.length(); a = read_field(m_chars, m_i, terminator)) {
          eng::ds_list_add(fields, a);
          m_i = next_field(m_chars, m_i);
        }
      }
      // In both modes the terminator's length is skipped without a check. With name "<<b#", count
      // 1 and terminator ">>", "<<b#5|>>x" from 1 reaches 9, so eight characters are replaced and
      // the x stays.
      m_i += Literal(terminator).length;
      const std::string inserted = eng::script_execute(eng::index_of(script), {fields}).str();
      m_text = eng::string_insert(inserted, eng::string_delete(m_text, start, m_i - start), start);
      m_chars = TextCharacters(m_text);
      // The scan's increment returns to `start`, so the inserted text is itself scanned and may
      // hold tags; m_i is 0 here when the tag opened the text.
      m_i = start - 1;
      // The list lives only for the call, so the script must not keep its id.
      eng::ds_list_destroy(fields);
      return true;
    }
    return false;
  }

  std::string m_text;
  TextCharacters m_chars;
  TextLayout m_layout;
  std::int64_t m_i = 1;
  int m_expansions = 0;
};

}  // namespace

eng::DsId text_format(std::string_view text, double font, double width) {
  std::string working(text);
  const int keywords = eng::ds_list_size(global.ts_flist);
  // Entries k and k + 1 are a keyword and its replacement. Pairs apply in list order, so a later
  // one also acts on text an earlier one put in, and on text inside tags.
  for (int k = 0; k < keywords; k += 2) {
    working = eng::string_replace_all(working, eng::ds_list_find_value(global.ts_flist, k).str(),
                                      eng::ds_list_find_value(global.ts_flist, k + 1).str());
  }
  eng::draw_set_font(font);
  const eng::DsId lines = eng::ds_queue_create();
  Parser parser(std::move(working), lines, width);
  parser.scan();
  double block_width = 0;
  double block_height = 0;
  // The block's size is known only after the whole scan, so this has to come before the record is
  // filled.
  parser.layout().finish(block_width, block_height);
  const eng::DsId record = eng::ds_list_create();
  // The record holds the queue by its id, so the queue must outlive this function.
  eng::ds_list_add(record, block_width, block_height, static_cast<double>(lines));
  return record;
}

double ts_next(std::string_view text, double pos, std::string_view stop) {
  return static_cast<double>(next_field(TextCharacters(text), position(pos), Literal(stop)));
}

eng::Value ts_argument(std::string_view text, double pos, std::string_view stop) {
  return read_field(TextCharacters(text), position(pos), std::string(stop));
}

}  // namespace game
