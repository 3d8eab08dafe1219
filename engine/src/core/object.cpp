/*
 * Keeps a record for each object index and answers questions on inheritance, events and collisions
 * from tables derived from those records. The index list is loaded first, since begin_add takes an
 * object's index from it; the caller then completes the record and passes it to finish_add, which
 * marks the derived tables stale. The next query that needs them runs rebuild_derived, which
 * settles parents, merges inherited handlers and builds the families. The free functions at the
 * end ask the one shared registry and have a fallback for an index without a registered object.
 */
#include "engine/object.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/assets.h"
#include "engine/debug.h"

namespace eng {

// Built on the first call, so code that runs during static initialisation can register objects
// whatever order the source files are initialised in.
ObjectRegistry& objects() {
  static ObjectRegistry r;
  return r;
}

// A text is looked up as an asset name; any other value is taken as the index itself, with a
// fraction cut off, so 12.7 gives 12.
AssetIndex field_asset(const Value& v, std::string_view field) {
  const std::string* name = v.string_ptr();
  if (name == nullptr) return static_cast<AssetIndex>(v.real());
  const AssetIndex index = asset_get_index(*name);
  if (index >= 0) return index;
  show_debug_message("room: field " + std::string(field) + " names no asset " + *name);
  return noone;
}

// Reads lines such as "12 name". A bad line is reported and skipped, and the result is then false
// although the good lines are stored. An index above kMaxAssetIndex ends the reading at once.
bool ObjectRegistry::load_index_list(const std::string& text, std::string* refused) {
  std::istringstream in(text);
  std::string line;
  int lineno = 0;
  bool ok = true;
  while (std::getline(in, line)) {
    ++lineno;
    // Cut before the blank test, so that a line holding only a remark is skipped as blank.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    auto tab = line.find_first_of("\t ");
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    int index = -1;
    std::string name;
    if (tab != std::string::npos) {
      auto [p, ec] = std::from_chars(line.data(), line.data() + tab, index);
      if (const auto at = line.find_first_not_of("\t ", tab); at != std::string::npos)
        name = line.substr(at);
      while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
      // The number has to fill everything before the separator: "12x name" stops at the x and is
      // refused. A number too big for an int sets the error code and so counts as a bad line, not
      // as one above the limit.
      if (ec != std::errc() || p != line.data() + tab) index = -1;
    }
    // begin_add sizes m_objects by the index, so a huge one must not get into the list.
    if (index > kMaxAssetIndex) {
      const std::string why = "line " + std::to_string(lineno) + ": index " +
                              std::to_string(index) + " is outside 0 to " +
                              std::to_string(kMaxAssetIndex);
      if (refused) {
        *refused = why;
      } else {
        show_debug_message("object index list " + why);
      }
      return false;
    }
    // A name listed twice keeps its first index.
    if (index < 0 || name.empty() || m_index_of.count(name)) {
      show_debug_message("object index list: bad line " + std::to_string(lineno) + ": " + line);
      ok = false;
      continue;
    }
    set_index(name, index);
  }
  return ok;
}

void ObjectRegistry::set_index(std::string_view name, ObjectIndex index) {
  m_index_of[std::string(name)] = index;
}

// The returned record lies in m_objects, and a later begin_add may grow that vector and move it,
// so complete the record and call finish_add before adding the next object. Adding a name again
// starts its record afresh. An unlisted name gets a throwaway record, so the caller always has
// something to write to.
ObjectInfo& ObjectRegistry::begin_add(const ObjectDef& def, const ObjectIndex* parent_ref) {
  static ObjectInfo rejected;
  rejected = ObjectInfo{};
  auto it = m_index_of.find(def.name);
  if (it == m_index_of.end()) {
    show_debug_message("object " + std::string(def.name) + " is not in the object index list");
    return rejected;
  }
  const ObjectIndex index = it->second;
  if (index >= static_cast<int>(m_objects.size())) m_objects.resize(index + 1);
  ObjectInfo& info = m_objects[index];
  info = ObjectInfo{};
  info.index = index;
  info.name = std::string(def.name);
  // Only the address is kept and rebuild_derived reads it later, so a parent may be registered
  // after its child. The index it points to has to stay in place as long as the record is used.
  info.parent_ref = parent_ref;
  info.sprite_name = std::string(def.sprite);
  info.mask_name = std::string(def.mask);
  info.depth = def.depth;
  info.visible = def.visible;
  info.solid = def.solid;
  info.persistent = def.persistent;
  return info;
}

void ObjectRegistry::finish_add(ObjectInfo& info) {
  info.registered = true;
  for (int e = 0; e < static_cast<int>(Event::Count); ++e) {
    auto& list = m_defining[e];
    // Taking the index out before inserting it in order keeps the list sorted and free of
    // duplicates when an object is registered again: 5 into {2, 5, 9} gives {2, 5, 9}.
    list.erase(std::remove(list.begin(), list.end(), info.index), list.end());
    if (info.defines[e]) list.insert(std::upper_bound(list.begin(), list.end(), info.index), info.index);
  }
  // Only marked stale, so registering many objects in a row costs one rebuild at the next query.
  m_derived_valid = false;
  ++m_generation;
}

// Null for an index out of range or a slot without a registered object. The tables are brought up
// to date first, so the parent and merged handlers can be read from the result.
const ObjectInfo* ObjectRegistry::info(ObjectIndex index) const {
  if (index < 0 || index >= static_cast<int>(m_objects.size())) return nullptr;
  if (!m_derived_valid) rebuild_derived();
  const ObjectInfo& i = m_objects[index];
  return i.registered ? &i : nullptr;
}

ObjectInfo* ObjectRegistry::info_mut(ObjectIndex index) {
  return const_cast<ObjectInfo*>(static_cast<const ObjectRegistry*>(this)->info(index));
}

// A name that is in the index list but has no registered object gives -1 too.
ObjectIndex ObjectRegistry::find(std::string_view name) const {
  auto it = m_index_of.find(name);
  if (it == m_index_of.end() || !info(it->second)) return -1;
  return it->second;
}

bool ObjectRegistry::is_same_or_child(ObjectIndex index, ObjectIndex ancestor) const {
  if (index < 0) return false;
  if (index == ancestor) return true;
  const int n = size();
  if (index >= n || ancestor < 0 || ancestor >= n) return false;
  rebuild_derived();
  // The ancestor picks the row and index the bit in it. With 130 objects a row takes 3 words, so
  // ancestor 2 and index 70 give bit 2 * 3 * 64 + 70 = 454, which is bit 6 of word 7.
  const std::size_t bit = static_cast<std::size_t>(ancestor) * m_family_words * 64 + index;
  return (m_in_family[bit / 64] >> (bit % 64)) & 1;
}

const std::vector<ObjectIndex>& ObjectRegistry::defining(Event e) const {
  return m_defining[static_cast<int>(e)];
}

// Numbered events and fields are inherited per number: a class's tables start from its
// parent's merged tables, and its own entries replace the parent's for the same number.
void ObjectRegistry::merge_tables(ObjectIndex index, std::vector<char>& done) const {
  if (done[index]) return;
  done[index] = 1;  // also guards against a cycle
  ObjectInfo& info = m_objects[index];
  const bool has_parent = info.parent >= 0 && info.parent < static_cast<int>(m_objects.size()) &&
                          m_objects[info.parent].registered;
  if (has_parent) {
    // The parent's tables have to be complete before they are copied, so the recursion climbs
    // first.
    merge_tables(info.parent, done);
    const ObjectInfo& p = m_objects[info.parent];
    info.alarms = p.alarms;
    info.user_events = p.user_events;
    info.key_press = p.key_press;
    info.key_release = p.key_release;
    info.keyboard = p.keyboard;
    info.collisions = p.collisions;
    info.fields = p.fields;
  } else {
    // Emptied because they may still hold what an earlier rebuild merged.
    info.alarms = {};
    info.user_events = {};
    info.key_press.clear();
    info.key_release.clear();
    info.keyboard.clear();
    info.collisions.clear();
    info.fields.clear();
  }
  const OwnTables& own = info.own;
  for (int n = 0; n < kAlarmCount; ++n)
    if (own.alarms[n]) info.alarms[n] = own.alarms[n];
  for (int n = 0; n < kUserEventCount; ++n)
    if (own.user_events[n]) info.user_events[n] = own.user_events[n];
  for (auto& [k, h] : own.key_press) info.key_press[k] = h;
  for (auto& [k, h] : own.key_release) info.key_release[k] = h;
  for (auto& [k, h] : own.keyboard) info.keyboard[k] = h;
  // The target's index is read through its pointer only now, so a collision may name an object
  // registered later than this one.
  for (auto& [target, h] : own.collisions) {
    if (*target < 0) {
      show_debug_message("object " + info.name + ": collision with an unregistered object");
      continue;
    }
    info.collisions[*target] = h;
  }
  for (auto& [k, f] : own.fields) info.fields[k] = f;
}

void ObjectRegistry::rebuild_derived() const {
  if (m_derived_valid) return;
  m_derived_valid = true;  // info() below must not recurse into here
  const int n = size();
  // All parents are settled before any merging, because merge_tables climbs through the parents of
  // other records.
  for (ObjectInfo& i : m_objects) {
    if (!i.registered) continue;
    i.parent = i.parent_ref ? *i.parent_ref : -1;
    if (i.parent >= 0 && (i.parent >= n || !m_objects[i.parent].registered)) {
      show_debug_message("object " + i.name + ": its parent is not registered");
      i.parent = -1;
    }
  }
  std::vector<char> done(n, 0);
  for (int o = 0; o < n; ++o)
    if (m_objects[o].registered) merge_tables(o, done);
  m_with_collisions.clear();
  for (int o = 0; o < n; ++o)
    if (m_objects[o].registered && !m_objects[o].collisions.empty()) m_with_collisions.push_back(o);
  m_families.assign(n, {});
  // The cached pointers lead into the collision maps that were just merged anew, so they are
  // dropped with each rebuild.
  m_collision_cache.assign(n, {});
  for (int o = 0; o < n; ++o) {
    if (!m_objects[o].registered) continue;
    // Puts o into its own family and that of each ancestor: if 3 is the parent of 5 and 1 the
    // parent of 3, object 5 goes into families 5, 3 and 1. The guard ends the climb when parents
    // form a ring.
    for (int a = o, guard = 0; a >= 0 && guard < 4096; ++guard) {
      if (!m_objects[a].registered) break;
      m_families[a].push_back(o);
      a = m_objects[a].parent;
    }
  }
  // The families again as one row of bits per object, which every filtered query asks.
  m_family_words = (static_cast<std::size_t>(n) + 63) / 64;
  m_in_family.assign(m_family_words * n, 0);
  for (int a = 0; a < n; ++a)
    for (ObjectIndex o : m_families[a])
      m_in_family[a * m_family_words + o / 64] |= std::uint64_t{1} << (o % 64);
}

// The family holds the object itself and its descendants in ascending order. The next rebuild
// refills the list, so the reference should not be kept across registrations.
const std::vector<ObjectIndex>& ObjectRegistry::family(ObjectIndex index) const {
  static const std::vector<ObjectIndex> none;
  rebuild_derived();
  if (index < 0 || index >= static_cast<int>(m_families.size())) return none;
  return m_families[index];
}

// What self inherits is already in its merged map, so only the other object's ancestors are
// climbed, nearest first. If self handles object 3 and object 7 is a child of 3, meeting 7 finds
// the handler for 3 unless the map has one for 7.
const CollisionHandler* ObjectRegistry::collision_handler(ObjectIndex self_obj,
                                                          ObjectIndex other_obj) const {
  rebuild_derived();
  const ObjectInfo* self = info(self_obj);
  if (!self || self->collisions.empty() || other_obj < 0 || other_obj >= size()) return nullptr;
  auto& cache = m_collision_cache[self_obj];
  // An empty row has not been worked out yet. In a filled row null means no handler, so misses are
  // remembered as well.
  if (cache.empty()) {
    cache.assign(size(), nullptr);
    for (int o = 0; o < size(); ++o) {
      for (int a = o, guard = 0; a >= 0 && guard < 4096; ++guard) {
        auto it = self->collisions.find(a);
        if (it != self->collisions.end()) {
          cache[o] = &it->second;
          break;
        }
        const ObjectInfo* ai = info(a);
        if (!ai) break;
        a = ai->parent;
      }
    }
  }
  return cache[other_obj];
}

// begin_add stores only the names, so an object added or added again after this has run needs
// another run.
void ObjectRegistry::resolve_assets(const std::function<AssetIndex(std::string_view)>& lookup) {
  for (ObjectInfo& i : m_objects) {
    if (!i.registered) continue;
    i.sprite = i.sprite_name.empty() ? -1 : lookup(i.sprite_name);
    i.mask = i.mask_name.empty() ? -1 : lookup(i.mask_name);
    if (!i.sprite_name.empty() && i.sprite < 0)
      show_debug_message("object " + i.name + ": unknown sprite " + i.sprite_name);
    if (!i.mask_name.empty() && i.mask < 0)
      show_debug_message("object " + i.name + ": unknown mask " + i.mask_name);
  }
}

void ObjectRegistry::clear() {
  m_index_of.clear();
  m_objects.clear();
  m_families.clear();
  m_collision_cache.clear();
  for (auto& d : m_defining) d.clear();
  m_with_collisions.clear();
  m_derived_valid = false;
  // Raised rather than set back, so a generation remembered from before does not match the emptied
  // registry.
  ++m_generation;
}

std::string object_get_name(ObjectIndex obj) {
  const ObjectInfo* i = objects().info(obj);
  return i ? i->name : "<undefined>";
}

// Tells two cases apart: -100 for an object without a parent, -1 for an index without an object.
ObjectIndex object_get_parent(ObjectIndex obj) {
  const ObjectInfo* i = objects().info(obj);
  return i ? (i->parent >= 0 ? i->parent : -100) : -1;
}

// Starts from the parent, since is_same_or_child accepts the object itself. An object without a
// parent passes -1 and gets false.
bool object_is_ancestor(ObjectIndex obj, ObjectIndex ancestor) {
  const ObjectInfo* i = objects().info(obj);
  return i && obj != ancestor && objects().is_same_or_child(i->parent, ancestor);
}

bool object_exists(ObjectIndex obj) { return objects().info(obj) != nullptr; }

AssetIndex object_get_sprite(ObjectIndex obj) {
  const ObjectInfo* i = objects().info(obj);
  return i ? i->sprite : -1;
}

double object_get_depth(ObjectIndex obj) {
  const ObjectInfo* i = objects().info(obj);
  return i ? i->depth : 0;
}

bool object_get_visible(ObjectIndex obj) {
  const ObjectInfo* i = objects().info(obj);
  return i && i->visible;
}

bool object_get_solid(ObjectIndex obj) {
  const ObjectInfo* i = objects().info(obj);
  return i && i->solid;
}

bool object_get_persistent(ObjectIndex obj) {
  const ObjectInfo* i = objects().info(obj);
  return i && i->persistent;
}

}  // namespace eng
