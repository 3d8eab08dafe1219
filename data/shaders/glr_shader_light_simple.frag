// A simple light's sprite added into the gamma light map: the sprite tinted by the draw colour, and
// as alpha that colour's brightness (the sum of its channels) times the light's intensity. Neither
// the sprite's alpha nor the draw alpha plays a part.
uniform float uIntensity;
in vec4 v_colour;
in vec2 v_uv;

void main() {
  vec3 light = texture(u_BaseTexture, v_uv).rgb * v_colour.rgb;
  out_Colour = vec4(light, uIntensity * (light.r + light.g + light.b));
}
