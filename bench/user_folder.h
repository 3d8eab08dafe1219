// A user folder of a bench's own under /tmp, made empty and taken away with all it holds when the
// bench is done with it, so runs leave nothing behind.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class BenchUserFolder {
 public:
  /// `name` begins the folder's name: /tmp/<name>-XXXXXX.
  explicit BenchUserFolder(const std::string& name) {
    std::string pattern = "/tmp/" + name + "-XXXXXX";
    if (mkdtemp(pattern.data())) m_path = pattern;
  }
  ~BenchUserFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
  }
  BenchUserFolder(const BenchUserFolder&) = delete;
  BenchUserFolder& operator=(const BenchUserFolder&) = delete;

  bool made() const { return !m_path.empty(); }
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};
