// The lighting library's shadow areas: rectangles of the light map held at a share of the ambient
// light.
#include "engine/ds.h"
#include "engine/shaders.h"
#include "lighting/glr.h"
#include "lighting/glr_state.h"

namespace game {

eng::DsId glr_shadowarea_create(double x, double y, double width, double height,
                                double illumination, double& buf) {
  const GlrState& s = glr_state();
  // Before glr_init there is no vertex format and no list that would ever draw or free it.
  if (!s.initialised) {
    buf = -1;
    return -1;
  }
  buf = eng::vertex_create_buffer();
  eng::vertex_begin(buf, s.GLR_MODEL_FORMAT);
  eng::vertex_position(buf, 0, 0);
  eng::vertex_position(buf, width, 0);
  eng::vertex_position(buf, 0, height);
  eng::vertex_position(buf, width, height);
  eng::vertex_end(buf);
  eng::vertex_freeze(buf);

  const eng::DsId area = eng::ds_list_create();
  eng::ds_list_add(area, 1, buf, x, y, illumination);
  eng::ds_list_add(s.GLR_SHADOWAREA_LIST, area);
  return area;
}

void glr_shadowarea_destroy_all() {
  const eng::DsId list = glr_state().GLR_SHADOWAREA_LIST;
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  const int n = eng::ds_list_size(list);
  for (int i = 0; i < n; ++i) {
    const eng::Value area = eng::ds_list_find_value(list, i);
    if (!eng::ds_exists(area, eng::ds_type_list)) continue;
    eng::vertex_delete_buffer(
        eng::ds_list_find_value(static_cast<eng::DsId>(area.real()), glr_area::kBuffer));
    eng::ds_list_destroy(static_cast<eng::DsId>(area.real()));
  }
  eng::ds_list_clear(list);
}

}  // namespace game
