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

/// Puts `id`, a caster of that depth (field 2), before the first entry of `list` whose depth is
/// not greater, or at its end: the list stays greatest depth first, a newcomer before its equals.
inline void insert_by_depth(eng::DsId list, double id, double depth) {
  const int n = eng::ds_list_size(list);
  for (int i = 0; i < n; ++i) {
    if (!eng::real_gt(field(eng::ds_list_find_value(list, i).real(), 2), depth)) {
      eng::ds_list_insert(list, i, id);
      return;
    }
  }
  eng::ds_list_add(list, id);
}

/// The distance from a sprite's origin to its farthest corner, unscaled; 0 for no sprite.
inline double sprite_reach(eng::AssetIndex sprite) {
  if (!eng::sprite_exists(sprite)) return 0;
  const double xo = eng::sprite_get_xoffset(sprite), yo = eng::sprite_get_yoffset(sprite);
  double reach = 0;
  for (double cx : {0.0, static_cast<double>(eng::sprite_get_width(sprite))})
    for (double cy : {0.0, static_cast<double>(eng::sprite_get_height(sprite))})
      reach = eng::max(reach, eng::point_distance(xo, yo, cx, cy));
  return reach;
}

/// Takes `id` out of `list` wherever it stands.
inline void list_remove(eng::DsId list, double id) {
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  for (int i = eng::ds_list_find_index(list, id); i >= 0; i = eng::ds_list_find_index(list, id))
    eng::ds_list_delete(list, i);
}

}  // namespace game::glr_detail
