// The picture behind the pause menu and each of its panels.
#pragma once

namespace game {

/// The backdrop (`spr_PausePanel`) with its corner at (panelX, panelY) and, when there is one,
/// the title centred on (titleX, titleY) in white; the alignment goes back to left and top.
void draw_panel_backdrop(double panelX, double panelY, const char* title = nullptr,
                         double titleX = 0, double titleY = 0, const char* font = "fnt_Interface");

}  // namespace game
