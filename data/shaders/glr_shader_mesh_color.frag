// Fills the geometry with one flat colour, alpha included.
uniform vec4 uColor;

void main() {
  out_Colour = uColor;
}
