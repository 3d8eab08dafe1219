// What each command of a page changes in the text box.
#include "dialogue/textbox_commands.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "dialogue/textbox_cutins.h"
#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "engine/value.h"

namespace game {
namespace {

using Args = std::vector<std::string>;
using Command = double (*)(obj_textbox&, const Args&);

// Both are compared exactly, so "y" or an empty argument counts as no. kAll belongs to the command
// that stops animations; clearing cut-ins compares with the box's own CMD_CUTINCLEAR_ALL instead.
constexpr const char* kYes = "Y";
constexpr const char* kAll = "A";

// A slot, part or option number: the argument read as a number, cut toward zero; none outside
// 0 .. limit - 1.
std::optional<std::size_t> index_of(double number, std::size_t limit) {
  // The cut comes before the range test: with a limit of 6, 5.9 gives 5 and -0.5 gives 0, while -1
  // and 6 give none.
  const double n = std::trunc(number);
  // A NaN would pass both comparisons, and casting it to an integer is undefined, so it has to be
  // caught by isfinite.
  if (!std::isfinite(n) || n < 0 || n >= static_cast<double>(limit)) return std::nullopt;
  return static_cast<std::size_t>(n);
}
std::optional<std::size_t> index_of(const std::string& arg, std::size_t limit) {
  return index_of(eng::real(arg), limit);
}

// Text widths are measured in the box's own font, whatever another object left set.
double width_in_box_font(const std::string& text) {
  // The font is global drawing state, so the one found here is put back after measuring.
  const double font = eng::draw_get_font();
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  const double w = eng::string_width(text);
  eng::draw_set_font(font);
  return w;
}

// The keyword's value, from parallel lists of keywords and values.
template <std::size_t N>
std::optional<double> keyword(const std::string& arg, const std::array<const std::string*, N>& keys,
                              const std::array<double, N>& values) {
  // The match is exact, case and blanks included. The keys are the box's own strings, so a keyword
  // changed on the box is what a page must then write.
  for (std::size_t i = 0; i < N; ++i)
    if (arg == *keys[i]) return values[i];
  return std::nullopt;
}

double text_speed(obj_textbox& b, const Args& a) {
  const auto v = keyword<3>(
      a[0], {&b.CMD_TEXTSPEED_NORMAL, &b.CMD_TEXTSPEED_SLOW, &b.CMD_TEXTSPEED_SLOWER}, {1, 4, 12});
  if (!v) return 0;
  b.text_draw_speed = *v;
  return 1;
}

// The null voice has the value 0, so success is judged by whether a keyword was found, not by the
// number it stands for.
double text_voice(obj_textbox& b, const Args& a) {
  const auto v = keyword<5>(a[0],
                            {&b.CMD_TEXTVOICE_NULL, &b.CMD_TEXTVOICE_LOW, &b.CMD_TEXTVOICE_MED,
                             &b.CMD_TEXTVOICE_HIGH, &b.CMD_TEXTVOICE_THOUGHT},
                            {0, 1, 2, 3, 4});
  if (!v) return 0;
  b.text_voice = *v;
  return 1;
}

// Text that does not start with a number reads as 0, which still replaces an earlier pause.
double text_pause(obj_textbox& b, const Args& a) {
  b.pause_time_to = eng::real(a[0]);
  return 1;
}

// The value goes in right after the characters already typed, and is typed with the rest.
double text_variable(obj_textbox& b, const Args& a) {
  const auto page = index_of(b.current_text, b.edited_text.size());
  if (!page) return 0;
  // The insert position counts from 1. With 5 characters of "Plain page." typed, position 6 puts
  // "32" before the blank and gives "Plain32 page.".
  b.edited_text[*page] = eng::string_insert(textbox_var_get(b, a[0]), b.edited_text[*page],
                                            b.current_chr + 1);
  return 1;
}

double text_variable_set(obj_textbox& b, const Args& a) {
  textbox_var_set(b, a[0], a[1]);
  return 1;
}

// An effect keyword other than the sound one does nothing, yet the command still counts as carried
// out.
double text_effect(obj_textbox& b, const Args& a) {
  if (a[0] == b.CMD_TEXTEFFECT_SFX) textbox_sfx_play(b, a[1]);
  return 1;
}

double text_color(obj_textbox& b, const Args& a) {
  // Clearing only stops the growth. The finished stretch keeps its entry, so the next colour takes
  // a new one.
  if (a[0] == b.CMD_TEXTCOLOR_CLEAR) {
    b.drawing_color = 0;
    return 1;
  }
  // A page holds four stretches; a later colour starts none and leaves the last one growing.
  const auto k = index_of(b.current_colors, kTextboxMaxColors);
  if (!k) return 1;
  // A line number outside the array does not fail the command; the stretch then starts at the left
  // edge of the text.
  const auto line = index_of(b.current_line, kTextboxMaxLines);
  b.drawing_color = 1;
  // Character numbers count from 1: with 3 characters typed, the stretch starts at character 4.
  b.current_color_chr_start[*k] = b.current_chr + 1;
  b.color_id[*k] = textbox_color_get(b, eng::real(a[0]));
  b.color_text_line[*k] = b.current_line;
  double w = line ? width_in_box_font(b.line_text[*line]) : 0;
  if (eng::real_eq(w, 1)) w = 0;
  b.color_x[*k] = b.textbox_text_x + w;
  b.color_y[*k] = b.textbox_text_y + b.textbox_font_height * b.current_line;
  b.current_colors = static_cast<double>(*k) + 1;
  return 1;
}

// The name ends at the first comma, because the arguments are already split: "Guard, the Tall"
// shows "Guard". The off keyword empties the text as well as hiding the plate.
double text_name(obj_textbox& b, const Args& a) {
  const bool off = a[0] == b.CMD_TEXTNAME_NULL;
  b.textbox_name_enabled = off ? 0 : 1;
  b.textbox_name_text = off ? "" : a[0];
  return 1;
}

// Opens either the two-way question or the choice list. The positions are worked out once, here,
// from the labels and the line of this moment, so a label changed later does not move anything.
double text_question(obj_textbox& b, const Args& a) {
  if (a[0] == b.CMD_TEXTQUESTION_YN) {
    b.textbox_question_enabled = 1;
    b.question_amount = 2;
    b.textbox_question_text_width = width_in_box_font(b.textbox_question_text[0]);
    // The second answer starts after the first one's measured width plus the gap, so a longer
    // first label pushes it to the right.
    b.textbox_question_text_x[1] = b.textbox_question_text_x[0] + b.textbox_question_text_width +
                                   b.textbox_question_text_x_separation;
    // The answers stand on the line below the one being typed, hence current_line + 1.
    b.textbox_question_text_y = b.textbox_text_y + b.textbox_question_text_y_offset +
                                b.textbox_font_height * (b.current_line + 1);
    for (std::size_t i = 0; i < 2; ++i)
      b.textbox_question_cursor_x[i] = b.textbox_question_text_x[i] -
                                       b.textbox_question_cursor_x_offset -
                                       b.textbox_question_cursor_sprite_xsize;
    b.textbox_question_cursor_y = b.textbox_question_text_y + b.textbox_question_cursor_y_offset;
  } else if (a[0] == "2" || a[0] == "3" || a[0] == "4" || a[0] == "5" || a[0] == "6") {
    // The argument is compared as text, so "2.0" or " 3" opens no list. The bound of 6 also keeps
    // question_amount within the option numbers the commands accept.
    b.textbox_vnquestion_enabled = 1;
    b.question_amount = eng::real(a[0]);
  } else {
    if (a[0] == "1") b.textbox_question_enabled = 0;
    return 0;
  }
  // Four options are the neutral case. With a height of 12, two options shift by 12, four by 0 and
  // six by -12.
  b.textbox_vnquestion_y_offset = -(b.textbox_vnquestion_height / 2) * (b.question_amount - 4);
  return 1;
}

double question_text(obj_textbox& b, const Args& a) {
  const auto option = index_of(a[0], kTextboxMaxOptions);
  if (!option) return 0;
  b.textbox_question_text[*option] = a[1];
  return 1;
}

// The number is stored uncut; textbox_question_pointer cuts it when the answer is confirmed, so
// 2.7 leads where 2 does.
double question_pointer(obj_textbox& b, const Args& a) {
  const auto option = index_of(a[0], kTextboxMaxOptions);
  if (!option) return 0;
  b.textbox_cursor_option_pointer[*option] = eng::real(a[1]);
  return 1;
}

bool fading(const obj_textbox& b) { return eng::real_gt(b.textbox_cutin_fade, 0.5); }

// Anything but "Y" gives the unflipped facing, so leaving the argument out turns a mirrored cut-in
// back.
double facing(const obj_textbox& b, const std::string& arg) {
  return arg == kYes ? b.CMD_CUTIN_FLIPPED : b.CMD_CUTIN_UNFLIPPED;
}

// With fading on, the run loop lowers the slot count once a slot has faded out.
double cutin_clear(obj_textbox& b, const Args& a) {
  if (a[0] == b.CMD_CUTINCLEAR_ALL) {
    b.textbox_cutin_draw.fill(0);
    if (!fading(b)) b.current_cutins = 0;
    return 1;
  }
  const auto slot = index_of(a[0], kTextboxMaxCutins);
  if (!slot) return 0;
  b.textbox_cutin_draw[*slot] = 0;
  // Without fading nothing else is left to count the slot out, so it happens at once.
  if (!fading(b)) b.current_cutins -= 1;
  return 1;
}

double cutin_new(obj_textbox& b, const Args& a) {
  const auto slot = index_of(a[0], kTextboxMaxCutins);
  if (!slot) return 0;
  b.textbox_cutin_draw[*slot] = 1;
  textbox_cutin_sprite_set(b, static_cast<double>(*slot), eng::real(a[1]));
  b.textbox_cutin_flipped[*slot] = facing(b, a[2]);
  b.textbox_cutin_x[*slot] = eng::real(a[3]);
  b.current_cutins += 1;
  return 1;
}

// Changes the portrait and facing of a slot in place. Position, draw flag and count stay, so a
// hidden slot can be prepared without showing it.
double cutin_old(obj_textbox& b, const Args& a) {
  const auto slot = index_of(a[0], kTextboxMaxCutins);
  if (!slot) return 0;
  textbox_cutin_sprite_set(b, static_cast<double>(*slot), eng::real(a[1]));
  b.textbox_cutin_flipped[*slot] = facing(b, a[2]);
  return 1;
}

double cutin_move(obj_textbox& b, const Args& a) {
  const auto slot = index_of(a[0], kTextboxMaxCutins);
  if (!slot) return 0;
  b.textbox_cutin_x[*slot] = eng::real(a[1]);
  return 1;
}

// An animation that neither loops nor lets the typing go on holds the typing until it ends.
double cutin_animate(obj_textbox& b, const Args& a) {
  const auto slot = index_of(a[0], kTextboxMaxCutins);
  const auto part = index_of(a[1], kTextboxMaxCutinParts);
  // Both numbers are checked before the first write, so a bad part leaves the slot untouched and
  // the typing running.
  if (!slot || !part) return 0;
  b.textbox_cutin_anim[*slot][*part] = 1;
  // A loop has no end to wait for, so it returns before the typing could be held, whatever the
  // fourth argument says.
  if (a[2] == kYes) {
    b.textbox_cutin_anim_loop[*slot][*part] = 1;
    return 1;
  }
  b.textbox_cutin_anim_loop[*slot][*part] = 0;
  if (a[3] != kYes) b.textbox_text_paused = 1;
  return 1;
}

double cutin_animate_stop(obj_textbox& b, const Args& a) {
  const auto slot = index_of(a[0], kTextboxMaxCutins);
  if (!slot) return 0;
  // Stopping also rewinds the part to its first frame. It does not release typing that the
  // animation was holding.
  const auto stop = [&](std::size_t part) {
    b.textbox_cutin_anim[*slot][part] = 0;
    b.textbox_cutin_anim_index[*slot][part] = 0;
  };
  if (a[1] == kAll) {
    // Bounded by the array and by the slot's own part count: a slot with two parts has parts 0 and
    // 1 stopped, and part 2 is left as it was.
    for (std::size_t p = 0;
         p < kTextboxMaxCutinParts && static_cast<double>(p) < b.textbox_cutin_parts[*slot]; ++p)
      stop(p);
    return 1;
  }
  const auto part = index_of(a[1], kTextboxMaxCutinParts);
  if (!part) return 0;
  stop(*part);
  return 1;
}

double cutin_swap(obj_textbox& b, const Args& a) {
  const auto from = index_of(a[0], kTextboxMaxCutins);
  const auto to = index_of(a[1], kTextboxMaxCutins);
  if (!from || !to) return 0;
  return textbox_cutin_swap(b, static_cast<double>(*from), static_cast<double>(*to));
}

// Changes nothing, but having a row makes the name known, so the command reports 1 instead of 0.
double end(obj_textbox&, const Args&) { return 1; }

// In the order the names are looked for.
struct CommandRow {
  // A pointer to the member that holds the name, not the name itself, so each lookup reads the
  // current name from the box it is given.
  std::string obj_textbox::*name;
  Command run;
};
// Keep the size equal to the number of rows. A larger one would add rows with a null name pointer,
// which find_command would then read through. If two names are equal, the earlier row wins.
const std::array<CommandRow, 19> kCommands{{
    {&obj_textbox::CMD_TEXTSPEED, text_speed},
    {&obj_textbox::CMD_TEXTVOICE, text_voice},
    {&obj_textbox::CMD_TEXTPAUSE, text_pause},
    {&obj_textbox::CMD_TEXTVARIABLE, text_variable},
    {&obj_textbox::CMD_TEXTVARIABLESET, text_variable_set},
    {&obj_textbox::CMD_TEXTEFFECT, text_effect},
    {&obj_textbox::CMD_TEXTCOLOR, text_color},
    {&obj_textbox::CMD_TEXTNAME, text_name},
    {&obj_textbox::CMD_TEXTQUESTION, text_question},
    {&obj_textbox::CMD_TEXTQUESTIONTEXT, question_text},
    {&obj_textbox::CMD_TEXTQUESTIONPOINTER, question_pointer},
    {&obj_textbox::CMD_CUTINCLEAR, cutin_clear},
    {&obj_textbox::CMD_CUTINNEW, cutin_new},
    {&obj_textbox::CMD_CUTINOLD, cutin_old},
    {&obj_textbox::CMD_CUTINMOVE, cutin_move},
    {&obj_textbox::CMD_CUTINANIMATE, cutin_animate},
    {&obj_textbox::CMD_CUTINANIMATESTOP, cutin_animate_stop},
    {&obj_textbox::CMD_CUTINSWAP, cutin_swap},
    {&obj_textbox::CMD_END, end},
}};

Command find_command(const obj_textbox& box, const std::string& name) {
  for (const CommandRow& row : kCommands)
    if (name == box.*row.name) return row.run;
  return nullptr;
}

}  // namespace

TextboxCommand textbox_cmd_parse(const std::string& command) {
  TextboxCommand c;
  const std::size_t colon = command.find(':');
  c.has_colon = colon != std::string::npos;
  if (c.has_colon) {
    c.name = command.substr(0, colon);
    // Only the first colon separates: "N:a:b" has the name "N" and the argument "a:b".
    std::size_t from = colon + 1;
    for (std::size_t comma; (comma = command.find(',', from)) != std::string::npos;
         from = comma + 1)
      c.args.push_back(command.substr(from, comma - from));
    // The rest after the last comma is added even when empty, so "E:" yields one empty argument.
    // Blanks are kept as written.
    c.args.push_back(command.substr(from));
  }
  // Commands read a[0] to a[3] without checking the count, and this padding is what makes that
  // valid. One that needs a fifth argument must raise the number here.
  if (c.args.size() < 4) c.args.resize(4);
  return c;
}

double textbox_cmd_execute(obj_textbox& box, const std::string& command) {
  const TextboxCommand c = textbox_cmd_parse(command);
  if (!c.has_colon) return 0;
  const Command run = find_command(box, c.name);
  return run ? run(box, c.args) : 0;
}

}  // namespace game
