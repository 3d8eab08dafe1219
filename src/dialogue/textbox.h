// The scripted text box: a dialogue player for script files. It reads one box of pages from a
// file, types each page out in a panel at the bottom of the screen, runs the page's inline
// commands as the typing reaches them, and lets the player advance, answer and close it with the
// keyboard. This file holds the object, every setting it starts with, and the user event that
// loads its first box; the loader is textbox_script.h, the commands textbox_commands.h, the slot
// copy, variables and colours textbox_cutins.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/value.h"
#include "game/game_object.h"

namespace game {

// Array sizes; the instance's textbox_max* variables hold the same numbers.
inline constexpr int kTextboxMaxLines = 4;
inline constexpr int kTextboxMaxColors = 4;
inline constexpr int kTextboxMaxCutins = 6;
inline constexpr int kTextboxMaxOptions = 6;
/// Sprite parts a portrait may have; a new slot counts one.
inline constexpr int kTextboxMaxCutinParts = 8;

/// The file a text box reads when nothing else is given (without its extension).
inline constexpr const char* kTextboxDefaultFile = "text_engine_test_final";

class obj_textbox : public GameObject {
 public:
  template <class T>
  using PerSlot = std::array<T, kTextboxMaxCutins>;
  template <class T>
  using PerPart = std::array<std::array<T, kTextboxMaxCutinParts>, kTextboxMaxCutins>;

  std::string TEXT_FILE_EXTENSION = ".txt";

  // Limits.
  double textbox_maxlines = kTextboxMaxLines;
  double textbox_maxcolors = kTextboxMaxColors;
  double textbox_maxcutins = kTextboxMaxCutins;
  double textbox_maxoptions = kTextboxMaxOptions;

  // Fade-in of the whole box.
  double textbox_fade_perstep = 0.1;
  double textbox_overall_alpha_max = 0.7;  ///< typing may start at this opacity
  double textbox_overall_alpha = 0;

  // Panel and text (GUI coordinates).
  double textbox_x = 0;
  double textbox_y = 0;
  eng::AssetIndex textbox_sprite = -1;
  double textbox_alpha = 1;
  double textbox_text_x = 0;
  double textbox_text_y = 0;
  double textbox_text_color = 0;
  double textbox_font_height = 0;  ///< height of "#" in the box's font: one text row

  // The "next" arrow, shown when a page is typed out.
  double textbox_arrow_x = 0;
  double textbox_arrow_y = 0;
  eng::AssetIndex textbox_arrow_sprite = -1;
  double textbox_arrow_color = 0;
  double textbox_arrow_alpha = 1;
  double textbox_arrow_anim = 1;
  double textbox_arrow_anim_speed = 0.1;
  double textbox_arrow_anim_subimgs = 4;

  // Name plate.
  double textbox_name_x = 0;
  double textbox_name_y = 0;
  eng::AssetIndex textbox_name_sprite = -1;
  double textbox_name_text_x = 0;
  double textbox_name_text_y = 0;
  double textbox_name_text_color = 0;

  // The two-way question, written on the page's last row.
  double textbox_question_text_x_offset = 24;
  double textbox_question_text_y_offset = 6;
  double textbox_question_text_x_separation = 32;
  std::array<double, 2> textbox_question_text_x{};
  double textbox_question_text_y = 0;
  double textbox_question_text_color = 2039583;
  double textbox_question_cursor_x_offset = 4;
  double textbox_question_cursor_y_offset = 3;
  double textbox_question_cursor_y = 0;
  double textbox_question_cursor_sprite_xsize = 8;
  double textbox_question_cursor_color = 0;
  double textbox_question_cursor_alpha = 1;
  double textbox_question_cursor_anim = 1;
  double textbox_question_cursor_anim_speed = 0.067;
  double textbox_question_cursor_anim_subimgs = 2;

  // The choice list: a centred column of options near the top of the screen.
  eng::AssetIndex textbox_vnquestion_sprite = -1;
  double textbox_vnquestion_x = 0;
  double textbox_vnquestion_y = 64;
  double textbox_vnquestion_y_offset = 0;
  double textbox_vnquestion_height = 12;
  double textbox_vnquestion_alpha = 1;
  double textbox_vnquestion_text_x = 0;
  double textbox_vnquestion_text_y = 0;
  double textbox_vnquestion_text_color = 0;
  double textbox_vnquestion_cursor_x = 0;
  double textbox_vnquestion_cursor_y_offset = 1;
  std::array<double, kTextboxMaxOptions> textbox_vnquestion_cursor_y{};
  double textbox_vnquestion_cursor_y_move = 1;
  double textbox_vnquestion_cursor_current_y = 0;
  eng::AssetIndex textbox_vnquestion_cursor_sprite = -1;
  double textbox_vnquestion_cursor_alpha = 0.5;

  // Cut-ins (portraits).
  double textbox_cutin_y = 0;  ///< baseline of the portraits
  double textbox_cutin_fade = 1;
  double textbox_cutin_fade_perstep = 0.1;

  // Sounds and keys.
  eng::AssetIndex textbox_sound_move = -1;
  eng::AssetIndex textbox_sound_select = -1;
  eng::AssetIndex textbox_sound_close = -1;
  double key_left = 0, key_right = 0, key_up = 0, key_down = 0, key_advance = 0;
  double keypress_left = 0, keypress_right = 0, keypress_up = 0, keypress_down = 0,
         keypress_advance = 0;

  // Text state, file and surface.
  double current_text = 0;  ///< page shown
  double textbox_surface = -1;
  double start_pointer = 0;
  std::string file_name = kTextboxDefaultFile;
  double test_level = 32;  ///< the script variable "test_level"

  // Command names and their argument keywords.
  std::string CMD_TEXTSPEED = "S";
  std::string CMD_TEXTVOICE = "V";
  std::string CMD_TEXTPAUSE = "P";
  std::string CMD_TEXTVARIABLE = "X";
  std::string CMD_TEXTVARIABLESET = "XS";
  std::string CMD_TEXTEFFECT = "F";
  std::string CMD_TEXTCOLOR = "C";
  std::string CMD_TEXTNAME = "N";
  std::string CMD_TEXTQUESTION = "Q";
  std::string CMD_TEXTQUESTIONTEXT = "QT";
  std::string CMD_TEXTQUESTIONPOINTER = "QP";
  std::string CMD_CUTINCLEAR = "IC";
  std::string CMD_CUTINNEW = "IN";
  std::string CMD_CUTINOLD = "IO";
  std::string CMD_CUTINMOVE = "IM";
  std::string CMD_CUTINANIMATE = "IA";
  std::string CMD_CUTINANIMATESTOP = "IS";
  std::string CMD_CUTINSWAP = "IW";
  std::string CMD_END = "E";
  std::string CMD_TEXTSPEED_NORMAL = "N", CMD_TEXTSPEED_SLOW = "S", CMD_TEXTSPEED_SLOWER = "R";
  std::string CMD_TEXTVOICE_NULL = "0", CMD_TEXTVOICE_LOW = "L", CMD_TEXTVOICE_MED = "M",
              CMD_TEXTVOICE_HIGH = "H", CMD_TEXTVOICE_THOUGHT = "T";
  std::string CMD_TEXTEFFECT_SFX = "0";
  std::string CMD_TEXTEFFECT_SFX_SHOCK = "0";
  std::string CMD_TEXTCOLOR_CLEAR = "C";
  double CMD_TEXTCOLOR_BLACK = 0, CMD_TEXTCOLOR_RED = 1, CMD_TEXTCOLOR_GREEN = 2,
         CMD_TEXTCOLOR_BLUE = 3, CMD_TEXTCOLOR_GRAY = 4;
  std::string CMD_TEXTNAME_NULL = "0";
  std::string CMD_TEXTQUESTION_YN = "Y";
  std::string CMD_CUTINCLEAR_ALL = "A";
  double CMD_CUTIN_UNFLIPPED = 1, CMD_CUTIN_FLIPPED = -1;

  // Flags and per-page state.
  double textbox_closing = 0;
  double textbox_skip_possible = 0;  ///< the player may complete a typing page at once
  double textbox_skip = 0;
  double textbox_arrow_draw = 0;
  double textbox_arrow_anim_index = 0;
  double textbox_name_enabled = 0;
  std::string textbox_name_text;
  double textbox_name_anim_index = 0;
  double textbox_text_paused = 0;  ///< typing waits for a cut-in animation
  double textbox_question_enabled = 0;
  std::array<std::string, kTextboxMaxOptions> textbox_question_text{};
  double textbox_question_text_width = 0;
  std::array<double, 2> textbox_question_cursor_x{};
  double textbox_question_cursor_anim_index = 0;
  double textbox_vnquestion_enabled = 0;
  double textbox_vnquestion_cursor_anim_index = 0;
  double textbox_cursor_option = 0;
  std::array<double, kTextboxMaxOptions> textbox_cursor_option_pointer{};

  // Cut-in slots: per slot, and per part of a slot.
  PerSlot<double> textbox_cutin_draw{};
  PerSlot<double> textbox_cutin_x{};
  PerSlot<double> textbox_cutin_flipped{};
  PerSlot<double> textbox_cutin_alpha{};
  PerSlot<double> textbox_cutin_parts{};
  PerPart<double> textbox_cutin_sprite{};
  PerPart<double> textbox_cutin_anim_index{};
  PerPart<double> textbox_cutin_anim_speed{};
  PerPart<double> textbox_cutin_anim_wait{};
  PerPart<double> textbox_cutin_anim_subimgs{};
  PerPart<double> textbox_cutin_part_x_offset{};
  PerPart<double> textbox_cutin_part_y_offset{};
  PerPart<double> textbox_cutin_anim{};
  PerPart<double> textbox_cutin_anim_loop{};
  PerPart<double> textbox_cutin_anim_time_waited{};

  double current_chr = 0;   ///< characters of the page typed so far
  double current_line = 0;  ///< text row being typed
  double current_cutins = 0;
  std::array<std::string, kTextboxMaxLines> line_text{};
  std::array<double, kTextboxMaxLines> line_chr{};
  double current_colors = 0;
  double waiting_time = 1;
  double text_draw_speed = 1;  ///< steps per typed character
  double text_voice = 0;
  double pause_time_waited = 0;
  double pause_time_to = 0;
  double drawing_color = 0;  ///< 1 while the last coloured stretch still grows
  std::array<double, kTextboxMaxColors> current_color_chr_start{};
  std::array<double, kTextboxMaxColors> current_color_chr_end{};
  std::array<double, kTextboxMaxColors> color_id{};
  std::array<double, kTextboxMaxColors> color_x{};
  std::array<double, kTextboxMaxColors> color_y{};
  std::array<std::string, kTextboxMaxColors> color_text{};
  std::array<double, kTextboxMaxColors> color_text_line{};
  double question_amount = 0;

  // What the loader fills (textbox_script.h).
  double total_boxes = -1;  ///< index of the box's last page
  std::vector<std::string> input_text;   ///< [page] as written
  std::vector<std::string> edited_text;  ///< [page] with its commands cut out
  eng::DsId cmd_data_queue = -1;         ///< the page's command texts, in order
  eng::DsId cmd_pos_queue = -1;          ///< their positions
  eng::Value next_cmd_pos;               ///< position of the next command; undefined for none
  std::string output_text;               ///< the typed part of the page

  void create() override;
  /// Frees the queues and the surface; also when the box leaves with its room.
  void cleanup() override;
  static void events(eng::EventTable<obj_textbox>& t);
  /// Frees the two command queues (a load makes new ones).
  void free_queues();

  /// User event 0: loads the box `start_pointer` of `file_name` with its extension.
  void load_first_box();

  // The run loop (textbox_run.cpp) and the picture (textbox_draw.cpp).
  /// The keys, and what the advance key does: complete the page, turn it, answer or close.
  void begin_step() override;
  /// The fade-in, the cut-ins, the typing, the animations, the option cursor and the render.
  void step() override;
  /// The cut-ins, the rendered panel at the box's fade, the choice list's cursor.
  void draw_gui() override;
};

/// Opens a text box on box `pointer` of the script `file` (named without its extension); `skip`
/// lets the player complete a typing page at once. Returns the new box's id (a damaged script
/// leaves it closed already).
eng::InstanceId textbox_create(const std::string& file, double pointer, double skip);

}  // namespace game
