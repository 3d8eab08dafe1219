// Ambient occlusion from the depth surface's coverage: a pixel outside every shape is darkened by
// how much of its neighbourhood the shapes cover; a pixel inside a shape is left alone. The output
// is black at that darkness, for normal blending over the scene.
uniform float uOcclusionIntensity;

in vec2 v_uv;

// A scattered disc of 16 sample directions, scaled to the reach below.
const vec2 kSamples[16] = vec2[16](
    vec2(-0.2141712512820959, -0.49805961502715945), vec2(0.8808212038129568, -0.06784834945574403),
    vec2(-0.36, 0.26), vec2(-0.09, 0.73),
    vec2(-0.6971564781852067, -0.5681228553876281), vec2(-0.43363001476973295, 0.7330696652643383),
    vec2(-0.6516291736625135, -0.0935323042795062), vec2(-0.04, -0.84),
    vec2(0.31, 0.25), vec2(0.41916688857600093, 0.65290737291798),
    vec2(-0.9475995465181768, 0.20299295708537102), vec2(0.62, -0.41),
    vec2(0.4172360813245177, -0.6570702772587538), vec2(0.15, -0.13),
    vec2(-0.27, -0.09), vec2(0.07, 0.48));
const float kReach = 0.006;  // texture units
// Each of the 17 samples counts 1/18, so even a fully covered neighbourhood stays below 1.
const float kWeight = 1.0 / 18.0;

void main() {
  float a0 = texture(u_BaseTexture, v_uv).a;
  float covered = a0;
  for (int i = 0; i < 16; ++i) covered += texture(u_BaseTexture, v_uv + kSamples[i] * kReach).a;
  float s = covered * kWeight;
  float result = a0 > s ? 0.0 : s;
  out_Colour = vec4(0.0, 0.0, 0.0, result * uOcclusionIntensity);
}
