// A custom caster's shadow sprite, placed as drawn; passes on its texel coordinate and where it
// lands on the depth texture.
out vec2 v_uv;
out vec2 v_depthUv;

void main() {
  vec4 position = u_WorldViewProjection * vec4(in_Position.xy, 0.0, 1.0);
  gl_Position = position;
  v_uv = in_TextureCoord;
  // As the mesh shadows read it: a hair under a half, v negated and read back through the repeat.
  v_depthUv = vec2(position.x * 0.5 + 0.4999, -(position.y * 0.5 + 0.4999));
}
