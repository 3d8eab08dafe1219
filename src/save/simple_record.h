// The place-only record: "x" and "y" per instance and "count"; the reader creates the instances at
// their places and sets nothing else.
#pragma once

#include <string_view>

#include "save/kind_record.h"

namespace game::save {

KindRecord simple_record(std::string_view kind = {});

}  // namespace game::save
