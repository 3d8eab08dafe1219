// The light map's blur for fragment stages: thirteen taps, the centre and six each side at uneven
// steps (texture units), weighted by a normal distribution of sigma 2.5 (about 0.991 in all).
const float kBlurOffsets[6] = float[6](0.0010, 0.0020, 0.0035, 0.0055, 0.0080, 0.0100);
const float kBlurWeights[7] = float[7](0.159576912161, 0.147308056121, 0.115876621105,
                                       0.0776744219933, 0.0443683338718, 0.0215963866053,
                                       0.00895781211794);

// The colour at `uv` blurred along `axis`: (1, 0) across the rows, (0, 1) down the columns.
vec3 glr_blur(sampler2D image, vec2 uv, vec2 axis) {
  vec3 sum = texture(image, uv).rgb * kBlurWeights[0];
  for (int i = 0; i < 6; ++i) {
    vec2 along = axis * kBlurOffsets[i];
    sum += (texture(image, uv - along).rgb + texture(image, uv + along).rgb) * kBlurWeights[i + 1];
  }
  return sum;
}
