// The sun's shadow of a mesh: each outline wall keeps its near corners (z = 0) on the outline and
// pushes its far corners (z = 1) along the sun's direction, given in clip units. The fragment
// stage reads the depth texture under the pushed position.
uniform vec2 direction;
out vec2 v_depthUv;

void main() {
  vec4 position = u_WorldViewProjection * vec4(in_Position.xy, 0.0, 1.0);
  position.x += in_Position.z * direction.x;
  position.y -= in_Position.z * direction.y;
  gl_Position = position;
  // A hair under a half, so a pixel centre never lands on a texel's edge; the v is negated and the
  // repeat the lighting keeps on reads it as one minus it, the surfaces' top row first.
  v_depthUv = vec2(position.x * 0.5 + 0.4999, -(position.y * 0.5 + 0.4999));
}
