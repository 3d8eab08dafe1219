// Text files the game reads (dialogue, building costs): read to the end by lines, strings and
// reals, as the game's readers do.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/debug.h"
#include "engine/filesystem.h"
#include "engine/textfile.h"

namespace {
std::filesystem::path user_dir() {
  static const std::filesystem::path dir = [] {
    std::string d = (std::filesystem::temp_directory_path() / "thresked-fuzz-XXXXXX").string();
    if (!mkdtemp(d.data())) std::abort();
    eng::set_user_dir(d);
    return std::filesystem::path(d);
  }();
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::set_debug_sink([](const std::string&) {});
  const std::filesystem::path file = user_dir() / "text.txt";
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const int f = eng::file_text_open_read("text.txt");
  if (f < 0) return 0;
  // Every third read takes a whole line, so the end comes within three reads a character.
  for (std::size_t reads = 0; !eng::file_text_eof(f); ++reads) {
    if (reads > 3 * size + 3) __builtin_trap();
    switch (reads % 3) {
      case 0: eng::file_text_read_string(f); break;
      case 1: eng::file_text_read_real(f); break;
      default: eng::file_text_readln(f); break;
    }
  }
  eng::file_text_close(f);
  return 0;
}
