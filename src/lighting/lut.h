// Colour grading: the two markers between which everything drawn in the world passes through the
// level's lookup table, and choosing the table by key.
#pragma once

#include <string>

#include "engine/gfx.h"
#include "engine/ids.h"
#include "engine/object.h"
#include "engine/value.h"
#include "game/game_object.h"

namespace game {

/// Starts the grading at the start of the Draw Begin and the Draw passes (it lies deeper than
/// everything graded). It holds the tables by key: subimages of the sprite s_lut.
class obj_lut_start : public GameObject {
 public:
  eng::TextureId lut_texture = -1;         ///< the table in use
  double lut_sampler = -1;                 ///< the stage of sh_lut's "s_Lut"
  double queued_lut_texture = eng::noone;  ///< a table waiting for alarm 0, or noone
  eng::DsId lutDictionary = -1;            ///< key -> subimage of s_lut
  eng::Value subimageIndex = 0;            ///< the subimage last installed by a key

  static void events(eng::EventTable<obj_lut_start>& t);
  void create() override;
  void draw_begin() override;
  void draw() override;
  /// The map goes whichever way the instance ends, once.
  void cleanup() override;

 private:
  void begin_grading() const;
  void install_queued_texture();  ///< alarm 0
};

/// Ends the grading at the end of the Draw Begin and the Draw passes (it lies above everything
/// graded).
class obj_lut_stop : public GameObject {
 public:
  void draw_begin() override;
  void draw() override;
};

/// Queues a grading table by key ("standard", "tut", "western", "horror", "winter", "swamp",
/// "autumn", "grassland_original") on every game controller; its alarm 2 installs it next step.
void scr_set_lut(const std::string& key);

}  // namespace game
