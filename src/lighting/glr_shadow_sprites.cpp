// The lighting library's shadow sprites.
#include "lighting/glr_shadow_sprites.h"

#include "engine/ds.h"
#include "engine/math.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

eng::DsId glr_shadowsprite_create(eng::AssetIndex sprite, double subimage, double x, double y,
                                  double xscale, double yscale, double rotation, double is_static) {
  const GlrState& s = glr_state();
  // Before glr_init there is no list that would ever draw or free it.
  if (!s.initialised) return -1;
  const double on = eng::is_true(is_static) ? 1 : 0;
  const eng::DsId record = eng::ds_list_create();
  eng::ds_list_add(record, 1, on, 0, sprite, subimage, x, y, xscale, yscale, rotation,
                   glr_detail::SpriteFrame(sprite).corner_radius());
  eng::ds_list_add(on ? s.GLR_SPR_STC_LIST : s.GLR_SPR_DYN_LIST, record);
  return record;
}

}  // namespace game
