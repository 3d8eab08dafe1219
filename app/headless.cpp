/*
 * Steps the engine until the count is reached or the game ends, then prints the room, the steps,
 * the instance counts, the caller's lines and last the world's hash.
 */
#include "headless.h"

#include <cinttypes>
#include <cstdio>
#include <ostream>

#include "engine/display.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/world_state.h"

namespace app {

void run_headless(std::uint64_t steps, std::ostream& out,
                  const std::function<void(std::ostream&)>& extra, bool picture_of_last_step,
                  const std::function<void()>& before_step) {
  for (std::uint64_t i = 0; i < steps && !eng::game_ended(); ++i) {
    if (before_step) before_step();
    // With 5 steps pixels come on at i = 4; a game that ends sooner never gets them.
    if (picture_of_last_step) eng::gfx_set_frame_pixels(i + 1 == steps);
    eng::run_step();
  }
  char hash[32];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, eng::world_hash());
  out << "room = " << eng::room_get_name(eng::room) << "\n";
  out << "steps = " << eng::step_count() << "\n";
  for (auto& [name, n] : eng::instance_counts()) out << "instances." << name << " = " << n << "\n";
  if (extra) extra(out);
  out << "hash = " << hash << "\n";
}

}  // namespace app
