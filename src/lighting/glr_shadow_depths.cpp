// The lighting library's shadow-depth sprites.
#include "lighting/glr_shadow_depths.h"

#include "engine/ds.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

eng::DsId glr_shadowdepth_create(eng::AssetIndex sprite, double subimage, double x, double y,
                                 double depth, double xscale, double yscale, double rotation) {
  const GlrState& s = glr_state();
  // Before glr_init there is no list that would ever draw or free it.
  if (!s.initialised) return -1;
  const eng::DsId record = eng::ds_list_create();
  eng::ds_list_add(record, 1, sprite, subimage, x, y, depth, xscale, yscale, rotation,
                   glr_detail::SpriteFrame(sprite).corner_radius());
  eng::ds_list_add(s.GLR_DEP_DYN_LIST, record);
  return record;
}

}  // namespace game
