// The light map over the scene with its edges smoothed.
#include "glr_gamma_composite.glsl"
#include "glr_fxaa.glsl"

uniform vec2 frameBufSize;  // the light map's size in room pixels

void main() {
  glr_gamma_composite(glr_fxaa(u_BaseTexture, v_uv, frameBufSize));
}
