// The phones' variant of glr_shader_mesh_static: the same shadow volume, but the light's depth
// map is read without turning its second coordinate.
uniform vec2 LightOffset;  // the light's origin in its surface, in clip coordinates
out vec2 v_depth_uv;

void main() {
  vec4 p = u_WorldViewProjection * vec4(in_Position.xy, 0.0, 1.0);
  p.xy = p.xy * (1.0 + 50.0 * in_Position.z) + LightOffset;
  gl_Position = p;
  v_depth_uv = vec2(p.x / 2.0 + 0.5, p.y / 2.0 + 0.5);
}
