// The text box's picture: rendered into its surface in the step, shown in the GUI layer.
#include "dialogue/textbox_draw.h"

#include "dialogue/textbox.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/surfaces.h"
#include "engine/text.h"

namespace game {
namespace {

void draw_plain(double sprite, double frame, double x, double y, double colour, double alpha) {
  eng::draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, colour, alpha);
}

// The two answers side by side and the cursor before the chosen one.
void draw_two_way_question(const obj_textbox& self) {
  eng::draw_set_colour(self.textbox_question_text_color);
  for (int i = 0; i < 2; ++i)
    eng::draw_text(self.textbox_question_text_x[i], self.textbox_question_text_y,
                   self.textbox_question_text[i]);
  // With a choice list open as well, the selection can rest on a list option past these two.
  const double option = self.textbox_cursor_option;
  if (!eng::real_eq(option, 0) && !eng::real_eq(option, 1)) return;
  draw_plain(eng::asset_get_index("spr_textbox_cursor"), self.textbox_question_cursor_anim_index,
             self.textbox_question_cursor_x[static_cast<int>(option)],
             self.textbox_question_cursor_y, self.textbox_question_cursor_color,
             self.textbox_question_cursor_alpha);
}

// The framed column of options: a top row, a middle row under each option but the last, a bottom
// row, so the frame has one row more than there are options.
void draw_choice_list(const obj_textbox& self) {
  const double top = self.textbox_vnquestion_y + self.textbox_vnquestion_y_offset;
  const double row = self.textbox_vnquestion_height;
  const int options = static_cast<int>(self.question_amount);
  eng::draw_set_colour(self.textbox_vnquestion_text_color);
  const auto piece = [&](double frame, double y) {
    draw_plain(self.textbox_vnquestion_sprite, frame, self.textbox_vnquestion_x, y, eng::c_white,
               self.textbox_vnquestion_alpha);
  };
  piece(0, top);
  for (int k = 1; k < options; ++k) piece(1, top + k * row);
  piece(2, top + options * row);
  eng::draw_set_halign(eng::fa_center);
  for (int i = 0; i < options && i < self.textbox_maxoptions; ++i)
    eng::draw_text(self.textbox_vnquestion_text_x,
                   self.textbox_vnquestion_text_y + self.textbox_vnquestion_y_offset + i * row,
                   self.textbox_question_text[i]);
  eng::draw_set_halign(eng::fa_left);
}

}  // namespace

void textbox_render(obj_textbox& self) {
  if (!eng::surface_exists(self.textbox_surface)) {
    // The same size as the first one: the panel lies at the foot of the view, which a surface
    // the room's width square would cut off in a room narrower than the view is high.
    self.textbox_surface = eng::surface_create(eng::view_wport[0], eng::view_wport[0]);
  }
  if (!eng::surface_set_target(self.textbox_surface)) return;
  eng::draw_clear_alpha(eng::c_white, 0);
  draw_plain(self.textbox_sprite, 0, self.textbox_x, self.textbox_y, eng::c_white,
             self.textbox_alpha);
  eng::draw_set_font(static_cast<double>(eng::asset_get_index("fnt_Interface")));
  eng::draw_set_halign(eng::fa_left);  // another object may have left the text centred
  if (eng::is_true(self.textbox_name_enabled)) {
    eng::draw_set_colour(self.textbox_name_text_color);
    eng::draw_sprite(self.textbox_name_sprite, self.textbox_name_anim_index, self.textbox_name_x,
                     self.textbox_name_y);
    eng::draw_text(self.textbox_name_text_x, self.textbox_name_text_y, self.textbox_name_text);
  }
  eng::draw_set_colour(self.textbox_text_color);
  eng::draw_text(self.textbox_text_x, self.textbox_text_y, self.output_text);
  // Each stretch is drawn again over its characters of the page, in its own colour.
  for (int i = 0; i < self.current_colors && i < self.textbox_maxcolors; ++i) {
    eng::draw_set_colour(self.color_id[i]);
    eng::draw_text(self.color_x[i], self.color_y[i], self.color_text[i]);
  }
  if (eng::real_eq(self.textbox_arrow_draw, 1))
    draw_plain(self.textbox_arrow_sprite, self.textbox_arrow_anim_index, self.textbox_arrow_x,
               self.textbox_arrow_y, self.textbox_arrow_color, self.textbox_arrow_alpha);
  if (eng::is_true(self.textbox_question_enabled)) draw_two_way_question(self);
  if (eng::is_true(self.textbox_vnquestion_enabled)) draw_choice_list(self);
  eng::surface_reset_target();
}

void obj_textbox::draw_gui() {
  // The portraits stand beneath the panel; a mirrored one mirrors its parts' offsets too.
  for (int i = 0; i < current_cutins && i < textbox_maxcutins; ++i) {
    const double flip = textbox_cutin_flipped[i];
    const int parts = static_cast<int>(textbox_cutin_parts[i]);
    for (int j = 0; j < parts && j < kTextboxMaxCutinParts; ++j)
      eng::draw_sprite_ext(textbox_cutin_sprite[i][j], textbox_cutin_anim_index[i][j],
                           textbox_cutin_x[i] + textbox_cutin_part_x_offset[i][j] * flip,
                           textbox_cutin_y + textbox_cutin_part_y_offset[i][j], flip, 1, 0,
                           eng::c_white, textbox_cutin_alpha[i]);
  }
  if (!eng::real_eq(textbox_closing, 0)) return;
  eng::draw_surface_ext(textbox_surface, 0, 0, 1, 1, 0, eng::c_white, textbox_overall_alpha);
  if (eng::is_true(textbox_vnquestion_enabled))
    draw_plain(textbox_vnquestion_cursor_sprite, textbox_vnquestion_cursor_anim_index,
               textbox_vnquestion_cursor_x,
               textbox_vnquestion_cursor_current_y + textbox_vnquestion_y_offset, eng::c_white,
               textbox_vnquestion_cursor_alpha);
}

}  // namespace game
