// The blur's taps summed with the weights of a normal distribution (sigma 2.5 taps, about 0.991
// in all); the alpha stays the centre texel's.
in vec2 v_uv;
in vec2 v_taps[12];

const float kCentreWeight = 0.159576912161;
const float kTapWeights[6] = float[6](0.147308056121, 0.115876621105, 0.0776744219933,
                                      0.0443683338718, 0.0215963866053, 0.00895781211794);

void main() {
  vec4 centre = texture(u_BaseTexture, v_uv);
  vec3 sum = centre.rgb * kCentreWeight;
  for (int i = 0; i < 6; ++i) {
    vec3 pair = texture(u_BaseTexture, v_taps[2 * i]).rgb +
                texture(u_BaseTexture, v_taps[2 * i + 1]).rgb;
    sum += pair * kTapWeights[i];
  }
  out_Colour = vec4(sum, centre.a);
}
