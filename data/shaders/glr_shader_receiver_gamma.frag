// The light map's base while only receivers take shadows, from the depth surface: the ambient
// colour inside the receivers (fully opaque texels), 1 or more elsewhere, so that the scene there
// keeps its colours. No brightening yet: alpha 0.
uniform vec3 uAmbient;
in vec2 v_uv;

void main() {
  float outside = 1.0 - floor(texture(u_BaseTexture, v_uv).a);
  out_Colour = vec4(vec3(outside) + uAmbient, 0.0);
}
