// Places the silhouettes being blurred and carries their texel coordinate.
#include "glr_place_textured.glsl"
