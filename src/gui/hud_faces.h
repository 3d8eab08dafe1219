// What the HUD's play-room buttons share in drawing their faces.
#pragma once

#include "engine/ids.h"

namespace game {

/// True while the game controller hides the interface (a cutscene, the console's "gui"): the
/// play-room HUD buttons then draw no face, though their tooltips still show.
bool hud_faces_hidden();

/// fnt_Interface for a button at scale 1 or more, fnt_SmallInterface for a smaller one.
eng::AssetIndex caption_font(double xscale);

}  // namespace game
