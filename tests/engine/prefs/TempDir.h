/*
 * Builds a folder named after the running test and the process id, and deletes it on destruction,
 * so it must be constructed while a gtest test is current.
 */
#pragma once
// A fresh folder per test under the build's test-tmp, removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace hm::test {

class TempDir {
 public:
  TempDir() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests have slashes in their names, as in "Files/DamagedStore", which would
    // otherwise create nested folders.
    for (char& c : name) c = c == '/' ? '_' : c;
    path_ = std::filesystem::path(HM_TEST_TMP_DIR) / "prefs" / (name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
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
