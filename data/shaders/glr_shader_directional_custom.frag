// The shadow sprite in its own colours where the scene under it lies no deeper than the caster,
// nothing elsewhere; the draw colour plays no part.
uniform float uShadowDepth;
uniform sampler2D uSamplerDepth;
in vec2 v_uv;
in vec2 v_depthUv;

void main() {
  vec4 stored = texture(uSamplerDepth, v_depthUv);
  float depth = stored.b + stored.g / 255.0 + stored.r / 65025.0;
  vec4 texel = texture(u_BaseTexture, v_uv);
  out_Colour = vec4(texel.rgb, texel.a * (uShadowDepth >= depth ? 1.0 : 0.0));
}
