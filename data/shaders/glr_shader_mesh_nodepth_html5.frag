// Black at the shadow's strength.
uniform float strength;

void main() {
  out_Colour = vec4(0.0, 0.0, 0.0, strength);
}
