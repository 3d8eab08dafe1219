// The id pools, id lookup, nested ownership and what every kind shares.
#include "ds/store.h"

#include <bit>
#include <limits>
#include <string_view>

#include "engine/debug.h"

namespace eng {

namespace ds {

// Holds one pool per kind of structure as function-local statics, built on first use, and answers
// what lies behind an id. The `*_of` functions share one lookup that reports a missing id and
// returns nullptr. A nested structure is tied to its holder by kind and generation: own() records
// both, and destroy_owned() acts only while still_owned() finds the same generation behind the id.
// The other helpers give map keys, the sort order and the walks over the six pools.
Pool<Map>& maps() {
  static Pool<Map> p;
  return p;
}
Pool<List>& lists() {
  static Pool<List> p;
  return p;
}
Pool<Grid>& grids() {
  static Pool<Grid> p;
  return p;
}
Pool<Queue>& queues() {
  static Pool<Queue> p;
  return p;
}
Pool<Stack>& stacks() {
  static Pool<Stack> p;
  return p;
}
Pool<Priority>& priorities() {
  static Pool<Priority> p;
  return p;
}

namespace {

template <class T>
T* lookup(Pool<T>& pool, DsId id, const char* fn, std::string_view kind) {
  T* t = pool.find(id);
  if (!t) {
    show_debug_message(std::string(fn) + ": no " + std::string(kind) + " with id " +
                       std::to_string(id));
  }
  return t;
}

/// Only whole reals name structures; 2.5 is no id.
bool id_of(const Value& v, DsId& id) {
  if (!v.is_real()) return false;
  const double d = v.real();
  // NaN fails both comparisons, so the negated test turns it away before the cast. The largest id
  // let through is 2147483646.
  if (!(d >= 0 && d < 2147483647.0) || d != std::trunc(d)) return false;
  id = static_cast<DsId>(d);
  return true;
}

int kind_rank(const Value& v) {
  return v.is_real() ? 0 : v.is_string() ? 1 : 2;
}

}  // namespace

Map* map_of(DsId id, const char* fn) {
  return lookup(maps(), id, fn, "map");
}
List* list_of(DsId id, const char* fn) {
  return lookup(lists(), id, fn, "list");
}
Grid* grid_of(DsId id, const char* fn) {
  return lookup(grids(), id, fn, "grid");
}
Queue* queue_of(DsId id, const char* fn) {
  return lookup(queues(), id, fn, "queue");
}
Stack* stack_of(DsId id, const char* fn) {
  return lookup(stacks(), id, fn, "stack");
}
Priority* priority_of(DsId id, const char* fn) {
  return lookup(priorities(), id, fn, "priority queue");
}

Owned own(Nest kind, const Value& v) {
  DsId id;
  if (!id_of(v, id)) return {};
  // find() gives nullptr for a free id, so a number that names nothing live yields no ownership.
  if (kind == Nest::list && lists().find(id)) return {kind, lists().gen(id)};
  if (kind == Nest::map && maps().find(id)) return {kind, maps().gen(id)};
  return {};
}

bool still_owned(const Owned& owned, const Value& v) {
  DsId id;
  if (owned.kind == Nest::none || !id_of(v, id)) return false;
  // gen() is 0 for a missing structure and at least 1 for a live one, so a destroyed structure no
  // longer matches. If list 3 was entered at generation 1 and the id was then filled again, gen()
  // gives 2 and the old ownership is void.
  const std::uint32_t gen = owned.kind == Nest::list ? lists().gen(id) : maps().gen(id);
  return gen == owned.gen;
}

void destroy_owned(const Owned& owned, const Value& v) {
  if (!still_owned(owned, v)) return;
  const DsId id = static_cast<DsId>(v.real());
  if (owned.kind == Nest::list) {
    ds_list_destroy(id);
  } else {
    ds_map_destroy(id);
  }
}

std::optional<MapKey> MapKey::of(const Value& v) {
  if (v.is_string()) return MapKey{true, 0, v.str()};
  if (!v.is_real()) return std::nullopt;
  double d = v.real();
  if (d == 0) d = 0;  // -0 and 0 are one key
  // Keys compare by bits and NaNs can differ in theirs; one fixed NaN makes them a single key that
  // can be found again.
  if (std::isnan(d)) d = std::numeric_limits<double>::quiet_NaN();
  return MapKey{false, std::bit_cast<std::uint64_t>(d), {}};
}

std::size_t MapKeyHash::operator()(const MapKey& k) const {
  return k.is_string ? std::hash<std::string>{}(k.text) : std::hash<std::uint64_t>{}(k.bits);
}

bool value_less(const Value& a, const Value& b) {
  const int ra = kind_rank(a), rb = kind_rank(b);
  if (ra != rb) return ra < rb;
  if (ra == 0) {
    const double x = a.real(), y = b.real();
    // A plain < is false both ways for NaN, which would make it equal to every number and break
    // the strict order that sorting needs. Here 5 comes before NaN, NaN does not come before 5,
    // and two NaNs are equals.
    if (std::isnan(x) || std::isnan(y)) return !std::isnan(x) && std::isnan(y);
    return x < y;
  }
  if (ra == 1) return a.str() < b.str();
  return false;
}

}  // namespace ds

bool ds_exists(const Value& v, DsType type) {
  DsId id;
  if (!ds::id_of(v, id)) return false;
  switch (type) {
    case ds_type_map:
      return ds::maps().find(id) != nullptr;
    case ds_type_list:
      return ds::lists().find(id) != nullptr;
    case ds_type_grid:
      return ds::grids().find(id) != nullptr;
    case ds_type_queue:
      return ds::queues().find(id) != nullptr;
    case ds_type_priority:
      return ds::priorities().find(id) != nullptr;
    case ds_type_stack:
      return ds::stacks().find(id) != nullptr;
  }
  return false;
}

void ds_visit_all(const std::function<void(DsType kind, DsId id, const std::string& text)>& fn) {
  auto visit = [&fn](DsType kind, const auto& pool) {
    // The text is complete before fn is called, and ids come in rising order within a kind.
    pool.each([&](DsId id, const auto& s) { fn(kind, id, ds::write(s)); });
  };
  visit(ds_type_map, ds::maps());
  visit(ds_type_list, ds::lists());
  visit(ds_type_grid, ds::grids());
  visit(ds_type_queue, ds::queues());
  visit(ds_type_priority, ds::priorities());
  visit(ds_type_stack, ds::stacks());
}

void ds_reset_all() {
  ds::maps().reset();
  ds::lists().reset();
  ds::grids().reset();
  ds::queues().reset();
  ds::stacks().reset();
  ds::priorities().reset();
}

}  // namespace eng
