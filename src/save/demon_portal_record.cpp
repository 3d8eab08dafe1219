// The demon-portal record: the portals in their own section and, in a second section, the
// anchors that hold each one open, keyed by their portal's index and their place in its list.
// The reader makes each portal afresh, takes away the anchors its Create placed and puts the
// saved ones back around it, linked to it.
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "enemy_command/portals.h"
#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "engine/value.h"
#include "save/records.h"

namespace game::save {
namespace {

using Portal = obj_MobSpawner;
using Anchor = obj_DemonPortalAnchor;

std::string anchor_section(eng::ObjectIndex kind) {
  return section_of(kind) + "Anchor";
}

eng::InstanceId list_entry(eng::DsId list, int j) {
  return static_cast<eng::InstanceId>(eng::ds_list_find_value(list, j).real());
}

/// The portal's standing anchors, in the order of its list.
std::vector<const Anchor*> anchors_of(const Portal& p) {
  std::vector<const Anchor*> out;
  if (!eng::ds_exists(p.anchorList, eng::ds_type_list)) return out;
  for (int j = 0; j < eng::ds_list_size(p.anchorList); ++j)
    if (const auto* a =
            dynamic_cast<const Anchor*>(eng::find_instance(list_entry(p.anchorList, j))))
      out.push_back(a);
  return out;
}

const std::array<Row<Portal>, 6>& portal_rows() {
  static const std::array rows = {
      place_x<Portal>(),
      place_y<Portal>(),
      real<Portal, &Portal::hp>("hp"),
      // Its cloud of particles follows hp / startHealth.
      divisor<Portal, &Portal::startHealth, "startHealth">(),
      alarm<Portal, 3>("alarm3", -1),
      // How many anchor entries follow, not the portal's own anchorCount.
      Row<Portal>{
          "anchorCount", ValueKind::Real,
          [](const Portal& p) { return eng::Value(static_cast<double>(anchors_of(p).size())); },
          nullptr, 0.0, false},
  };
  return rows;
}

const std::array<Row<Anchor>, 4>& anchor_rows() {
  static const std::array rows = {place_x<Anchor>(), place_y<Anchor>(),
                                  real<Anchor, &Anchor::hp>("hp"),
                                  real<Anchor, &Anchor::startHealth>("startHealth")};
  return rows;
}

/// Portal i's number of anchor entries, as a count from 0 to kMaxCount (0 when the check would
/// have refused it).
int anchor_count(const eng::IniFile& file, std::string_view section, int i) {
  const double n = file.read_real(section, key_at("anchorCount", i), 0);
  if (!(n >= 0) || n > kMaxCount) return 0;
  return static_cast<int>(n);
}

void write(eng::IniFile& file, eng::ObjectIndex kind) {
  const std::string section = section_of(kind);
  const std::string anchors = anchor_section(kind);
  file.section_delete(section);
  // The anchors' section goes too, so a file saved over keeps no anchors of an earlier save.
  file.section_delete(anchors);
  int i = 0;
  for (eng::Instance* inst : instances_of(kind)) {
    const Portal& p = static_cast<const Portal&>(*inst);
    write_rows<Portal>(file, section, i, p, portal_rows());
    int j = 0;
    for (const Anchor* a : anchors_of(p)) {
      for (const Row<Anchor>& row : anchor_rows())
        write_value(file, anchors, key_at(row.key, i, j), row.kind, row.get(*a));
      ++j;
    }
    ++i;
  }
  file.write_real(section, "count", i);
}

/// Takes away the anchors the portal's Create placed. Each anchor's Destroy takes it off the list;
/// one that could not is taken off here, so the loop always ends.
void remove_fresh_anchors(Portal& p) {
  while (eng::ds_exists(p.anchorList, eng::ds_type_list) && eng::ds_list_size(p.anchorList) > 0) {
    const eng::InstanceId a = list_entry(p.anchorList, 0);
    eng::instance_destroy(a);
    if (eng::ds_list_size(p.anchorList) > 0 && list_entry(p.anchorList, 0) == a)
      eng::ds_list_delete(p.anchorList, 0);
  }
}

void restore_anchor(const eng::IniFile& file, std::string_view section, int i, int j,
                    Portal& portal) {
  Values<Anchor> v(anchor_rows());
  for (std::size_t r = 0; r < anchor_rows().size(); ++r) {
    const Row<Anchor>& row = anchor_rows()[r];
    v.at(r) = read_value(file, section, key_at(row.key, i, j), row.kind, row.def);
  }
  auto* a = eng::as<Anchor>(eng::instance_create<Anchor>(v.real("x"), v.real("y")));
  if (!a) return;
  a->connectedPortal = portal.id;
  for (std::size_t r = 0; r < anchor_rows().size(); ++r)
    if (anchor_rows()[r].set) anchor_rows()[r].set(*a, v.at(r));
  if (eng::ds_exists(portal.anchorList, eng::ds_type_list))
    eng::ds_list_add(portal.anchorList, a->id);
}

void read(const eng::IniFile& file, eng::ObjectIndex kind) {
  const std::string section = section_of(kind);
  const std::string anchors = anchor_section(kind);
  const int count = read_count(file, section);
  destroy_kind(kind);  // each portal takes its anchors along
  for (int i = 0; i < count; ++i) {
    Values<Portal> v = read_rows_before<Portal>(file, section, i, portal_rows());
    auto* p = eng::as<Portal>(eng::instance_create(v.real("x"), v.real("y"), kind));
    if (!p) {
      // Its Create found no free spot for any anchor and closed it at once.
      eng::show_debug_message("save: the demon portal at (" + eng::string(v.real("x")) + ", " +
                              eng::string(v.real("y")) +
                              ") had no room for an anchor and is not restored");
      continue;
    }
    {
      const CleanUp clean_up;
      remove_fresh_anchors(*p);
    }
    // After the fresh anchors went, so the saved health wins over the one they left.
    read_rows_after<Portal>(file, section, i, *p, v, portal_rows());
    const int n = anchor_count(file, section, i);
    for (int j = 0; j < n; ++j) restore_anchor(file, anchors, i, j, *p);
  }
}

/// Notes portal i's "anchorCount" when it is a number but not a whole one from 0 to kMaxCount
/// (one that is no number at all is noted with the other reals).
void check_anchor_count(const eng::IniFile& file, std::string_view section, int i,
                        Problems& problems) {
  const std::string key = key_at("anchorCount", i);
  const std::string* text = file.find(section, key);
  if (!text || !is_number_text(*text)) return;
  const double n = std::strtod(text->c_str(), nullptr);
  if (!(n >= 0 && n <= kMaxCount && std::floor(n) == n))
    problems.add("[" + std::string(section) + "] " + key + " \"" + *text + "\" is not a count");
}

void check(const eng::IniFile& file, eng::ObjectIndex kind, Problems& problems) {
  const std::string section = section_of(kind);
  const std::string anchors = anchor_section(kind);
  if (!check_count(file, section, problems)) return;
  const int count = read_count(file, section);
  // The anchors of every portal share one section, which may hold no more than any section, nor
  // more than its keys could; the total is known before a single anchor is looked at.
  long long anchors_in_all = 0;
  for (int i = 0; i < count; ++i) {
    for (const Row<Portal>& row : portal_rows())
      check_real(file, section, key_at(row.key, i), problems);
    check_anchor_count(file, section, i, problems);
    anchors_in_all += anchor_count(file, section, i);
  }
  if (anchors_in_all > kMaxCount) {
    problems.add("[" + anchors + "] holds more than " + std::to_string(kMaxCount) + " anchors");
    return;
  }
  if (!check_entries(file, anchors, static_cast<double>(anchors_in_all), problems)) return;
  for (int i = 0; i < count; ++i)
    for (int j = 0, n = anchor_count(file, section, i); j < n; ++j)
      for (const Row<Anchor>& row : anchor_rows())
        check_real(file, anchors, key_at(row.key, i, j), problems);
}

std::vector<SectionKeys> keys(eng::ObjectIndex kind) {
  std::vector<std::string> portal = key_names<Portal>(portal_rows());
  portal.emplace_back("count");
  return {{section_of(kind), std::move(portal)},
          {anchor_section(kind), key_names<Anchor>(anchor_rows())}};
}

const std::array kPortals = {NamedRecord{"obj_MobSpawner", {write, read, check, keys}}};

}  // namespace

KindRecord demon_portal_record(std::string_view kind) {
  return find_record("demon portal", kPortals, kind);
}

}  // namespace game::save
