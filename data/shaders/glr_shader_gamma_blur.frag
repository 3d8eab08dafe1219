// The light map over the scene, blurred down its columns; its rows were blurred before.
#include "glr_gamma_composite.glsl"

// Thirteen taps: the centre and six each side, at uneven steps (texture units), weighted by a
// normal distribution of sigma 2.5.
const float kOffsets[6] = float[6](0.0010, 0.0020, 0.0035, 0.0055, 0.0080, 0.0100);
const float kWeights[7] = float[7](0.159576912161, 0.147308056121, 0.115876621105,
                                   0.0776744219933, 0.0443683338718, 0.0215963866053,
                                   0.00895781211794);

void main() {
  vec3 sum = texture(u_BaseTexture, v_uv).rgb * kWeights[0];
  for (int i = 0; i < 6; ++i) {
    vec2 along = vec2(0.0, kOffsets[i]);
    sum += (texture(u_BaseTexture, v_uv - along).rgb + texture(u_BaseTexture, v_uv + along).rgb) *
           kWeights[i + 1];
  }
  glr_gamma_composite(sum);
}
