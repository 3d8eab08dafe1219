// Shaders, vertex formats and buffers, matrices and culling. Shader programs are assets (data/
// shaders/, named by ShaderInfo); uniform handles, compile results and matrices are engine state,
// the same on every backend, and a vertex buffer keeps its vertices where tests can read them.
//
// Writing a shader: GLSL 330 core without a #version line, against the engine's prelude, which
// declares (do not declare them again):
//   vertex:   in vec3 in_Position (z = 0 for 2-D formats); in vec4 in_Colour; in vec2
//             in_TextureCoord; in vec3 in_Normal; in vec4 in_Custom0..3;
//   both:     uniform mat4 u_World, u_View, u_Projection, u_WorldView, u_WorldViewProjection,
//             which are the engine's row-vector matrices, so `u_WorldViewProjection *
//             vec4(in_Position, 1.0)` is the clip position; uniform sampler2D u_BaseTexture
//             (stage 0, the texture of the draw: white for untextured draws);
//   fragment: out vec4 out_Colour, the fragment's colour; vec4 eng_overlay(vec4 texel, vec2 uv),
//             which a shader the world may be presented through passes the application
//             surface's texel to: where the present lays the world overlay (gfx_overlay_world in
//             surfaces.h), it gives the texel with the overlay laid on it, read at uv, and
//             elsewhere the texel as it is (the engine builds such a shader once for each of
//             these, so a draw that lays no overlay reads nothing for it). Such a shader
//             declares at most five samplers of its own: stages 6 and 7 hold the overlay's
//             pictures.
// The engine adds the alpha test after the fragment stage and turns clip space so that clip y = +1
// is row 0 of every target; a shader never does either. Every other sampler gets its own stage
// from 1 up, in declaration order (shader_get_sampler_index, texture_set_stage). While a shader is
// set, every draw goes through it: sprites, surfaces, text, tiles, particles and primitives.
// A line `#include "file"` takes in a file of the same shaders folder where it stands (the file's
// own includes are not taken in); a shader whose include is missing is not compiled.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx.h"
#include "engine/ids.h"
#include "engine/value.h"

namespace eng {

// ---- shaders -------------------------------------------------------------------------------

/// Draws through the shader until shader_reset or another shader_set. An unknown or uncompiled
/// shader is refused with a debug message (the engine's own shader stays).
void shader_set(double shader);
void shader_reset();
/// The shader in force, -1 for the engine's own.
double shader_current();
/// True when the shader's sources were found and compiled (on the null backend: found and read).
bool shader_is_compiled(double shader);
/// A handle for a uniform the shader's source declares (kept even when a compiler drops it), or
/// -1 for an unknown name or shader. Setting handle -1 does nothing.
double shader_get_uniform(double shader, const std::string& name);
/// The texture stage (1 up) of a sampler the shader declares; -1 when unknown.
double shader_get_sampler_index(double shader, const std::string& name);
/// Sets the uniform's first values (floats, vectors; extra values are ignored).
void shader_set_uniform_f(double handle, double v1);
void shader_set_uniform_f(double handle, double v1, double v2);
void shader_set_uniform_f(double handle, double v1, double v2, double v3);
void shader_set_uniform_f(double handle, double v1, double v2, double v3, double v4);
void shader_set_uniform_i(double handle, double v1);
void shader_set_uniform_i(double handle, double v1, double v2);
void shader_set_uniform_i(double handle, double v1, double v2, double v3);
void shader_set_uniform_i(double handle, double v1, double v2, double v3, double v4);
/// Fills an array or matrix uniform from the values in order (16 values fill a mat4 in the
/// engine's matrix layout). Takes a Value array too.
void shader_set_uniform_f_array(double handle, std::span<const double> values);
void shader_set_uniform_f_array(double handle, const Value& values);
void shader_set_uniform_i_array(double handle, std::span<const double> values);
/// The current world-view-projection matrix into a mat4 uniform.
void shader_set_uniform_matrix(double handle);
void shader_set_uniform_matrix_array(double handle, std::span<const double> values);

// ---- matrices --------------------------------------------------------------------------------

/// 16 reals in row-vector form (a point is a row vector times the matrix), translation in
/// elements 12-14.
using Matrix = std::array<double, 16>;

inline constexpr int matrix_view = 0, matrix_projection = 1, matrix_world = 2;

/// Scales, then rotates about x, y and z (degrees; a positive z angle turns counter-clockwise on
/// screen, where y points down), then translates.
Matrix matrix_build(double x, double y, double z, double xrot, double yrot, double zrot,
                    double xscale, double yscale, double zscale);
Matrix matrix_build_identity();
/// The view of a camera at `from` looking at `to` with `up` (a right-handed look-at).
Matrix matrix_build_lookat(double xfrom, double yfrom, double zfrom, double xto, double yto,
                           double zto, double xup, double yup, double zup);
/// An orthographic projection of a w x h area centred on the origin, y down on screen.
Matrix matrix_build_projection_ortho(double width, double height, double znear, double zfar);
/// a applied first, then b.
Matrix matrix_multiply(const Matrix& a, const Matrix& b);
/// matrix_view, matrix_projection or matrix_world; an unknown kind gives the identity.
Matrix matrix_get(double kind);
void matrix_set(double kind, const Matrix& m);
/// The point (x, y, z) through the matrix.
std::array<double, 3> matrix_transform_vertex(const Matrix& m, double x, double y, double z);
/// A matrix as a Value array of 16 reals, and back (a Value that is not 16 reals: identity, with
/// a debug message).
Value matrix_to_value(const Matrix& m);
Matrix matrix_from_value(const Value& v);

/// Sets the view to look at the rectangle (x, y, w, h), turned by angle degrees about its centre
/// (a translation of the centre to the origin, then a rotation as matrix_build's), and the
/// projection to the pure scale (2/w, -2/h), on the current target.
void d3d_set_projection_ortho(double x, double y, double width, double height, double angle);
/// World transform steps, each applied after the ones before.
void d3d_transform_set_identity();
void d3d_transform_add_translation(double x, double y, double z);
void d3d_transform_add_scaling(double x, double y, double z);
void d3d_transform_add_rotation_x(double angle);
void d3d_transform_add_rotation_y(double angle);
void d3d_transform_add_rotation_z(double angle);
void d3d_transform_set_translation(double x, double y, double z);
void d3d_transform_set_scaling(double x, double y, double z);
void d3d_transform_set_rotation_z(double angle);
/// A stack of world matrices (32 deep); false when full or empty.
bool d3d_transform_stack_push();
bool d3d_transform_stack_pop();
void d3d_transform_stack_clear();
bool d3d_transform_stack_empty();
/// With culling on, triangles that run counter-clockwise as seen on the target (y down) are
/// dropped; a sprite or surface drawn at positive scales runs clockwise and always stays.
void d3d_set_culling(bool cull);
bool d3d_get_culling();

// ---- vertex formats and buffers
// ------------------------------------------------------------------

inline constexpr int vertex_type_float1 = 1, vertex_type_float2 = 2, vertex_type_float3 = 3,
                     vertex_type_float4 = 4, vertex_type_colour = 5, vertex_type_ubyte4 = 6;
inline constexpr int vertex_usage_position = 1, vertex_usage_colour = 2, vertex_usage_normal = 3,
                     vertex_usage_texcoord = 4, vertex_usage_custom = 5;
inline constexpr int vertex_type_color = vertex_type_colour,
                     vertex_usage_color = vertex_usage_colour;

/// A format is built between begin and end; end returns its id (from 0), -1 for an empty one.
void vertex_format_begin();
void vertex_format_add_position();
void vertex_format_add_position_3d();
void vertex_format_add_colour();
void vertex_format_add_textcoord();
void vertex_format_add_normal();
void vertex_format_add_custom(double type, double usage);
double vertex_format_end();
void vertex_format_delete(double format);

/// A buffer id, from 0 and never reused.
double vertex_create_buffer();
double vertex_create_buffer_ext(double size);
/// Starts filling the buffer with vertices of the format (what it held is dropped).
void vertex_begin(double buffer, double format);
/// Ends filling; the vertices stay readable (vertex_get_data).
void vertex_end(double buffer);
/// Attribute writers, in the format's order. A vertex is complete when its last attribute is
/// written; a writer that does not match the format's next attribute is reported and ignored.
void vertex_position(double buffer, double x, double y);
void vertex_position_3d(double buffer, double x, double y, double z);
void vertex_colour(double buffer, double colour, double alpha);
/// 0xAARRGGBB colour in one number.
void vertex_argb(double buffer, double argb);
void vertex_texcoord(double buffer, double u, double v);
void vertex_normal(double buffer, double nx, double ny, double nz);
void vertex_float1(double buffer, double f1);
void vertex_float2(double buffer, double f1, double f2);
void vertex_float3(double buffer, double f1, double f2, double f3);
void vertex_float4(double buffer, double f1, double f2, double f3, double f4);
void vertex_ubyte4(double buffer, double b1, double b2, double b3, double b4);
/// Makes the buffer read-only and uploads it once; false for an unknown or empty buffer.
bool vertex_freeze(double buffer);
/// Draws the buffer with the current state (pr_ kind; -1 or an unknown texture: none).
void vertex_submit(double buffer, double prim, TextureId texture);
/// Anything that names no buffer (another kind of value included) does nothing.
void vertex_delete_buffer(const Value& buffer);
double vertex_get_number(double buffer);
/// The buffer's vertices as floats, each attribute's components in order (a colour as 4 values
/// 0-255), for tests and tools.
std::vector<double> vertex_get_data(double buffer);

// ---- the other spelling
// --------------------------------------------------------------------------

inline void vertex_color(double b, double c, double a) {
  vertex_colour(b, c, a);
}
inline void vertex_format_add_color() {
  vertex_format_add_colour();
}

}  // namespace eng
