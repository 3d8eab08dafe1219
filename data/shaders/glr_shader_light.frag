// A light's image added into the gamma light map: its colour, and as alpha its brightness (the sum
// of its channels) times the light's intensity. The image's own alpha plays no part.
uniform float uIntensity;
in vec2 v_uv;

void main() {
  vec3 light = texture(u_BaseTexture, v_uv).rgb;
  out_Colour = vec4(light, uIntensity * (light.r + light.g + light.b));
}
