#pragma once
// Scratch folders for tests that write files, under the build's test-tmp folder.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace hm::test {

// A fresh, empty folder named after `tag` and the running test; it stays after the test.
inline std::filesystem::path FreshDir(const std::string& tag) {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = tag + "-" + info->test_suite_name() + "-" + info->name();
  for (char& c : name) if (c == '/') c = '_';
  const auto dir = std::filesystem::path(HM_TEST_TMP_DIR) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A fresh folder for the running test, removed when this goes.
class TempDir {
 public:
  explicit TempDir(const std::string& tag = "tmp") : path_(FreshDir(tag)) {}
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace hm::test
