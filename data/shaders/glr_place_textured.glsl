// The vertex stage of the lighting library's plain textured draws: the draw placed, with its colour
// and texture coordinate carried to the fragment stage.
out vec4 v_colour;
out vec2 v_uv;

void main() {
  gl_Position = u_WorldViewProjection * vec4(in_Position, 1.0);
  v_colour = in_Colour;
  v_uv = in_TextureCoord;
}
