// Starting the engine: where the data lives, which backends run, and the one call that loads the
// asset manifest and index lists and wires every engine module into the frame.
#pragma once

#include <cstdint>
#include <string>

namespace eng {

struct EngineOptions {
  /// The included data directory (assets.json, index/, rooms/ ...).
  std::string data_dir;
  /// The user's data directory (settings, saves); empty: the platform default.
  std::string user_dir;
  /// No window: the null drawing backend (or headless OpenGL for screenshots) and null audio.
  bool headless = true;
  std::uint64_t seed = 0;
  /// Debug mode (`--debug`): argument checks and their error messages are on for the whole run.
  bool debug = false;
};

/// Loads the data directory and installs the modules. False (with debug messages) when the
/// manifest or an index list is damaged; what could be read stays loaded.
bool engine_init(const EngineOptions& options);
/// After engine_init: the file the game cannot run with and what is wrong with it (an index or a
/// manifest number outside its stated range), "" when none was refused.
const std::string& engine_data_error();
const EngineOptions& engine_options();

/// The project's data directory when run from the build tree.
std::string default_data_dir();
/// The pictures and sounds the build makes from the manifest (sprites/, backgrounds/, sounds/ of
/// the build tree). A file of the same name under the data directory wins over a generated one.
std::string default_generated_dir();

}  // namespace eng
