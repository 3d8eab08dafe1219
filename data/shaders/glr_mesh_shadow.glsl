// The fragment stage of a mesh's shadow: shadow where the depth stored under the pixel is not
// greater than the mesh's own, black at the shadow's strength there, nothing elsewhere.
uniform float strength;
uniform float uShadowDepth;  // the mesh's depth, 0 .. 1, with its bias
in vec2 v_depth_uv;

void main() {
  vec4 texel = texture(u_BaseTexture, v_depth_uv);
  float depth = texel.b + texel.g / 255.0 + texel.r / 65025.0;
  // Without a depth map the engine binds its one white texel: then nothing stands in the way.
  if (textureSize(u_BaseTexture, 0) == ivec2(1)) depth = 0.0;
  out_Colour = vec4(0.0, 0.0, 0.0, uShadowDepth >= depth ? strength : 0.0);
}
