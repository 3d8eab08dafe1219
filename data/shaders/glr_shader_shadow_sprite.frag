// Smears shadow silhouettes away from the light: a texel adds up the coverage found at its own
// place and three steps on towards the light, so a shadow reaches on behind its caster. Only the
// coverage counts; the shadows are black.
uniform vec2 LightOffset;  // the light's place, in texture coordinates
uniform float uScale;      // each step's share of the way to the light
in vec2 v_uv;

void main() {
  vec2 offset = (v_uv - LightOffset) * uScale;
  float coverage = 0.0;
  for (int i = 0; i < 4; ++i) coverage += texture(u_BaseTexture, v_uv - float(i) * offset).a;
  out_Colour = vec4(0.0, 0.0, 0.0, coverage);
}
