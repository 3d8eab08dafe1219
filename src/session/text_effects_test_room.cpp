// The text test map.
#include "session/text_effects_test_room.h"

#include <string>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "text/draw_box.h"
#include "text/outline_shapes.h"
#include "text/outlined_text.h"
#include "text/rich_text_draw.h"
#include "text/rich_text_markup.h"
#include "text/rich_text_settings.h"
#include "text/text_objects.h"

namespace game {

namespace {

// Two columns share the screen: captions and shapes start at x = 24 and reach at most 504 with the
// widest rectangle, and rich text runs from 600 to 1240.
constexpr double kLeft = 24;
constexpr double kRight = 600;
constexpr double kRowHeight = 34;
constexpr double kBlockWidth = 640;

double asset(const char* name) {
  return eng::asset_get_index(name);
}

// One marked-up line for each tag the rich text knows, then the line tags, the user tags, a
// justified and hyphenated paragraph and the typewriter count.
void draw_rich_text_rows() {
  const double font = asset("fnt_Interface");
  const std::string icon = std::to_string(eng::asset_get_index("spr_resourceIcons"));
  // The same sprite index is needed twice: as a number for ts_image, and as text inside the user
  // tag further down.
  const double icons = eng::real(icon);
  const std::string rows[] = {
      "Images: " + ts_image(icons) + " fit " + ts_image(icons, 48, 20, 1) + " stretched " +
          ts_image(icons, 24, 24, 2) + " covered " + ts_image(icons, 14, 14, 3, 2, 2) + " a part",
      ts_halign(eng::fa_center) + "Centred in its block",
      ts_valign(eng::fa_middle) + "small " + ts_font(asset("fnt_InterfaceLarge")) +
          "LARGE, both middle" + ts_font(font),
      "Colours: " + ts_colour(eng::c_red) + "red " + ts_colour(eng::c_lime) + "lime " +
          ts_colour(eng::c_aqua) + "aqua",
      ts_font(asset("fnt_InterfaceLarge")) + "A large font " +
          ts_font(asset("fnt_SmallInterface")) + "and a small one",
      ts_outline(1, eng::c_red) + "Outlined in red",
      "A space" + ts_space(60) + "of sixty pixels",
      ts_underline(2, eng::c_yellow) + "Underlined in yellow" + ts_underline() + ", then not",
      "A link: " + ts_colour(eng::c_green) +
          ts_link(asset("scr_test_message"), eng::c_lime, eng::c_red) + ts_underline(1) +
          "hover and click me" + ts_link() + ts_underline() + ts_colour(eng::c_white),
      ts_shadow(1, 3, 3, eng::c_black, 0.6) + "A drop shadow" + ts_shadow(0),
      ts_shake(2) + "Shaking letters" + ts_shake(),
      ts_wave(1, 6) + "Waving letters, waving" + ts_wave(),
      ts_drawscript(asset("scr_test_drawscript"), 0) + "Letters cycling colour" +
          ts_drawscript(-1, 0) + ", E = mc" + ts_drawscript(asset("scr_test_effect_sup"), -1) +
          "2" + ts_drawscript(-1, -1),
      ts_glow(eng::c_navy) + "On a navy background" + ts_glow(),
      "One line" + ts_line(4) + "the next, four pixels lower" + ts_lineback() + ts_space(300) +
          "the same band again",
  };
  // Fifteen rows at 34 pixels bring y from 16 to 526.
  double y = 16;
  for (const std::string& row : rows) {
    draw_text_special(kRight, y, row, 0, 0, font, kBlockWidth);
    y += kRowHeight;
  }
  // An extra row of space, because the last row breaks into two lines and needs more than one
  // row's height.
  y += kRowHeight;
  // These tags work only because create() has added and enabled them; the bars separate the values
  // passed to a tag.
  draw_text_special(kRight, y,
                    "User tags: {icons " + icon + "|" + icon +
                        "|} and {link scr_test_message|}"
                        "a link made by a tag{/link}.",
                    0, 0, font, kBlockWidth);
  y += kRowHeight;
  // Justifying and word wrapping are settings that stay on after the call, so both are switched
  // back below. Otherwise the typed line, and the rows of the next frame, would be laid out with
  // them too.
  ts_justify(1);
  ts_wordwrapping(1);
  draw_text_special(kRight, y,
                    "A justified paragraph: its wrapped lines are spread to the block's full "
                    "width, and overlongwordsthatdonotfit are split with a hyphen at the end.",
                    0, 0, font, 420);
  ts_justify(0);
  ts_wordwrapping(0);
  // Leaves 102 pixels for the paragraph, which wraps at 420.
  y += 3 * kRowHeight;
  const std::string typed = "Typed a letter at a time, by the typewriter count.";
  // One more letter each 50 milliseconds. The text has 50 letters and the count runs to 70 before
  // it starts over, so typing takes 2.5 seconds and the whole line then stays for one more. At
  // 3600 milliseconds the step is 72, which wraps to 2. The length is taken without the colour
  // tag, so markup doesn't lengthen the cycle.
  const double shown =
      eng::real_mod(eng::floor(eng::current_time() / 50), eng::string_length(typed) + 20);
  draw_text_special(kRight, y, ts_colour(eng::c_yellow) + typed, 0, 0, font, kBlockWidth, shown);
}

// The captions, boxes and shapes the HUD, the buttons and the panels are drawn with.
void draw_captions_and_boxes(eng::DsId kept) {
  eng::draw_set_font(asset("fnt_Interface"));
  draw_text_outline(kLeft, 16, "Outlined caption", eng::c_white, eng::c_teal);
  draw_text_outline_ext(kLeft, 44, "Outlined and wrapped, at two hundred pixels a line", 18, 200,
                        eng::c_white, eng::c_teal);
  draw_text_shadow(kLeft, 96, "Shadowed caption", eng::c_white, 3, asset("fnt_InterfaceLarge"));
  draw_text_soft_shadow(kLeft, 130, "Soft shadow", eng::c_white, 3, asset("fnt_InterfaceLarge"));
  // The scaled caption takes no colour argument and uses the current drawing colour, so it is set
  // first.
  eng::draw_set_colour(eng::c_aqua);
  draw_text_outline_transformed(kLeft, 166, "Scaled", 2);
  draw_text_shadow_transformed(kLeft + 150, 166, "Scaled shadow", eng::c_yellow, 2, 1.5);
  // Set again so that the boxes don't depend on the font the captions above left current.
  eng::draw_set_font(asset("fnt_Interface"));
  draw_box_text(kLeft, 226, "A dark box fitted round its text", 0);
  draw_box_text_bgd(kLeft, 262, "A panel with outlined text", 0);
  draw_box(kLeft, 304, kLeft + 240, 344);
  // The grid, the circle and the rectangle also take the current colour, which is why it changes
  // between them. White is put back at the end, so the orange doesn't carry over into the text
  // drawn next.
  eng::draw_set_colour(eng::c_gray);
  draw_grid(kLeft, 364, kLeft + 192, 460, 32, 32, 1);
  eng::draw_set_colour(eng::c_orange);
  draw_circle_width(kLeft + 270, 412, 36, 6, 32, 0);
  draw_rectangle_width(kLeft + 340, 380, kLeft + 480, 444, 4);
  eng::draw_set_colour(eng::c_white);
  text_render(kept, kLeft, 490, 0, 0);
}

}  // namespace

// Everything that outlasts a frame is prepared here: the effects switch, the user tags the rows
// rely on, and the text object, whose id stays in keptText until cleanup().
void obj_TextEffectsTest::create() {
  ts_effects(1);
  usertag_add("{icons ", -1, "}", eng::asset_get_index("scr_insert_images"));
  usertag_add("{link ", 1, "}", eng::asset_get_index("scr_insert_link"));
  usertag_add("{/link}", 0, "", eng::asset_get_index("scr_endlink"));
  usertag_enable(1);
  keptText = text_create(ts_colour(eng::c_yellow) + "A text object, " + ts_colour(eng::c_white) +
                             "formatted once" + ts_line() + ts_outline(1, eng::c_blue) +
                             "and drawn from its surface",
                         asset("fnt_Interface"), -1);
}

// The rows are built anew on each draw, while the kept text is only rendered by its id.
void obj_TextEffectsTest::draw() {
  draw_captions_and_boxes(keptText);
  draw_rich_text_rows();
}

void obj_TextEffectsTest::cleanup() {
  // A negative id means there is no text object. Resetting it afterwards makes a second cleanup
  // harmless, as the same id is not destroyed twice.
  if (keptText >= 0) text_destroy(keptText);
  keptText = -1;
}

// Called from register_game, ahead of the asset lookup that follows all registrations.
void register_text_effects_test_room() {
  eng::objects().add<obj_TextEffectsTest, GameObject>(
      {"obj_TextEffectsTest", "", "", 0, true, false, false});
}

}  // namespace game
