// The vertex stage of a mesh's shadow in a light's surface, whose view is centred on the light:
// the copies of the outline (z = 1) are pushed fifty-one times as far from the light, so each edge
// sweeps the ground behind it. The stage passes on where the vertex reads the depth it is tested
// against.
uniform vec2 LightOffset;  // the light's origin in its surface, in clip coordinates
out vec2 v_depth_uv;

vec4 shadow_volume_position() {
  vec4 p = u_WorldViewProjection * vec4(in_Position.xy, 0.0, 1.0);
  p.xy = p.xy * (1.0 + 50.0 * in_Position.z) + LightOffset;
  return p;
}
