// Wiring of the tile layers into room changes: the engine's start-up installs it once, tests reset
// it between cases.
#pragma once

namespace eng::detail {

/// Lays each room's tiles when it is entered (before its instances) and drops every tile when it
/// is left. Calling it again does nothing.
void install_tiles();
/// Drops every tile and layer and counts ids from the start again.
void reset_tiles();

}  // namespace eng::detail
