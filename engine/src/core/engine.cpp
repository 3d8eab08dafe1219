#include "engine/engine.h"

#include <fstream>
#include <sstream>

#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/filesystem.h"
#include "engine/object.h"
#include "input/input_module.h"
#include "tiles/tiles_module.h"

namespace eng {

namespace {
EngineOptions& opts() {
  static EngineOptions o;
  return o;
}
}  // namespace

const EngineOptions& engine_options() { return opts(); }

bool debug_mode() { return opts().debug; }

std::string default_data_dir() {
#ifdef THRESKED_SOURCE_DIR
  return std::string(THRESKED_SOURCE_DIR) + "/data";
#else
  return "data";
#endif
}

bool engine_init(const EngineOptions& options) {
  opts() = options;
  if (opts().data_dir.empty()) opts().data_dir = default_data_dir();
  set_data_dir(opts().data_dir);
  if (!opts().user_dir.empty()) set_user_dir(opts().user_dir);
  if (opts().debug) show_debug_message("engine: debug mode on");
  detail::install_input();
  detail::install_tiles();
  bool ok = assets().load(opts().data_dir);
  std::ifstream in(opts().data_dir + "/index/objects.tsv", std::ios::binary);
  if (in) {
    std::ostringstream ss;
    ss << in.rdbuf();
    ok = objects().load_index_list(ss.str()) && ok;
  } else {
    show_debug_message("engine: no object index list in " + opts().data_dir + "/index");
    ok = false;
  }
  return ok;
}

}  // namespace eng
