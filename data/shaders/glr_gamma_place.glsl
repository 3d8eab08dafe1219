// The vertex stage of the gamma composite: the light map placed over the target, and for each
// fragment the place in the target's own image of the scene pixel it lights.
out vec2 v_uv;
out vec2 v_screen;

// The target's image is read at the clip position taken to 0 .. 1. Turning v over, as the desktop
// shaders do, reads the pixel under the fragment, since the composite runs with texture repeat on
// (-v reads as 1 - v); the phones' twins leave v as it is, which on our targets (row 0 at the top)
// reads the row mirrored about the middle.
void glr_gamma_place(bool turn_v) {
  gl_Position = u_WorldViewProjection * vec4(in_Position, 1.0);
  v_uv = in_TextureCoord;
  v_screen = vec2(0.5) + 0.5 * gl_Position.xy;
  if (turn_v) v_screen.y = -v_screen.y;
}
