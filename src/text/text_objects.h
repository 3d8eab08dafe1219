// Text objects: a marked-up text kept with a surface on which it is already formatted and
// drawn, so that showing it costs one surface draw. The text is formatted again only after it
// changed or after the engine lost the surface.
//
// An object is a list of five entries: 0 the text, 1 its surface (-1 before the first build),
// 2 the changed mark, 3 the font and 4 the wrap width it is formatted with. The surface is the
// formatted block with a margin of 5 pixels on every side. The caller owns the object and frees
// it with text_destroy; the object owns its surface.
#pragma once

#include <string_view>

#include "engine/ids.h"

namespace game {

/// A new object for `text` in `font`, wrapped at `width` pixels (-1: no wrapping); its surface
/// is built when it is first asked for.
eng::DsId text_create(std::string_view text, double font, double width);
/// Gives the object a new text, font and width; the surface is built again when next asked for.
void text_set_text(eng::DsId object, std::string_view text, double font, double width);
/// Builds the object's surface anew from its text in `font` at `width`, freeing the old one,
/// and returns it (-1 when no surface could be made). The object keeps its own font and width.
double text_refresh(eng::DsId object, double font, double width);
/// The object's surface, built first when the text changed or the surface was lost; -1 when it
/// cannot be made.
double text_get_surface(eng::DsId object);
/// Draws the object's surface so that the text itself is aligned at (x, y): `halign` 0 left,
/// 1 centre, 2 right, `valign` 0 top, 1 middle, 2 bottom (any other value as 0).
void text_render(eng::DsId object, double x, double y, double halign, double valign);
/// The size of the object's surface: the formatted block plus 10 pixels.
double text_width(eng::DsId object);
double text_height(eng::DsId object);
/// A new sprite of the whole surface, the caller's to delete; -1 when none could be made.
eng::AssetIndex text_create_sprite(eng::DsId object, bool smooth, double xorig, double yorig);
/// Frees the object's surface and the object.
void text_destroy(eng::DsId object);

}  // namespace game
