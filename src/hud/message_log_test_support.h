// Tests that read the message log: the entries of the room's log box, oldest first.
#pragma once

#include <string>
#include <vector>

#include "engine/ds.h"
#include "engine/runtime.h"
#include "hud/message_log.h"

namespace game::test {

/// The texts of the log box's `logAll` (or of its `logDialog`), oldest first; none without a
/// log box.
inline std::vector<std::string> logged(bool dialog = false) {
  std::vector<std::string> out;
  const obj_LogBox* box = eng::first<obj_LogBox>();
  if (!box) return out;
  const eng::DsId list = dialog ? box->logDialog : box->logAll;
  for (int i = 0; i < eng::ds_list_size(list); ++i)
    out.push_back(eng::ds_list_find_value(list, i).str());
  return out;
}

}  // namespace game::test
