#pragma once
// The loot-box manager on a headless profile: box and rate tables chosen by the test, a clock that
// moves only when told, a fixed generator and a mod service that counts what it is given.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {

// Mods reach this list instead of a mod inventory; unknown ids are refused as the default does.
class CountingMods final : public LootBoxServices {
 public:
  bool ReceiveMod(int32_t modId, int32_t level) override {
    if (!LootBoxServices::ReceiveMod(modId, level)) return false;
    received.emplace_back(modId, level);
    return true;
  }
  bool IsWorldOpsBattle() const override { return worldOps; }
  WorldOpsScores CurWorldOpsScores() const override { return scores; }
  void ShowWorldMap(bool show) override { mapShown.push_back(show); }
  std::string GetLocalizedPrice(int32_t paymentId, const std::string& defaultValue) const override {
    const auto it = prices.find(paymentId);
    return it == prices.end() ? LootBoxServices::GetLocalizedPrice(paymentId, defaultValue) : it->second;
  }
  // A video shows when `videoShows`; its end waits in `videoEnd` until the test plays it.
  bool ShowRewardedVideo(const std::string& tag, std::function<void(bool)> onEnd) override {
    videoTags.push_back(tag);
    if (videoShows) videoEnd = std::move(onEnd);
    return videoShows;
  }
  void FinishCurWorldOpsMission() override { ++missionsFinished; }
  void RaiseAchievementProperty(int32_t property, int32_t value) override { achievements.emplace_back(property, value); }
  void FeedAchievementCounter(int32_t counter) override { achievements.emplace_back(counter, -1); }
  void SubmitBattleAchievements(int32_t headShots, int32_t kills) override { submitted.emplace_back(headShots, kills); }
  bool videoShows = false;
  std::function<void(bool)> videoEnd;
  std::vector<std::string> videoTags;
  int missionsFinished = 0;
  std::vector<std::pair<int32_t, int32_t>> achievements;  // property and value, or counter and -1
  std::vector<std::pair<int32_t, int32_t>> submitted;     // head shots and kills of each battle end
  std::map<int32_t, std::string> prices;  // what the store knows
  std::vector<std::pair<int32_t, int32_t>> received;
  std::vector<bool> mapShown;  // each hide (false) and show (true) of the world map
  bool worldOps = false;
  WorldOpsScores scores{10, 5, 20, 150};
};

inline constexpr const char* kBoxHeader =
    "id\tname\tnumDropMin\tnumDropMax\twaitTime\tgold\tpaymentId\tdefaultPrice\tinstantOpenPrice\t"
    "timePerReduceGoldStep\treduceTimePercent\tfreePerDay\tfreeWaitTime\tloseDropRate\tsmallWinDropRate\t"
    "bigWinDropRate\tbgSpriteName\teffectSpriteName\ticonSpriteName\tnameColor\tmodRateText\tmodRateColor\t"
    "forcedDroneId\tforcedGunId\tstepToForceGetGun\titemRateConfigName\tmodLevelRateConfigName\tshowItemTime\t"
    "followItemPos\n";

// One box row: id, drops, wait in minutes, open-now price, forced drone and gun, free boxes a day.
inline std::string BoxRow(int id, int dropMin, int dropMax, float waitMinutes, int instantPrice = 100,
                          int drone = -1, int gun = -1, int gunStep = 0, int freePerDay = 0, int winWeight = 0) {
  return std::to_string(id) + "\tBOX" + std::to_string(id) + "\t" + std::to_string(dropMin) + "\t" +
         std::to_string(dropMax) + "\t" + std::to_string(waitMinutes) + "\t50\t0\t\t" + std::to_string(instantPrice) +
         "\t60\t25\t" + std::to_string(freePerDay) + "\t4\t0\t" + std::to_string(winWeight) + "\t" +
         std::to_string(winWeight) + "\tbg\t\ticon\t255|255|255\tmods\t255|255|255\t" + std::to_string(drone) + "\t" +
         std::to_string(gun) + "\t" + std::to_string(gunStep) +
         "\tconfigGLootboxItemRate\tconfigGLootboxModLevelRate\t1\t0;0;0|0;0;0\n";
}

template <class Base>
class LootBoxOn : public Base {
 public:
  LootBoxOn() : scopedClock_(clock) {
    clock.SetUnixSeconds(1'800'000'000);
    LootBoxServices::Install(&mods);
    manager = this->harness.Create("LootBoxManager")->template AddComponent<LootBoxManager>();
    manager->random = &random;
    Boxes(BoxRow(1, 2, 2, 10) + BoxRow(2, 3, 5, 10) + BoxRow(3, 4, 4, 10, 100, 11) +
          BoxRow(4, 4, 4, 10, 100, 11, 4, 3));
    Items("1\tmod\t1\t10\t5\n2\tmod\t2\t10\t2\n3\tmod\t11\t5\t1\n");
    Levels("1\t50\t50\n2\t30\t30\n3\t20\t20\n");
    this->AllowSaving();
  }
  ~LootBoxOn() override { LootBoxServices::Install(nullptr); }

  void Boxes(const std::string& rows) {
    this->template UseTableText<GLootBoxConfig>("glootbox", std::string(kBoxHeader) + rows);
  }
  void Items(const std::string& rows) {
    this->template UseTableText<GLootBoxItemRateConfig>("lootboxitemrate", "id\ttype\titemid\trate\tmaxlevel\n" + rows);
  }
  void Levels(const std::string& rows) {
    this->template UseTableText<GLootBoxModLevelRateConfig>("lootboxmodlevelrate",
                                                           "level\trate_upgradablemod\trate_limitedtimemod\n" + rows);
  }
  std::shared_ptr<const GLootBox> Box(int id) { return ConfigManager::instance().configGLootBox()->GetLootBox(id); }
  std::vector<std::optional<LootBoxManager::LootBoxData>>& Slots() { return *LootBoxManager::Slots(); }
  // The slot's state, or -1 for an empty slot.
  int StateOf(int slot) { return Slots()[slot] ? Slots()[slot]->state : -1; }

  hm::ManualClock clock;
  hm::Random random{21};
  CountingMods mods;
  LootBoxManager* manager = nullptr;

 private:
  hm::ScopedClock scopedClock_;
};

using LootBoxFixture = LootBoxOn<ProfileFixture>;

}  // namespace VIrizuzu::test
