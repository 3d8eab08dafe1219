// The light map blurred down its columns; the alpha stays the centre texel's.
#include "glr_blur.glsl"

in vec2 v_uv;

void main() {
  out_Colour = vec4(glr_blur(u_BaseTexture, v_uv, vec2(0.0, 1.0)), texture(u_BaseTexture, v_uv).a);
}
