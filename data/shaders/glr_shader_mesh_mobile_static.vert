// The phones' variant of glr_shader_mesh_static: the same shadow, but the light's depth map is
// read without turning its second coordinate.
#include "glr_mesh_volume.glsl"

void main() {
  vec4 p = shadow_volume_position();
  gl_Position = p;
  v_depth_uv = vec2(p.x / 2.0 + 0.5, p.y / 2.0 + 0.5);
}
