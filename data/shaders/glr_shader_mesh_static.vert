// A static mesh's shadow in a static light's cache, tested against the light's own depth map,
// which covers exactly the light's surface.
#include "glr_mesh_volume.glsl"

void main() {
  vec4 p = shadow_volume_position();
  gl_Position = p;
  v_depth_uv = vec2(p.x / 2.0 + 0.5, 1.0 - (p.y / 2.0 + 0.5));
}
