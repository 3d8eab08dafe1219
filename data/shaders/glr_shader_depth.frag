// An occluder's silhouette: opaque white where the sprite is fully opaque, nothing elsewhere.
// The draw colour plays no part.
in vec2 v_uv;

void main() {
  out_Colour = vec4(1.0, 1.0, 1.0, floor(texture(u_BaseTexture, v_uv).a));
}
