// A static mesh's shadow volume in a static light's cache, whose view is centred on the light:
// the copies of the outline (z = 1) are pushed fifty-one times as far from the light, so each
// edge sweeps the ground behind it. The light's own depth map covers exactly its surface.
uniform vec2 LightOffset;  // the light's origin in its surface, in clip coordinates
out vec2 v_depth_uv;

void main() {
  vec4 p = u_WorldViewProjection * vec4(in_Position.xy, 0.0, 1.0);
  p.xy = p.xy * (1.0 + 50.0 * in_Position.z) + LightOffset;
  gl_Position = p;
  v_depth_uv = vec2(p.x / 2.0 + 0.5, 1.0 - (p.y / 2.0 + 0.5));
}
