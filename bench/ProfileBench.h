#pragma once
// A headless system over its own SQLite store in a temporary folder, filled by the benchmark and
// saved once, for the profile save and load benchmarks.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Harness.h"
#include "engine/prefs/Prefs.h"
#include "game/shell/HSystem.h"

namespace bench_profile {

class StoredProfile {
 public:
  using UserData = decltype(VIrizuzu::HSystem::userData);
  using Fill = std::function<void(UserData&)>;

  StoredProfile(const std::string& name, const Fill& fill)
      : dir_(std::filesystem::temp_directory_path() / ("hm_bench_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    store_ = hm::SqlitePrefsStore::Open(dir_ / "profile.db");
    hm::Prefs::SetCurrent(store_.get());
    sys_ = harness_.Create("HSystem")->AddComponent<VIrizuzu::HSystem>();
    sys_->InitDataPlayerDefault();
    sys_->isDataLoadOK = true;
    fill(sys_->userData);
    sys_->SaveGameLocal(false);
  }
  ~StoredProfile() {
    hm::Prefs::SetCurrent(nullptr);
    store_.reset();
    std::filesystem::remove_all(dir_);
  }
  StoredProfile(const StoredProfile&) = delete;
  StoredProfile& operator=(const StoredProfile&) = delete;

  VIrizuzu::HSystem& sys() { return *sys_; }
  hm::SqlitePrefsStore& store() { return *store_; }

  // The store's own commit of the few keys a save after a battle changes.
  bool CommitFewKeys(std::int32_t n) {
    store_->SetString("gameMoney", std::to_string(n));
    store_->SetInt("XP", n);
    store_->SetString("ammoInventory", std::to_string(n) + "|");
    return store_->Save();
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<hm::SqlitePrefsStore> store_;
  hm::Harness harness_;
  VIrizuzu::HSystem* sys_ = nullptr;
};

}  // namespace bench_profile
