#pragma once
// The platform's games service: sign-in, leaderboards and achievements. The desktop keeps the
// player's best scores and achievement progress in a file of the data folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

struct AchievementState {
  std::string id;
  double percent = 0.0;  // 0 to 100
  bool completed() const { return percent >= 100.0; }
};

class GamesService {
 public:
  explicit GamesService(std::filesystem::path folder);

  // The desktop signs in at once; the callback hears whether it worked.
  void SignIn(const std::function<void(bool)>& done);
  bool IsAuthenticated() const { return authenticated_; }
  const std::string& playerId() const { return playerId_; }
  const std::string& playerName() const { return playerName_; }

  // Keeps the best score per board; false when not signed in or the file could not be written.
  bool ReportScore(std::string_view leaderboardId, std::int64_t score);
  std::int64_t BestScore(std::string_view leaderboardId) const;
  // Progress never goes back; values are held to 0..100.
  bool ReportProgress(std::string_view achievementId, double percent);
  void LoadAchievements(const std::function<void(const std::vector<AchievementState>&)>& done) const;

  void ShowLeaderboardUI() { ++leaderboardShown_; }
  void ShowAchievementsUI() { ++achievementsShown_; }
  int leaderboardShown() const { return leaderboardShown_; }
  int achievementsShown() const { return achievementsShown_; }

 private:
  void Load();
  bool Save() const;
  std::filesystem::path file_;
  bool authenticated_ = false;
  std::string playerId_;
  std::string playerName_;
  std::map<std::string, std::int64_t, std::less<>> scores_;
  std::map<std::string, double, std::less<>> achievements_;
  int leaderboardShown_ = 0;
  int achievementsShown_ = 0;
};

}  // namespace hm
