// Shared set-up for file tests: fresh user and data directories under a temporary folder, and
// the debug lines the code under test wrote.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/debug.h"
#include "engine/filesystem.h"

namespace eng::test {

namespace fs = std::filesystem;

// Gives each test its own folder tree and points the engine's user, data and config folders into
// it. SetUp also routes debug lines into `messages`, which reported() searches; TearDown drops
// open file state, unhooks the sink, clears the folder settings and deletes the tree.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "thresked-files-XXXXXX").string();
    // mkdtemp fills in the X characters within the string itself, so the real name is known only
    // after the call.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    fs::create_directories(root / "user");
    fs::create_directories(root / "data");
    set_user_dir((root / "user").string());
    set_data_dir((root / "data").string());
    // Only named, not created, unlike the other two.
    set_config_dir((root / "config").string());
    set_debug_sink([this](const std::string& line) { messages.push_back(line); });
  }

  void TearDown() override {
    files_reset();
    // The sink holds `this`, so it must go before the fixture does.
    set_debug_sink(nullptr);
    set_user_dir("");
    set_data_dir("");
    set_config_dir("");
    set_config_files({});
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  fs::path user(const std::string& rel) const { return root / "user" / rel; }
  fs::path data(const std::string& rel) const { return root / "data" / rel; }
  fs::path config(const std::string& rel) const { return root / "config" / rel; }

  static void put(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file when
    // put() returns.
    std::ofstream(p, std::ios::binary) << bytes;
  }

  static std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  /// True when some debug line contains `fragment`.
  bool reported(const std::string& fragment) const {
    for (const std::string& m : messages) {
      if (m.find(fragment) != std::string::npos) return true;
    }
    return false;
  }

  fs::path root;
  std::vector<std::string> messages;
};

}  // namespace eng::test
