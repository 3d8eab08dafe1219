// Text objects.
#include "text/text_objects.h"

#include <string>

#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/surfaces.h"
#include "text/rich_text_draw.h"
#include "text/rich_text_format.h"

namespace game {

namespace {

enum TextObjectEntry : int { kText = 0, kSurface, kChanged, kFont, kWidth };

// The margin around the text on its surface, in pixels.
constexpr double kMargin = 5;

double entry(eng::DsId object, int e) {
  return eng::real(eng::ds_list_find_value(object, e));
}

// 0 for left or top, 0.5 for centre or middle, 1 for right or bottom.
double alignment_factor(double align) {
  switch (eng::int64(align)) {
    case 1:
      return 0.5;
    case 2:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

eng::DsId text_create(std::string_view text, double font, double width) {
  const eng::DsId object = eng::ds_list_create();
  eng::ds_list_add(object, text, -1, 0, font, width);
  return object;
}

void text_set_text(eng::DsId object, std::string_view text, double font, double width) {
  eng::ds_list_set(object, kText, text);
  eng::ds_list_set(object, kChanged, 1);
  eng::ds_list_set(object, kFont, font);
  eng::ds_list_set(object, kWidth, width);
}

double text_refresh(eng::DsId object, double font, double width) {
  // A surface built for an object that no longer exists could never be freed.
  if (!eng::ds_exists(object, eng::ds_type_list)) return -1;
  const std::string text = eng::ds_list_find_value(object, kText).str();
  eng::surface_free(eng::ds_list_find_value(object, kSurface));
  const eng::DsId record = text_format(text, font, width);
  const double w = eng::real(eng::ds_list_find_value(record, kTextBlockWidth));
  const double h = eng::real(eng::ds_list_find_value(record, kTextBlockHeight));
  const double surface = eng::surface_create(w + 2 * kMargin, h + 2 * kMargin);
  // Without a surface to draw into the text is drawn nowhere, rather than onto the screen.
  if (eng::surface_exists(surface) && eng::surface_set_target(surface)) {
    eng::draw_clear_alpha(eng::c_gray, 0);
    text_format_draw(kMargin, kMargin, record, 0, 0, font);
    eng::surface_reset_target();
  }
  text_format_destroy(record);
  eng::ds_list_set(object, kSurface, surface);
  return surface;
}

double text_get_surface(eng::DsId object) {
  if (!eng::ds_exists(object, eng::ds_type_list)) return -1;
  double surface = entry(object, kSurface);
  bool rebuilt = false;
  if (entry(object, kChanged) > 0.5) {
    surface = text_refresh(object, entry(object, kFont), entry(object, kWidth));
    eng::ds_list_set(object, kChanged, 0);
    rebuilt = true;
  }
  // A surface the engine lost is built once more; one that cannot be made at all stays -1
  // rather than being tried again and again.
  if (!eng::surface_exists(surface) && !rebuilt)
    surface = text_refresh(object, entry(object, kFont), entry(object, kWidth));
  return surface;
}

void text_render(eng::DsId object, double x, double y, double halign, double valign) {
  const double surface = text_get_surface(object);
  const double h = alignment_factor(halign), v = alignment_factor(valign);
  eng::draw_surface(surface, x - eng::surface_get_width(surface) * h + kMargin * (2 * h - 1),
                    y - eng::surface_get_height(surface) * v + kMargin * (2 * v - 1));
}

double text_width(eng::DsId object) {
  return eng::surface_get_width(text_get_surface(object));
}

double text_height(eng::DsId object) {
  return eng::surface_get_height(text_get_surface(object));
}

eng::AssetIndex text_create_sprite(eng::DsId object, bool smooth, double xorig, double yorig) {
  return eng::sprite_create_from_surface(text_get_surface(object), 0, 0, text_width(object),
                                         text_height(object), false, smooth, xorig, yorig);
}

void text_destroy(eng::DsId object) {
  if (!eng::ds_exists(object, eng::ds_type_list)) return;
  eng::surface_free(eng::ds_list_find_value(object, kSurface));
  eng::ds_list_destroy(object);
}

}  // namespace game
