// The text box's settings, as every new box starts, and how a box is opened.
#include "dialogue/textbox.h"

#include "dialogue/textbox_script.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/surfaces.h"
#include "engine/text.h"

namespace game {

// Prepares a scripted text box and opens it on a chosen entry of a script file. Creation sets the
// layout, sprites, sounds, keys, drawing surface and empty cut-in slots; the opener then stores
// the file, pointer and skip setting and fires user event 0, which passes them to the loader. The
// load cannot happen during creation, because those three values arrive only after the instance
// exists. Cleanup releases the command queues and the surface.
void obj_textbox::create() {
  TEXT_FILE_EXTENSION = ".txt";
  // Every size measured below is one of the box's own font.
  eng::draw_set_font(eng::asset_get_index("fnt_Interface"));
  const double view_w = eng::view_wview[0];
  const double view_h = eng::view_hview[0];

  textbox_x = 0;
  // With a view 240 high the panel starts at 176, its text at 183, the arrow at 226 and the name
  // plate at 160.
  textbox_y = view_h - 64;
  textbox_sprite = eng::asset_get_index("spr_textbox");
  textbox_text_x = textbox_x + 8;
  textbox_text_y = textbox_y + 7;
  textbox_font_height = eng::string_height("#");

  textbox_arrow_x = textbox_x + 320 - 16;
  textbox_arrow_y = textbox_y + 50;
  textbox_arrow_sprite = eng::asset_get_index("spr_textbox_arrow");

  textbox_name_x = 0;
  textbox_name_y = view_h - 80;
  textbox_name_sprite = eng::asset_get_index("spr_textbox_namebox");
  textbox_name_text_x = textbox_name_x + 8;
  textbox_name_text_y = textbox_name_y + 4;

  textbox_question_text_x = {textbox_question_text_x_offset, 0};
  // Needs the font height measured above: with four rows, the question sits three row heights
  // below the first.
  textbox_question_text_y = textbox_text_y + textbox_font_height * (textbox_maxlines - 1);

  textbox_vnquestion_sprite = eng::asset_get_index("spr_textbox_questionbox");
  textbox_vnquestion_x = view_w / 2;
  textbox_vnquestion_text_x = textbox_vnquestion_x;
  textbox_vnquestion_text_y = textbox_vnquestion_y + 5;
  textbox_vnquestion_cursor_x = textbox_vnquestion_x;
  // From the default y of 64 the text starts at 69, so the cursor stops run 70, 82, 94 and on to
  // 130.
  for (int i = 0; i < kTextboxMaxOptions; ++i)
    textbox_vnquestion_cursor_y[i] =
        textbox_vnquestion_text_y + textbox_vnquestion_cursor_y_offset + 12 * i;
  textbox_vnquestion_cursor_current_y = textbox_vnquestion_cursor_y[0];
  textbox_vnquestion_cursor_sprite = eng::asset_get_index("spr_textbox_questionbox_cursor");

  textbox_cutin_y = view_h;

  const eng::AssetIndex click = eng::asset_get_index("sfx_ButtonClick");
  textbox_sound_move = click;
  textbox_sound_select = click;
  textbox_sound_close = click;
  // The keys are read on every system, not only on the one the box was first written for.
  key_left = eng::vk_left;
  key_right = eng::vk_right;
  key_up = eng::vk_up;
  key_down = eng::vk_down;
  key_advance = eng::vk_space;

  textbox_surface = eng::surface_create(eng::view_wport[0], eng::view_wport[0]);

  textbox_question_text = {"Yes", "No", "", "", "", ""};
  textbox_question_text_width = eng::string_width(textbox_question_text[0]);
  for (int i = 0; i < kTextboxMaxCutins; ++i) {
    textbox_cutin_draw[i] = 0;
    textbox_cutin_x[i] = 0;
    textbox_cutin_sprite[i][0] = -1;
    textbox_cutin_flipped[i] = CMD_CUTIN_UNFLIPPED;
    textbox_cutin_parts[i] = 1;
    // A fade setting above one half starts the portraits transparent; otherwise they start opaque.
    textbox_cutin_alpha[i] = eng::real_gt(textbox_cutin_fade, 0.5) ? 0 : 1;
  }
}

void obj_textbox::cleanup() {
  free_queues();
  if (textbox_surface >= 0) eng::surface_free(textbox_surface);
  // The reset to -1 keeps a repeated cleanup from freeing the same surface twice.
  textbox_surface = -1;
}

void obj_textbox::free_queues() {
  // Looping over pointers lets the reset reach the members themselves; -1 marks a queue that does
  // not exist.
  for (eng::DsId* q : {&cmd_data_queue, &cmd_pos_queue}) {
    if (*q >= 0) eng::ds_queue_destroy(*q);
    *q = -1;
  }
}

void obj_textbox::load_first_box() {
  textbox_loadbox(*this, file_name + TEXT_FILE_EXTENSION, start_pointer);
}

void obj_textbox::events(eng::EventTable<obj_textbox>& t) {
  // The number must match the event that textbox_create fires.
  t.user_event(0, &obj_textbox::load_first_box);
}

eng::InstanceId textbox_create(const std::string& file, double pointer, double skip) {
  const eng::InstanceId id = eng::instance_create<obj_textbox>(0, 0);
  obj_textbox* box = eng::as<obj_textbox>(id);
  if (!box) return id;
  box->file_name = file;
  box->start_pointer = pointer;
  box->textbox_skip_possible = skip;
  // Runs last, since the load reads the file name and pointer set above.
  eng::event_user(id, 0);
  return id;
}

}  // namespace game
