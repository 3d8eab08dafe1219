// JSON text (json_decode): the map it gives, encoded again, then freed with everything in it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/debug.h"
#include "engine/ds.h"
#include "engine/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::set_debug_sink([](const std::string&) {});
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const eng::DsId map = eng::json_decode(input);
  if (map < 0) return 0;
  const std::string text = eng::json_encode(map);
  const eng::DsId again = eng::json_decode(text);
  eng::ds_map_destroy(map);
  if (again < 0) __builtin_trap();  // what the game wrote, it must read
  eng::ds_map_destroy(again);
  return 0;
}
