// Edge smoothing for fragment stages: where the luma changes across an edge, the colour is averaged
// along the edge, up to eight texels out.
const vec3 kFxaaLuma = vec3(0.299, 0.587, 0.114);
const float kFxaaSpanMax = 8.0;
const float kFxaaReduceMul = 1.0 / 8.0;
const float kFxaaReduceMin = 1.0 / 128.0;

// `frame_size`: the image's size in the units whose one step apart the neighbours are read.
vec3 glr_fxaa(sampler2D image, vec2 uv, vec2 frame_size) {
  vec2 texel = 1.0 / frame_size;
  float luma_nw = dot(texture(image, uv + vec2(-1.0, -1.0) * texel).rgb, kFxaaLuma);
  float luma_ne = dot(texture(image, uv + vec2(1.0, -1.0) * texel).rgb, kFxaaLuma);
  float luma_sw = dot(texture(image, uv + vec2(-1.0, 1.0) * texel).rgb, kFxaaLuma);
  float luma_se = dot(texture(image, uv + vec2(1.0, 1.0) * texel).rgb, kFxaaLuma);
  float luma_m = dot(texture(image, uv).rgb, kFxaaLuma);
  float luma_min = min(luma_m, min(min(luma_nw, luma_ne), min(luma_sw, luma_se)));
  float luma_max = max(luma_m, max(max(luma_nw, luma_ne), max(luma_sw, luma_se)));

  // The edge runs across the luma's change between the upper and lower neighbours and between the
  // left and right ones.
  vec2 dir = vec2(-((luma_nw + luma_ne) - (luma_sw + luma_se)),
                  (luma_nw + luma_sw) - (luma_ne + luma_se));
  // Faint edges reach less far; a floor keeps flat areas from dividing by zero.
  float reduce = max((luma_nw + luma_ne + luma_sw + luma_se) * (0.25 * kFxaaReduceMul),
                     kFxaaReduceMin);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-kFxaaSpanMax), vec2(kFxaaSpanMax)) * texel;

  vec3 two = 0.5 * (texture(image, uv + dir * (1.0 / 3.0 - 0.5)).rgb +
                    texture(image, uv + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 four = two * 0.5 + 0.25 * (texture(image, uv + dir * -0.5).rgb +
                                  texture(image, uv + dir * 0.5).rgb);
  // The wider average reached past the edge when its luma leaves the neighbourhood's range.
  float luma_four = dot(four, kFxaaLuma);
  return (luma_four < luma_min || luma_four > luma_max) ? two : four;
}
