// Reading and writing the lighting library's entity records, which are engine lists told by
// position; for the library's own files.
#pragma once

#include <initializer_list>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/shaders.h"
#include "engine/value.h"

namespace game::glr_detail {

/// True when `id` names a list whose field 0 is the number `kind`, whoever made the list.
inline bool is_tagged(double id, double kind) {
  if (!eng::ds_exists(id, eng::ds_type_list)) return false;
  const eng::Value tag = eng::ds_list_find_value(static_cast<eng::DsId>(id), 0);
  return tag.is_real() && eng::real_eq(tag.real(), kind);
}

/// True when `id` names a list of `fields` fields whose field 0 is the number `kind`. Records
/// without a tag (shadow areas) pass a kind below 0.
inline bool is_record(double id, int fields, double kind) {
  return eng::ds_exists(id, eng::ds_type_list) &&
         eng::ds_list_size(static_cast<eng::DsId>(id)) == fields &&
         (kind < 0 || is_tagged(id, kind));
}

/// The three kinds of entity whose ids the library's calls check, by their tags.
enum class Entity { Light = 0, SimpleLight = 1, Mesh = 2 };

/// The check every call on one entity makes first: in debug mode, an id that names no entity of
/// the kind shows the kind's error text in a message box. True when the id names a whole record
/// of the kind, which the call may then read and change.
bool checked(double id, Entity kind);

inline double field(double record, int pos) {
  return eng::ds_list_find_value(static_cast<eng::DsId>(record), pos).real();
}

inline void set_field(double record, int pos, const eng::Value& value) {
  eng::ds_list_replace(static_cast<eng::DsId>(record), pos, value);
}

/// A field of an entity of `kind`; 0 when the id names none (the check says why in debug mode).
template <Entity kind>
double checked_field(double id, int pos) {
  return checked(id, kind) ? field(id, pos) : 0;
}

/// Stores a field of an entity of `kind`; nothing when the id names none.
template <Entity kind>
void set_checked_field(double id, int pos, const eng::Value& value) {
  if (checked(id, kind)) set_field(id, pos, value);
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

/// Takes `id` out of `list` wherever it stands.
inline void list_remove(eng::DsId list, double id) {
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  for (int i = eng::ds_list_find_index(list, id); i >= 0; i = eng::ds_list_find_index(list, id))
    eng::ds_list_delete(list, i);
}

/// The number of entries of a registry list; 0 when there is none (before glr_init).
inline double registry_size(eng::DsId list) {
  return eng::ds_exists(list, eng::ds_type_list) ? eng::ds_list_size(list) : 0;
}

/// Frees every record of `list` that is_record(id, fields, kind) accepts, with `free`, then
/// empties the list; the list stays. The list is not changed while the records go.
template <class Free>
void destroy_records(eng::DsId list, int fields, double kind, Free free) {
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  const int n = eng::ds_list_size(list);
  for (int i = 0; i < n; ++i) {
    const double id = eng::ds_list_find_value(list, i).real();
    if (is_record(id, fields, kind)) free(id);
  }
  eng::ds_list_clear(list);
}

/// A kind of entity record told by its number of fields and its kind tag (below 0 for the kinds
/// without one), for the calls on one record. They read and write only a whole record of the
/// kind: a stale or wrong id reads 0 and changes nothing, in place of writing into whatever list
/// the engine has since given that number.
struct RecordKind {
  int fields;
  double tag = -1;

  bool holds(double id) const { return is_record(id, fields, tag); }
  double get(double id, int pos) const { return holds(id) ? field(id, pos) : 0; }
  void set(double id, int pos, const eng::Value& value) const {
    if (holds(id)) set_field(id, pos, value);
  }
  /// Stores `values` from position `first` on, in order.
  void set(double id, int first, std::initializer_list<eng::Value> values) const {
    if (!holds(id)) return;
    for (const eng::Value& value : values) set_field(id, first++, value);
  }
};

/// A new record holding `values` at positions 0, 1, ... in order, its id appended to `registry`
/// when that exists (after glr_init); returns the id.
inline eng::DsId create_record(eng::DsId registry, std::initializer_list<eng::Value> values) {
  const eng::DsId record = eng::ds_list_create();
  for (const eng::Value& value : values) eng::ds_list_add(record, value);
  if (eng::ds_exists(registry, eng::ds_type_list)) eng::ds_list_add(registry, record);
  return record;
}

/// Destroys a record that owns nothing but its list.
inline void destroy_list(double record) {
  eng::ds_list_destroy(static_cast<eng::DsId>(record));
}

/// Takes a record of `kind` out of `registry` (its entry there, if any: a registry lists a record
/// once, when it is made) and frees it with `free`, as destroy_records does; nothing when `id`
/// names no record of the kind.
template <class Free>
void destroy_record(eng::DsId registry, const RecordKind& kind, double id, Free free) {
  if (!kind.holds(id)) return;
  if (eng::ds_exists(registry, eng::ds_type_list)) {
    const int index = eng::ds_list_find_index(registry, id);
    if (index >= 0) eng::ds_list_delete(registry, index);
  }
  free(id);
}

/// Takes `id` out of `registry` and frees it with `free`. Unlike destroy_record, an id the
/// registry does not hold is left alone, even when it has a record's shape: it may name a list
/// the engine has since given to someone else.
template <class Free>
void destroy_registered(eng::DsId registry, double id, Free free) {
  if (!eng::ds_exists(registry, eng::ds_type_list) || eng::ds_list_find_index(registry, id) < 0)
    return;
  list_remove(registry, id);
  free(id);
}

/// destroy_registered for a record that owns nothing but its list.
inline void destroy_registered(eng::DsId registry, double id) {
  destroy_registered(registry, id, destroy_list);
}

/// destroy_records for records that own nothing but their list.
inline void destroy_records(eng::DsId list, int fields, double kind) {
  destroy_records(list, fields, kind, destroy_list);
}

/// A sprite's size and origin in pixels; all 0 for an index that names no sprite.
struct SpriteFrame {
  double width = 0, height = 0, xorigin = 0, yorigin = 0;

  explicit SpriteFrame(eng::AssetIndex sprite) {
    if (!eng::sprite_exists(sprite)) return;
    width = eng::sprite_get_width(sprite);
    height = eng::sprite_get_height(sprite);
    xorigin = eng::sprite_get_xoffset(sprite);
    yorigin = eng::sprite_get_yoffset(sprite);
  }

  /// The distance from the origin to the farthest corner: how far the sprite reaches, unscaled;
  /// 0 for no sprite.
  double corner_radius() const {
    double radius = 0;
    for (double cx : {0.0, width})
      for (double cy : {0.0, height})
        radius = eng::max(radius, eng::sqrt(eng::sqr(cx - xorigin) + eng::sqr(cy - yorigin)));
    return radius;
  }
};

}  // namespace game::glr_detail
