#pragma once
// A fresh content folder per test and no table bundles, both put back afterwards: table texts come
// only from what the test writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/assets/TestFiles.h"
#include "game/online/BundleUtil.h"

namespace VIrizuzu::test {

class TableFilesTest : public testing::Test {
 protected:
  // `tag` names the content folder, so tests that fail leave files that say whose they are.
  explicit TableFilesTest(std::string tag) : tag_(std::move(tag)) {}

  void SetUp() override {
    previousRoot_ = hm::Resources::ContentRoot();
    hm::Resources::SetContentRoot(hm::test::FreshDir(tag_));
    hm::Resources::UnloadAll();
    ResetBundles();
  }
  void TearDown() override {
    ResetBundles();
    hm::Resources::SetContentRoot(previousRoot_);
    hm::Resources::UnloadAll();
  }
  static void ResetBundles() {
    BundleUtil::firstBundle = BundleUtil::eventBundle = BundleUtil::abBundles = BundleUtil::masterConfigs = nullptr;
    BundleUtil::requestLoadFromBundles = false;
  }
  // Writes `path`.txt under the content folder; the resource cache is emptied so it is read anew.
  static void WriteResource(const std::string& path, const std::string& text) {
    hm::test::WriteFile(hm::Resources::ContentRoot() / (path + ".txt"), text);
    hm::Resources::UnloadAll();
  }

 private:
  std::string tag_;
  std::filesystem::path previousRoot_;
};

}  // namespace VIrizuzu::test
