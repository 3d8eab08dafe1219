// The phones' light map over the scene as it is; only their vertex stage differs.
#include "glr_gamma_composite.glsl"

void main() {
  glr_gamma_composite(texture(u_BaseTexture, v_uv).rgb);
}
