#pragma once
// The game's ad rules: placement codes and tags, caps from the ad-limit table, the per-session and
// per-day video counters on the profile, interstitial pacing (win streak, gap, daily and session
// counts), the double-reward conditions and what a watched video grants. The rules never show an
// ad: this build offers no video through them (Show and the availability answers are false), and
// the videos that do play come from the ad link directly and then name their placement here.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

struct VideoAdsInfo;

namespace VIrizuzu {

class HSystem;

enum class MEDIATION_TYPE : std::int32_t { NONE = 0, INTERSTITIAL = 1, VIDEO = 2, REWARDED_VIDEO = 3 };

enum class MEDIATION_STATE : std::int32_t {
  NONE = 0, SPIN = 1, RESPAWN = 2, WINGAME = 3, DOUBLE_CASH_PVP = 4, WORLDMAP = 5, FREEGOLD = 6,
  INCREASE_AP = 7, INCREASE_WORLDOPS_AP = 8, INTERSTITIAL_VIDEOS = 9, FREE_GRENADE = 10, FREE_AID = 11,
  LOOTBOX = 12, REDUCE_LOOTBOX_WAITTIME = 13, INCREASE_PVP_AP = 14,
};

enum class MEDIATION_SERVICE : std::int32_t { UNKNOWN = 0 };

// Row ids of the ad-limit table.
enum class LIMITADS : std::int32_t {
  INTERS_ADS_TIME_PER_SESSION = 1, INTERS_ADS_AMOUNT_PER_DAY = 2, INTERS_ADS_AMOUNT_PER_SESSION = 3,
  INTERS_ADS_AMOUNT_BATTLE_WIN = 4, INTERS_ADS_AMOUNT_BATTLE_WIN_INTIME = 5, DOUBECASH_ADS_AMOUNT_BATTLE_WIN = 6,
  UNUSED = 7, REWARD_ADS_FREE_SPIN = 8, REWARD_ADS_PAY_SPIN = 9, REWARD_ADS_SESSION_SPIN = 10,
  REWARD_ADS_FREE_WORLDMAP = 11, REWARD_ADS_PAY_WORLDMAP = 12, REWARD_ADS_SESSION_WORLDMAP = 13,
  REWARD_ADS_FREE_DOUBLE = 14, REWARD_ADS_PAY_DOUBLE = 15, REWARD_ADS_SESSION_DOUBLE = 16,
  REWARD_ADS_FREE_RESPAWN = 17, REWARD_ADS_PAY_RESPAWN = 18, REWARD_ADS_SESSION_RESPAWN = 19,
  REWARD_ADS_FREE_FREEGOLD = 20, REWARD_ADS_PAY_FREEGOLD = 21, REWARD_ADS_SESSION_FREEGOLD = 22,
  NUM_BATTLE_NEED_TO_SHOW_FREEGOLD = 23, REGION_DOUBLE_UNLOCK = 100, MISSION_DOUBLE_UNLOCK = 101,
  REGION_FREEGOLD_UNLOCK = 102, MISSION_FREEGOLD_UNLOCK = 103, REGION_INTERS_UNLOCK = 104,
  MISSION_INTERS_UNLOCK = 105,
};

// What a watched video acts on beyond the profile. The game's targets reach the screens; each
// answers false when its screen is not there (the step is then skipped and logged).
class AdRewardTargets {
 public:
  virtual ~AdRewardTargets() = default;
  virtual bool SetVideoSpin();
  virtual bool ReviveForFree();
  virtual bool DoubleResultReward();
  virtual bool DoublePvPReward();
  // The free-gold gift: its popup closed when it is on screen, 10 gold, what it gave.
  virtual std::map<std::string, std::int32_t> GiveFreeGoldGift(HSystem& sys);
  virtual bool CloseShortfallDialog();
  // The loot-box manager pays the free box or the chest's wait cut it was told to expect.
  virtual bool LootBoxVideoFinished();
  virtual void HideGamePausedBox(HSystem& sys);
  virtual void CountDailyFreeGold();

  static AdRewardTargets& Current();
  // Not owned; null puts the game's targets back.
  static void Install(AdRewardTargets* targets);
};

class AdsManager final : public hm::Component {
 public:
  static constexpr std::int32_t kDailyQuestFreeGold = 45;
  static constexpr std::int32_t kInitialWinRowForDoubleCash = 10000;

  // The live instance; null when none is made.
  static AdsManager* Instance();

  float intersSessionTime = 0;
  std::int32_t amountOfSession = 0;
  std::int32_t amountOfDay = 0;
  bool isStartBattle = false;
  MEDIATION_STATE mediationState = MEDIATION_STATE::NONE;
  MEDIATION_TYPE mediationType = MEDIATION_TYPE::NONE;
  float timer = 0;
  bool isFetchAvaiable = false;
  bool isShowFreeGold = false;
  std::string _network;
  bool isInit = false;
  std::map<std::string, std::int32_t> gainedResource;
  static inline std::int32_t indexDoubleReward = 0;
  static inline std::int32_t maxAdThisSession = 0;
  // Videos watched to the end in this run.
  static inline std::int32_t videosWatched = 0;
  std::int32_t WinRowForDoubleCash = 0;
  std::int32_t WinRowForItertisial = 0;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Init();
  void ResetTimeOfBannerAdsInterstitial();
  void ResetSession();
  // The ad-limit table's value; a missing table or row is logged and answers 0.
  static std::int32_t GetLimitAds(LIMITADS id);
  std::int32_t ADS_TRIGGER_WIN_ROW_DOUBLE_CASH() const { return GetLimitAds(LIMITADS::DOUBECASH_ADS_AMOUNT_BATTLE_WIN); }
  std::int32_t ADS_TRIGGER_WIN_ROW_ITERTISIAL() const { return GetLimitAds(LIMITADS::INTERS_ADS_AMOUNT_BATTLE_WIN); }

  void FetchAll();
  void Fetch(MEDIATION_TYPE type, MEDIATION_STATE placement);
  static std::string MediationStateToTag(MEDIATION_STATE placement);
  bool Show(const std::string& tag, MEDIATION_TYPE type);
  // A rewarded video through the mediation wrapper: true when one starts, and `done` then hears
  // whether the viewer earned the reward; false (and `done` never called) when none can show.
  bool ShowRewarded(const std::string& tag, std::function<void(bool)> done);
  bool ShowStaticInterstitialAd(const std::string& trigger);
  bool RequestShowStaticInterstitialBannerAds(float waitTime);
  bool IsAvaiInterstitialAds();
  void DelayInterstitialAds();
  bool IsVideoAdsAvailable(MEDIATION_TYPE, MEDIATION_STATE) const { return false; }
  bool IsMediationAvaiable(MEDIATION_TYPE, MEDIATION_STATE) const { return false; }
  bool HaveVideoForDoubelReward() const { return false; }
  static bool IsFreeUser();
  bool IsLimitAds(MEDIATION_STATE placement);
  void GetMaxAdThisSession();
  bool CheckConditionDoubleReward();
  void DoubleRewardClick();

  void OnVideoFinished(MEDIATION_STATE placement, MEDIATION_SERVICE service = MEDIATION_SERVICE::UNKNOWN);
  void OnVideoFinishedState(MEDIATION_STATE placement);
  void ReSetNewDay();

  // The interstitial facts the map overlay shows, from the last IsAvaiInterstitialAds.
  const std::string& interstitialFacts() const { return interstitialFacts_; }

 private:
  std::string interstitialFacts_;
};

// A pacing rule read from text: "times;COEFFICIENT", the times separated by ",".
struct AdsRule {
  std::vector<std::int32_t> times;
  std::int32_t COEFFICIENT = 1;
  explicit AdsRule(const std::string& text);
  // The prefix, every time followed by ",", then "|" and the coefficient.
  std::string Describe(const std::string& prefix) const;
  void PrintMe(const std::string& prefix) const;
};

// An ad component kept for scenes that carry one; it does nothing.
class IdleAdComponent final : public hm::Component {};

}  // namespace VIrizuzu
