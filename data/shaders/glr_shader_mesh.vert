// A mesh's shadow in a light's surface. Each vertex finds where it lies in the depth surface
// through its place in the light's image, which uMatDepth takes to the main view.
#include "glr_mesh_volume.glsl"
uniform mat4 uMatDepth;

void main() {
  vec4 p = shadow_volume_position();
  gl_Position = p;
  vec2 image = vec2(p.x / 2.0 + 0.5, 1.0 - (p.y / 2.0 + 0.5));
  vec4 view = uMatDepth * vec4(image, 0.0, 1.0);
  // Negated, the second coordinate reads as one minus it while textures repeat.
  v_depth_uv = vec2(view.x / 2.0 + 0.5, -(view.y / 2.0 + 0.5));
}
