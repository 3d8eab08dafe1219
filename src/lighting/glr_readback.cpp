// Reading the lighting back: the light map copied into the illumination buffer and read by spot,
// and the meshes' outline points counted.
#include "lighting/glr_readback.h"

#include <cmath>
#include <cstdint>

#include "engine/colour.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/surfaces.h"
#include "lighting/glr.h"
#include "lighting/glr_state.h"

namespace game {
namespace {

constexpr double kBytesPerPixel = 4;
constexpr std::uint32_t kColourBits = 0xFFFFFF;  // the pixel word without its alpha byte

// Inactive meshes count as well; before start-up there is no list.
double vertex_count_of(eng::DsId meshes) {
  if (!eng::ds_exists(meshes, eng::ds_type_list)) return 0;
  double count = 0;
  const int n = eng::ds_list_size(meshes);
  for (int i = 0; i < n; ++i)
    count += glr_mesh_get_vertex_count(eng::ds_list_find_value(meshes, i).real());
  return count;
}

}  // namespace

double glr_get_illumination_update() {
  const GlrState& s = glr_state();
  if (!s.initialised) return 0;
  eng::buffer_get_surface(s.GLR_ILLUM_BUFFER, s.GLR_MAIN_SURFACE, 0, 0, 0);
  return 0;
}

double glr_get_illumination(double x, double y) {
  const GlrState& s = glr_state();
  if (!s.initialised) return 0;
  const double px = eng::floor(x * s.GLR_MAIN_QUALITY);
  const double py = eng::floor(y * s.GLR_MAIN_QUALITY);
  // The light map's rows are as long as its whole pixels: a width such as 1366 x 0.6 = 819.6 is
  // 819 pixels a row, and stepping by the fraction would drift into the neighbouring pixels.
  const double row = std::trunc(s.GLR_MAIN_SURFACE_WIDTH);
  const eng::Value word =
      eng::buffer_peek(s.GLR_ILLUM_BUFFER, (px + py * row) * kBytesPerPixel, eng::buffer_u32);
  if (!word.is_real()) return 0;
  const auto colour = static_cast<std::uint32_t>(word.real()) & kColourBits;
  return eng::colour_get_value(colour) / 255;
}

double glr_get_vertex_count() {
  const GlrState& s = glr_state();
  return vertex_count_of(s.GLR_MESH_STC_LIST) + vertex_count_of(s.GLR_MESH_DYN_LIST);
}

}  // namespace game
