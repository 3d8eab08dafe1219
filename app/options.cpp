/*
 * Turns the command line into an Options struct and decides whether the program goes on. CLI11
 * checks each option alone as it parses; refused_combination then looks at what needs the file
 * system or two options together. That order matters, since the second check reads fields the
 * parse has filled in. A refusal at either stage prints its reason and hands back an exit code,
 * while nullopt lets the run begin.
 */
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
  // Passed to the file system queries so that a failed one answers false instead of throwing; its
  // value is not looked at.
  std::error_code ec;
  if (!o.screenshot.empty()) {
    const fs::path target(o.screenshot);
    // A bare name such as shot.png has an empty parent path, which is_directory would reject, so
    // the current folder stands in for it.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (fs::is_directory(target, ec))
      return "--screenshot: " + o.screenshot + " is a folder; name the picture's file";
    if (!fs::is_directory(folder, ec))
      return "--screenshot: there is no folder " + folder.string() + " to write the picture in";
    if (::access(folder.c_str(), W_OK) != 0)
      return "--screenshot: the folder " + folder.string() + " cannot be written to";
  }
  // A folder that does not exist yet passes; only an existing path of another kind is refused.
  if (!o.record_sounds.empty() && fs::exists(o.record_sounds, ec) &&
      !fs::is_directory(o.record_sounds, ec))
    return "--record-sounds: " + o.record_sounds + " is a file; name a folder";
  if (!o.record.empty() && !o.input.empty()) {
    // equivalent compares the files themselves, so a link or a spelling like fixture/../r.replay
    // is caught too. It needs existing files, hence the comparison of resolved paths for a new
    // recording.
    const bool same = fs::exists(o.record, ec)
                          ? fs::equivalent(o.record, o.input, ec)
                          : fs::weakly_canonical(o.record, ec) == fs::weakly_canonical(o.input, ec);
    if (same)
      return "--record: " + o.record + " is the replay --input plays; record to another file";
  }
  return "";
}

// CLI11 takes an empty result as a pass and other text as the error. Without this check, --room ""
// would look the same as no --room, because main tests for an empty string.
const CLI::Validator kNotEmpty(
    [](std::string& v) { return v.empty() ? std::string("a name is needed") : std::string(); },
    "");
}  // namespace

std::optional<int> parse_options(int argc, char** argv, Options& o) {
  CLI::App cli{"Thresked: build a colony, hold it through the night."};
  cli.add_flag("--headless", o.headless,
               "run without a window as fast as possible and print a summary");
  cli.add_flag("--windowed", o.windowed, "never go full screen, whatever the settings say");
  cli.add_flag("--debug", o.debug, "debug mode: check script arguments and report misuse");
  cli.add_option("--room", o.room, "start in this room (else the first room with a file)")
      ->check(kNotEmpty);
  cli.add_option("--steps", o.steps, "headless: stop after this many steps (300 unless given)")
      ->check(CLI::Range(std::uint64_t{1}, kMaxSteps));
  cli.add_option("--seed", o.seed, "seed of the random generator (a run with one repeats exactly)")
      ->check(CLI::Range(std::uint64_t{0}, eng::kMaxSeed));
  cli.add_option("--input", o.input, "play the input of this replay file")
      ->check(CLI::ExistingFile);
  cli.add_option("--record", o.record, "record the input of this game to a replay file");
  // needs looks --steps up by name, so that option has to be added before this one.
  cli.add_option("--screenshot", o.screenshot, "write the last step's picture to a PNG (headless)")
      ->needs("--steps")
      ->check(kNotEmpty);
  cli.add_option("--record-sounds", o.record_sounds,
                 "copy every sound the run plays into this folder, listed in played.tsv")
      ->check(kNotEmpty);
  cli.add_option("--user-dir", o.user_dir, "keep settings and saves in this folder");
  cli.add_option("--data", o.data_dir, "read the game's data from this folder")
      ->check(CLI::ExistingDirectory);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help arrives here as well: exit prints the help or the error and returns the matching
    // code, 0 for help.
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
