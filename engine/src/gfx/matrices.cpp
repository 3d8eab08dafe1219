// Matrices: building and multiplying them, the view, projection and world matrices of the drawing
// state, the world transform stack and culling.
#include <cmath>

#include "engine/debug.h"
#include "engine/shaders.h"
#include "gfx/gfx_module.h"

namespace eng {

namespace gfx {

// Quarter turns take their sine and cosine from a table, so they come out as exactly 0, 1 or -1
// where the radian path would leave tiny errors. Cosine is the sine one quarter further on: for
// -90, q is -1, k is (-1 + 4) % 4 = 3, giving s = -1 and c = kSin[0] = 0.
void sin_cos_degrees(double degrees, double& s, double& c) {
  const double q = degrees / 90;
  // The bound also keeps an infinite angle out of the table path, where fmod would give NaN and
  // the cast to int would be undefined.
  if (q == std::floor(q) && std::abs(q) < 1e15) {
    static constexpr double kSin[4] = {0, 1, 0, -1};
    const int k = static_cast<int>(std::fmod(q, 4.0) + 4) % 4;
    s = kSin[k];
    c = kSin[(k + 1) % 4];
    return;
  }
  const double r = degrees * (3.14159265358979323846 / 180);
  s = std::sin(r);
  c = std::cos(r);
}

Matrix identity() {
  Matrix r{};
  r[0] = r[5] = r[10] = r[15] = 1;
  return r;
}

namespace {

Matrix translation(double x, double y, double z) {
  Matrix r = identity();
  r[12] = x;
  r[13] = y;
  r[14] = z;
  return r;
}

Matrix scaling(double x, double y, double z) {
  Matrix r = identity();
  r[0] = x;
  r[5] = y;
  r[10] = z;
  return r;
}

// A turn in the plane of axes a and b, counter-clockwise on screen for the z axis (y down): the
// point (1, 0) goes to (cos, -sin).
Matrix rotation(int a, int b, double degrees) {
  Matrix r = identity();
  double s, c;
  sin_cos_degrees(degrees, s, c);
  // Points are rows multiplied from the left, so row a says where axis a goes and row b where axis
  // b goes: at 90 degrees (0, 1) goes to (1, 0).
  r[a * 4 + a] = c;
  r[b * 4 + a] = s;
  r[a * 4 + b] = -s;
  r[b * 4 + b] = c;
  return r;
}

Matrix& world() {
  return m().state.world;
}

void set_world(const Matrix& w) {
  // Flushed before the change, so that drawing already batched goes out under the world matrix it
  // was made with.
  flush();
  world() = w;
}

// The step goes on the right, so it acts after what the world already does: scaling by 2, then
// adding a translation of 10, takes x = 3 to 16.
void append_world(const Matrix& step) {
  set_world(matrix_multiply(world(), step));
}

constexpr std::size_t kWorldStackDepth = 32;

}  // namespace

// Moves the rectangle's centre to the origin before turning, so the view turns about its centre
// and not its corner.
Matrix ortho_view(double x, double y, double w, double h, double angle) {
  return matrix_multiply(translation(-(x + w / 2), -(y + h / 2), 0), rotation(0, 1, angle));
}

// The negative y scale turns y-down coordinates into y-up ones. A zero width or height gives a
// zero scale instead of a division by zero.
Matrix ortho_projection(double w, double h) {
  // A pure scale: the view has already moved the rectangle's centre to the origin. z passes
  // unchanged (the backend never clips it).
  return scaling(w != 0 ? 2 / w : 0, h != 0 ? -2 / h : 0, 1);
}

std::array<float, 16> to_floats(const Matrix& mat) {
  std::array<float, 16> f;
  for (int i = 0; i < 16; ++i) f[i] = static_cast<float>(mat[i]);
  return f;
}

}  // namespace gfx

using gfx::m;

Matrix matrix_build(double x, double y, double z, double xrot, double yrot, double zrot,
                    double xscale, double yscale, double zscale) {
  Matrix r = gfx::scaling(xscale, yscale, zscale);
  if (xrot != 0) r = matrix_multiply(r, gfx::rotation(1, 2, xrot));
  if (yrot != 0) r = matrix_multiply(r, gfx::rotation(2, 0, yrot));
  if (zrot != 0) r = matrix_multiply(r, gfx::rotation(0, 1, zrot));
  // Adding to the last row equals multiplying by a translation last, as scaling and rotation leave
  // the fourth column at 0, 0, 0, 1. The offset is therefore neither scaled nor turned.
  r[12] += x;
  r[13] += y;
  r[14] += z;
  return r;
}

Matrix matrix_build_identity() {
  return gfx::identity();
}

Matrix matrix_build_lookat(double xfrom, double yfrom, double zfrom, double xto, double yto,
                           double zto, double xup, double yup, double zup) {
  auto norm = [](std::array<double, 3> v) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A zero vector stays zero. If both points coincide, or the up vector lies along the line of
    // sight, the axes built from it are zero too and the matrix flattens space.
    if (l > 0) {
      for (double& c : v) c /= l;
    }
    return v;
  };
  auto cross = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::array<double, 3>{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                 a[0] * b[1] - a[1] * b[0]};
  };
  auto dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  };
  const std::array<double, 3> from{xfrom, yfrom, zfrom};
  const auto zaxis = norm({xto - xfrom, yto - yfrom, zto - zfrom});
  const auto xaxis = norm(cross({xup, yup, zup}, zaxis));
  // Needs no normalising: zaxis and xaxis are already perpendicular and of unit length.
  const auto yaxis = cross(zaxis, xaxis);
  Matrix r = gfx::identity();
  for (int i = 0; i < 3; ++i) {
    // The axes fill columns, so that multiplying a row point gives its dot product with each one.
    r[i * 4 + 0] = xaxis[i];
    r[i * 4 + 1] = yaxis[i];
    r[i * 4 + 2] = zaxis[i];
  }
  // Chosen so that the viewpoint itself lands on the origin.
  r[12] = -dot(xaxis, from);
  r[13] = -dot(yaxis, from);
  r[14] = -dot(zaxis, from);
  return r;
}

Matrix matrix_build_projection_ortho(double width, double height, double znear, double zfar) {
  Matrix r = gfx::ortho_projection(width, height);
  const double depth = zfar - znear;
  // Depth runs from 0 at znear to 1 at zfar: with 100 and 300, z = 200 gives 200 / 200 - 100 / 200
  // = 0.5. Equal planes send every z to 0.
  r[10] = depth != 0 ? 1 / depth : 0;
  r[14] = depth != 0 ? -znear / depth : 0;
  return r;
}

// The product applies a first, then b. It is built in a separate matrix, so the result may be
// assigned over either argument.
Matrix matrix_multiply(const Matrix& a, const Matrix& b) {
  Matrix r{};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += a[i * 4 + k] * b[k * 4 + j];
      r[i * 4 + j] = s;
    }
  }
  return r;
}

// View and projection belong to the current target, while the world matrix is shared drawing
// state.
Matrix matrix_get(double kind) {
  switch (static_cast<int>(kind)) {
    case matrix_view:
      return gfx::current_target().view;
    case matrix_projection:
      return gfx::current_target().projection;
    case matrix_world:
      return m().state.world;
  }
  show_debug_message("matrix_get: unknown matrix kind " + string(kind));
  return gfx::identity();
}

void matrix_set(double kind, const Matrix& mat) {
  switch (static_cast<int>(kind)) {
    case matrix_view:
      gfx::set_target_view(mat);
      return;
    case matrix_projection:
      gfx::set_target_projection(mat);
      return;
    case matrix_world:
      gfx::set_world(mat);
      return;
  }
  show_debug_message("matrix_set: unknown matrix kind " + string(kind));
}

// Leaves out the fourth coordinate, so the result is complete only for matrices whose fourth
// column is 0, 0, 0, 1; there is no perspective divide.
std::array<double, 3> matrix_transform_vertex(const Matrix& mat, double x, double y, double z) {
  return {x * mat[0] + y * mat[4] + z * mat[8] + mat[12],
          x * mat[1] + y * mat[5] + z * mat[9] + mat[13],
          x * mat[2] + y * mat[6] + z * mat[10] + mat[14]};
}

Value matrix_to_value(const Matrix& mat) {
  Array a;
  a.reserve(16);
  for (double v : mat) a.emplace_back(v);
  return Value(std::move(a));
}

// Reads the same row by row order that matrix_to_value writes, so a matrix survives the round
// trip.
Matrix matrix_from_value(const Value& v) {
  const Array* a = v.array();
  if (!a || a->size() != 16) {
    show_debug_message("matrix: not an array of 16 reals; using the identity");
    return gfx::identity();
  }
  Matrix r;
  for (int i = 0; i < 16; ++i) r[i] = (*a)[i].real();
  return r;
}

// With 0, 0, 640, 480 and no angle, the corner (640, 480) becomes (320, 240) in the view and (1,
// -1) after projection. The world matrix is left alone.
void d3d_set_projection_ortho(double x, double y, double width, double height, double angle) {
  gfx::set_target_view(gfx::ortho_view(x, y, width, height, angle));
  gfx::set_target_projection(gfx::ortho_projection(width, height));
}

void d3d_transform_set_identity() {
  gfx::set_world(gfx::identity());
}
void d3d_transform_add_translation(double x, double y, double z) {
  gfx::append_world(gfx::translation(x, y, z));
}
void d3d_transform_add_scaling(double x, double y, double z) {
  gfx::append_world(gfx::scaling(x, y, z));
}
void d3d_transform_add_rotation_x(double angle) {
  gfx::append_world(gfx::rotation(1, 2, angle));
}
void d3d_transform_add_rotation_y(double angle) {
  gfx::append_world(gfx::rotation(2, 0, angle));
}
void d3d_transform_add_rotation_z(double angle) {
  gfx::append_world(gfx::rotation(0, 1, angle));
}
void d3d_transform_set_translation(double x, double y, double z) {
  gfx::set_world(gfx::translation(x, y, z));
}
void d3d_transform_set_scaling(double x, double y, double z) {
  gfx::set_world(gfx::scaling(x, y, z));
}
void d3d_transform_set_rotation_z(double angle) {
  gfx::set_world(gfx::rotation(0, 1, angle));
}

// Saves a copy and leaves the current world in force. A full stack refuses the push, so a caller
// ignoring the result would later pop an outer level's matrix.
bool d3d_transform_stack_push() {
  auto& stack = m().state.world_stack;
  if (stack.size() >= gfx::kWorldStackDepth) return false;
  stack.push_back(m().state.world);
  return true;
}

bool d3d_transform_stack_pop() {
  auto& stack = m().state.world_stack;
  if (stack.empty()) return false;
  // Must come before pop_back, as back() refers to the element being removed.
  gfx::set_world(stack.back());
  stack.pop_back();
  return true;
}

// Only the saved matrices go; the current world stays as it is.
void d3d_transform_stack_clear() {
  m().state.world_stack.clear();
}
bool d3d_transform_stack_empty() {
  return m().state.world_stack.empty();
}

void d3d_set_culling(bool cull) {
  // An unchanged setting returns early, which spares a needless flush.
  if (m().state.cull == cull) return;
  gfx::flush();
  m().state.cull = cull;
}
bool d3d_get_culling() {
  return m().state.cull;
}

}  // namespace eng
