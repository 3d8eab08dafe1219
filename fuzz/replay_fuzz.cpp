// Replay files: the reader, then every step it accepts written back as a recording would.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "input/replay_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::input::ReplayScript script;
  std::string error;
  if (!eng::input::parse_replay(std::string_view(reinterpret_cast<const char*>(data), size),
                                "fuzz.replay", "/replays", script, error))
    return 0;
  // A recording names its fixture from its own folder, as the recorder does.
  eng::ReplayHeader header = script.header;
  if (!header.user_dir.empty())
    header.user_dir =
        std::filesystem::path(header.user_dir).lexically_relative("/replays").string();
  std::string out = eng::input::format_header(header);
  for (const auto& [step, s] : script.steps) out += eng::input::format_frame(step, s.frame);
  eng::input::ReplayScript again;
  if (!eng::input::parse_replay(out, "written.replay", "/replays", again, error)) __builtin_trap();
  return 0;
}
