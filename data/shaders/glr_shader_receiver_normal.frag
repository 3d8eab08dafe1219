// The receiver mask: opaque white wherever the depth surface is not fully opaque, so the light
// map leaves the background alone there; nothing where a receiver was drawn.
in vec2 v_uv;

void main() {
  float a = 1.0 - floor(texture(u_BaseTexture, v_uv).a);
  out_Colour = vec4(a);
}
