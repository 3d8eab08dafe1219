// The light map over the scene, blurred down its columns; its rows were blurred before.
#include "glr_gamma_composite.glsl"
#include "glr_blur.glsl"

void main() {
  glr_gamma_composite(glr_blur(u_BaseTexture, v_uv, vec2(0.0, 1.0)));
}
