// The phones' variant of glr_shader_mesh: the same shadow volume, but the depth surface is read
// without turning its second coordinate.
uniform vec2 LightOffset;  // the light's origin in its surface, in clip coordinates
uniform mat4 uMatDepth;
out vec2 v_depth_uv;

void main() {
  vec4 p = u_WorldViewProjection * vec4(in_Position.xy, 0.0, 1.0);
  p.xy = p.xy * (1.0 + 50.0 * in_Position.z) + LightOffset;
  gl_Position = p;
  vec2 image = vec2(p.x / 2.0 + 0.5, 1.0 - (p.y / 2.0 + 0.5));
  vec4 view = uMatDepth * vec4(image, 0.0, 1.0);
  v_depth_uv = vec2(view.x / 2.0 + 0.5, view.y / 2.0 + 0.5);
}
