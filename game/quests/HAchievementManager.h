#pragma once
// Achievements: one progress value per goal kind, a chain of achievements per kind in table order,
// each reached one announced once a run. The platform report hooks carry their data and send nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VIrizuzu {

struct AchievementRecord;
class ConfigAchievement;

class HAchievementManager {
 public:
  using Row = std::shared_ptr<AchievementRecord>;

  void Init();
  static Row GetCurrAchievementByType(std::int32_t type);
  // Adds to the kind's progress and flags the kind for the next submission.
  void _Counter(std::int32_t type, std::int32_t countAdd = 1);
  // The same without the flag.
  void Counter(std::int32_t type, std::int32_t countAdd = 1);
  // Raises the kind's progress to a measured value.
  void CheckProperty(std::int32_t type, std::int32_t value);
  Row GetCompleteAchi(std::int32_t type) const;
  void CompleteAchi(std::int32_t type, const AchievementRecord& record);
  bool IsActivedAchie(std::int32_t achievementId) const;
  // Re-checks every kind counted since the last battle result.
  void SubmitAchievement();
  // The platform's progress of that achievement; -1 without a games service or sign-in.
  static float GetAchievementProcess(std::string_view platformId);
  // With the network usable: the platform ids of claimed achievements the platform has below
  // 100 % (nothing is submitted).
  std::vector<std::string> CheckAndSubmitAllAchievementComplete() const;
  void OnLevelChanged();

  // Platform report hooks.
  std::vector<std::string> GetAchievementIDList(std::int32_t type) const;
  void ReportProcess4GoogleAchievement(std::int32_t type, std::int32_t step);
  void ReportAchievementKillZombies(std::int32_t zombies);
  void ReportAchievementHeadShot(std::int32_t headShots);
  void ReportAchievementFinishMission() {}
  void ReportAchievementAccuracy() {}
  void ReportAchievementKillBosses() {}
  void ReportAchievementCompleteRegion(std::int32_t /*region*/) {}
  void ReportAchievementGunCollector(std::int32_t /*region*/) {}
  void MoneyChangeMonitor(std::int32_t balance);
  void UpgradeGunMaxMonitor();
  void LevelUpMonitor();
  void BuyShotGunMonitor(std::int32_t gunType);

  // Announced this run and not yet claimed.
  std::vector<std::int32_t> achieveComplete;
  std::vector<std::string> alreadyUnlockAchievement;

 private:
  void Count(std::int32_t type, std::int32_t countAdd, bool flag);
  void Unlock(const char* key);
  bool subscribed_ = false;
};

}  // namespace VIrizuzu
