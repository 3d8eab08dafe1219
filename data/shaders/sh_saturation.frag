// The player's brightness: an offset added to red, green and blue, alpha left alone. Nothing is
// clamped here; the screen keeps each channel within 0 to 1. The world reaches the screen through
// it, so the light map laid over the world in this one pass comes in through eng_overlay.
in vec4 v_colour;
in vec2 v_uv;
uniform float Position;

void main() {
  vec4 c = eng_overlay(texture(u_BaseTexture, v_uv), v_uv);
  out_Colour = vec4(c.rgb + Position, c.a) * v_colour;
}
