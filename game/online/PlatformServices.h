#pragma once
// The game's side of the platform's services: the games service (leaderboards, achievement
// progress), push messages with crash reports, and the referral and screenshot-sharing hooks
// (empty: no such service is linked). Each lives on the system object for the run.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace hm {
class GamesService;
}

namespace VIrizuzu {

class GamesServiceManager : public hm::Component {
 public:
  bool isInitialized = false;  // nothing sets it
  std::string playerId;
  // Settings; empty: that board gets no scores.
  std::string leaderboardId, leaderboardIdAR;

  GamesServiceManager();
  ~GamesServiceManager() override;
  static GamesServiceManager* instance();

  // Set when the player asked to sign in: only then does Init's callback hear the answer.
  bool isManualCallLogin = false;
  // Signs in (nothing in the game calls it: the player is never signed in by the game itself).
  void Init(std::function<void(bool)> callback);
  std::string GetPlayerId() const;
  std::string GetPlayerName() const;
  bool IsPlayerAuthenticated() const;
  bool IsAlreadyInitGC() const { return isInitialized; }
  void ShowLeaderBoards();
  void ShowAchievements();
  void UpdateScore(double score) { ReportScore(score, leaderboardId); }
  void UpdateScoreAR(double score) { ReportScore(score, leaderboardIdAR); }
  void ReportScore(double score, std::string_view boardId);
  void SubmitAchievement(double percent, std::string_view achievementId);
  void ResetAchievements() const;
  // The progress last read for the achievement; -1 unless signed in and loaded.
  float GetAchievementProgress(std::string_view achievementId);
  static std::string StringBuilderReplace(std::string_view data, std::string_view replaceData);

  hm::GamesService& service();

  void Awake() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  std::unique_ptr<hm::GamesService> service_;
  float lastProgress_ = -1.0f;
};

// Starts crash reports and push messages once a run; the token is kept for the developer's
// options line and sent nowhere, messages are only logged.
class PushMessenger : public hm::Component {
 public:
  bool started = false;
  std::string token;

  static PushMessenger* instance();
  void Start() override;
  void OnDestroy() override;
};

// Hooks of a referral and screenshot-sharing service (the HUD's capture button, the menus'
// activity button); no such service exists, so they do nothing.
class ReferralManager : public hm::Component {
 public:
  static ReferralManager* Instance;
  static void TakeScreenshotAndShowReview() {}
  static void ShowActivities() {}

  void Start() override { Instance = this; }
  void OnDestroy() override;
};

// The push token for the developer's lines; empty before one arrived.
inline std::string PushToken() { return PushMessenger::instance() ? PushMessenger::instance()->token : std::string(); }

void RegisterPlatformServices();

}  // namespace VIrizuzu
