// A mesh's shadow, tested against the depth under each pixel.
#include "glr_mesh_shadow.glsl"
