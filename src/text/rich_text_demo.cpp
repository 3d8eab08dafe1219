// Example scripts that extend rich text: user tags, a link target and two draw scripts.
#include "text/rich_text_demo.h"

#include <vector>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/dialogs.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/scripts.h"
#include "engine/text.h"
#include "text/rich_text_format.h"
#include "text/rich_text_markup.h"

namespace game {

namespace {

using Args = std::vector<eng::Value>;

// An argument a caller left out reads as `missing`.
eng::Value arg(const Args& args, std::size_t i, eng::Value missing) {
  return i < args.size() ? args[i] : missing;
}

// A user-tag script's one argument: the list of the tag's fields.
eng::DsId fields_of(const Args& args) {
  // A call without arguments falls back to -1 here, so the id is still formed from a number and
  // not from a read past the end of the vector.
  return static_cast<eng::DsId>(eng::index_of(arg(args, 0, -1).real()));
}

// Every field of the list through `piece`, joined in list order.
template <class Piece>
std::string each_field(eng::DsId fields, Piece piece) {
  std::string out;
  const int size = eng::ds_list_size(fields);
  // The size is read once before the loop, so `piece` must not add to or remove from the list. An
  // empty list runs no pass and gives "".
  for (int k = 0; k < size; ++k) out += piece(eng::ds_list_find_value(fields, k));
  return out;
}

}  // namespace

std::string scr_insert_images(eng::DsId fields) {
  return each_field(fields, [](const eng::Value& sprite) { return ts_image(sprite); });
}

std::string scr_insert_images_big(eng::DsId fields) {
  // The two line tags are added outside the loop, so an empty list still yields both:
  // "<<line#0|>><<line#0|>>".
  return ts_line() +
         each_field(fields, [](const eng::Value& sprite) { return ts_image(sprite, -2, -2); }) +
         ts_line();
}

std::string scr_insert_link(eng::DsId fields) {
  // Only field 0 counts; later fields are ignored. A missing field or an unknown script name gives
  // index -1, and the link markup is still written around it.
  const double script = eng::asset_get_index(eng::string(eng::ds_list_find_value(fields, 0)));
  return ts_colour(eng::c_green) + ts_link(script, eng::c_lime, eng::c_red) + ts_underline(1);
}

std::string scr_endlink() {
  // ts_link() without arguments writes an empty target, which the drawer reads as "no link". The
  // colour is fetched while the markup is being built, not when the text is drawn later.
  return ts_link() + ts_colour(eng::draw_get_colour()) + ts_underline();
}

void scr_test_message() {
  eng::show_message("TEST MESSAGE");
}

void scr_test_drawscript(double x, double y, std::string_view text) {
  const double colour = eng::draw_get_colour();
  eng::draw_set_colour(
      eng::make_colour_hsv(eng::current_time() / 10 + eng::real_mod(x, 256), 200, 200));
  eng::draw_text(x, y, text);
  eng::draw_set_colour(colour);
}

void scr_test_effect_sup(RichTextCharacter& self) {
  // y grows downwards, so subtracting raises the character: with a height of 20, a y of 100
  // becomes 94. The height is measured in the font selected at the moment of the call, so the
  // right font must already be set.
  self.ts_current_y -= 0.3 * eng::string_height(self.ts_current_symb);
}

void register_rich_text_scripts() {
  // Each wrapper turns the engine's list of values into the typed parameters of the function above
  // it, and the result back into a value.
  eng::script_register("scr_insert_images", [](const Args& args) {
    return eng::Value(scr_insert_images(fields_of(args)));
  });
  eng::script_register("scr_insert_images_big", [](const Args& args) {
    return eng::Value(scr_insert_images_big(fields_of(args)));
  });
  eng::script_register("scr_insert_link", [](const Args& args) {
    return eng::Value(scr_insert_link(fields_of(args)));
  });
  eng::script_register("scr_endlink", [](const Args&) { return eng::Value(scr_endlink()); });
  eng::script_register("scr_test_message", [](const Args&) {
    scr_test_message();
    return eng::Value(0);
  });
  eng::script_register("scr_test_drawscript", [](const Args& args) {
    scr_test_drawscript(arg(args, 0, 0).real(), arg(args, 1, 0).real(),
                        eng::string(arg(args, 2, "")));
    return eng::Value(0);
  });
  eng::script_register("scr_test_effect_sup", [](const Args&) {
    // The x, y and text arguments are ignored. The script changes the shared character that
    // ts_drawing_character() refers to, because changing copies of the arguments would move
    // nothing.
    scr_test_effect_sup(ts_drawing_character());
    return eng::Value(0);
  });
}

}  // namespace game
