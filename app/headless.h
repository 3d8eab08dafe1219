// The headless host: runs a room for a number of steps as fast as it can and prints a summary
// that tests and bug reports compare.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>

namespace app {

/// Runs `steps` steps (or until the game ends) and writes the summary to `out`; `extra` adds the
/// game's own lines. With `picture_of_last_step`, only the last step's frame gets pixels (the one
/// a screenshot is taken of); the others run as fast as without pixels. `before_step` runs before
/// every step (input of a player stood in by the host).
void run_headless(std::uint64_t steps, std::ostream& out,
                  const std::function<void(std::ostream&)>& extra = {},
                  bool picture_of_last_step = false, const std::function<void()>& before_step = {});

}  // namespace app
