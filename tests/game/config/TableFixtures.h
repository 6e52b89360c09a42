#pragma once
// Shared set-ups of the table tests: a table read from a text, and the shipped tables read through a
// registry from the repository's content.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "game/framework/registry/ConfigManager.h"

namespace VIrizuzu::test {

template <class T>
std::shared_ptr<T> Table(const std::string& text) {
  auto table = std::make_shared<T>();
  table->LoadFromString(text);
  return table;
}

// The registry reads the repository's content; `missionKind` is the mission type it is asked for.
class BuiltInTablesTest : public testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = hm::Resources::ContentRoot();
    hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
    hm::Resources::UnloadAll();
    registry.context.curMissionType = [this] { return missionKind; };
  }
  void TearDown() override {
    hm::Resources::SetContentRoot(previousRoot_);
    hm::Resources::UnloadAll();
  }
  // A table its accessor answered, read and holding rows.
  template <class T>
  static void ExpectRows(const std::shared_ptr<T>& table, const char* accessor) {
    ASSERT_NE(table, nullptr) << accessor;
    EXPECT_TRUE(table->isLoaded()) << accessor;
    EXPECT_FALSE(table->isEmpty()) << accessor;
  }

  ConfigManager registry;
  int missionKind = 0;

 private:
  std::filesystem::path previousRoot_;
};

}  // namespace VIrizuzu::test
