// The draw colour where the sprite is fully opaque, nothing elsewhere: a depth colour is written
// whole or not at all, never blended with the depth under it.
in vec4 v_colour;
in vec2 v_uv;

void main() {
  out_Colour = vec4(v_colour.rgb, floor(texture(u_BaseTexture, v_uv).a));
}
