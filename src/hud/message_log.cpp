// The message log's lines.
#include "hud/message_log.h"

#include "engine/runtime.h"
#include "engine/math.h"
#include "hud/panels.h"

namespace game {
namespace {

constexpr std::size_t kLogLimit = 50;  // lines kept in each log

void append(std::vector<std::string>& log, const std::string& text) {
  log.push_back(text);
  if (log.size() > kLogLimit) log.erase(log.begin());
}

}  // namespace

// Stand-in: the log keeps its lines; drawing them in the log box is not built yet.
void scr_add_to_log(const std::string& text, double isDialog) {
  obj_LogBox* box = eng::first<obj_LogBox>();
  if (!box) return;
  append(box->messages, text);
  if (eng::is_true(isDialog)) append(box->dialogLog, text);
}

}  // namespace game
