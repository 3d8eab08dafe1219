// The light map with its edges smoothed; the alpha stays the centre texel's.
#include "glr_fxaa.glsl"

uniform vec2 frameBufSize;  // the light map's size in room pixels

in vec2 v_uv;

void main() {
  out_Colour = vec4(glr_fxaa(u_BaseTexture, v_uv, frameBufSize), texture(u_BaseTexture, v_uv).a);
}
