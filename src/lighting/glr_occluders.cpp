// The lighting library's occluders: sprite silhouettes whose outlines the compositor shades, and
// the instances whose own sprites it shades the same way.
#include <algorithm>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "lighting/glr.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using namespace glr_occluder;

namespace {

constexpr glr_detail::RecordKind kOccluder{kFieldCount};

// The larger scale as given, not its size: a mirrored occluder keeps the other side's reach.
double culling_radius(double radius, double xscale, double yscale) {
  return radius * eng::max(xscale, yscale);
}

/// The entries a batch (GlrOcclusionBatch) is to take out of the registry it was held for.
struct HeldOccluders {
  int depth = 0;
  eng::DsId registry = -1;
  std::vector<double> ids;
};
HeldOccluders& held() {
  static HeldOccluders h;
  return h;
}

/// Takes each held id's first equal entry out of `registry` in one pass, as a search and delete
/// each would, the order of the rest kept.
void remove_first_entries(eng::DsId registry, std::vector<double> gone) {
  if (gone.empty() || !eng::ds_exists(registry, eng::ds_type_list)) return;
  std::sort(gone.begin(), gone.end());
  const int n = eng::ds_list_size(registry);
  std::vector<eng::Value> kept;
  kept.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const eng::Value v = eng::ds_list_find_value(registry, i);
    if (v.is_real() && !gone.empty()) {
      // List ids are whole numbers: an entry within the engine's tolerance of one is that one.
      const auto at = std::lower_bound(gone.begin(), gone.end(), v.real() - 0.5);
      if (at != gone.end() && eng::real_eq(*at, v.real())) {
        gone.erase(at);
        continue;
      }
    }
    kept.push_back(v);
  }
  if (static_cast<int>(kept.size()) == n) return;
  eng::ds_list_clear(registry);
  for (const eng::Value& v : kept) eng::ds_list_add(registry, v);
}

}  // namespace

GlrOcclusionBatch::GlrOcclusionBatch() {
  ++held().depth;
}

GlrOcclusionBatch::~GlrOcclusionBatch() {
  if (--held().depth == 0) glr_occlusion_settle();
}

void glr_occlusion_settle() {
  HeldOccluders& h = held();
  remove_first_entries(h.registry, std::move(h.ids));
  h.ids.clear();
  h.registry = -1;
}

eng::DsId glr_occlusion_create(eng::AssetIndex sprite, double subimage, double x, double y,
                               double xscale, double yscale, double rotation) {
  const double radius = glr_detail::SpriteFrame(sprite).corner_radius();
  // Field 0 stays 0: an occluder draws nothing until it is made active.
  return glr_detail::create_record(glr_state().GLR_OCCLUSION_LIST,
                                   {0, sprite, subimage, x, y, xscale, yscale, rotation, radius,
                                    culling_radius(radius, xscale, yscale)});
}

void glr_occlusion_destroy(double occluder) {
  HeldOccluders& h = held();
  if (h.depth > 0 && kOccluder.holds(occluder)) {
    // Freed at once, as always; its entry, which precedes that of any new occluder given the
    // same id, leaves the registry at the batch's end.
    const eng::DsId registry = glr_state().GLR_OCCLUSION_LIST;
    if (eng::ds_exists(registry, eng::ds_type_list)) {
      if (h.registry != registry) glr_occlusion_settle();
      h.registry = registry;
      h.ids.push_back(occluder);
    }
    glr_detail::destroy_list(occluder);
    return;
  }
  glr_detail::destroy_record(glr_state().GLR_OCCLUSION_LIST, kOccluder, occluder,
                             glr_detail::destroy_list);
}

void glr_occlusion_destroy_all() {
  glr_occlusion_settle();
  const GlrState& s = glr_state();
  glr_detail::destroy_records(s.GLR_OCCLUSION_LIST, kFieldCount, kOccluder.tag,
                              glr_detail::destroy_list);
  // It holds instances, not records: they stay as they are.
  if (eng::ds_exists(s.GLR_OCCLUSION_LIST_INST, eng::ds_type_list))
    eng::ds_list_clear(s.GLR_OCCLUSION_LIST_INST);
}

void glr_occlusion_add_instance(double instance) {
  const eng::DsId list = glr_state().GLR_OCCLUSION_LIST_INST;
  if (eng::ds_exists(list, eng::ds_type_list)) eng::ds_list_add(list, instance);
}

void glr_occlusion_destroy_instance(double instance) {
  const eng::DsId list = glr_state().GLR_OCCLUSION_LIST_INST;
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  const int index = eng::ds_list_find_index(list, instance);
  if (index >= 0) eng::ds_list_delete(list, index);
}

void glr_occlusion_set_transform(double occluder, double x, double y, double xscale, double yscale,
                                 double rotation) {
  if (!kOccluder.holds(occluder)) return;
  kOccluder.set(occluder, kX, x);
  kOccluder.set(occluder, kY, y);
  kOccluder.set(occluder, kXScale, xscale);
  kOccluder.set(occluder, kYScale, yscale);
  kOccluder.set(occluder, kRotation, rotation);
  kOccluder.set(occluder, kScaledRadius,
                culling_radius(kOccluder.get(occluder, kRadius), xscale, yscale));
}

void glr_occlusion_set_sprite(double occluder, eng::AssetIndex sprite, double subimage) {
  // The radii stay those of the sprite it was made with.
  kOccluder.set(occluder, kSprite, sprite);
  kOccluder.set(occluder, kSubimage, subimage);
}

void glr_occlusion_set_active(double occluder, double active) {
  if (!kOccluder.holds(occluder)) return;
  kOccluder.set(occluder, kActive, active);
  if (eng::is_true(active)) glr_state().occluder_switched_on = true;
}

double glr_occlusion_get_active(double occluder) {
  return kOccluder.get(occluder, kActive);
}

double glr_occlusion_get_sprite(double occluder) {
  return kOccluder.get(occluder, kSprite);
}

double glr_occlusion_get_subimage(double occluder) {
  return kOccluder.get(occluder, kSubimage);
}

}  // namespace game
