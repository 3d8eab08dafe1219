// Spending the stock on people and goods, and taking queued ones back.
#pragma once

#include <string>

#include "engine/ids.h"

namespace game {

/// A right click on a control: one queued item of its command is taken back and refunded.
void scr_gui_cancel_command(const std::string& command, eng::InstanceId control);

}  // namespace game
