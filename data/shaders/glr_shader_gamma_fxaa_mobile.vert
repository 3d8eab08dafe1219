// The phones' gamma composite: the scene is read without turning v over.
#include "glr_gamma_place.glsl"

void main() {
  glr_gamma_place(false);
}
