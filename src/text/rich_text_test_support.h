// Tests of rich-text drawing: records built by hand, draw scripts that note their calls, and
// comparing what a drawing sent with what plain engine draws send.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/scripts.h"
#include "engine/value.h"
#include "game/draw_log_test_support.h"
#include "game/game_test_support.h"
#include "text/rich_text_characters.h"
#include "text/rich_text_format.h"
#include "text/rich_text_settings.h"

namespace game::test {

/// A fresh program drawing into the null backend's log, with the rich-text settings made.
class RichTextFixture : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    start_draw_log();
    ts_init();
    font = eng::asset_get_index("fnt_Interface");
  }
  double font = -1;
};

/// Whether two drawings sent the same draws, vertex for vertex.
inline bool same_draws(const std::vector<eng::LoggedDrawCall>& a,
                       const std::vector<eng::LoggedDrawCall>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same_vertices(a[i], b[i])) return false;
  return true;
}

/// One line of a hand-built record.
struct TestLine {
  double top = 0, height = 0, width = 0, valign = 0, halign = 0;
  eng::Array items;
  double justify_count = 0, wrapped = 0;
};

/// A formatted-text record of block size w x h holding `lines`, then the eight zeros that end
/// them, as the parser makes it.
inline eng::DsId make_record(double w, double h, const std::vector<TestLine>& lines) {
  const eng::DsId queue = eng::ds_queue_create();
  for (const TestLine& l : lines)
    eng::ds_queue_enqueue(queue, l.top, l.height, l.width, l.valign, l.halign, eng::Value(l.items),
                          l.justify_count, l.wrapped);
  eng::ds_queue_enqueue(queue, 0, 0, 0, 0, 0, 0, 0, 0);
  const eng::DsId record = eng::ds_list_create();
  eng::ds_list_add(record, w, h, queue);
  return record;
}

/// A draw-script call as a script saw it.
struct ScriptCall {
  std::string script;
  double x, y;
  std::string symb;
  friend bool operator==(const ScriptCall&, const ScriptCall&) = default;
};

/// Draw scripts registered under a name that note each call here and return `result`.
struct ScriptLog {
  std::vector<ScriptCall> calls;

  eng::AssetIndex add(const std::string& name, eng::Value result = 0) {
    return eng::script_register(name, [this, name, result](const std::vector<eng::Value>& args) {
      calls.push_back({name, args.size() > 0 ? eng::real(args[0]) : 0,
                       args.size() > 1 ? eng::real(args[1]) : 0,
                       args.size() > 2 ? eng::string(args[2]) : ""});
      return result;
    });
  }
};

/// Every slot empty.
inline DrawScriptSlots no_slots() {
  DrawScriptSlots s;
  s.fill(-1);
  return s;
}

}  // namespace game::test
