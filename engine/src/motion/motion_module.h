// Wiring of the motion module: the reset the runtime's reset calls.
#pragma once

namespace eng::detail {

/// No made paths: indices start again after the named ones, as in a fresh program.
void reset_paths();

}  // namespace eng::detail
