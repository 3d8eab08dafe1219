// INI files (settings, progress, saves): the reader, lookups, a write, and the text written back,
// which must read back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  eng::IniFile ini = eng::IniFile::parse(input);
  ini.read_real("Settings", "Volume", 1);
  ini.read_string("Campaign", "Level", "");
  ini.write_string("Settings", "Volume", std::string("0.5"));
  const std::string text = ini.text();
  if (eng::IniFile::parse(text).text() != text) __builtin_trap();
  return 0;
}
