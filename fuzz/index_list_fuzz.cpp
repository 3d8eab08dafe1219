// The index lists (data/index/*.tsv): the asset lists and the object list, which has its own
// reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets.h"
#include "engine/debug.h"
#include "engine/object.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::set_debug_sink([](const std::string&) {});
  const std::string text(reinterpret_cast<const char*>(data), size);
  eng::AssetRegistry assets;
  assets.load_index_list(eng::AssetKind::Sprite, text, "sprites.tsv");
  eng::ObjectRegistry objects;
  std::string refused;
  objects.load_index_list(text, &refused);
  return 0;
}
