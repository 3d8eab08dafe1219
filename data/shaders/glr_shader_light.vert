// Places the drawn surface or sprite, with its draw colour and texture coordinate.
#include "glr_place_textured.glsl"
