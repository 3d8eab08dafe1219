// The text test map (data/rooms/test/rm_TextEffects.json): one object draws every kind of the
// game's text on a dark ground, so one picture shows them all: outlined and shadowed captions,
// boxes and panels, the outline shapes, a kept text object, and a line of rich text for each tag.
#pragma once

#include "engine/ids.h"
#include "game/game_object.h"
#include "text/rich_text_characters.h"

namespace game {

class obj_TextEffectsTest : public GameObject, public RichTextCharacter {
 public:
  void create() override;
  void draw() override;
  void cleanup() override;

  eng::DsId keptText = -1;  ///< a text object, drawn from its surface every frame
};

void register_text_effects_test_room();

}  // namespace game
