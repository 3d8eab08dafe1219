// The spatial hash of instance boxes and the bookkeeping that keeps it in step with the world.
#include "collision/broad_phase.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "collision/collision_module.h"
#include "core/fetch.h"
#include "core/world.h"
#include "engine/assets.h"
#include "engine/object.h"

namespace eng::collision {

namespace {

// An instance's broad_cells hold the listed cell range {x0, x1, y0, y1}; these markers (x1 < x0)
// tell the other states apart. A new instance carries the class default, {0, -1, 0, -1}.
constexpr std::int32_t kFresh = -1;     // never seen by the broad phase
constexpr std::int32_t kUnlisted = -2;  // seen, not listed (dead, deactivated or queued)
constexpr std::int32_t kBig = -3;       // listed in the list every query scans

// A box over more cells than this goes to the big list instead of the cells.
constexpr std::int64_t kMaxCellsPerEntry = 1024;

void mark(Instance& inst, std::int32_t marker) {
  InstanceBook::broad_cells(inst)[0] = 0;
  InstanceBook::broad_cells(inst)[1] = marker;
  InstanceBook::broad_cells(inst)[2] = 0;
  InstanceBook::broad_cells(inst)[3] = marker;
}

// A marker is {0, m, 0, m}: x1 < x0, which no listed range has.
bool has_marker(const Instance& inst, std::int32_t marker) {
  return InstanceBook::broad_cells(inst)[0] == 0 && InstanceBook::broad_cells(inst)[1] == marker;
}

bool is_fresh(const Instance& inst) {
  return !InstanceBook::broad_listed(inst) && has_marker(inst, kFresh);
}

// Whether a box reaches kFarPixel above or left of the room's origin, where a position that is
// not a number is cut to: a multiple of the cell size, so a move within the same cells keeps the
// answer.
bool is_far(const Box& b) {
  constexpr int kFar = BroadPhase::kFarPixel;
  return b.l <= -kFar || b.t <= -kFar;
}

// How far the origin may lie outside the box of a mask of that extent, per axis: the left edge
// is the floor of x + minx, the right one below x + maxx - 1 after its step back.
double reach_of(const MaskExtent& e) {
  if (e.point) return 0;
  if (!std::isfinite(e.minx + e.maxx + e.miny + e.maxy))
    return std::numeric_limits<double>::infinity();
  return std::max({0.0, e.minx, 1 - e.maxx, e.miny, 1 - e.maxy});
}

void erase_entry(std::vector<std::int32_t>& list, std::int32_t record) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == record) {
      list[i] = list.back();
      list.pop_back();
      return;
    }
  }
}

}  // namespace

// ---- the cell table ----

void CellTable::Cell::push(std::int32_t r) {
  if (count < kInline) {
    first[count] = r;
  } else {
    more.push_back(r);
  }
  ++count;
}

namespace {

// Where r first stands among the n records at p, or -1. A crowded cell lists hundreds: blocks
// of 16 are compared four lanes at a time, spelled out as vectors because the compiler turned
// the plain loop into one compare per record, and only the block that holds r is read one by
// one.
int index_in(const std::int32_t* p, int n, std::int32_t r) {
  using Lanes = std::int32_t __attribute__((vector_size(16)));
  constexpr int kLanes = 4, kBlock = 4 * kLanes;
  const Lanes want = {r, r, r, r};
  auto lanes_at = [&](int i) {
    Lanes v;
    std::memcpy(&v, p + i, sizeof v);
    return v == want;
  };
  int from = 0;
  for (; from + kBlock <= n; from += kBlock) {
    const Lanes hits = lanes_at(from) | lanes_at(from + kLanes) | lanes_at(from + 2 * kLanes) |
                       lanes_at(from + 3 * kLanes);
    std::uint64_t halves[2];
    std::memcpy(halves, &hits, sizeof halves);
    if ((halves[0] | halves[1]) != 0) break;
  }
  for (int k = from; k < n; ++k)
    if (p[k] == r) return k;
  return -1;
}

}  // namespace

// The last record takes the erased one's place.
void CellTable::Cell::erase(std::int32_t r) {
  int i = index_in(first, std::min(count, kInline), r);
  if (i < 0) {
    const int later = index_in(more.data(), count - kInline, r);
    if (later < 0) return;
    i = kInline + later;
  }
  at(i) = at(count - 1);
  if (count > kInline) more.pop_back();
  --count;
}

CellTable::Cell& CellTable::cell(int cx, int cy) {
  if ((m_used + 1) * 2 > m_table.size()) rehash(std::max<std::size_t>(1024, m_table.size() * 2));
  const std::size_t mask = m_table.size() - 1;
  const std::size_t h = hash(cx, cy);
  const std::uint8_t want = tag(h);
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    Cell& c = m_table[i];
    if (m_tags[i] == 0) {
      m_tags[i] = want;
      c.cx = cx;
      c.cy = cy;
      c.count = 0;
      ++m_used;
      const std::uint32_t b = seen_bit(cx, cy);
      m_seen[b >> 6] |= std::uint64_t{1} << (b & 63);
      return c;
    }
    if (m_tags[i] == want && c.cx == cx && c.cy == cy) return c;
  }
}

void CellTable::rehash(std::size_t capacity) {
  std::vector<Cell, slabs::LargeAllocator<Cell>> old = std::move(m_table);
  m_table.clear();
  m_table.resize(capacity);
  m_tags.assign(capacity, 0);
  if (m_seen.empty()) m_seen.assign(kSeenSide * kSeenSide / 64, 0);
  const std::size_t mask = capacity - 1;
  for (Cell& c : old) {
    if (!c.used()) continue;
    const std::size_t h = hash(c.cx, c.cy);
    std::size_t i = h & mask;
    while (m_tags[i] != 0) i = (i + 1) & mask;
    m_tags[i] = tag(h);
    m_table[i] = std::move(c);
  }
}

void CellTable::add(std::int32_t record, int x0, int x1, int y0, int y1, bool big) {
  settle();
  if (big) {
    m_big.push_back(record);
    return;
  }
  for (int cy = y0; cy <= y1; ++cy)
    for (int cx = x0; cx <= x1; ++cx) cell(cx, cy).push(record);
}

void CellTable::erase(std::int32_t record, int x0, int x1, int y0, int y1, bool big) {
  settle();
  if (big) {
    erase_entry(m_big, record);
    return;
  }
  for (int cy = y0; cy <= y1; ++cy)
    for (int cx = x0; cx <= x1; ++cx)
      if (Cell* c = find_cell(cx, cy)) c->erase(record);
}

namespace {

using detail::fetch_line;

bool in_cells(int cx, int cy, const std::int32_t* a) {
  return cx >= a[0] && cx <= a[1] && cy >= a[2] && cy <= a[3];
}

// Calls fn(cx, cy) for each cell of `a` ({x0, x1, y0, y1}) outside `b`.
template <class F>
void cells_outside(const std::int32_t* a, const std::int32_t* b, F&& fn) {
  for (int cy = a[2]; cy <= a[3]; ++cy)
    for (int cx = a[0]; cx <= a[1]; ++cx)
      if (!in_cells(cx, cy, b)) fn(cx, cy);
}

}  // namespace

void CellTable::move_now(const Waiting& m) {
  cells_outside(m.from, m.to, [&](int cx, int cy) {
    if (Cell* c = find_cell(cx, cy)) c->erase(m.record);
  });
  cells_outside(m.to, m.from, [&](int cx, int cy) { cell(cx, cy).push(m.record); });
}

// In two stages ahead of the move being made: the tag bytes of the cells a move touches, then,
// once they have arrived, the slots they point at.
void CellTable::make_waiting_moves() {
  constexpr std::size_t kTagsAhead = 32, kSlotsAhead = 16;
  const std::size_t n = m_waiting.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!m_table.empty()) {
      const std::size_t mask = m_table.size() - 1;
      if (i + kTagsAhead < n) {
        const Waiting& m = m_waiting[i + kTagsAhead];
        auto fetch_tag = [&](int cx, int cy) { fetch_line(&m_tags[hash(cx, cy) & mask]); };
        cells_outside(m.from, m.to, fetch_tag);
        cells_outside(m.to, m.from, fetch_tag);
      }
      if (i + kSlotsAhead < n) {
        const Waiting& m = m_waiting[i + kSlotsAhead];
        // The first slot whose tag matches, or the free one a new cell would take.
        auto fetch_slot = [&](int cx, int cy) {
          const std::size_t h = hash(cx, cy);
          const std::uint8_t want = tag(h);
          for (std::size_t k = h & mask;; k = (k + 1) & mask) {
            if (m_tags[k] == want || m_tags[k] == 0) {
              fetch_line<true>(&m_table[k]);
              return;
            }
          }
        };
        cells_outside(m.from, m.to, fetch_slot);
        cells_outside(m.to, m.from, fetch_slot);
      }
    }
    move_now(m_waiting[i]);
  }
  m_waiting.clear();
  m_in_run = false;  // a run's copies were made before these moves
}

void CellTable::fetch_ahead(const Box& q, int stage, const std::vector<Entry>& records,
                            const std::vector<Box>& boxes) const {
  constexpr std::int64_t kMostCells = 9;
  if (m_table.empty() || q.l > q.r || q.t > q.b) return;
  const int x0 = q.l >> kCellShift, x1 = q.r >> kCellShift;
  const int y0 = q.t >> kCellShift, y1 = q.b >> kCellShift;
  if ((std::int64_t{x1} - x0 + 1) * (std::int64_t{y1} - y0 + 1) > kMostCells) return;
  const std::size_t mask = m_table.size() - 1;
  for (int cy = y0; cy <= y1; ++cy) {
    for (int cx = x0; cx <= x1; ++cx) {
      const std::size_t h = hash(cx, cy);
      if (stage == 0) {
        fetch_line(&m_tags[h & mask]);
        continue;
      }
      const std::uint8_t want = tag(h);
      for (std::size_t i = h & mask; m_tags[i] != 0; i = (i + 1) & mask) {
        if (m_tags[i] != want) continue;
        const Cell& c = m_table[i];
        if (stage == 1) {
          fetch_line(&c);
          break;
        }
        if (c.cx != cx || c.cy != cy) continue;
        for (int k = 0; k < std::min(c.count, Cell::kInline); ++k) {
          fetch_line(&records[static_cast<std::size_t>(c.first[k])]);
          fetch_line(&boxes[static_cast<std::size_t>(c.first[k])]);
        }
        break;
      }
    }
  }
}

void CellTable::clear() {
  m_table.clear();
  m_tags.clear();
  m_seen.clear();
  m_used = 0;
  m_big.clear();
  m_waiting.clear();
  m_in_run = false;
}

std::size_t CellTable::packed(std::size_t slot, const std::vector<Box>& boxes) const {
  if (m_packed_at[slot] < 0) {
    const Cell& c = m_table[slot];
    m_packed_at[slot] = static_cast<std::int32_t>(m_packed.size());
    m_packed_slots.push_back(static_cast<std::uint32_t>(slot));
    for (int i = 0; i < c.count; ++i) {
      const std::int32_t r = c.at(i);
      m_packed.push_back({boxes[r], r});
    }
  }
  return static_cast<std::size_t>(m_packed_at[slot]);
}

// ---- the broad phase ----

void BroadPhase::drop_all() {
  m_all.clear();
  m_all_kept = false;
  m_solid.clear();
  m_tables.clear();
  m_object_tables.clear();
  m_records.clear();
  m_boxes.clear();
  m_kinds.clear();
  m_extents.clear();
  m_free.clear();
  m_queue.clear();
  m_held_count = 0;
  m_counts.clear();
  m_families.clear();
  m_last_extent = {};
  m_origin_reach = 0;
  m_far_counts.clear();
}

void BroadPhase::far_changed(ObjectIndex obj, int delta) {
  if (obj >= static_cast<int>(m_far_counts.size())) m_far_counts.resize(obj + 1);
  m_far_counts[obj] += delta;
  for (Family* f : m_families.of(obj)) f->far += delta;
}

void BroadPhase::keep_all_cells() {
  std::vector<ObjectIndex> every(static_cast<std::size_t>(objects().size()));
  for (std::size_t o = 0; o < every.size(); ++o) every[o] = static_cast<ObjectIndex>(o);
  fill_cells(m_all, every);
  m_all_kept = true;
}

CellTable& BroadPhase::family_cells(ObjectIndex obj) {
  if (CellTable* t = m_tables.find(obj)) return *t;
  return m_tables.make(obj, [&](CellTable& table) { fill_cells(table, objects().family(obj)); });
}

CellTable& BroadPhase::object_cells(ObjectIndex key, const std::vector<ObjectIndex>& members) {
  if (CellTable* t = m_object_tables.find(key)) return *t;
  return m_object_tables.make(key, members, [&](CellTable& table) { fill_cells(table, members); });
}

void BroadPhase::fill_cells(CellTable& table, const std::vector<ObjectIndex>& members) const {
  std::vector<char> member(static_cast<std::size_t>(objects().size()), 0);
  for (ObjectIndex o : members) member[o] = 1;
  for (std::size_t r = 0; r < m_records.size(); ++r) {
    const Instance* inst = m_records[r].inst;
    if (!inst || !member[m_records[r].obj]) continue;
    const std::int32_t* c = InstanceBook::broad_cells(*inst);
    table.add(static_cast<std::int32_t>(r), c[0], c[1], c[2], c[3], has_marker(*inst, kBig));
  }
}

BroadPhase::Family& BroadPhase::make_family(ObjectIndex obj) {
  return m_families.make(obj, [&](Family& f) {
    for (ObjectIndex o : objects().family(obj)) {
      f.count += count(o);
      if (o < static_cast<int>(m_far_counts.size())) f.far += m_far_counts[o];
    }
  });
}

const std::vector<std::int32_t>& BroadPhase::family_records(ObjectIndex obj) {
  static const std::vector<std::int32_t> none;
  if (obj < 0) return none;
  flush();
  Family& f = family(obj);
  if (f.records_stale) {
    // A listed instance is alive and active, so it has exactly one valid slot.
    f.records.clear();
    for (ObjectIndex o : objects().family(obj))
      for (const Slot& s : world().slots(o))
        if (World::valid(s) && InstanceBook::broad_listed(*s.inst))
          f.records.push_back(InstanceBook::broad_record(*s.inst));
    f.records_stale = false;
  }
  return f.records;
}

void BroadPhase::changed(Instance& inst) {
  note(inst, false);
}

void BroadPhase::note(Instance& inst, bool hold) {
  ++m_changes;
  // Already queued: the common case of a moving instance, kept to a few tests.
  if (InstanceBook::broad_dirty(inst) && !is_fresh(inst) && InstanceBook::alive(inst) &&
      InstanceBook::active(inst))
    return;
  if (inst.id < kFirstInstanceId) return;  // not in the world
  if (is_fresh(inst)) {
    detail::install_collisions();
    mark(inst, kUnlisted);
    InstanceBook::broad_dirty(inst) = false;
  }
  if (!InstanceBook::alive(inst) || !InstanceBook::active(inst)) {
    // Leave now: after this step its memory may be freed.
    if (InstanceBook::broad_dirty(inst)) {
      flush();
    } else {
      remove(inst);
    }
    return;
  }
  if (!InstanceBook::broad_dirty(inst)) {
    InstanceBook::broad_dirty(inst) = true;
    if (InstanceBook::broad_listed(inst) && hold) {
      hold_back(inst);
    } else {
      m_queue.push_back(&inst);
    }
  }
}

// Where records are in a cell, and the order changes are applied in, are not part of what a
// query promises (every caller orders what it finds by event order or asks only whether), so
// a change may be applied whenever it suits, as long as it is applied before the next query.
void BroadPhase::hold_back(Instance& inst) {
  if (m_held_count == kHeld) apply_held_back();
  m_held[(m_held_first + m_held_count++) % kHeld] = &inst;
  // Its update reads the instance's mask line, the record and the kept extent, and writes the
  // box: fetched now, they have arrived by the time the change is applied.
  __builtin_prefetch(reinterpret_cast<const char*>(&inst) + 128);
  const auto r = static_cast<std::size_t>(InstanceBook::broad_record(inst));
  __builtin_prefetch(&m_records[r], 1);
  __builtin_prefetch(&m_boxes[r], 1);
  __builtin_prefetch(&m_extents[r], 1);
}

void BroadPhase::apply_held_back() {
  Instance& inst = *m_held[m_held_first];
  m_held_first = (m_held_first + 1) % kHeld;
  --m_held_count;
  InstanceBook::broad_dirty(inst) = false;
  if (InstanceBook::alive(inst) && InstanceBook::active(inst)) {
    update(inst);
  } else {
    remove(inst);  // it is leaving: changed() applies everything at once
  }
}

void BroadPhase::apply_queued() {
  while (m_held_count > 0) apply_held_back();
  // The queue follows the order of the writes, which is mostly the order instances sit in
  // memory; fetching ahead hides the misses. An update reads the instance's first line (its
  // flags, record number and position), then its record, packed box and kept extent; the mask's
  // lines only when the mask changed, and the cells' line only when the move leaves a cell.
  constexpr std::size_t kInstanceAhead = 16, kRecordAhead = 6;
  for (std::size_t i = 0; i < m_queue.size(); ++i) {
    if (i + kInstanceAhead < m_queue.size()) {
      __builtin_prefetch(m_queue[i + kInstanceAhead]);
    }
    if (i + kRecordAhead < m_queue.size()) {
      const Instance* ahead = m_queue[i + kRecordAhead];
      if (InstanceBook::broad_listed(*ahead)) {
        const auto r = static_cast<std::size_t>(InstanceBook::broad_record(*ahead));
        __builtin_prefetch(&m_records[r]);
        __builtin_prefetch(&m_boxes[r]);
        __builtin_prefetch(&m_extents[r]);
      }
    }
    Instance* inst = m_queue[i];
    InstanceBook::broad_dirty(*inst) = false;
    if (InstanceBook::alive(*inst) && InstanceBook::active(*inst)) {
      update(*inst);
    } else {
      remove(*inst);
    }
  }
  m_queue.clear();
}

std::int32_t BroadPhase::new_record(const Entry& e) {
  if (m_free.empty()) {
    m_records.push_back(e);
    m_boxes.push_back(e.box);
    m_kinds.push_back(kind_of(e.solid, e.exact));
    m_extents.emplace_back();
    return static_cast<std::int32_t>(m_records.size() - 1);
  }
  const std::int32_t r = m_free.back();
  m_free.pop_back();
  m_kinds[r] = 0;
  set_record(r, e);
  return r;
}

void BroadPhase::remove(Instance& inst) {
  if (!InstanceBook::broad_listed(inst)) return;
  const std::int32_t record = InstanceBook::broad_record(inst);
  const std::int32_t* c = InstanceBook::broad_cells(inst);
  const bool big = has_marker(inst, kBig);
  if (m_records[record].solid) m_solid.erase(record, c[0], c[1], c[2], c[3], big);
  for_each_table(inst.object_index,
                 [&](CellTable& t) { t.erase(record, c[0], c[1], c[2], c[3], big); });
  if (is_far(m_boxes[record])) far_changed(inst.object_index, -1);
  m_records[record].inst = nullptr;
  m_free.push_back(record);
  InstanceBook::broad_record(inst) = -1;
  InstanceBook::broad_listed(inst) = false;
  mark(inst, kUnlisted);
  --m_counts[inst.object_index];
  family_changed(inst.object_index, -1);
}

MaskExtent BroadPhase::work_out_extent(std::int32_t r, const Instance& inst) {
  const std::uint64_t now = AssetRegistry::sprite_changes();
  if (now != m_extents_at) forget_extents(now);
  std::uint8_t& kind = m_kinds[r];
  KeptExtent& kept = m_extents[r];
  const double sprite = inst.sprite_index, mask = inst.mask_index;
  const double xscale = inst.image_xscale, yscale = inst.image_yscale;
  const double angle = inst.image_angle;
  LastExtent& last = m_last_extent;
  if (last.at != now || last.sprite != sprite || last.mask != mask || last.xscale != xscale ||
      last.yscale != yscale || last.angle != angle) {
    const MaskExtent e = mask_extent(inst);
    m_origin_reach = std::max(m_origin_reach, reach_of(e));
    last = {now, sprite, mask, xscale, yscale, angle, e};
  }
  const MaskExtent& e = last.extent;
  kept = {e.minx, e.maxx, e.miny, e.maxy};
  kind |= kExtentCurrent;
  return e;
}

void BroadPhase::forget_extents(std::uint64_t now) {
  for (std::uint8_t& k : m_kinds) k &= ~kExtentCurrent;
  m_extents_at = now;
}

void BroadPhase::mask_changed(Instance& inst) {
  if (InstanceBook::broad_listed(inst))
    m_kinds[InstanceBook::broad_record(inst)] &= ~kExtentCurrent;
  // A turn or a new sprite is written by the instance's own events, with it in the cache; a
  // move (along a path, say) is queued, as the queue's updates fetch ahead better.
  note(inst, true);
}

void BroadPhase::relist(Instance& inst) {
  std::int32_t* cells = InstanceBook::broad_cells(inst);
  const bool listed = InstanceBook::broad_listed(inst);
  std::int32_t record = InstanceBook::broad_record(inst);
  if (!listed) {
    record = new_record({&inst, {}, inst.object_index, true, false, 0, 0});
    InstanceBook::broad_record(inst) = record;
  }
  const MaskExtent ext = extent(record, inst);
  // A kept extent just worked out again may leave the box in its cells too.
  if (listed && move_in_cells(record, box_at(ext, inst.x, inst.y), kind_of(inst.solid, ext.exact)))
    return;
  const Entry entry{&inst,      box_at(ext, inst.x, inst.y), inst.object_index, ext.exact,
                    inst.solid, InstanceBook::seq(inst),     m_changes};
  const int x0 = entry.box.l >> kCellShift, x1 = entry.box.r >> kCellShift;
  const int y0 = entry.box.t >> kCellShift, y1 = entry.box.b >> kCellShift;
  const bool big = (std::int64_t{x1} - x0 + 1) * (std::int64_t{y1} - y0 + 1) > kMaxCellsPerEntry;
  if (const int far = is_far(entry.box) - (listed && is_far(m_boxes[record])); far != 0)
    far_changed(inst.object_index, far);
  if (listed) {
    const Entry& old = m_records[record];
    const bool was_big = has_marker(inst, kBig);
    const bool same_cells =
        big ? was_big : cells[0] == x0 && cells[1] == x1 && cells[2] == y0 && cells[3] == y1;
    if (same_cells && old.solid == entry.solid) {
      set_record(record, entry);
      return;
    }
    if (!big && !was_big && old.solid == entry.solid) {
      if (entry.solid) m_solid.move(record, cells, x0, x1, y0, y1);
      for_each_table(inst.object_index,
                     [&](CellTable& t) { t.move(record, cells, x0, x1, y0, y1); });
      set_record(record, entry);
      cells[0] = x0;
      cells[1] = x1;
      cells[2] = y0;
      cells[3] = y1;
      return;
    }
    // The record keeps its number, so records stay in the order instances were listed and a
    // pass over the instances reads them in order.
    if (old.solid) m_solid.erase(record, cells[0], cells[1], cells[2], cells[3], was_big);
    for_each_table(inst.object_index, [&](CellTable& t) {
      t.erase(record, cells[0], cells[1], cells[2], cells[3], was_big);
    });
    set_record(record, entry);
  } else {
    set_record(record, entry);
    InstanceBook::broad_listed(inst) = true;
    if (inst.object_index >= static_cast<int>(m_counts.size()))
      m_counts.resize(inst.object_index + 1);
    ++m_counts[inst.object_index];
    family_changed(inst.object_index, 1);
  }
  if (entry.solid) m_solid.add(record, x0, x1, y0, y1, big);
  for_each_table(inst.object_index, [&](CellTable& t) { t.add(record, x0, x1, y0, y1, big); });
  if (big) {
    mark(inst, kBig);
  } else {
    cells[0] = x0;
    cells[1] = x1;
    cells[2] = y0;
    cells[3] = y1;
  }
}

}  // namespace eng::collision

namespace eng::detail {

void bbox_changed(Instance& inst) {
  collision::broad_phase().changed(inst);
}

void mask_changed(Instance& inst) {
  collision::broad_phase().mask_changed(inst);
}

void reset_collisions() {
  collision::broad_phase().drop_all();
}

}  // namespace eng::detail
