// The light map blurred across its rows; the alpha stays the centre texel's.
#include "glr_blur.glsl"

in vec2 v_uv;

void main() {
  out_Colour = vec4(glr_blur(u_BaseTexture, v_uv, vec2(1.0, 0.0)), texture(u_BaseTexture, v_uv).a);
}
