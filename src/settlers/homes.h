// Hub membership: a settler or soldier belongs to one hub, listed once in its member list.
#pragma once

#include "engine/ids.h"

namespace game {

/// Appends `worker` to the hub's member list when it has a free place (a barracks also gives it
/// its battalion) and makes the hub its home. 1 when it joined, 0 when the hub was full or either
/// is gone. A sleeping hub still takes it.
double scr_add_worker_to_hub(eng::InstanceId hub, eng::InstanceId worker);
/// Moves `member` into `hub` when the hub stands, has a free place and is awake, taking it out of
/// its old home's list. Always 0: whether it moved shows in its `home`.
double scr_attempt_to_add_to_hub(eng::InstanceId member, eng::InstanceId hub);
/// Takes `member` out of its home's list; its `home` and `hasHome` are left as they are (its
/// Destroy calls this). Always 0.
double scr_remove_from_hub(eng::InstanceId member);

}  // namespace game
