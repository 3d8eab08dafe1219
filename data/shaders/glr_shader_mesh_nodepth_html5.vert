// A mesh's shadow in a light's surface with no depth to test against. Under the light's
// projection the light sits at the clip origin: the far corners of each outline wall (z = 1) go
// 51 times as far from it, so the wall becomes the band of shadow its edge casts, and the offset
// then moves the light onto its sprite's origin.
uniform vec2 LightOffset;

void main() {
  vec4 position = u_WorldViewProjection * vec4(in_Position.xy, 0.0, 1.0);
  position.xy = position.xy * (1.0 + 50.0 * in_Position.z) + LightOffset;
  gl_Position = position;
}
