#include "options.h"

#include <CLI/CLI.hpp>

namespace app {

namespace {
// Far beyond any run (over a thousand years of play); a bound keeps CLI11's range message short.
constexpr std::uint64_t kMaxSteps = std::uint64_t{1} << 40;
}  // namespace

std::optional<int> parse_options(int argc, char** argv, Options& o) {
  CLI::App cli{"Thresked: build a colony, hold it through the night."};
  cli.add_flag("--headless", o.headless, "run without a window (tests, replays, bug reports)");
  cli.add_flag("--windowed", o.windowed, "play in a window instead of full screen");
  cli.add_flag("--debug", o.debug, "debug mode: check script arguments and report misuse");
  cli.add_option("--room", o.room, "start in this room instead of the main menu");
  cli.add_option("--steps", o.steps, "stop after this many steps")
      ->check(CLI::Range(std::uint64_t{1}, kMaxSteps));
  cli.add_option("--seed", o.seed, "seed of the random generator");
  cli.add_option("--input", o.input, "replay this input file")->check(CLI::ExistingFile);
  cli.add_option("--record", o.record, "record the input of this game to a file");
  cli.add_option("--screenshot", o.screenshot, "write the last step's picture to a PNG")
      ->needs("--steps");
  cli.add_option("--user-dir", o.user_dir, "where settings and saves live");
  cli.add_option("--data", o.data_dir, "where the game's data lives")->check(CLI::ExistingDirectory);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  // A screenshot is taken of a headless run.
  if (!o.screenshot.empty()) o.headless = true;
  return std::nullopt;
}

}  // namespace app
