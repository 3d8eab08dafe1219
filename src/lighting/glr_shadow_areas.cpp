// The lighting library's shadow areas: rectangles of the light map held at a share of the ambient
// light.
#include "engine/ds.h"
#include "engine/shaders.h"
#include "lighting/glr.h"
#include "lighting/glr_records.h"
#include "lighting/glr_state.h"

namespace game {

using namespace glr_area;

namespace {

constexpr glr_detail::RecordKind kArea{kFieldCount};

// The rectangle's corners from its top-left one, in the order a triangle strip takes them.
double make_quad(double width, double height) {
  const double buffer = eng::vertex_create_buffer();
  eng::vertex_begin(buffer, glr_state().GLR_MODEL_FORMAT);
  eng::vertex_position(buffer, 0, 0);
  eng::vertex_position(buffer, width, 0);
  eng::vertex_position(buffer, 0, height);
  eng::vertex_position(buffer, width, height);
  eng::vertex_end(buffer);
  eng::vertex_freeze(buffer);
  return buffer;
}

void free_area(double area) {
  eng::vertex_delete_buffer(glr_detail::field(area, kBuffer));
  glr_detail::destroy_list(area);
}

}  // namespace

eng::DsId glr_shadowarea_create(double x, double y, double width, double height,
                                double illumination) {
  const GlrState& s = glr_state();
  // Before glr_init there is no vertex format and no list that would ever draw or free it.
  if (!s.initialised) return -1;
  return glr_detail::create_record(s.GLR_SHADOWAREA_LIST,
                                   {1, make_quad(width, height), x, y, illumination});
}

void glr_shadowarea_update(double area, double width, double height) {
  if (!kArea.holds(area)) return;
  eng::vertex_delete_buffer(glr_detail::field(area, kBuffer));
  glr_detail::set_field(area, kBuffer, make_quad(width, height));
}

void glr_shadowarea_destroy(double area) {
  glr_detail::destroy_record(glr_state().GLR_SHADOWAREA_LIST, kArea, area, free_area);
}

void glr_shadowarea_destroy_all() {
  glr_detail::destroy_records(glr_state().GLR_SHADOWAREA_LIST, kFieldCount, kArea.tag, free_area);
}

void glr_shadowarea_set_active(double area, double active) {
  kArea.set(area, kActive, active);
}

void glr_shadowarea_set_illumination(double area, double illumination) {
  kArea.set(area, kIllumination, illumination);
}

double glr_shadowarea_get_active(double area) {
  return kArea.get(area, kActive);
}

}  // namespace game
