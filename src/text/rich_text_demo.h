// Example scripts that extend rich text from outside: user-tag scripts that insert images and
// links, a link target, and draw scripts that colour-cycle and raise characters. The library
// registers them by name and attaches them to nothing; an application picks the user-tag names
// and draw-script slots it wants.
#pragma once

#include <string>
#include <string_view>

#include "engine/ids.h"
#include "text/rich_text_characters.h"

namespace game {

/// User tag: an image of each sprite named in `fields`, one line of text tall.
std::string scr_insert_images(eng::DsId fields);
/// User tag: the images of `fields` at their sprites' own size, on a line of their own.
std::string scr_insert_images_big(eng::DsId fields);
/// User tag: opens a green underlined link to the script named by the first field, lime under
/// the mouse and red while pressed. scr_endlink closes it.
std::string scr_insert_link(eng::DsId fields);
/// User tag: ends the link, underline off, and the text goes on in the draw colour current
/// when this runs (not the one from before the link).
std::string scr_endlink();
/// Link target: a message box saying "TEST MESSAGE".
void scr_test_message();
/// Draw script for slot 15 (drawn in place of each character): draws `text` at (x, y) in a colour
/// that cycles with time and x, and leaves the draw colour as it found it.
void scr_test_drawscript(double x, double y, std::string_view text);
/// Draw script for a before-slot: raises the character about to be drawn by three tenths of
/// its height, as a superscript.
void scr_test_effect_sup(RichTextCharacter& self);

/// Registers the seven by name. User-tag scripts take the id of the list of the tag's fields,
/// draw scripts the character's x, y and text; each returns its markup or 0.
void register_rich_text_scripts();

}  // namespace game
