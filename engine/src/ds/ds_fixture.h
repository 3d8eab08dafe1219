// Shared set-up for the data-structure tests: no structure alive, debug lines captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ds/text.h"
#include "engine/debug.h"
#include "engine/ds.h"

namespace eng::test {

/// Exact, readable forms of values for comparisons: "1,", "sabc,", "u,".
inline std::string enc(const Value& v) {
  std::string out;
  ds::text::put_value(out, v);
  return out;
}
inline std::string enc(std::initializer_list<Value> vs) {
  std::string out;
  for (const Value& v : vs) ds::text::put_value(out, v);
  return out;
}
/// A list's entries as enc() gives them.
inline std::string list_text(DsId list) {
  std::string out;
  for (int i = 0; i < ds_list_size(list); ++i) out += enc(ds_list_find_value(list, i));
  return out;
}

class DsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ds_reset_all();
    set_debug_sink([this](const std::string& line) { m_lines.push_back(line); });
  }
  void TearDown() override {
    set_debug_sink(nullptr);
    ds_reset_all();
  }

  /// Debug lines since the last call, then forgets them.
  std::vector<std::string> take_lines() { return std::exchange(m_lines, {}); }

 private:
  std::vector<std::string> m_lines;
};

}  // namespace eng::test
