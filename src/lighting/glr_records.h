// Reading and writing the lighting library's entity records, which are engine lists told by
// position; for the library's own files.
#pragma once

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/shaders.h"
#include "engine/value.h"

namespace game::glr_detail {

/// True when `id` names a list of `fields` fields whose field 0 is the kind tag `kind`. Records
/// without a tag (shadow areas) pass a kind below 0.
inline bool is_record(double id, int fields, double kind) {
  if (!eng::ds_exists(id, eng::ds_type_list)) return false;
  const auto list = static_cast<eng::DsId>(id);
  if (eng::ds_list_size(list) != fields) return false;
  return kind < 0 || eng::real_eq(eng::ds_list_find_value(list, 0).real(), kind);
}

inline double field(double record, int pos) {
  return eng::ds_list_find_value(static_cast<eng::DsId>(record), pos).real();
}

inline void set_field(double record, int pos, const eng::Value& value) {
  eng::ds_list_replace(static_cast<eng::DsId>(record), pos, value);
}

inline eng::Matrix matrix_field(double record, int pos) {
  return eng::matrix_from_value(eng::ds_list_find_value(static_cast<eng::DsId>(record), pos));
}

/// How far a sprite reaches from its origin: the distance to its farthest corner, unscaled; 0
/// for a sprite that does not exist.
inline double sprite_reach(eng::AssetIndex sprite) {
  if (!eng::sprite_exists(sprite)) return 0;
  const double w = eng::sprite_get_width(sprite), h = eng::sprite_get_height(sprite);
  const double dx = eng::max(eng::sprite_get_xoffset(sprite), w - eng::sprite_get_xoffset(sprite));
  const double dy = eng::max(eng::sprite_get_yoffset(sprite), h - eng::sprite_get_yoffset(sprite));
  return eng::sqrt(dx * dx + dy * dy);
}

/// Takes `id` out of `list` wherever it stands.
inline void list_remove(eng::DsId list, double id) {
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  for (int i = eng::ds_list_find_index(list, id); i >= 0; i = eng::ds_list_find_index(list, id))
    eng::ds_list_delete(list, i);
}

}  // namespace game::glr_detail
