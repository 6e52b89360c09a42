// The tables' view of the profile, answered by HSystem. Areas that add values to ProfileView answer
// them here too.
#include <algorithm>

#include "game/config/ConfigRegion.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/ProfileView.h"
#include "game/profile/ProfileEventServices.h"
#include "game/profile/ProfileMapServices.h"
#include "game/profile/mods/ModManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

// Answers the tables' questions by reading the HSystem, the event and map services or the
// ModManager at the moment of the call, so it holds no profile values of its own. It keeps only a
// reference, so the HSystem must outlive it. Lookups that find no entry end in a fallback number,
// false or an empty optional. ProfileViewSeat owns the view: Install creates it and makes it
// current, and the seat's destructor withdraws it.
class HSystemProfileView final : public ProfileView {
 public:
  explicit HSystemProfileView(HSystem& system) : system_(system) {}

  int32_t Level() const override { return system_.level(); }
  int32_t UserType() const override { return system_.userData.userType; }
  int32_t MissionType() const override { return static_cast<int32_t>(system_.missiontype); }
  int32_t CurRegionMissionType() const override {
    return static_cast<int32_t>(ProfileMapServices::Current().CurRegionMissionType(system_));
  }
  bool HasSystem() const override { return true; }
  // A missing region table and a missing row end in the same 100, so a caller gets a usable number
  // in either case.
  int32_t ActiveRegionCashScale() const override {
    const auto regions = ConfigManager::instance().configRegion();
    const auto row = regions ? regions->GetConfigById(ProfileMapServices::Current().CurActiveRegion(system_)) : nullptr;
    // A region without a row keeps the packs as the table prices them.
    return row ? row->cashScale : 100;
  }
  int32_t CurPromoRepeat() const override { return system_.userData.curPromoRepeat(); }
  bool IsUseCheat() const override { return system_.isUseCheat; }
  std::string_view CountryAutoDetect() const override { return system_.countryAutoDetect; }
  int32_t LangUseByCountry() const override { return system_.langUseByCountry(); }
  int32_t MissionTrialId() const override { return system_.userData.MissionTrialId; }
  const std::vector<int32_t>* KillZombieTokenDropRate() const override {
    return ProfileEventServices::Current().KillZombieTokenDropRate();
  }
  int32_t KillBossToken() const override { return ProfileEventServices::Current().KillBossToken(); }
  int32_t CurHandSkin() const override { return system_.userData.curHandSkin; }
  // Empty means the item has no entry, which a caller can tell apart from an entry stored at level
  // 0.
  std::optional<int32_t> InventoryLevel(int32_t idItem) const override {
    const int32_t* level = system_.userData.inventory.find(idItem);
    return level ? std::optional<int32_t>(*level) : std::nullopt;
  }

  // An unknown picture name gives 0, the same answer as a skin whose CurrentIndex is 0.
  int32_t GunSkinIndex(std::string_view picName) const override {
    const SkinData* skin = system_.userData.gunSkinData.find(std::string(picName));
    return skin ? skin->CurrentIndex : 0;
  }

  float ActiveModStat(int32_t modType, bool checkWorldOps) const override {
    return ModManager::Instance().GetActiveModStat(modType, checkWorldOps);
  }

  bool ModFires(int32_t modType, bool checkWorldOps, std::vector<float>& stats) const override {
    // IsActiveMod takes stats before checkWorldOps, the reverse of this method's order.
    return ModManager::Instance().IsActiveMod(modType, stats, checkWorldOps);
  }

  bool IsBoostInUse(int32_t boost) const override {
    const auto& used = system_.curBoostItemUsed;
    // The sign test has to come before the cast, since -1 as size_t would be a huge index. With 3
    // entries, only boosts 0 to 2 reach the array.
    return boost >= 0 && static_cast<std::size_t>(boost) < used.size() && used[static_cast<std::size_t>(boost)];
  }

  // Looks up the gun first, then the part within it; 0 stands for no entry at either step.
  int64_t DeliveryEndTicks(int32_t gunId, int32_t partType) const override {
    const auto* parts = system_.userData.upgradeDeliveryTime.find(gunId);
    if (!parts) return 0;
    const int64_t* ticks = parts->find(static_cast<GunPartType>(partType));
    return ticks ? *ticks : 0;
  }

  bool LootBoxDroneGiven(int32_t boxId) const override {
    const auto& given = system_.userData.getDroneFromLootBox;
    return std::find(given.begin(), given.end(), boxId) != given.end();
  }
  std::optional<int32_t> LootBoxGunCount(int32_t boxId) const override {
    const int32_t* count = system_.userData.getGunFromLootBox.find(boxId);
    return count ? std::optional<int32_t>(*count) : std::nullopt;
  }
  bool OwnsGun(int32_t gunId) const override { return system_.userData.guns().find(gunId) != nullptr; }

  hm::SystemRandom& GameRandom() const override { return system_.random; }
  int32_t MoneyGameRewardLimit() const override { return system_.userData.moneyGameRewardLimit; }
  // Can be const although it writes, because the constness covers the reference and not the
  // HSystem behind it.
  void SetMoneyGameRewardLimit(int32_t limit) const override { system_.userData.moneyGameRewardLimit = limit; }

 private:
  HSystem& system_;
};

ProfileViewSeat::ProfileViewSeat() = default;

ProfileViewSeat::~ProfileViewSeat() {
  // Clears the current view only if it is this seat's own, so a view set by someone else stays.
  // This runs before view_ is freed, which keeps the current pointer from dangling.
  if (view_ && &ProfileView::Current() == view_.get()) ProfileView::SetCurrent(nullptr);
}

void ProfileViewSeat::Install(HSystem& system) {
  // A repeated call makes the same view current again; it stays bound to the HSystem of the first
  // call.
  if (!view_) view_ = std::make_unique<HSystemProfileView>(system);
  ProfileView::SetCurrent(view_.get());
}

}  // namespace VIrizuzu
