/*
 * Starts the engine from one set of options and keeps them, with the first data error, for later
 * queries. engine_init() settles the directories, then the debug log, then input and tiles, and
 * last loads the assets and the object index list.
 */
#include "engine/engine.h"

#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/filesystem.h"
#include "engine/object.h"
#include "files/paths.h"
#include "input/input_module.h"
#include "tiles/tiles_module.h"

namespace eng {

namespace {
EngineOptions& opts() {
  static EngineOptions o;
  return o;
}
}  // namespace

// The reference is to the live options: a later engine_init() changes what it shows.
const EngineOptions& engine_options() {
  return opts();
}

bool debug_mode() {
  return opts().debug;
}

namespace {
// Why engine_init refused a data file, "" when it refused none.
std::string& data_error() {
  static std::string e;
  return e;
}
}  // namespace

const std::string& engine_data_error() {
  return data_error();
}

std::string default_data_dir() {
#ifdef THRESKED_SOURCE_DIR
  return std::string(THRESKED_SOURCE_DIR) + "/data";
#else
  return "data";
#endif
}

std::string default_generated_dir() {
#ifdef THRESKED_GENERATED_DIR
  return THRESKED_GENERATED_DIR;
#else
  return "generated";
#endif
}

bool engine_init(const EngineOptions& options) {
  opts() = options;
  if (opts().data_dir.empty()) opts().data_dir = default_data_dir();
  set_data_dir(opts().data_dir);
  // This comes before the log is set up, because the log's path is taken from state_dir().
  if (!opts().user_dir.empty()) {
    set_user_dir(opts().user_dir);
    set_config_dir(opts().user_dir);
    set_state_dir(opts().user_dir);
  }
  // A player's run keeps its debug lines in the log; tests, replays and debugging see them too.
  set_debug_output(state_dir() + "/debug.log", opts().debug || opts().headless);
  if (opts().debug) show_debug_message("engine: debug mode on");
  detail::install_input();
  detail::install_tiles();
  bool ok = assets().load(opts().data_dir);
  data_error() = assets().load_error();
  const std::string objects_file = opts().data_dir + "/index/objects.tsv";
  std::string why;
  if (const std::optional<std::string> text = files::read_whole_file(objects_file, why)) {
    std::string refused;
    // The load stands left of && so that it runs even when the assets have already failed.
    ok = objects().load_index_list(*text, &refused) && ok;
    // The first error is kept: an object list's refusal does not replace one from the assets.
    if (data_error().empty() && !refused.empty()) data_error() = objects_file + " " + refused;
  } else {
    show_debug_message("engine: no object index list " + objects_file + " (" + why + ")");
    // A list that cannot be read fails the start but leaves engine_data_error() as it was; the
    // reason goes to the debug output.
    ok = false;
  }
  return ok;
}

}  // namespace eng
