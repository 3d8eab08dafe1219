// Places what is drawn and hands on its colour and texel coordinate for the grading.
out vec4 v_colour;
out vec2 v_uv;

void main() {
  gl_Position = u_WorldViewProjection * vec4(in_Position, 1.0);
  v_colour = in_Colour;
  v_uv = in_TextureCoord;
}
