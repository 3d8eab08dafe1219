// Colour grading: the markers between which the grading applies, and choosing the table.
#pragma once

#include <string>

#include "engine/gfx.h"
#include "engine/ids.h"
#include "engine/value.h"
#include "game/game_object.h"

namespace game {

/// The start marker holds the grading tables by key: subimages of the sprite s_lut.
class obj_lut_start : public GameObject {
 public:
  eng::DsId lutDictionary = -1;  ///< key -> subimage of s_lut
  eng::Value subimageIndex = 0;
  eng::TextureId lut_texture = -1;
  void create() override;
  void cleanup() override;
};

class obj_lut_stop : public GameObject {};

/// Queues a grading table by key ("standard", "tut", "western", "horror", "winter", "swamp",
/// "autumn", "grassland_original") on the game controller; its alarm 2 applies it next step.
void scr_set_lut(const std::string& key);

}  // namespace game
