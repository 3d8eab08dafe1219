// Maps: keys in insertion order, looked up through a hash index.
#include "ds/store.h"
#include "ds/text.h"
#include "engine/debug.h"

namespace eng {

using ds::Map;
using ds::map_of;
using ds::MapEntry;
using ds::MapKey;

namespace {

// Guards the calls that store a key. Lookups skip it: for a key of another type slot() finds no
// MapKey and quietly reports a miss, while a store prints a message under the caller's name.
// insert() relies on this check, since it dereferences MapKey::of without testing it.
bool valid_key(const Value& key, const char* fn) {
  if (key.is_real() || key.is_string()) return true;
  show_debug_message(std::string(fn) + ": a map key must be a real or a string");
  return false;
}

/// The index position of key, or nullptr.
const std::uint32_t* slot(const Map& m, const Value& key) {
  // The returned pointer reaches into the index, so it must not be used after the index is
  // changed, as deleting, clearing or compacting does.
  const std::optional<MapKey> k = MapKey::of(key);
  if (!k) return nullptr;
  auto it = m.index.find(*k);
  return it == m.index.end() ? nullptr : &it->second;
}

// Hash lookup first, then the vector position it names. The pointer aims into m.entries, so an
// insert() that grows the vector or a compact() leaves it dangling; callers finish with it before
// either.
MapEntry* entry(Map& m, const Value& key) {
  const std::uint32_t* i = slot(m, key);
  return i ? &m.entries[*i] : nullptr;
}

/// Adds an entry for a key known to be absent (and valid).
void insert(Map& m, const Value& key, const Value& value, ds::Owned owned = {}) {
  // The position is taken before the push, so it is the slot the new entry is about to fill: with
  // three slots in use, holes included, the key is indexed at 3.
  m.index.emplace(*MapKey::of(key), static_cast<std::uint32_t>(m.entries.size()));
  m.entries.push_back({key, value, owned, true});
  ++m.live;
}

/// Adds or overwrites (dropping any ownership); true when the key was present.
bool put(Map& m, const Value& key, const Value& value) {
  // Overwriting touches neither the index nor the position, so the key keeps its place in the
  // walking order. A child owned through the old value is released from the map but not destroyed.
  if (MapEntry* e = entry(m, key)) {
    e->value = value;
    e->owned = {};
    return true;
  }
  insert(m, key, value);
  return false;
}

/// Drops the holes once they outnumber the entries, so walking keys stays linear in the size.
void compact(Map& m) {
  // Deleted entries stay in the vector as holes, so its size less the live count gives their
  // number. With 200 keys, the 101st deletion leaves 99 live and triggers the rebuild; up to 16
  // holes are tolerated however few entries live.
  const std::size_t holes = m.entries.size() - m.live;
  if (holes <= 16 || holes <= m.live) return;
  std::vector<MapEntry> kept;
  kept.reserve(m.live);
  m.index.clear();
  for (MapEntry& e : m.entries) {
    if (!e.live) continue;
    // Live entries move down over the holes, so each index position has to be rebuilt. The key is
    // read here before the next line moves the entry away, and the relative order stays as it was.
    m.index.emplace(*MapKey::of(e.key), static_cast<std::uint32_t>(kept.size()));
    kept.push_back(std::move(e));
  }
  m.entries = std::move(kept);
}

// Forgets the entries without destroying any structure they own; ds_map_destroy is the path that
// does that. All three members must be reset together, because compact() and the size calls trust
// the live count.
void clear(Map& m) {
  m.entries.clear();
  m.index.clear();
  m.live = 0;
}

/// The live entry next to index i, stepping by `step` (+1 or -1); nullptr at either end.
const MapEntry* live_from(const Map& m, long long i, int step) {
  // The index is signed so that stepping back from 0 gives -1 and ends the loop; an unsigned one
  // would wrap round. An empty map ends at once in both directions.
  for (; i >= 0 && i < static_cast<long long>(m.entries.size()); i += step) {
    if (m.entries[i].live) return &m.entries[i];
  }
  return nullptr;
}

Value key_after(DsId id, const Value& key, int step, const char* fn) {
  Map* m = map_of(id, fn);
  if (!m) return undefined;
  // A deleted key is gone from the index, so a walk cannot go on from it: code that deletes while
  // walking has to fetch the neighbour first.
  const std::uint32_t* i = slot(*m, key);
  if (!i) return undefined;
  const MapEntry* e = live_from(*m, static_cast<long long>(*i) + step, step);
  return e ? e->key : Value();
}

bool add_nested(DsId id, const Value& key, DsId inner, ds::Nest kind, const char* fn) {
  Map* m = map_of(id, fn);
  // The tests run in this order so that a bad key prints a message, while a key already present is
  // refused silently and keeps its value.
  if (!m || !valid_key(key, fn) || entry(*m, key)) return false;
  const ds::Owned owned = ds::own(kind, inner);
  if (owned.kind == ds::Nest::none) {
    show_debug_message(std::string(fn) + ": " + std::to_string(inner) + " is no live " +
                       (kind == ds::Nest::list ? "list" : "map"));
    return false;
  }
  insert(*m, key, inner, owned);
  return true;
}

bool is_nested(DsId id, const Value& key, ds::Nest kind, const char* fn) {
  Map* m = map_of(id, fn);
  const MapEntry* e = m ? entry(*m, key) : nullptr;
  // A matching kind is not enough: still_owned also compares the record with the stored value, so
  // a child that was destroyed no longer counts, even if a new structure has taken its id.
  return e && e->owned.kind == kind && ds::still_owned(e->owned, e->value);
}

}  // namespace

DsId ds_map_create() {
  return ds::maps().create();
}

void ds_map_destroy(DsId id) {
  // The map is taken out of the store before its children are destroyed, and the local pointer
  // keeps its entries alive for the loop. When there is nothing to take, map_of is called just to
  // handle the bad id; its result is unused.
  std::unique_ptr<Map> m = ds::maps().take(id);
  if (!m) {
    map_of(id, __func__);
    return;
  }
  for (const MapEntry& e : m->entries) {
    if (e.live) ds::destroy_owned(e.owned, e.value);
  }
}

void ds_map_clear(DsId id) {
  if (Map* m = map_of(id, __func__)) clear(*m);
}

bool ds_map_add(DsId id, const Value& key, const Value& value) {
  Map* m = map_of(id, __func__);
  if (!m || !valid_key(key, __func__) || entry(*m, key)) return false;
  insert(*m, key, value);
  return true;
}

bool ds_map_replace(DsId id, const Value& key, const Value& value) {
  Map* m = map_of(id, __func__);
  // True means an existing key was overwritten. A missing key is added all the same, with false as
  // the answer, which a bad map or key gives too.
  return m && valid_key(key, __func__) && put(*m, key, value);
}

void ds_map_set(DsId id, const Value& key, const Value& value) {
  Map* m = map_of(id, __func__);
  if (m && valid_key(key, __func__)) put(*m, key, value);
}

void ds_map_delete(DsId id, const Value& key) {
  Map* m = map_of(id, __func__);
  if (!m) return;
  const std::optional<MapKey> k = MapKey::of(key);
  auto it = k ? m->index.find(*k) : m->index.end();
  if (it == m->index.end()) return;
  // The entry becomes a hole instead of being erased, since erasing would shift the later entries
  // and falsify their index positions. Resetting the value frees what it held. The live count must
  // drop before compact(), which derives the number of holes from it, and e is not used after that
  // call.
  MapEntry& e = m->entries[it->second];
  e.live = false;
  e.value = Value();
  e.owned = {};
  m->index.erase(it);
  --m->live;
  compact(*m);
}

bool ds_map_exists(DsId id, const Value& key) {
  Map* m = map_of(id, __func__);
  return m && entry(*m, key);
}

Value ds_map_find_value(DsId id, const Value& key) {
  Map* m = map_of(id, __func__);
  const MapEntry* e = m ? entry(*m, key) : nullptr;
  return e ? e->value : Value();
}

Value ds_map_find_first(DsId id) {
  Map* m = map_of(id, __func__);
  const MapEntry* e = m ? live_from(*m, 0, 1) : nullptr;
  return e ? e->key : Value();
}

Value ds_map_find_last(DsId id) {
  Map* m = map_of(id, __func__);
  // Starts at the last slot, which may be a hole, and steps down to a live entry. For an empty map
  // the start is -1 and the result undefined.
  const MapEntry* e =
      m ? live_from(*m, static_cast<long long>(m->entries.size()) - 1, -1) : nullptr;
  return e ? e->key : Value();
}

Value ds_map_find_next(DsId id, const Value& key) {
  return key_after(id, key, 1, __func__);
}

Value ds_map_find_previous(DsId id, const Value& key) {
  return key_after(id, key, -1, __func__);
}

int ds_map_size(DsId id) {
  Map* m = map_of(id, __func__);
  return m ? static_cast<int>(m->live) : 0;
}

bool ds_map_empty(DsId id) {
  Map* m = map_of(id, __func__);
  return !m || m->live == 0;
}

void ds_map_copy(DsId dest, DsId src) {
  Map* d = map_of(dest, __func__);
  Map* s = map_of(src, __func__);
  // Both ids are resolved before anything is cleared, so a bad source leaves the destination
  // intact. Copying a map onto itself stops here, because clear() would empty the source too.
  if (!d || !s || d == s) return;
  clear(*d);
  for (const MapEntry& e : s->entries) {
    // Source keys are distinct and the destination is empty, so insert() may be used without a
    // lookup. Its default leaves the copy owning nothing.
    if (e.live) insert(*d, e.key, e.value);
  }
}

bool ds_map_add_list(DsId id, const Value& key, DsId list) {
  return add_nested(id, key, list, ds::Nest::list, __func__);
}

bool ds_map_add_map(DsId id, const Value& key, DsId inner) {
  return add_nested(id, key, inner, ds::Nest::map, __func__);
}

bool ds_map_is_list(DsId id, const Value& key) {
  return is_nested(id, key, ds::Nest::list, __func__);
}

bool ds_map_is_map(DsId id, const Value& key) {
  return is_nested(id, key, ds::Nest::map, __func__);
}

std::string ds::write(const Map& m) {
  std::string out = "M1,";
  // Writes the live count, not the vector size, to match the loop that skips holes. A map holding
  // k with 1 becomes M1,1,sk,1, and ownership is not recorded.
  text::put_count(out, static_cast<long long>(m.live));
  for (const MapEntry& e : m.entries) {
    if (!e.live) continue;
    text::put_value(out, e.key);
    text::put_value(out, e.value);
  }
  return out;
}

std::string ds_map_write(DsId id) {
  Map* m = map_of(id, __func__);
  return m ? ds::write(*m) : std::string();
}

bool ds_map_read(DsId id, std::string_view t) {
  Map* m = map_of(id, __func__);
  if (!m) return false;
  ds::text::Reader r(t);
  long long n = 0;
  // Entries are collected here and moved into the map after the whole text has passed, so a
  // refusal halfway leaves the old contents untouched.
  Map staged;
  // The shortest entry takes four characters, such as 0,0, so a count above a quarter of the
  // remaining text cannot be honest and is refused before the loop.
  if (r.tag("M1") && r.count(n, r.left() / 4)) {
    for (long long i = 0; i < n && r.ok(); ++i) {
      Value key, value;
      // A failed read just leaves the loop; finish() below then fails and prints the single
      // message. The two refusals that follow concern well-formed values, so they report for
      // themselves and return.
      if (!r.value(key) || !r.value(value)) break;
      if (!key.is_real() && !key.is_string()) {
        show_debug_message("ds_map_read: refused damaged text (a key is neither real nor string)");
        return false;
      }
      if (entry(staged, key)) {
        show_debug_message("ds_map_read: refused damaged text (a key repeats)");
        return false;
      }
      insert(staged, key, value);
    }
  }
  if (!r.finish()) {
    show_debug_message("ds_map_read: refused damaged text (" + r.error() + ")");
    return false;
  }
  *m = std::move(staged);
  return true;
}

}  // namespace eng
