// The light map's base from the directional surface while only receivers take shadows: as the
// plain directional base inside the receivers of the depth surface, 1 more in every channel
// outside them, so that the scene there keeps its colours.
uniform vec4 uAmbient;       // the fourth component is not used
uniform sampler2D uSampler;  // the depth surface
in vec4 v_colour;
in vec2 v_uv;

void main() {
  float shadowed = step(0.05, texture(u_BaseTexture, v_uv).a);
  float outside = 1.0 - floor(texture(uSampler, v_uv).a);
  out_Colour = vec4(mix(uAmbient.rgb, v_colour.rgb, shadowed) + vec3(outside), 0.0);
}
