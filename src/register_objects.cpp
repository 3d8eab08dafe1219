#include "register_objects.h"

namespace game {

void register_game_objects() {}

}  // namespace game
