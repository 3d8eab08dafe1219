// The place-only record: "x" and "y" per instance and "count"; the reader creates the instances at
// their places and sets nothing else.
#pragma once

#include <string_view>

#include "save/kind_record.h"

namespace game::save {

KindRecord simple_record(std::string_view kind = {});

// Stand-in: the record of a kind whose own record is not written yet: an empty section is saved
// and a load keeps the room's instances of the kind as they are.
KindRecord kept_record();

}  // namespace game::save
