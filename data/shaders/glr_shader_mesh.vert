// A mesh's shadow volume in a light's surface, whose view is centred on the light: the copies of
// the outline (z = 1) are pushed fifty-one times as far from the light, so each edge sweeps the
// ground behind it. Each vertex also finds where it lies in the depth surface: through its place
// in the light's image, which uMatDepth takes to the main view.
uniform vec2 LightOffset;  // the light's origin in its surface, in clip coordinates
uniform mat4 uMatDepth;
out vec2 v_depth_uv;

void main() {
  vec4 p = u_WorldViewProjection * vec4(in_Position.xy, 0.0, 1.0);
  p.xy = p.xy * (1.0 + 50.0 * in_Position.z) + LightOffset;
  gl_Position = p;
  vec2 image = vec2(p.x / 2.0 + 0.5, 1.0 - (p.y / 2.0 + 0.5));
  vec4 view = uMatDepth * vec4(image, 0.0, 1.0);
  // Negated, the second coordinate reads as one minus it while textures repeat.
  v_depth_uv = vec2(view.x / 2.0 + 0.5, -(view.y / 2.0 + 0.5));
}
