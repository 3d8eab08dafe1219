// The fragment stage of the gamma composite: the scene pixel times the light map's colour,
// brightened by the light map's alpha up to five times, written opaque.
uniform sampler2D uAppSampler;  // the target's own image: the scene
in vec2 v_uv;
in vec2 v_screen;

// `light` is the light map's colour here (as it is, blurred or smoothed); the brightening is always
// the alpha of the light map's own texel.
void glr_gamma_composite(vec3 light) {
  float brightening = texture(u_BaseTexture, v_uv).a;
  vec3 scene = texture(uAppSampler, v_screen).rgb;
  out_Colour = vec4(scene * light * (1.0 + 4.0 * brightening), 1.0);
}
