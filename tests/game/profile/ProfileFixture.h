#pragma once
// HSystem in a headless scene for profile tests: a fresh World, an in-memory preferences store made
// current, HSystem on its own object with its ProfileView and the lower floors' services installed,
// and table entries of the registry swapped in for one test and put back afterwards.
//
//   class WalletTest : public ProfileFixture {};
//   TEST_F(WalletTest, ...) { sys().AddGameMoney(10); EXPECT_EQ(prefs.SaveCount(), 0); }
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/Reachability.h"
#include "engine/core/Harness.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/ProfileView.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/startup/Wiring.h"
#include "game/startup/CompositionRoot.h"

namespace VIrizuzu::test {

class ProfileFixture : public ::testing::Test {
 protected:
  ProfileFixture() : previousPrefs_(hm::Prefs::SetCurrent(&prefs)) {
    // The device is online unless a test says otherwise; the machine's own interfaces never decide.
    hm::Reachability::SetOverride(hm::NetworkReachability::ViaLocalNetwork);
    // The system object's start wires every area as in the game.
    InstallComposition();
    system_ = harness.Create("HSystem")->AddComponent<HSystem>();
    system_->InstallProfileView();
    // The services the start-up installs for the profile (quests, events, tutorial, region map).
    WireLowerFloors(*system_);
  }

  ~ProfileFixture() override {
    auto& configs = ConfigManager::instance().gameConfigs;
    for (auto& [key, table] : savedTables_) {
      if (table) configs[key] = table;
      else configs.erase(key);
    }
    ProfileView::SetCurrent(nullptr);
    hm::Prefs::SetCurrent(previousPrefs_);
    hm::Reachability::SetOverride(std::nullopt);
  }

  HSystem& sys() { return *system_; }

  // As once the stored profile was loaded and the map reached: the profile's own saves go through.
  void AllowSaving() {
    sys().isDataLoadOK = true;
    sys()._gamecurstate = GameState::GAME_STATE_MAP;
  }

  // Serves `table` from the registry under its cache key (the lower-case file name) for this test.
  void UseTable(std::string_view key, std::shared_ptr<GFramework::IConfigDataTable> table) {
    auto& configs = ConfigManager::instance().gameConfigs;
    if (!savedTables_.contains(std::string(key))) {
      const auto it = configs.find(key);
      savedTables_[std::string(key)] = it == configs.end() ? nullptr : it->second;
    }
    configs[std::string(key)] = std::move(table);
  }

  // A table of class T read from tab-separated text, served under `key`.
  template <class T>
  std::shared_ptr<T> UseTableText(std::string_view key, std::string_view text) {
    auto table = std::make_shared<T>();
    table->LoadFromString(text);
    UseTable(key, table);
    return table;
  }

  hm::MemoryPrefsStore prefs;

 private:
  hm::PrefsStore* previousPrefs_;

 protected:
  hm::Harness harness;

 private:
  HSystem* system_ = nullptr;
  std::map<std::string, std::shared_ptr<GFramework::IConfigDataTable>> savedTables_;
};

}  // namespace VIrizuzu::test
