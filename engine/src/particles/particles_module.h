// Wiring of the particle module: the resets tests (and a restarted drawing module) use. The module
// hooks its updates into the frame on first use.
#pragma once

namespace eng::detail {

/// No systems, types, emitters or effects; ids count from 1 again.
void reset_particles();
/// The drawing module was restarted: the particle shapes are made again on their next draw.
void forget_particle_textures();

}  // namespace eng::detail
