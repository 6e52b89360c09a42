#pragma once
// Shared set-ups of the table tests: a table read from a text, and the shipped tables read through a
// registry from the repository's content.
#include "BuildPaths.h"
#include <gtest/gtest.h>
#include "support/SourceContent.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "game/config/registry/ConfigManager.h"
#include "game/startup/WireLowerFloors.h"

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
    WireRegistry(registry);  // the start-up's hooks: the seasons in play, Init's bundle step
    registry.context.curMissionType = [this] { return missionKind; };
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
  hm::test::SourceContent content_;
};

}  // namespace VIrizuzu::test
