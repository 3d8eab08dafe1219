// The light map's base from the directional surface: the draw colour (the shadowed ambient) where
// it holds a shadow or a shadow area, the ambient colour elsewhere. No brightening yet: alpha 0.
uniform vec4 uAmbient;  // the fourth component is not used
in vec4 v_colour;
in vec2 v_uv;

void main() {
  float shadowed = step(0.05, texture(u_BaseTexture, v_uv).a);
  out_Colour = vec4(mix(uAmbient.rgb, v_colour.rgb, shadowed), 0.0);
}
