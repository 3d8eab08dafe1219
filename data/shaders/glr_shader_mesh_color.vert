// Places the geometry; its colour is the fragment stage's uniform alone.
void main() {
  gl_Position = u_WorldViewProjection * vec4(in_Position, 1.0);
}
