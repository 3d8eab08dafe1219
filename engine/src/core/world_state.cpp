/*
 * Reduces the running game to one 64-bit number and counts its active instances per object. The
 * hash is one accumulator passed by reference through the live instances, then the data
 * structures, then the registered parts, each step stirring its bytes into what came before. The
 * order of visits and of registration therefore shapes the result as much as the values do.
 */
#include "engine/world_state.h"

#include <cstring>
#include <map>

#include "core/world.h"
#include "engine/ds.h"
#include "engine/object.h"

namespace eng {

namespace {
std::vector<void (*)(std::uint64_t&)>& parts() {
  static std::vector<void (*)(std::uint64_t&)> p;
  return p;
}
}  // namespace

void hash_bytes(std::uint64_t& h, const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < n; ++i) {
    // The FNV-1a step: xor first, then multiply, so the same bytes in another order give another
    // hash.
    h ^= p[i];
    h *= 1099511628211ull;
  }
}

void hash_double(std::uint64_t& h, double v) {
  if (v == 0) v = 0;  // -0 and 0 are the same state
  hash_bytes(h, &v, sizeof v);
}

void add_world_hash_part(void (*part)(std::uint64_t& h)) {
  // Registering a part twice would run it twice and change the hash, so a repeat is ignored.
  for (auto* p : parts())
    if (p == part) return;
  parts().push_back(part);
}

std::vector<std::pair<std::string, int>> instance_counts() {
  // An ordered map, so the result goes by object index; an object without active instances has no
  // entry.
  std::map<ObjectIndex, int> counts;
  for (Instance* i : world().all_live())
    if (InstanceBook::active(*i)) ++counts[i->object_index];
  std::vector<std::pair<std::string, int>> out;
  for (auto& [obj, n] : counts) out.emplace_back(object_get_name(obj), n);
  return out;
}

std::uint64_t world_hash() {
  std::uint64_t h = 1469598103934665603ull;
  for (Instance* i : world().all_live()) {
    const int active = InstanceBook::active(*i) ? 1 : 0;
    const int ints[] = {
        i->id,         i->object_index,  active, i->visible ? 1 : 0, i->solid ? 1 : 0,
        i->path_index, i->timeline_index};
    hash_bytes(h, ints, sizeof ints);
    for (double d : {i->x.get(), i->y.get(), i->xprevious.get(), i->yprevious.get(), i->xstart,
                     i->ystart, i->hspeed.get(), i->vspeed.get(), i->speed.get(),
                     i->direction.get(), i->friction, i->gravity.get(), i->gravity_direction,
                     i->sprite_index.get(), i->mask_index.get(), i->image_index,
                     i->image_speed.get(), i->image_xscale.get(), i->image_yscale.get(),
                     i->image_angle.get(), i->image_alpha, i->image_blend, i->depth.get(),
                     i->path_position, i->path_speed, i->timeline_position})
      hash_double(h, d);
    for (int n = 0; n < kAlarmCount; ++n) hash_double(h, i->alarm.get(n));
  }
  ds_visit_all([&h](DsType kind, DsId id, const std::string& text) {
    // Kind and id go in before the text, so equal contents under different ids still differ.
    const int head[] = {static_cast<int>(kind), id};
    hash_bytes(h, head, sizeof head);
    hash_bytes(h, text.data(), text.size());
  });
  for (auto* p : parts()) p(h);
  return h;
}

}  // namespace eng
