// The collision broad phase: a spatial hash of 64-pixel cells holding every active instance's
// box, so a query looks only at the instances near it.
//
// Each listed instance has one record (its box and what queries filter on) in a dense array; the
// cells hold record numbers. A move that stays within the same cells only rewrites the record,
// without looking up a cell, which is what nearly every move of a crowd does.
//
// It is kept valid incrementally: a write to a position, sprite, mask, scale or angle (and every
// create, destroy, activation and deactivation) calls detail::bbox_changed, which only queues the
// instance; the queue is applied before the next query. An instance that dies or is deactivated
// leaves at once, while its memory is still valid, and the runtime reset drops everything,
// untouched, before it frees the world, so nothing here ever points at a freed instance.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "collision/mask.h"
#include "core/instance_book.h"
#include "core/slabs.h"
#include "core/world.h"
#include "engine/assets.h"
#include "engine/instance.h"
#include "engine/object.h"

namespace eng::collision {

/// One listed instance, with what queries filter on before touching the instance. A cache line
/// each: a move writes the box and change count, and a query reads the rest, from one line.
struct alignas(64) Entry {
  Instance* inst;
  Box box;
  ObjectIndex obj;
  bool exact;
  bool solid;
  std::uint64_t seq;         ///< the instance's place in creation order
  std::uint64_t updated_at;  ///< the change count when the record was last written
};

/// Record numbers by 64-pixel cell, in an open-addressing table of the cells used so far, and
/// the records too big for cells, which every query scans.
class CellTable {
 public:
  static constexpr int kCellShift = 6;

  /// Lists a record over the cells x0..x1 by y0..y1, or in the big list.
  void add(std::int32_t record, int x0, int x1, int y0, int y1, bool big);
  void erase(std::int32_t record, int x0, int x1, int y0, int y1, bool big);
  /// Moves a record listed over the cells `from` ({x0, x1, y0, y1}) to x0..x1 by y0..y1,
  /// touching only the cells it leaves or enters: a move across a cell edge keeps most of them.
  /// The move waits, with the others since, until the table is next read or changed in any
  /// other way (or enough have waited), then they are made in the order they came: the cells a
  /// crowd's moves touch lie far apart in a large table, and made together, each fetching the
  /// cells of the moves a few places after it, their misses overlap instead of following one
  /// another.
  void move(std::int32_t record, const std::int32_t* from, int x0, int x1, int y0, int y1) {
    m_waiting.push_back({record, {from[0], from[1], from[2], from[3]}, {x0, x1, y0, y1}});
    if (m_waiting.size() >= kMaxWaiting) make_waiting_moves();
  }
  /// Makes the moves still waiting; every other member does so first.
  void settle() {
    if (!m_waiting.empty()) make_waiting_moves();
  }
  /// Calls fn(const Entry&) once for every listed record whose box overlaps q; false when fn
  /// stopped it by returning false.
  template <class F>
  bool query(const std::vector<Entry>& records, const std::vector<Box>& boxes, const Box& q,
             F&& fn) {
    settle();
    return scan<false>(records, boxes, q, fn);
  }
  /// The same, for one of a run of queries between which no record is listed, moved or taken
  /// out and no box changes, all passing the same `run`: each cell's records are copied with
  /// their boxes on the cell's first visit in the run, and later visits read the copy. A
  /// crowd's shots fall in a few cells, each asked about a dozen times in a stage, and the
  /// boxes of its records, read in turn from the dense array, miss the cache one by one.
  template <class F>
  bool query_run(const std::vector<Entry>& records, const std::vector<Box>& boxes, const Box& q,
                 std::uint64_t run, F&& fn);
  /// Fetches what a query over q will read, in stages a query or so apart, each finding what
  /// the one before fetched: the tag bytes of q's cells (stage 0), the cells (1), then the
  /// records and boxes the cells list first (2). Reads nothing it has not fetched before; a hint
  /// only, so it changes nothing, waiting moves included.
  void fetch_ahead(const Box& q, int stage, const std::vector<Entry>& records,
                   const std::vector<Box>& boxes) const;

  void clear();
  std::size_t used_cells() {
    settle();
    return m_used;
  }

 private:
  /// A slot of the table, one cache line: the cell's key and its first few records live in the
  /// slot itself, so finding a cell and reading a sparse one touch one line.
  struct alignas(64) Cell {
    static constexpr int kInline = 7;
    int cx = 0, cy = 0;
    std::int32_t count = -1;  ///< records listed; -1 for an unused slot
    std::int32_t first[kInline];
    std::vector<std::int32_t> more;  ///< the records after the first kInline
    bool used() const { return count >= 0; }
    std::int32_t at(int i) const { return i < kInline ? first[i] : more[i - kInline]; }
    std::int32_t& at(int i) { return i < kInline ? first[i] : more[i - kInline]; }
    void push(std::int32_t r);
    void erase(std::int32_t r);
  };
  /// A move waiting to be made: the record and its cells before and after, {x0, x1, y0, y1}.
  struct Waiting {
    std::int32_t record;
    std::int32_t from[4], to[4];
  };
  static constexpr std::size_t kMaxWaiting = 4096;
  void make_waiting_moves();
  /// Makes one move at once.
  void move_now(const Waiting& m);
  /// A record with its box, as a run's copy of a cell holds it.
  struct Packed {
    Box box;
    std::int32_t record;
  };
  template <bool kPacked, class F>
  bool scan(const std::vector<Entry>& records, const std::vector<Box>& boxes, const Box& q,
            F&& fn) const;
  /// Where the run's copy of the cell at slot `slot` starts in m_packed, made when missing.
  std::size_t packed(std::size_t slot, const std::vector<Box>& boxes) const;
  /// Inline, and so even where the compiler would rather not: every query of a crowd looks up
  /// a cell or two.
  [[gnu::always_inline]] const Cell* find_cell(int cx, int cy) const {
    if (m_table.empty() || !maybe_used(cx, cy)) return nullptr;
    const std::size_t mask = m_table.size() - 1;
    const std::size_t h = hash(cx, cy);
    const std::uint8_t want = tag(h);
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
      const std::uint8_t t = m_tags[i];
      if (t == 0) return nullptr;
      if (t == want && m_table[i].cx == cx && m_table[i].cy == cy) return &m_table[i];
    }
  }
  Cell* find_cell(int cx, int cy) {
    return const_cast<Cell*>(static_cast<const CellTable*>(this)->find_cell(cx, cy));
  }
  Cell& cell(int cx, int cy);
  void rehash(std::size_t capacity);
  static std::size_t hash(int cx, int cy) {
    std::uint64_t h = static_cast<std::uint32_t>(cx) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint32_t>(cy) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
  static std::uint8_t tag(std::size_t h) { return static_cast<std::uint8_t>(0x80 | (h >> 57)); }

  /// Power-of-two sized, linear probing; cells are never emptied. In huge pages once large: a
  /// crowd's moves and queries land all over it.
  std::vector<Cell, slabs::LargeAllocator<Cell>> m_table;
  /// A bit for each cell position, its coordinates taken modulo kSeenSide: set once a cell was
  /// made at one of the positions it stands for, never cleared but with the table. A cell of a
  /// sparse table (the walls, the structures) that was never made is told from its bit, without
  /// working out its hash or probing.
  static constexpr std::uint32_t kSeenSide = 256;
  std::vector<std::uint64_t> m_seen;
  static std::uint32_t seen_bit(int cx, int cy) {
    return (static_cast<std::uint32_t>(cx) & (kSeenSide - 1)) |
           (static_cast<std::uint32_t>(cy) & (kSeenSide - 1)) * kSeenSide;
  }
  bool maybe_used(int cx, int cy) const {
    const std::uint32_t b = seen_bit(cx, cy);
    return (m_seen[b >> 6] >> (b & 63)) & 1;
  }
  /// A byte per slot, 0 for an unused one, else a few bits of the cell's hash: probing reads
  /// these, which stay in the cache, and touches a slot only when its tag matches.
  std::vector<std::uint8_t> m_tags;
  std::size_t m_used = 0;
  std::vector<std::int32_t> m_big;
  std::vector<Waiting> m_waiting;  ///< moves not made yet, in the order they came
  /// The current run's copies of the cells visited in it (query_run).
  mutable std::vector<Packed> m_packed;
  mutable std::vector<std::int32_t> m_packed_at;  ///< by slot: start in m_packed, -1 for none
  /// The slots m_packed_at gives a start for: a new run sets only those back, where a large
  /// table's whole array written again each stage would cost more than the run's copies.
  mutable std::vector<std::uint32_t> m_packed_slots;
  mutable std::uint64_t m_run = 0;
  mutable bool m_in_run = false;  ///< whether m_packed holds copies made in run m_run
};

/// One T per object asked about, kept for that object's family (it and its children): made on
/// the first ask, and all dropped at the first ask after the object registry changes, as the
/// families follow it. Each object lists the entries its instances feed.
template <class T>
class FamilyCache {
 public:
  /// obj's entry (obj >= 0) when made for the registry as it stands, else nullptr; inline, as
  /// every query of a crowd asks.
  T* find(ObjectIndex obj) const {
    return static_cast<std::size_t>(obj) < m_by_object.size() &&
                   m_generation == objects().generation()
               ? m_by_object[obj].get()
               : nullptr;
  }
  /// obj's entry, made when missing: listed with each object of the family, then fill(T&).
  template <class Fill>
  T& make(ObjectIndex obj, Fill&& fill) {
    return make(obj, objects().family(obj), fill);
  }
  /// The same for an entry kept under `key` for the objects `members`, which must stay the
  /// same for the key while the registry does.
  template <class Fill>
  T& make(ObjectIndex key, const std::vector<ObjectIndex>& members, Fill&& fill) {
    if (m_generation != objects().generation()) {
      clear();
      m_generation = objects().generation();
    }
    const auto n = static_cast<std::size_t>(std::max(key + 1, objects().size()));
    if (m_by_object.size() < n) {
      m_by_object.resize(n);
      m_of.resize(n);
    }
    if (!m_by_object[key]) {
      m_by_object[key] = std::make_unique<T>();
      T* entry = m_by_object[key].get();
      for (ObjectIndex o : members) m_of[o].push_back(entry);
      fill(*entry);
    }
    return *m_by_object[key];
  }
  /// The entries an instance of obj feeds.
  const std::vector<T*>& of(ObjectIndex obj) const {
    static const std::vector<T*> none;
    return obj >= 0 && obj < static_cast<int>(m_of.size()) ? m_of[obj] : none;
  }
  void clear() {
    m_by_object.clear();
    m_of.clear();
  }

 private:
  std::vector<std::unique_ptr<T>> m_by_object;  ///< null for an object not asked about
  std::vector<std::vector<T*>> m_of;            ///< by object index
  std::uint64_t m_generation = 0;               ///< the registry's, when made
};

class BroadPhase {
 public:
  static constexpr int kCellShift = CellTable::kCellShift;  ///< cells of 64 x 64 pixels

  /// An instance's box may have changed, or it entered or left the active set.
  void changed(Instance& inst);
  /// Its mask's shape or size may have changed too.
  void mask_changed(Instance& inst);
  /// Applies the queued changes. Inline: every query flushes, and mostly finds nothing queued.
  void flush() {
    if (m_held_count > 0 || !m_queue.empty()) apply_queued();
  }
  /// A pass moved the instance (its position only): a listed instance's record is brought up to
  /// date at once, while the instance is in the cache; anything else is queued as by changed().
  /// Inline, as the motion stage moves a whole crowd.
  void moved(Instance& inst) {
    if (!InstanceBook::broad_listed(inst) || InstanceBook::broad_dirty(inst) ||
        !InstanceBook::alive(inst) || !InstanceBook::active(inst)) {
      changed(inst);
      return;
    }
    // A listed instance belongs to the world its record was made for: this path, which every
    // move of a crowd takes, checks nothing more.
    ++m_changes;
    // Passes move instances in the order they were listed, which is the records' order: what an
    // update reads and writes of a record a few ahead is fetched now.
    constexpr std::size_t kAhead = 8;
    if (const auto ahead = static_cast<std::size_t>(InstanceBook::broad_record(inst)) + kAhead;
        ahead < m_records.size()) {
      __builtin_prefetch(&m_records[ahead]);
      __builtin_prefetch(&m_boxes[ahead]);
      __builtin_prefetch(&m_extents[ahead]);
    }
    update(inst);
  }
  /// Applies the queued changes, if any.
  void flush_pending() {
    if (m_held_count > 0 || !m_queue.empty()) flush();
  }
  /// Calls fn(const Entry&) once for every listed instance whose box overlaps q; fn returns false
  /// to stop. Flushes first. fn must not change boxes.
  template <class F>
  void query(const Box& q, F&& fn) {
    flush();
    all_cells().query(m_records, m_boxes, q, fn);
  }
  /// The same over the solid instances only.
  template <class F>
  void query_solid(const Box& q, F&& fn) {
    flush();
    m_solid.query(m_records, m_boxes, q, fn);
  }
  /// The same over the instances of obj and its children only, from cells of their own, kept
  /// from the first such query on: a query for the structures near a unit in a crowd reads no
  /// cell of the crowd.
  template <class F>
  void query_family(ObjectIndex obj, const Box& q, F&& fn) {
    flush();
    family_cells(obj).query(m_records, m_boxes, q, fn);
  }
  /// The same, for queries asked one after another with nothing moving in between (the
  /// collision stage's, one for each partner): the cells they visit are copied on the first
  /// visit since the last change (CellTable::query_run).
  template <class F>
  void query_family_run(ObjectIndex obj, const Box& q, F&& fn) {
    flush();
    family_cells(obj).query_run(m_records, m_boxes, q, m_changes, fn);
  }
  /// Fetches, in stage `stage` (CellTable::fetch_ahead), what a query_family_run over q will
  /// read, when obj's cells are kept: the collision stage asks for the receivers round each
  /// partner in turn, whose cells lie far apart in a crowd's large table.
  void fetch_family_ahead(ObjectIndex obj, const Box& q, int stage) const {
    if (const CellTable* t = m_tables.find(obj)) t->fetch_ahead(q, stage, m_records, m_boxes);
  }

  /// The same over the instances of the objects `members` only, from cells of their own kept
  /// under `key` from the first such query on (members must stay the same for the key while
  /// the object registry does): the collision stage asks for a receiver's partners this way.
  template <class F>
  void query_objects(ObjectIndex key, const std::vector<ObjectIndex>& members, const Box& q,
                     F&& fn) {
    flush();
    object_cells(key, members).query(m_records, m_boxes, q, fn);
  }
  /// The record of a listed instance, or nullptr; current once the queue is applied (flush).
  const Entry* entry_of(const Instance& inst) const {
    return InstanceBook::broad_listed(inst) ? &m_records[InstanceBook::broad_record(inst)]
                                            : nullptr;
  }
  /// Sets `out`, a default mask, to the instance's mask as if it stood at (x, y), from its
  /// record's kept extent, when that is current and the mask fills its box (as a crowd's mostly
  /// do): no sprite is read. False, with `out` untouched, otherwise.
  bool kept_mask_at(const Instance& inst, double x, double y, Mask& out) const {
    if (!kept_box_at(inst, x, y, out.box)) return false;
    out.exact = true;
    return true;
  }
  /// The same, giving only the box of such a mask, which is all of it.
  bool kept_box_at(const Instance& inst, double x, double y, Box& out) const {
    MaskExtent e;
    if (!InstanceBook::broad_listed(inst) ||
        !kept_extent(static_cast<std::size_t>(InstanceBook::broad_record(inst)), e) || !e.exact)
      return false;
    out = box_at(e, x, y);
    return true;
  }
  /// The number of a record a query reported (its place among every record), and one past the
  /// highest: for tables that keep something of each record beside it.
  std::size_t record_number(const Entry& e) const {
    return static_cast<std::size_t>(&e - m_records.data());
  }
  std::size_t record_numbers() const { return m_records.size(); }
  /// Instances listed.
  std::int64_t listed() const {
    return static_cast<std::int64_t>(m_records.size() - m_free.size());
  }
  /// Whether going through `members` records reads no more than a query over a box of `cells`
  /// cells, about: the cells and their records, at the average number of records per cell in
  /// use. In whole numbers, as every query of a crowd asks: members <= cells * (1 + listed /
  /// used), the product formed only once members > cells keeps it small.
  bool fewer_than_cells(std::int64_t members, std::int64_t cells) {
    if (members <= cells) return true;
    const auto used = static_cast<std::int64_t>(used_cells());
    return used > 0 && members * used <= cells * (used + listed());
  }
  /// Active instances of exactly this object.
  int count(ObjectIndex obj) const {
    return obj >= 0 && obj < static_cast<int>(m_counts.size()) ? m_counts[obj] : 0;
  }
  /// Active instances of obj and its children: kept up to date from the first ask on, as
  /// instances are listed and leave, so a crowd asking about a family of many objects does not
  /// add them up each time.
  std::int64_t family_count(ObjectIndex obj) { return obj < 0 ? 0 : family(obj).count; }
  /// The record numbers of the listed instances of obj and its children, in no stated order;
  /// flushes first. Gathered again only after one of the family's instances was listed or left,
  /// so a crowd asking about a family of few instances spread over many objects reads no
  /// object's list and no instance.
  const std::vector<std::int32_t>& family_records(ObjectIndex obj);
  const Entry& record(std::int32_t r) const { return m_records[r]; }
  const Box& record_box(std::int32_t r) const { return m_boxes[r]; }
  /// Cells in use by the table of every listed instance.
  std::size_t used_cells() { return all_cells().used_cells(); }
  /// How far (in pixels, per axis) a listed instance's origin may lie outside its box: at least
  /// as much as any mask in use since the world began needs. Infinite after a mask that is not
  /// a number.
  double origin_reach() const { return m_origin_reach; }
  /// Listed instances of obj and its children whose boxes reach kFarPixel above or left of the
  /// room's origin: a position too far for any room that way, or one that is not a number.
  std::int64_t family_far(ObjectIndex obj) { return obj < 0 ? 0 : family(obj).far; }
  static constexpr int kFarPixel = 1 << 28;
  /// Counts calls of changed(): equal counts mean no box has moved in between.
  std::uint64_t changes() const { return m_changes; }
  /// Whether the instance's box is as it was when changes() gave `count` (and nothing was
  /// queued since; a listed instance's record is written when its queued change is applied).
  bool unchanged_since(const Instance& inst, std::uint64_t count) const {
    return InstanceBook::broad_listed(inst) && !InstanceBook::broad_dirty(inst) &&
           m_records[InstanceBook::broad_record(inst)].updated_at <= count;
  }
  /// Forgets everything without touching any instance.
  void drop_all();

 private:
  /// What is kept per object asked about: its family's count, and its instances' records as
  /// last gathered (stale once one of them was listed or left).
  struct Family {
    std::int64_t count = 0;
    std::int64_t far = 0;  ///< of those, listed with boxes past -kFarPixel
    std::vector<std::int32_t> records;
    bool records_stale = true;
  };
  void apply_queued();
  /// obj's family (obj >= 0), made on the first ask; every query of a crowd asks, so the lookup
  /// of one already made is inline.
  Family& family(ObjectIndex obj) {
    if (Family* f = m_families.find(obj)) return *f;
    return make_family(obj);
  }
  Family& make_family(ObjectIndex obj);
  /// An instance of obj was listed (+1) or left (-1).
  void family_changed(ObjectIndex obj, int delta) {
    for (Family* f : m_families.of(obj)) {
      f->count += delta;
      f->records_stale = true;
    }
  }
  /// An instance of obj came (+1) to have a box past -kFarPixel, or no longer has (-1).
  void far_changed(ObjectIndex obj, int delta);
  /// The table of every listed instance, kept from the first ask on: a crowd that only ever
  /// looks for the few instances of other objects (walls, structures) keeps no cell of its own.
  CellTable& all_cells() {
    if (!m_all_kept) keep_all_cells();
    return m_all;
  }
  void keep_all_cells();
  CellTable& family_cells(ObjectIndex obj);
  CellTable& object_cells(ObjectIndex key, const std::vector<ObjectIndex>& members);
  void fill_cells(CellTable& table, const std::vector<ObjectIndex>& members) const;
  /// Calls fn(CellTable&) for each table an instance of obj is listed in but the solid one.
  template <class F>
  void for_each_table(ObjectIndex obj, F&& fn) {
    if (m_all_kept) fn(m_all);
    for (CellTable* t : m_tables.of(obj)) fn(*t);
    for (CellTable* t : m_object_tables.of(obj)) fn(*t);
  }
  /// changed(), holding a listed instance's change back (hold_back) when `hold`.
  void note(Instance& inst, bool hold);
  /// Holds back a listed instance's change until a few other instances have changed, or a query
  /// comes: its writes come together (a turn, then a move, say), it is still in the cache when the
  /// change is applied, and what the update reads of the broad phase's own has been fetched
  /// meanwhile.
  void hold_back(Instance& inst);
  /// Applies the change held back longest.
  void apply_held_back();
  std::int32_t new_record(const Entry& e);
  void remove(Instance& inst);
  /// Brings the record of an instance that is alive and active up to date, listing it if it is
  /// not. Inline for a listed instance whose box stays in its cells with its kept extent current
  /// (nearly every move of a crowd); the rest is relist().
  void update(Instance& inst) {
    if (InstanceBook::broad_listed(inst)) {
      const std::int32_t r = InstanceBook::broad_record(inst);
      MaskExtent e;
      if (kept_extent(static_cast<std::size_t>(r), e) &&
          move_in_cells(r, box_at(e, inst.x, inst.y), kind_of(inst.solid, e.exact)))
        return;
    }
    relist(inst);
  }
  void relist(Instance& inst);
  /// Writes a listed record's new box when it lies in the same cells as the old one and the
  /// record's flags are still `kind` (its solid and exact flags, with a current kept extent):
  /// only the box and the change count are new, as the instance, its object, creation place and
  /// mask are what they were. False, with nothing written, otherwise. The cells listed are the
  /// old box's, read from the packed boxes the move writes anyway.
  bool move_in_cells(std::int32_t r, const Box& box, std::uint8_t kind) {
    Box& b = m_boxes[r];
    // Two edges lie in the same cell exactly when they differ only in the bits within a cell.
    const auto apart = static_cast<std::uint32_t>((b.l ^ box.l) | (b.t ^ box.t) |
                                                  (b.r ^ box.r) | (b.b ^ box.b));
    if ((apart >> kCellShift) != 0 || m_kinds[r] != (kind | kExtentCurrent)) return false;
    Entry& old = m_records[r];
    old.box.l = box.l;
    old.box.t = box.t;
    old.box.r = box.r;
    old.box.b = box.b;
    old.updated_at = m_changes;
    b.l = box.l;
    b.t = box.t;
    b.r = box.r;
    b.b = box.b;
    return true;
  }

  /// Field by field: the entry is built just before, and a copy of it whole would read back
  /// stores still on their way (a stall on every move).
  void set_record(std::int32_t r, const Entry& e) {
    Entry& d = m_records[r];
    d.inst = e.inst;
    d.box.l = e.box.l;
    d.box.t = e.box.t;
    d.box.r = e.box.r;
    d.box.b = e.box.b;
    d.obj = e.obj;
    d.exact = e.exact;
    d.solid = e.solid;
    d.seq = e.seq;
    d.updated_at = e.updated_at;
    Box& b = m_boxes[r];
    b.l = e.box.l;
    b.t = e.box.t;
    b.r = e.box.r;
    b.b = e.box.b;
    m_kinds[r] = kind_of(e.solid, e.exact) | (m_kinds[r] & kExtentCurrent);
  }
  /// A record's flags, packed in a byte: solid and exact, and whether its kept extent is
  /// current.
  static constexpr std::uint8_t kSolid = 1, kExact = 2, kExtentCurrent = 4;
  static std::uint8_t kind_of(bool solid, bool exact) {
    return static_cast<std::uint8_t>((solid ? kSolid : 0) | (exact ? kExact : 0));
  }
  /// The record's mask extent, worked out again when it is not current. Inline for a current
  /// one, which every move of a crowd reads: it reads no line of the instance beyond what the
  /// move reads anyway, where the inputs' compare would read the sprite's line as well.
  MaskExtent extent(std::int32_t r, const Instance& inst) {
    MaskExtent e;
    return kept_extent(static_cast<std::size_t>(r), e) ? e : work_out_extent(r, inst);
  }
  MaskExtent work_out_extent(std::int32_t r, const Instance& inst);
  /// Sets `e` to the record's kept extent when that is current; false otherwise.
  bool kept_extent(std::size_t r, MaskExtent& e) const {
    if (m_extents_at != AssetRegistry::sprite_changes() || !(m_kinds[r] & kExtentCurrent))
      return false;
    const KeptExtent& k = m_extents[r];
    e = {k.minx, k.maxx, k.miny, k.maxy};
    e.point = false;  // a point mask's kept edges are zeros, which make the same box
    e.exact = (m_kinds[r] & kExact) != 0;
    return true;
  }
  /// The sprite entries changed: no kept extent is current.
  void forget_extents(std::uint64_t now);

  std::vector<Entry> m_records;  ///< by record number; a free one has no instance
  std::vector<Box> m_boxes;      ///< the records' boxes again, packed for the queries' scans
  /// The records' flags again (kind_of), a byte each: a move within its cells compares them and
  /// only writes the record, so it waits for no record to be read.
  std::vector<std::uint8_t> m_kinds;
  /// Per record: the mask's edges, so a move only adds the position; current while its flag in
  /// m_kinds is set. Half a line each, as its exactness is the record's own and a point mask's
  /// edges are zeros, which make the same box: a move of a crowd reads half as much.
  struct alignas(32) KeptExtent {
    double minx = 0, maxx = 0, miny = 0, maxy = 0;
  };
  std::vector<KeptExtent> m_extents;
  /// The sprite change count the current kept extents hold for.
  std::uint64_t m_extents_at = 0;
  /// The extent last used, with what it is worked out from (sprite, mask, scales, angle): a
  /// crowd of one object moves in turn with the same mask, and reads this instead of each
  /// record's extent.
  struct LastExtent {
    std::uint64_t at = 0;  ///< the sprite change count it holds for; 0 for none
    double sprite = 0, mask = 0, xscale = 0, yscale = 0, angle = 0;
    MaskExtent extent;
  };
  LastExtent m_last_extent;
  double m_origin_reach = 0;
  std::vector<std::int64_t> m_far_counts;  ///< by object: listed with boxes past -kFarPixel
  std::vector<std::int32_t> m_free;        ///< record numbers to reuse
  CellTable m_all;                         ///< every listed instance, once m_all_kept
  bool m_all_kept = false;
  CellTable m_solid;                       ///< the solid ones again, for place_free and its kin
  /// Per object queried by query_family: its family's instances again.
  FamilyCache<CellTable> m_tables;
  /// Per key queried by query_objects: its objects' instances again.
  FamilyCache<CellTable> m_object_tables;
  /// Changes to apply, in order: instances to list, and listed ones another held back.
  std::vector<Instance*> m_queue;
  /// Listed instances whose changes are held back (hold_back), oldest at m_held_first; marked
  /// dirty, as queued ones are.
  static constexpr std::uint32_t kHeld = 8;
  Instance* m_held[kHeld] = {};
  std::uint32_t m_held_first = 0, m_held_count = 0;
  std::vector<int> m_counts;
  FamilyCache<Family> m_families;
  std::uint64_t m_changes = 0;
};

/// Inline, and so even inside a large query: a crowd's every query reaches it.
[[gnu::always_inline]] inline BroadPhase& broad_phase() {
  static BroadPhase b;
  return b;
}

// ======================= implementation of the template =======================

template <class F>
bool CellTable::query_run(const std::vector<Entry>& records, const std::vector<Box>& boxes,
                          const Box& q, std::uint64_t run, F&& fn) {
  settle();
  if (!m_in_run || m_run != run || m_packed_at.size() != m_table.size()) {
    m_packed.clear();
    if (m_packed_at.size() != m_table.size()) {
      m_packed_at.assign(m_table.size(), -1);
    } else {
      for (std::uint32_t slot : m_packed_slots) m_packed_at[slot] = -1;
    }
    m_packed_slots.clear();
    m_run = run;
    m_in_run = true;
  }
  return scan<true>(records, boxes, q, fn);
}

template <bool kPacked, class F>
bool CellTable::scan(const std::vector<Entry>& records, const std::vector<Box>& boxes,
                     const Box& q, F&& fn) const {
  for (std::int32_t r : m_big)
    if (boxes_overlap(boxes[r], q) && !fn(records[r])) return false;
  if (m_used == 0) return true;
  const int x0 = q.l >> kCellShift, x1 = q.r >> kCellShift;
  const int y0 = q.t >> kCellShift, y1 = q.b >> kCellShift;
  // An entry spanning several cells is reported from the first cell where it meets the query.
  // A crowded cell's records pass these tests about at random: they are chosen a block at a
  // time without a branch on each, and fn then sees the chosen ones in the cell's order.
  auto visit = [&](const Cell& c) {
    constexpr int kBlock = 64;
    std::int32_t chosen[kBlock];
    std::size_t at = 0;
    if constexpr (kPacked) at = packed(static_cast<std::size_t>(&c - m_table.data()), boxes);
    for (int from = 0; from < c.count; from += kBlock) {
      const int to = std::min(c.count, from + kBlock);
      int found = 0;
      for (int i = from; i < to; ++i) {
        std::int32_t r;
        Box b;
        if constexpr (kPacked) {
          // By index: fn may ask again, which may add copies and move the array.
          const Packed& p = m_packed[at + static_cast<std::size_t>(i)];
          r = p.record;
          b = p.box;
        } else {
          r = c.at(i);
          b = boxes[r];
        }
        chosen[found] = r;
        found += (c.cx == std::max(b.l >> kCellShift, x0)) &
                 (c.cy == std::max(b.t >> kCellShift, y0)) & (b.l <= q.r) & (q.l <= b.r) &
                 (b.t <= q.b) & (q.t <= b.b);
      }
      for (int k = 0; k < found; ++k)
        if (!fn(records[chosen[k]])) return false;
    }
    return true;
  };
  const std::int64_t area = (std::int64_t{x1} - x0 + 1) * (std::int64_t{y1} - y0 + 1);
  if (area > static_cast<std::int64_t>(m_used)) {
    for (const Cell& c : m_table)
      if (c.used() && c.cx >= x0 && c.cx <= x1 && c.cy >= y0 && c.cy <= y1 && !visit(c))
        return false;
    return true;
  }
  for (int cy = y0; cy <= y1; ++cy)
    for (int cx = x0; cx <= x1; ++cx)
      if (const Cell* c = find_cell(cx, cy); c && !visit(*c)) return false;
  return true;
}

}  // namespace eng::collision
