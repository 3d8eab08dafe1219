// Fills the geometry with one flat, opaque colour.
uniform vec3 uColor;

void main() {
  out_Colour = vec4(uColor, 1.0);
}
