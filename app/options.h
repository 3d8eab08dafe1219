// The command line of the thresked executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  bool windowed = false;
  bool debug = false;
  std::string room;
  std::optional<std::uint64_t> steps;
  std::optional<std::uint64_t> seed;
  std::string input;
  std::string record;
  std::string screenshot;
  std::string record_sounds;
  std::string user_dir;
  std::string data_dir;
};

/// Parses argv; returns the exit code to stop with (0 after --help), or nullopt to run.
std::optional<int> parse_options(int argc, char** argv, Options& out);

}  // namespace app
