// Edge smoothing of the light map: the luma of the four diagonal neighbours gives the direction
// along an edge, and the texel becomes the average of two (or, where that stays within the
// neighbourhood's luma range, four) samples taken along it. The alpha stays the centre texel's.
uniform vec2 frameBufSize;  // neighbours lie 1 / frameBufSize apart, in texture units

in vec2 v_uv;

const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kSpanMax = 8.0;           // texels along the edge, at most
const float kReduceMul = 1.0 / 8.0;   // of the neighbours' mean luma
const float kReduceMin = 1.0 / 128.0;

float luma_at(vec2 offset, vec2 texel) {
  return dot(texture(u_BaseTexture, v_uv + offset * texel).rgb, kLuma);
}

vec3 rgb_along(vec2 dir, float t) {
  return texture(u_BaseTexture, v_uv + dir * (t - 0.5)).rgb;
}

void main() {
  vec2 texel = 1.0 / frameBufSize;
  vec4 centre = texture(u_BaseTexture, v_uv);
  float nw = luma_at(vec2(-1.0, -1.0), texel);
  float ne = luma_at(vec2(1.0, -1.0), texel);
  float sw = luma_at(vec2(-1.0, 1.0), texel);
  float se = luma_at(vec2(1.0, 1.0), texel);
  float m = dot(centre.rgb, kLuma);
  float lumaMin = min(m, min(min(nw, ne), min(sw, se)));
  float lumaMax = max(m, max(max(nw, ne), max(sw, se)));

  // Along the edge: a change from the top row to the bottom one is an edge along x.
  vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * (0.25 * kReduceMul), kReduceMin);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-kSpanMax), vec2(kSpanMax)) * texel;

  vec3 two = 0.5 * (rgb_along(dir, 1.0 / 3.0) + rgb_along(dir, 2.0 / 3.0));
  vec3 four = 0.5 * two + 0.25 * (rgb_along(dir, 0.0) + rgb_along(dir, 1.0));
  float lumaFour = dot(four, kLuma);
  vec3 rgb = (lumaFour < lumaMin || lumaFour > lumaMax) ? two : four;
  out_Colour = vec4(rgb, centre.a);
}
