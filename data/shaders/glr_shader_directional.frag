// Opaque black where the scene under the shadow lies no deeper than the caster, nothing elsewhere.
uniform float uShadowDepth;
in vec2 v_depthUv;

void main() {
  vec4 stored = texture(u_BaseTexture, v_depthUv);
  float depth = stored.b + stored.g / 255.0 + stored.r / 65025.0;
  out_Colour = vec4(0.0, 0.0, 0.0, uShadowDepth >= depth ? 1.0 : 0.0);
}
