// Places the light map and hands the fragment stage the twelve off-centre taps of a 13-tap blur
// across (u), in texture units; the taps crowd towards the centre.
out vec2 v_uv;
out vec2 v_taps[12];

const float kTapOffsets[6] = float[6](0.0010, 0.0020, 0.0035, 0.0055, 0.0080, 0.0100);

void main() {
  gl_Position = u_WorldViewProjection * vec4(in_Position, 1.0);
  v_uv = in_TextureCoord;
  for (int i = 0; i < 6; ++i) {
    vec2 offset = vec2(kTapOffsets[i], 0.0);
    v_taps[2 * i] = v_uv - offset;
    v_taps[2 * i + 1] = v_uv + offset;
  }
}
