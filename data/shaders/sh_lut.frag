// Grades every colour drawn through the level's table: a 64-level cube laid out as 8 x 8 tiles of
// 64 x 64 texels, tile m holding blue level m, red across each tile and green down it. Blue is
// blended between the two nearest tiles; alpha is left as drawn.
in vec4 v_colour;
in vec2 v_uv;
uniform sampler2D s_Lut;

// The table's colour for red and green in the tile of one blue level. The half-texel inset and the
// span one texel short keep every sample on texel centres inside the tile.
vec3 table(float blue_level, vec2 red_green) {
  float row = floor(blue_level / 8.0);
  float column = blue_level - 8.0 * row;
  vec2 uv = vec2(column, row) * 0.125 + 0.5 / 512.0 + (0.125 - 1.0 / 512.0) * red_green;
  return texture(s_Lut, uv).rgb;
}

void main() {
  vec4 c = texture(u_BaseTexture, v_uv);
  float b = c.b * 63.0;
  vec3 lower = table(floor(b), c.rg);
  vec3 upper = table(ceil(b), c.rg);
  out_Colour = v_colour * vec4(mix(lower, upper, fract(b)), c.a);
}
