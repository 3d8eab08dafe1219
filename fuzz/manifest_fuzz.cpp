// The asset manifest (assets.json), read against index lists that name a few assets of each kind.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::AssetRegistry assets;
  for (eng::AssetKind k : {eng::AssetKind::Sprite, eng::AssetKind::Background,
                           eng::AssetKind::Sound, eng::AssetKind::Font, eng::AssetKind::Shader})
    assets.load_index_list(k, "0\tspr_a\n1\tbgd_a\n2\tsnd_a\n3\tfnt_a\n4\tsh_a\n", "index.tsv");
  assets.load_manifest(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
