// Drawing one piece of rich text.
#include "text/rich_text_characters.h"

#include "engine/runtime.h"

namespace game {

RichTextCharacter& ts_drawing_character() {
  if (auto* own = dynamic_cast<RichTextCharacter*>(eng::self_instance())) return *own;
  static RichTextCharacter scratch;
  return scratch;
}

}  // namespace game
