// The custom caster's shadow sprite for phones, whose surfaces keep their rows the other way up:
// as the desktop shader, but the depth texture's v is not turned.
out vec2 v_uv;
out vec2 v_depthUv;

void main() {
  vec4 position = u_WorldViewProjection * vec4(in_Position.xy, 0.0, 1.0);
  gl_Position = position;
  v_uv = in_TextureCoord;
  v_depthUv = position.xy * 0.5 + 0.4999;
}
