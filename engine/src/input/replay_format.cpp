// Reading and writing replay files, line by line.
#include "input/replay_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/random.h"

namespace eng::input {

namespace {

// Turns replay text into per-step input, and writes headers and frames back as text of the same
// form. LineFeed cuts the text at newlines, tokenize splits a line into words, and LineParser
// stores them in a ReplayScript, passing errors up as strings where "" means success. parse_replay
// makes one pass over the text; ReplayReader makes two, first in check() to find errors and then
// lazily in step(). The lazy pass depends on step numbers not going down from line to line. The
// writing functions spell values in the form the parser takes, so both sides have to change
// together.
constexpr int kFormatVersion = 1;
// Far beyond any game; keeps a typo such as @10000000000 from meaning "wait for ages".
constexpr std::uint64_t kMaxStep = 1'000'000'000;
// An upper bound for the width and the height separately; header() also refuses values below 1.
constexpr int kMaxDisplaySide = 16384;
// Far beyond any hand on a wheel; keeps a step's sum of notches a small number.
constexpr int kMaxWheelNotches = 1000;

// The name is a view of the string literal that #name makes in the table below, so it stays valid
// for the whole run.
struct KeyNameRow {
  std::string_view name;
  int code;
};

// Every named key; where two names share a code the first is the one written.
constexpr KeyNameRow kKeyNames[] = {
#define ENG_VK_ROW(name, code) {#name, code},
    ENG_VK_CODES(ENG_VK_ROW)
#undef ENG_VK_ROW
};

// The quotes are gone from `text`, so `quoted` is the one trace of them. It tells the word default
// from the answer "default", and keeps a quoted "@5" from being taken for a step.
struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into words and "quoted strings"; '#' outside quotes starts a comment.
bool tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
  // The caller hands in the same vector for each line, so the words of the line before have to go
  // first.
  out.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // Counting '\r' as a blank lets files with CRLF line ends read like the others, since LineFeed
    // cuts at '\n' alone.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token t{"", true};
      // The leading ++i steps over the opening quote. The loop leaves only at a closing quote or
      // an error, so a '#' or a blank in here is plain text.
      for (++i;; ++i) {
        if (i >= line.size()) {
          error = "a string is not closed with \"";
          return false;
        }
        if (line[i] == '"') break;
        if (line[i] != '\\') {
          t.text += line[i];
          continue;
        }
        // Moves from the backslash to the letter after it, which may be missing when the line ends
        // there.
        if (++i >= line.size()) {
          error = "a string ends in \\";
          return false;
        }
        switch (line[i]) {
          case '"':
          case '\\':
            t.text += line[i];
            break;
          case 'b':
            t.text += kBackspace;
            break;
          case 'n':
            t.text += '\n';
            break;
          case 't':
            t.text += '\t';
            break;
          case 'x': {
            int byte = 0;
            const char* first = line.data() + i + 1;
            // Reads at most two digits and stops at the end of the line. Both must be used up:
            // \x41 gives byte 65, an "A", while \x4 followed by the closing quote stops after one
            // digit and is refused.
            auto [p, ec] =
                std::from_chars(first, std::min(first + 2, line.data() + line.size()), byte, 16);
            if (ec != std::errc() || p != first + 2) {
              error = "\\x needs two hex digits";
              return false;
            }
            t.text += static_cast<char>(byte);
            // Leaves i on the second digit; the loop's own ++i then moves past it.
            i += 2;
            break;
          }
          default:
            error = std::string("unknown escape \\") + line[i];
            return false;
        }
      }
      // Steps over the closing quote. Text that follows without a blank starts a token of its own.
      ++i;
      out.push_back(std::move(t));
    } else {
      // A word also ends at '#' or '"', so a name that contains either must be written in quotes.
      // With no such character left, end is npos and substr clamps the huge count to the rest of
      // the line.
      const std::size_t end = line.find_first_of(" \t\r#\"", i);
      out.push_back({std::string(line.substr(i, end - i)), false});
      i = end == std::string_view::npos ? line.size() : end;
    }
  }
  return true;
}

// Accepts s only when the whole of it is a number: "12x" fails although from_chars reads 12 from
// it, and blanks or a leading '+' fail too. In the "12x" case `out` has been written all the same,
// so callers must not use it after false.
template <class T>
bool parse_number(std::string_view s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars accepts the words inf and nan for floating types, and neither makes a usable
  // coordinate.
  if constexpr (std::is_floating_point_v<T>) {
    if (ec == std::errc() && !std::isfinite(out)) return false;
  }
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// to_chars without a precision writes the shortest digits that read back as the same double, so
// 0.1 stays "0.1". The longest such text has 24 characters, which fits the buffer.
std::string format_number(double v) {
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, p);
}

// The counterpart of the string branch in tokenize: an escape written here must be one that branch
// knows. A raw newline would cut the line in two before tokenize saw it, so it has to become \n.
std::string quote(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (char c : s) {
    // Where char is signed, a byte such as 0xC3 is negative and would pass the u < 0x20 test
    // below. As unsigned it is 195 and is copied unchanged, which keeps UTF-8 text readable.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == kBackspace) {
      out += "\\b";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7F) {
      out += "\\x";
      // High half first, then low: 0x1F gives 1 and 15, written as \x1F.
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// One line's words after the command, read left to right.
class Args {
 public:
  // Keeps a reference to the tokens, so they must outlive it. `first` is the index of the first
  // word to hand out; step_line passes 1 to skip the @STEP word.
  Args(const std::vector<Token>& t, std::size_t first) : m_t(t), m_i(first) {}
  bool empty() const { return m_i >= m_t.size(); }
  const Token* peek() const { return empty() ? nullptr : &m_t[m_i]; }
  // Null once the words run out, and the position then stays put. A command can therefore ask for
  // a word that may be missing and test the pointer.
  const Token* next() { return empty() ? nullptr : &m_t[m_i++]; }

 private:
  const std::vector<Token>& m_t;
  std::size_t m_i;
};

// Holds what one line must know about those before it: whether the format line came, whether steps
// have begun, the last step number and the headers already given. It keeps references to the
// script and the base folder, so both must outlive it.
class LineParser {
 public:
  LineParser(ReplayScript& out, const std::string& base_dir) : m_out(out), m_base(base_dir) {}

  // Returns "" or what is wrong with the line.
  std::string line(const std::vector<Token>& t, int lineno);
  bool seen_version() const { return m_version; }
  /// The step of the last step line read (0 before the first): later lines reach only it and
  /// the steps after it.
  std::uint64_t last_step() const { return m_last_step; }

 private:
  std::string header(const std::vector<Token>& t);
  std::string step_line(const std::vector<Token>& t, int lineno);
  std::string command(std::uint64_t step, Args& a, int lineno);
  std::string key(const Token* t, int& code);
  std::string button(const Token* t, int& b);
  std::string target(Args& a, PointerTarget& out);

  ReplayScript& m_out;
  const std::string& m_base;
  bool m_version = false;
  bool m_in_steps = false;
  std::uint64_t m_last_step = 0;
  // Names of the header lines accepted so far, kept to refuse a second one of the same name.
  std::vector<std::string> m_headers_seen;
};

// `t` must not be empty, because t[0] is read without a check once the version is known;
// LineFeed::next skips blank lines for that reason. The first line with words has to be the format
// line, after which '@' separates steps from headers.
std::string LineParser::line(const std::vector<Token>& t, int lineno) {
  if (!m_version) {
    int v = 0;
    if (t.size() != 2 || t[0].text != "replay" || !parse_number(t[1].text, v))
      return "a replay starts with the line \"replay " + std::to_string(kFormatVersion) + "\"";
    if (v != kFormatVersion)
      return "replay format " + t[1].text + " is not one this game reads (" +
             std::to_string(kFormatVersion) + ")";
    m_version = true;
    return "";
  }
  if (!t[0].quoted && t[0].text.starts_with('@')) return step_line(t, lineno);
  if (m_in_steps) return "header line \"" + t[0].text + "\" after the first step";
  return header(t);
}

// Stores one header value. The checks for a repeat and for the number of words come before the
// value is read, and the name is remembered only after its value was accepted.
std::string LineParser::header(const std::vector<Token>& t) {
  const std::string& what = t[0].text;
  for (const std::string& seen : m_headers_seen)
    if (seen == what) return "a second \"" + what + "\" line";
  if (t.size() != 2) return "\"" + what + "\" takes one value";
  const std::string& v = t[1].text;
  ReplayHeader& h = m_out.header;
  if (what == "display") {
    // Splits at the first 'x': "1280x720" gives "1280" and "720". Both parts must be whole
    // numbers, so a second 'x' or a blank side fails in parse_number.
    const auto x = v.find('x');
    int w = 0, hh = 0;
    if (x == std::string::npos || !parse_number(std::string_view(v).substr(0, x), w) ||
        !parse_number(std::string_view(v).substr(x + 1), hh) || w < 1 || hh < 1 ||
        w > kMaxDisplaySide || hh > kMaxDisplaySide)
      return "display wants WIDTHxHEIGHT, such as 1920x1080, not \"" + v + "\"";
    h.display_width = w;
    h.display_height = hh;
  } else if (what == "seed") {
    std::uint64_t s = 0;
    // The type is unsigned, so parse_number already refuses a minus sign.
    if (!parse_number(v, s) || s > kMaxSeed)
      return "seed wants a whole number from 0 to " + std::to_string(kMaxSeed) + ", not \"" + v +
             "\"";
    h.seed = s;
  } else if (what == "user-dir") {
    // The fixture is copied for the run, so it must be the replay's own: a folder inside the
    // replay's folder, never a path elsewhere on the machine.
    namespace fs = std::filesystem;
    // Normalising folds the dots away before the test: "a/../../b" becomes "../b" and is refused,
    // and "a/.." becomes ".". This works on the spelling alone and does not touch the disk, so a
    // folder that does not exist is not noticed here.
    const fs::path rel = fs::path(v).lexically_normal();
    // rel.empty() has to be tested before *rel.begin(), since an empty path has no first part to
    // look at.
    if (v.empty() || rel.is_absolute() || rel.empty() || *rel.begin() == ".." || rel == ".")
      return "user-dir wants a folder inside the replay's own folder, not \"" + v + "\"";
    h.user_dir = ((m_base.empty() ? fs::path(".") : fs::path(m_base)) / rel).string();
  } else if (what == "calendar") {
    std::int64_t c = 0;
    // Signed, so a time before 1970 is accepted as a negative number.
    if (!parse_number(v, c)) return "calendar wants Unix seconds, not \"" + v + "\"";
    h.calendar = c;
  } else {
    return "unknown header line \"" + what + "\" (display, seed, user-dir, calendar or @STEP)";
  }
  m_headers_seen.push_back(what);
  return "";
}

// Reads "@N command ...". A step number may repeat, which adds to that step, but may not go down;
// ReplayReader counts a step as complete as soon as a later number appears.
std::string LineParser::step_line(const std::vector<Token>& t, int lineno) {
  std::uint64_t step = 0;
  const std::string_view n = std::string_view(t[0].text).substr(1);
  if (!parse_number(n, step) || step < 1 || step > kMaxStep)
    return "\"" + t[0].text + "\" is not a step (@1 to @" + std::to_string(kMaxStep) + ")";
  if (step < m_last_step)
    return "step " + std::to_string(step) + " comes after step " + std::to_string(m_last_step);
  if (t.size() < 2) return "step " + std::to_string(step) + " has no command";
  m_in_steps = true;
  // Set before the command runs, so last_step() already names this step when the line has been
  // read.
  m_last_step = step;
  Args a(t, 1);
  std::string err = command(step, a, lineno);
  // The commands take the words they know and leave the rest, so a surplus word is caught here for
  // all of them.
  if (err.empty() && !a.empty()) err = "unexpected \"" + a.peek()->text + "\" at the end";
  return err;
}

// Tries a table name, then a single letter or digit, then a code. The order matters for digits:
// "5" is the key '5', code 53, and not code 5. Letters are stored in upper case, so m and M both
// give 77.
std::string LineParser::key(const Token* t, int& code) {
  if (!t) return "a key is missing";
  const std::string& s = t->text;
  for (const KeyNameRow& row : kKeyNames) {
    if (row.name == s) {
      code = row.code;
      return "";
    }
  }
  if (s.size() == 1 && std::isalnum(static_cast<unsigned char>(s[0]))) {
    code = std::toupper(static_cast<unsigned char>(s[0]));
    return "";
  }
  // vk_anykey and the codes below it do not stand for one key, so the range starts just above it.
  // `code` may hold a refused number on failure, and the caller drops it.
  if (parse_number(s, code) && code > vk_anykey && code < 256) return "";
  return "\"" + s + "\" is not a key (a vk_ name, a letter or digit, or a code from 2 to 255)";
}

std::string LineParser::button(const Token* t, int& b) {
  if (!t) return "a button is missing";
  if (t->text == "left")
    b = mb_left;
  else if (t->text == "right")
    b = mb_right;
  else if (t->text == "middle")
    b = mb_middle;
  else
    return "\"" + t->text + "\" is not a button (left, right, middle)";
  return "";
}

// Takes as many words as the kind of target needs. Names are stored unresolved, with x and y at 0.
// On failure `out` may be half filled, so callers pass a local and copy it only after success.
std::string LineParser::target(Args& a, PointerTarget& out) {
  const Token* first = a.next();
  if (!first) return "a pointer target is missing";
  using Kind = PointerTarget::Kind;
  const std::string& w = first->text;
  if (w == "instance" || w == "control") {
    const Token* name = a.next();
    if (!name || name->text.empty()) return w + " wants a name";
    out = {w == "instance" ? Kind::Instance : Kind::Control, 0, 0, name->text};
    return "";
  }
  // Without a leading room or gui the first word is already X: "640 360.5" uses it as X and takes
  // one more word, while "room 800 600" takes two more.
  const bool window = w != "room" && w != "gui";
  const Token* xt = window ? first : a.next();
  const Token* yt = a.next();
  out.kind = window ? Kind::Window : w == "room" ? Kind::Room : Kind::Gui;
  if (!xt || !yt || !parse_number(xt->text, out.x) || !parse_number(yt->text, out.y))
    return "a pointer target is X Y, room X Y, gui X Y, instance NAME or control NAME";
  return "";
}

// Adds one command to the step's entry, so several lines for a step build up one frame. Keys,
// buttons, answers and questions are appended in file order, text is joined, wheel turns are
// summed, and the last pointer line wins.
std::string LineParser::command(std::uint64_t step, Args& a, int lineno) {
  // Creates the entry if it is new. The references stay valid when a tap or click inserts step + 1
  // below, because std::map does not move its elements.
  ReplayStep& s = m_out.steps[step];
  InputFrame& f = s.frame;
  // step_line has made sure that there is a word after @STEP, so next() is not null here.
  const std::string what = a.next()->text;
  std::string err;
  auto set_pointer = [&](const PointerTarget& t) {
    s.pointer = t;
    s.pointer_line = lineno;
  };
  if (what == "key") {
    const Token* how = a.next();
    int code = 0;
    if (!how || (how->text != "down" && how->text != "up" && how->text != "tap"))
      return "key wants down, up or tap";
    if (!(err = key(a.next(), code)).empty()) return err;
    if (how->text == "tap") {
      f.keys.push_back({code, true});
      // The release goes into the next step, ahead of what that step's own lines add. A tap in the
      // last allowed step therefore makes an entry one past kMaxStep.
      m_out.steps[step + 1].frame.keys.push_back({code, false});
    } else {
      f.keys.push_back({code, how->text == "down"});
    }
  } else if (what == "pointer") {
    PointerTarget t;
    if (!(err = target(a, t)).empty()) return err;
    set_pointer(t);
  } else if (what == "press" || what == "release") {
    int b = 0;
    if (!(err = button(a.next(), b)).empty()) return err;
    f.buttons.push_back({b, what == "press"});
  } else if (what == "click") {
    int b = mb_left;
    // The button is optional, so the word is only peeked at: in "click 300 200" the 300 must stay
    // for target(). button() cannot fail on the three words tested, which is why its result is
    // dropped.
    if (const Token* t = a.peek();
        t && (t->text == "left" || t->text == "right" || t->text == "middle"))
      button(a.next(), b);
    PointerTarget t;
    if (!(err = target(a, t)).empty()) return err;
    set_pointer(t);
    f.buttons.push_back({b, true});
    m_out.steps[step + 1].frame.buttons.push_back({b, false});
  } else if (what == "wheel") {
    const Token* dir = a.next();
    if (!dir || (dir->text != "up" && dir->text != "down")) return "wheel wants up or down";
    int n = 1;
    const Token* c = a.next();
    if (c && (!parse_number(c->text, n) || n < 1))
      return "wheel wants a count of 1 or more, not \"" + c->text + "\"";
    // A missing count leaves n at 1, so c is not null when this message uses it.
    if (n > kMaxWheelNotches)
      return "wheel wants a count of 1 to " + std::to_string(kMaxWheelNotches) + ", not \"" +
             c->text + "\"";
    // Both numbers are within 1000 of zero, so the sum cannot overflow. The limit is on the net
    // turn: up 1000 and then up 1 is refused, while up 1000 and then down 1 gives 999.
    const int wheel = f.wheel + (dir->text == "up" ? n : -n);
    if (std::abs(wheel) > kMaxWheelNotches)
      return "step " + std::to_string(step) + " turns the wheel more than " +
             std::to_string(kMaxWheelNotches) + " notches";
    f.wheel = wheel;
  } else if (what == "text") {
    const Token* t = a.next();
    if (!t || !t->quoted) return "text wants a \"quoted string\"";
    f.text += t->text;
  } else if (what == "answer") {
    const Token* t = a.next();
    using Kind = PromptAnswer::Kind;
    // Quotes decide first, so answer "cancel" types that word and a bare cancel dismisses the
    // prompt.
    if (t && t->quoted)
      f.answers.push_back({Kind::Text, t->text});
    else if (t && t->text == "default")
      f.answers.push_back({Kind::Default, ""});
    else if (t && t->text == "cancel")
      f.answers.push_back({Kind::Cancel, ""});
    else
      return "answer wants a \"quoted string\", default or cancel";
  } else if (what == "question") {
    const Token* t = a.next();
    if (!t || (t->text != "yes" && t->text != "no")) return "question wants yes or no";
    f.questions.push_back(t->text == "yes");
  } else if (what == "close") {
    f.close = true;
  } else {
    return "unknown command \"" + what +
           "\" (key, pointer, press, release, click, wheel, text, answer, question, close)";
  }
  return "";
}

// Reads a replay's text line by line into a LineParser.
class LineFeed {
 public:
  // Keeps a view of the text and, through the parser, references to `out` and `base_dir`. All
  // three must stay in place for as long as the feed is used.
  LineFeed(std::string_view text, ReplayScript& out, const std::string& base_dir)
      : m_text(text), m_parser(out, base_dir) {}

  // The position goes one past the size after the last line. Text that ends in '\n' thus yields
  // one more blank line, and empty text yields a single blank one; both are harmless and leave the
  // verdict to finish().
  bool at_end() const { return m_pos > m_text.size(); }
  const LineParser& parser() const { return m_parser; }

  // Reads the next line: false, with `error` naming the replay and the line, when it is damaged.
  bool next(std::string_view name, std::string& error) {
    // Not to be called once at_end() is true, since substr throws for a start past the end of the
    // text.
    std::size_t end = m_text.find('\n', m_pos);
    if (end == std::string_view::npos) end = m_text.size();
    const std::string_view line = m_text.substr(m_pos, end - m_pos);
    m_pos = end + 1;
    ++m_lineno;
    std::string what;
    // Blank and comment lines give no tokens and leave `what` empty, which counts as success. They
    // have still been counted, so messages show the line number an editor shows.
    if (tokenize(line, m_tokens, what) && !m_tokens.empty())
      what = m_parser.line(m_tokens, m_lineno);
    if (what.empty()) return true;
    error = std::string(name) + " line " + std::to_string(m_lineno) + ": " + what;
    return false;
  }

  // After the last line: false, with `error` set, when there was no format line.
  bool finish(std::string_view name, std::string& error) const {
    if (m_parser.seen_version()) return true;
    error = std::string(name) + ": empty; a replay starts with the line \"replay " +
            std::to_string(kFormatVersion) + "\"";
    return false;
  }

 private:
  std::string_view m_text;
  LineParser m_parser;
  std::vector<Token> m_tokens;
  std::size_t m_pos = 0;
  int m_lineno = 0;
};

}  // namespace

bool parse_replay(std::string_view text, std::string_view name, const std::string& base_dir,
                  ReplayScript& out, std::string& error) {
  // Starts from an empty script, so nothing from an earlier parse is mixed in.
  out = ReplayScript{};
  LineFeed feed(text, out, base_dir);
  while (!feed.at_end())
    if (!feed.next(name, error)) return false;
  return feed.finish(name, error);
}

// `feed` points into text, base_dir and read of this same object. State sits on the heap and is
// not copied, which keeps those addresses fixed. The feed stays unset until check() has succeeded.
struct ReplayReader::State {
  std::string text, name, base_dir;
  ReplayHeader header;
  std::uint64_t last_step = 0;
  ReplayScript read;  ///< the steps read and not handed out yet
  std::optional<LineFeed> feed;
};

ReplayReader::ReplayReader(std::string text, std::string name, std::string base_dir)
    : m_state(std::make_unique<State>()) {
  m_state->text = std::move(text);
  m_state->name = std::move(name);
  m_state->base_dir = std::move(base_dir);
}

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares that type.
ReplayReader::~ReplayReader() = default;

bool ReplayReader::check(std::string& error) {
  State& s = *m_state;
  // A step behind the line being read is complete and is dropped at once.
  ReplayScript seen;
  LineFeed feed(s.text, seen, s.base_dir);
  while (!feed.at_end()) {
    if (!feed.next(s.name, error)) return false;
    // Leaves the current step and perhaps the one after it, where a tap or click put its release.
    // The highest entry is not lost, since only steps below the current line's are dropped.
    seen.steps.erase(seen.steps.begin(), seen.steps.lower_bound(feed.parser().last_step()));
  }
  if (!feed.finish(s.name, error)) return false;
  s.header = seen.header;
  // Taken from the entries and not from the parser: if the last line is "@5 key tap m", the parser
  // says 5 while the release makes the answer 6.
  s.last_step = seen.steps.empty() ? 0 : seen.steps.rbegin()->first;
  // A new feed begins again at the top of the text, this time filling `read` for step().
  s.feed.emplace(s.text, s.read, s.base_dir);
  return true;
}

const ReplayHeader& ReplayReader::header() const {
  return m_state->header;
}

std::uint64_t ReplayReader::last_step() const {
  return m_state->last_step;
}

// With lines for steps 2 and 7, asking for 3 reads up to the line for 7, returns an empty step,
// and keeps 7 in `read` for later. Before a successful check() the result is empty.
ReplayStep ReplayReader::step(std::uint64_t step) {
  State& s = *m_state;
  if (!s.feed) return {};
  // Reads on until a line for a later step shows that this one is complete.
  std::string unused;  // check() has read every line already
  while (!s.feed->at_end() && s.feed->parser().last_step() <= step) s.feed->next(s.name, unused);
  auto& steps = s.read.steps;
  ReplayStep out;
  if (auto it = steps.find(step); it != steps.end()) out = std::move(it->second);
  // Drops the step just moved out along with any earlier ones that were skipped, so `read` stays
  // small.
  steps.erase(steps.begin(), steps.upper_bound(step));
  return out;
}

// The format line must lead, because LineParser accepts nothing before it. Seed and calendar
// appear only when set, and the folder is quoted so that blanks or a '#' in it survive.
std::string format_header(const ReplayHeader& h) {
  std::string out = "replay " + std::to_string(kFormatVersion) + "\n";
  out +=
      "display " + std::to_string(h.display_width) + "x" + std::to_string(h.display_height) + "\n";
  if (h.seed) out += "seed " + std::to_string(*h.seed) + "\n";
  if (!h.user_dir.empty()) out += "user-dir " + quote(h.user_dir) + "\n";
  if (h.calendar) out += "calendar " + std::to_string(*h.calendar) + "\n";
  return out;
}

// Looks through the names in table order, so a code with two names gets the first. Letters count
// in upper case only, the form in which key() stores them.
std::string key_name(int vk) {
  for (const KeyNameRow& row : kKeyNames)
    if (row.code == vk) return std::string(row.name);
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return std::string(1, char(vk));
  return std::to_string(vk);
}

// Each line repeats the @STEP prefix. Within a list the order is kept, which matters where a key
// goes down and up in the same step.
std::string format_frame(std::uint64_t step, const InputFrame& f) {
  const std::string at = "@" + std::to_string(step) + " ";
  std::string out;
  if (f.pointer)
    out += at + "pointer " + format_number(f.pointer->x) + " " + format_number(f.pointer->y) + "\n";
  for (const KeyChange& k : f.keys) {
    if (k.vk <= vk_anykey || k.vk > 255) continue;  // not a key; applying it did nothing either
    out += at + "key " + (k.down ? "down " : "up ") + key_name(k.vk) + "\n";
  }
  // Indexed by the button code itself, so the names must stay in the order of the mb_ constants.
  // The test in the loop keeps codes outside left to middle away from the array.
  static constexpr const char* kButtonNames[] = {"none", "left", "right", "middle"};
  for (const ButtonChange& b : f.buttons) {
    if (b.button < mb_left || b.button > mb_middle) continue;
    out += at + (b.down ? "press " : "release ") + kButtonNames[b.button] + "\n";
  }
  // The sign becomes the direction and the size the count: -3 is written as "wheel down 3". Zero
  // has no line, as the parser refuses a count of 0.
  if (f.wheel != 0)
    out +=
        at + "wheel " + (f.wheel > 0 ? "up " : "down ") + std::to_string(std::abs(f.wheel)) + "\n";
  if (!f.text.empty()) out += at + "text " + quote(f.text) + "\n";
  for (const PromptAnswer& a : f.answers) {
    switch (a.kind) {
      case PromptAnswer::Kind::Text:
        out += at + "answer " + quote(a.text) + "\n";
        break;
      case PromptAnswer::Kind::Default:
        out += at + "answer default\n";
        break;
      case PromptAnswer::Kind::Cancel:
        out += at + "answer cancel\n";
        break;
    }
  }
  for (bool yes : f.questions) out += at + "question " + (yes ? "yes" : "no") + "\n";
  if (f.close) out += at + "close\n";
  return out;
}

}  // namespace eng::input
