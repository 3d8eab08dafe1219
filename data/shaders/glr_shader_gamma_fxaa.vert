// The desktop gamma composite: the scene is read under each fragment.
#include "glr_gamma_place.glsl"

void main() {
  glr_gamma_place(true);
}
