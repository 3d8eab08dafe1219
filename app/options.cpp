#include "options.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "engine/random.h"

namespace app {

namespace {
// Far beyond any run (over a thousand years of play); a bound keeps CLI11's range message short.
constexpr std::uint64_t kMaxSteps = std::uint64_t{1} << 40;

// What the command line says that CLI11 cannot check alone: a picture the run could not write,
// a recording over the replay it plays. "" or the message. Checked before anything runs.
std::string refused_combination(const Options& o) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!o.screenshot.empty()) {
    const fs::path target(o.screenshot);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (fs::is_directory(target, ec))
      return "--screenshot: " + o.screenshot + " is a folder; name the picture's file";
    if (!fs::is_directory(folder, ec))
      return "--screenshot: there is no folder " + folder.string() + " to write the picture in";
    if (::access(folder.c_str(), W_OK) != 0)
      return "--screenshot: the folder " + folder.string() + " cannot be written to";
  }
  if (!o.record.empty() && !o.input.empty()) {
    const bool same = fs::exists(o.record, ec)
                          ? fs::equivalent(o.record, o.input, ec)
                          : fs::weakly_canonical(o.record, ec) == fs::weakly_canonical(o.input, ec);
    if (same) return "--record: " + o.record + " is the replay --input plays; record to another file";
  }
  return "";
}

const CLI::Validator kNotEmpty(
    [](std::string& v) { return v.empty() ? std::string("a name is needed") : std::string(); },
    "NAME");
}  // namespace

std::optional<int> parse_options(int argc, char** argv, Options& o) {
  CLI::App cli{"Thresked: build a colony, hold it through the night."};
  cli.add_flag("--headless", o.headless, "run without a window (tests, replays, bug reports)");
  cli.add_flag("--windowed", o.windowed, "never go full screen, whatever the settings say");
  cli.add_option("--room", o.room, "start in this room instead of the first one")
      ->check(kNotEmpty);
  cli.add_option("--steps", o.steps, "stop after this many steps")
      ->check(CLI::Range(std::uint64_t{1}, kMaxSteps));
  cli.add_option("--seed", o.seed, "seed of the random generator (a run with one repeats exactly)")
      ->check(CLI::Range(std::uint64_t{0}, eng::kMaxSeed));
  cli.add_option("--input", o.input, "replay this input file")->check(CLI::ExistingFile);
  cli.add_option("--record", o.record, "record the input of this game to a file");
  cli.add_option("--screenshot", o.screenshot, "write the last step's picture to a PNG (headless)")
      ->needs("--steps")
      ->check(kNotEmpty);
  cli.add_option("--user-dir", o.user_dir, "where settings and saves live");
  cli.add_option("--data", o.data_dir, "where the game's data lives")->check(CLI::ExistingDirectory);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  if (const std::string why = refused_combination(o); !why.empty()) {
    std::fprintf(stderr, "%s\nRun with --help for more information.\n", why.c_str());
    return 2;
  }
  // A screenshot is taken of a headless run.
  if (!o.screenshot.empty()) o.headless = true;
  return std::nullopt;
}

}  // namespace app
