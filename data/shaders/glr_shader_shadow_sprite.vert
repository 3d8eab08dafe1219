// Places the silhouettes being blurred and carries their texel coordinate.
out vec2 v_uv;

void main() {
  gl_Position = u_WorldViewProjection * vec4(in_Position, 1.0);
  v_uv = in_TextureCoord;
}
