// The sandbox room's objects: a spawner and wanderers that move at random, so a headless run of
// rm_Sandbox exercises creation, alarms, motion, destruction and the random generator.
#pragma once

namespace app {

void register_sandbox_objects();

}  // namespace app
