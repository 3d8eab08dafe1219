// The shadow area marker: a rectangle placed in a room that the light map keeps darkened.
#pragma once

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// Registers its sprite's rectangle, scaled by its image scale, with the lighting library when it
/// is made, at half the ambient light; nothing changes or removes it before the room ends, when
/// the library drops every area.
class obj_ShadowArea : public GameObject {
 public:
  eng::DsId area = -1;  ///< the library's shadow area

  void create() override;
};

}  // namespace game
