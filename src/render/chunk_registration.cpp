// The chunk registration scripts of the shadow casters, the mountain blocks and the forest trees.
#include "render/chunk_registration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/ds.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "render/chunk_rendering.h"
#include "render/shadow_layers.h"

namespace game {
namespace {

struct Box {
  double left, top, right, bottom;
};

/// The instance's sprite box grown by one pixel on every side; `widened` grows it by one more
/// sprite size on every side when the origin is the top-left corner.
Box box_of(const eng::Instance& inst, double centred, bool widened) {
  const double x = inst.x, y = inst.y, w = inst.sprite_width(), h = inst.sprite_height();
  if (eng::is_true(centred)) return {x - w / 2 - 1, y - h / 2 - 1, x + w / 2 + 1, y + h / 2 + 1};
  if (widened) return {x - w - 1, y - h - 1, x + 2 * w + 1, y + 2 * h + 1};
  return {x - 1, y - 1, x + w + 1, y + h + 1};
}

/// How a corner's coordinate gives its chunk: cut to the room's first chunk, or mirrored into
/// the room (a chunk index of -1 becomes 1).
enum class CellRule { Clamped, Mirrored };

double cell_of(double v, double size, CellRule rule) {
  const double c = eng::floor(v / size);
  return rule == CellRule::Mirrored ? eng::abs(c) : eng::max(c, 0.0);
}

/// Calls at_cell(c, r) for the box's corners (left, top), (left, bottom), (right, top),
/// (right, bottom); two corners in one chunk call it twice.
template <class F>
void each_corner(const Box& b, double size, CellRule rule, F&& at_cell) {
  for (double cx : {b.left, b.right})
    for (double cy : {b.top, b.bottom}) at_cell(cell_of(cx, size, rule), cell_of(cy, size, rule));
}

/// The distinct chunks a box's corners fell in, in the order first met.
struct CornerCells {
  std::array<std::pair<double, double>, 4> at;
  int n = 0;
  bool holds(double c, double r) const {
    return std::find(at.begin(), at.begin() + n, std::pair{c, r}) != at.begin() + n;
  }
  /// False when it already holds the chunk.
  bool add(double c, double r) {
    if (holds(c, r)) return false;
    at[static_cast<std::size_t>(n++)] = {c, r};
    return true;
  }
};

/// A chunk's column and row, hashed for the set of chunks a batch has asked for.
struct ChunkHash {
  std::size_t operator()(const std::pair<double, double>& cr) const {
    const std::size_t a = std::hash<double>{}(cr.first), b = std::hash<double>{}(cr.second);
    return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
  }
};

/// What a batch (ChunkBatch) holds back: the ids each list is to lose, in the order asked, and
/// the chunks to draw again.
struct Held {
  int depth = 0;
  std::unordered_map<eng::DsId, std::vector<eng::InstanceId>> removals;
  /// The two lists last given an id to lose, and their ids in `removals`: a box's corners mostly
  /// fall in one chunk, and a caster that goes leaves the shadow layer's chunk and the top
  /// layer's in turn. Forgotten whenever `removals` loses an entry.
  struct Last {
    eng::DsId list = -1;
    std::vector<eng::InstanceId>* ids = nullptr;
  };
  Last last[2];
  std::vector<eng::InstanceId>& removals_of(eng::DsId list) {
    if (last[0].ids && last[0].list == list) return *last[0].ids;
    if (!last[1].ids || last[1].list != list) last[1] = {list, &removals[list]};
    std::swap(last[0], last[1]);
    return *last[0].ids;
  }
  void forget_last() { last[0] = last[1] = {}; }
  /// The chunks to draw again, each once, in the order first asked. A room's chunks are told
  /// apart by a flag each; a chunk beyond them (a caster far outside the room) by the set.
  struct Chunks {
    static constexpr std::size_t kSide = 256;
    std::vector<std::pair<double, double>> order;
    std::vector<bool> flagged;
    std::unordered_set<std::pair<double, double>, ChunkHash> asked;
    static bool flaggable(double c, double r) {
      return c >= 0 && r >= 0 && c < kSide && r < kSide && c == std::floor(c) && r == std::floor(r);
    }
    static std::size_t flag_of(double c, double r) {
      return static_cast<std::size_t>(c) * kSide + static_cast<std::size_t>(r);
    }
    void add(double c, double r) {
      if (flaggable(c, r)) {
        if (flagged.empty()) flagged.assign(kSide * kSide, false);
        const std::size_t f = flag_of(c, r);
        if (flagged[f]) return;
        flagged[f] = true;
        order.emplace_back(c, r);
      } else if (asked.emplace(c, r).second) {
        order.emplace_back(c, r);
      }
    }
    std::vector<std::pair<double, double>> take() {
      for (const auto& [c, r] : order)
        if (flaggable(c, r)) flagged[flag_of(c, r)] = false;
      asked.clear();
      return std::exchange(order, {});
    }
  };
  Chunks redraws, forestRedraws;
};
Held& held() {
  static Held h;
  return h;
}

/// Takes the ids held back for `list` out of it in one pass: each the first entry equal to it,
/// as one search and delete each would, the order of the rest kept.
void settle_list(eng::DsId list, std::vector<eng::InstanceId>& ids) {
  if (ids.empty()) return;
  std::vector<eng::InstanceId> gone = std::move(ids);
  ids.clear();
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  std::sort(gone.begin(), gone.end());
  // Each id once, with how many entries it is still to take.
  struct Left {
    eng::InstanceId id;
    int times;
  };
  std::vector<Left> left;
  for (const eng::InstanceId id : gone) {
    if (left.empty() || left.back().id != id)
      left.push_back({id, 1});
    else
      ++left.back().times;
  }
  // Where each id stands in `left`, plus one, by its distance from the least. The ids held back
  // are mostly those of one kind's instances, made together, so the table is small; it is not
  // made when the ids lie far apart.
  const eng::InstanceId least = left.front().id, most = left.back().id;
  std::vector<std::uint32_t> place;
  if (static_cast<std::size_t>(most - least) < 8 * left.size() + 1024) {
    place.assign(static_cast<std::size_t>(most - least) + 1, 0);
    for (std::size_t i = 0; i < left.size(); ++i)
      place[static_cast<std::size_t>(left[i].id - least)] = static_cast<std::uint32_t>(i + 1);
  }
  const auto held_entry = [&](double v) -> Left* {
    // A whole number equals no id but itself.
    if (!place.empty() && v == std::floor(v)) {
      if (v < least || v > most) return nullptr;
      const std::uint32_t p = place[static_cast<std::size_t>(v - least)];
      return p == 0 ? nullptr : &left[p - 1];
    }
    // The ids are whole numbers: an entry equal to one within the engine's tolerance is it.
    const auto at = std::lower_bound(left.begin(), left.end(), v - 0.5,
                                     [](const Left& l, double x) { return l.id < x; });
    return at != left.end() && eng::real_eq(static_cast<double>(at->id), v) ? &*at : nullptr;
  };
  std::size_t taken = 0, owed = gone.size();
  eng::ds_list_delete_where(list, [&](const eng::Value& v) {
    if (!v.is_real() || taken == owed) return false;
    Left* const at = held_entry(v.real());
    if (!at || at->times == 0) return false;
    --at->times;
    ++taken;
    return true;
  });
}

}  // namespace

void scr_settle_chunk_list(eng::DsId list) {
  auto& removals = held().removals;
  if (const auto it = removals.find(list); it != removals.end()) {
    std::vector<eng::InstanceId> ids = std::move(it->second);
    removals.erase(it);
    held().forget_last();
    settle_list(list, ids);
  }
}

namespace {

/// What a list held when last looked at whole, known for the size and last entry it had then and
/// looked at again when either differs: its real entries, sorted, which tell whether it holds an
/// id without a search of the whole list. The lists change only here and in the layers' own
/// making and freeing of them (a change by hand that kept both the size and the last entry, such
/// as an entry replaced in the middle, would not be seen).
struct Members {
  int size = -1;
  eng::Value last;
  std::vector<double> sorted;
};
std::unordered_map<eng::DsId, Members>& members() {
  static std::unordered_map<eng::DsId, Members> m;
  return m;
}

bool same_entry(const eng::Value& a, const eng::Value& b) {
  return a.is_real() == b.is_real() && (!a.is_real() || a.real() == b.real());
}

Members& members_of(eng::DsId list, int size, const eng::Value& last) {
  Members& m = members()[list];
  if (m.size == size && same_entry(m.last, last)) return m;
  m.size = size;
  m.last = last;
  m.sorted.clear();
  for (int i = 0; i < size; ++i)
    if (const eng::Value v = eng::ds_list_find_value(list, i); v.is_real())
      m.sorted.push_back(v.real());
  std::sort(m.sorted.begin(), m.sorted.end());
  return m;
}

/// Whether the sorted reals hold one equal to `x` as the engine compares reals.
bool holds(const std::vector<double>& sorted, double x) {
  const auto at = std::lower_bound(sorted.begin(), sorted.end(), x - 2 * eng::kEpsilon);
  return at != sorted.end() && eng::real_eq(*at, x);
}

/// Appends the id to a list that does not hold it yet; true when it did.
bool add_once(eng::DsId list, eng::InstanceId id) {
  if (list < 0) return false;
  if (!eng::ds_exists(list, eng::ds_type_list)) {
    // Told as the list calls tell it.
    if (eng::ds_list_find_index(list, id) != -1) return false;
    eng::ds_list_add(list, id);
    return true;
  }
  scr_settle_chunk_list(list);
  const int size = eng::ds_list_size(list);
  const eng::Value last = size > 0 ? eng::ds_list_find_value(list, size - 1) : eng::Value();
  Members& m = members_of(list, size, last);
  const double x = static_cast<double>(id);
  if (holds(m.sorted, x)) return false;
  eng::ds_list_add(list, id);
  m.size = size + 1;
  m.last = eng::Value(x);
  m.sorted.insert(std::upper_bound(m.sorted.begin(), m.sorted.end(), x), x);
  return true;
}

/// A list holds an id once (add_once): one search finds it. In a batch the search waits for the
/// batch's end, with the other ids the list loses.
void remove_from(eng::DsId list, eng::InstanceId id) {
  if (list < 0) return;
  if (held().depth > 0) {
    held().removals_of(list).push_back(id);
    return;
  }
  if (const int i = eng::ds_list_find_index(list, id); i >= 0) eng::ds_list_delete(list, i);
}

/// The chunk drawn again: at once, in the layers found for the caster's first corner drawn,
/// or once at the batch's end.
void redraw(double c, double r, std::optional<ChunkRedraws>& layers) {
  if (held().depth > 0) {
    held().redraws.add(c, r);
    return;
  }
  if (!layers) layers.emplace();
  layers->generate(c, r);
}
void redraw_forest(double c, double r) {
  if (held().depth > 0)
    held().forestRedraws.add(c, r);
  else
    scr_generate_chunk_forest(c, r);
}

/// Runs body(instance) as the instance, when it is active.
template <class F>
void as_instance(eng::InstanceId instance, F&& body) {
  if (instance < eng::kFirstInstanceId) return;  // an object or a keyword names no one instance
  eng::with(instance, [&](eng::Instance& inst) { body(inst); });
}

}  // namespace

ChunkBatch::ChunkBatch() {
  ++held().depth;
}

ChunkBatch::~ChunkBatch() {
  Held& h = held();
  if (--h.depth > 0) return;
  // Every list first, then each chunk once, from the lists as they end.
  auto removals = std::move(h.removals);
  h.removals.clear();
  h.forget_last();
  for (auto& [list, ids] : removals) settle_list(list, ids);
  const auto redraws = h.redraws.take();
  const auto forest = h.forestRedraws.take();
  if (!redraws.empty()) {
    const ChunkRedraws layers;
    for (const auto& [c, r] : redraws) layers.generate(c, r);
  }
  for (const auto& [c, r] : forest) scr_generate_chunk_forest(c, r);
}

void scr_add_to_chunk(eng::InstanceId instance, double centred) {
  as_instance(instance, [&](eng::Instance& inst) {
    obj_ShadowLayer* shadow = eng::first<obj_ShadowLayer>();
    obj_ShadowLayerTop* top = eng::first<obj_ShadowLayerTop>();
    if (!shadow) return;
    std::optional<ChunkRedraws> layers;
    each_corner(box_of(inst, centred, false), shadow->chunkSize, CellRule::Clamped,
                [&](double c, double r) {
                  // The top layer takes a caster over the world when the shadow layer first
                  // lists it, and keeps it: a stump still casts there. It holds it only once.
                  if (add_once(shadow->chunk(c, r), instance) && top && eng::real_le(inst.depth, 0))
                    add_once(top->chunk(c, r), instance);
                  redraw(c, r, layers);
                });
  });
}

namespace {

/// Out of the shadow layer's chunks, each redrawn; for good, out of the top layer's as well once
/// those are drawn again with it still standing, and not drawn again for it.
void remove_from_shadow_chunks(eng::InstanceId instance, double centred, bool for_good) {
  as_instance(instance, [&](eng::Instance& inst) {
    obj_ShadowLayer* shadow = eng::first<obj_ShadowLayer>();
    if (!shadow) return;
    std::optional<ChunkRedraws> layers;
    CornerCells cells;
    each_corner(box_of(inst, centred, false), shadow->chunkSize, CellRule::Clamped,
                [&](double c, double r) {
                  remove_from(shadow->chunk(c, r), instance);
                  redraw(c, r, layers);
                  cells.add(c, r);
                });
    obj_ShadowLayerTop* top = for_good ? eng::first<obj_ShadowLayerTop>() : nullptr;
    if (!top) return;
    for (int i = 0; i < cells.n; ++i)
      remove_from(top->chunk(cells.at[i].first, cells.at[i].second), instance);
  });
}

}  // namespace

void scr_remove_from_chunk(eng::InstanceId instance, double centred) {
  remove_from_shadow_chunks(instance, centred, false);
}

void scr_remove_from_chunk_for_good(eng::InstanceId instance, double centred) {
  remove_from_shadow_chunks(instance, centred, true);
}

void scr_add_to_chunk_mountain(eng::InstanceId instance, double centred) {
  as_instance(instance, [&](eng::Instance& inst) {
    obj_MountainLayer* mountain = eng::first<obj_MountainLayer>();
    if (!mountain) return;
    std::optional<ChunkRedraws> layers;
    each_corner(box_of(inst, centred, true), mountain->chunkSize, CellRule::Mirrored,
                [&](double c, double r) {
                  if (add_once(mountain->chunk(c, r), instance)) redraw(c, r, layers);
                });
  });
}

void scr_remove_from_chunk_mountain(eng::InstanceId instance, double centred) {
  as_instance(instance, [&](eng::Instance& inst) {
    obj_MountainLayer* mountain = eng::first<obj_MountainLayer>();
    if (!mountain) return;
    // The shadow layer's chunk size, which is the mountain layer's too.
    const double size = eng::get(eng::object_index_of<obj_ShadowLayer>(), &ChunkLayer::chunkSize,
                                 mountain->chunkSize);
    std::optional<ChunkRedraws> layers;
    CornerCells plain;
    each_corner(box_of(inst, centred, false), size, CellRule::Clamped, [&](double c, double r) {
      remove_from(mountain->chunk(c, r), instance);
      redraw(c, r, layers);
      plain.add(c, r);
    });
    // The chunks only the registration's box and cells reached (its widened box, a mirrored
    // cell) lose the id too, once each, and are not drawn again: the id of a block gone draws
    // nothing there, and the blocks a load makes anew no longer leave their ids behind.
    CornerCells widened;
    each_corner(box_of(inst, centred, true), mountain->chunkSize, CellRule::Mirrored,
                [&](double c, double r) {
                  if (!plain.holds(c, r) && widened.add(c, r))
                    remove_from(mountain->chunk(c, r), instance);
                });
  });
}

void scr_add_to_chunk_forest(eng::InstanceId instance, double centred) {
  as_instance(instance, [&](eng::Instance& inst) {
    obj_ForestLayer* forest = eng::first<obj_ForestLayer>();
    if (!forest) return;
    each_corner(box_of(inst, centred, false), forest->chunkSize, CellRule::Clamped,
                [&](double c, double r) {
                  add_once(forest->chunk(c, r), instance);
                  redraw_forest(c, r);
                });
  });
}

void scr_remove_from_chunk_forest(eng::InstanceId instance, double centred) {
  obj_ForestLayer* forest = eng::first<obj_ForestLayer>();
  if (!forest) return;
  as_instance(instance, [&](eng::Instance& inst) {
    each_corner(box_of(inst, centred, false), forest->chunkSize, CellRule::Clamped,
                [&](double c, double r) {
                  remove_from(forest->chunk(c, r), instance);
                  redraw_forest(c, r);
                });
  });
}

}  // namespace game
