// The hidden-spikes record: the common building record with the frame shown and whether the trap
// has sprung, so a sprung trap stays harmless.
#include <array>

#include "defences/hidden_spikes.h"
#include "save/common_building_record.h"
#include "save/records.h"

namespace game::save {
namespace {

const Record<obj_HiddenSpikes>& hidden_spikes() {
  static const std::array rows = [] {
    const auto common = common_rows<obj_HiddenSpikes>();
    std::array<Row<obj_HiddenSpikes>, common.size() + 2> all;
    std::copy(common.begin(), common.end(), all.begin());
    all[common.size()] = real_own<obj_HiddenSpikes, &obj_HiddenSpikes::image_index>("image_index");
    all[common.size() + 1] = real_own<obj_HiddenSpikes, &obj_HiddenSpikes::isSprung>("isSprung");
    return all;
  }();
  static const Record<obj_HiddenSpikes> rec{rows};
  return rec;
}

const std::array kKinds = {
    NamedRecord{"obj_HiddenSpikes", per_kind<obj_HiddenSpikes, hidden_spikes>()}};

}  // namespace

KindRecord hidden_spikes_record(std::string_view kind) {
  return find_record("hidden spikes", kKinds, kind);
}

}  // namespace game::save
