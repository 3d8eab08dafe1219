// The phones' variant of glr_shader_mesh: the same shadow, but the depth surface is read without
// turning its second coordinate.
#include "glr_mesh_volume.glsl"
uniform mat4 uMatDepth;

void main() {
  vec4 p = shadow_volume_position();
  gl_Position = p;
  vec2 image = vec2(p.x / 2.0 + 0.5, 1.0 - (p.y / 2.0 + 0.5));
  vec4 view = uMatDepth * vec4(image, 0.0, 1.0);
  v_depth_uv = vec2(view.x / 2.0 + 0.5, view.y / 2.0 + 0.5);
}
