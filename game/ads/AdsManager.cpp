/*
 * Keeps the counts and caps that decide when an ad may be offered, and hands out what a watched
 * video earns. Init has to run first: until then Fetch does nothing and Show and ShowRewarded
 * answer false. Counts live on the profile reached through HSystem, in prefs, and in members of
 * AdsManager, some of them static and so shared by successive instances. ShowRewarded starts a
 * video through AdManager but grants nothing itself; OnVideoFinished has to be called with the
 * placement, and it then raises the profile counters and either credits the profile or acts on a
 * screen through the current AdRewardTargets.
 */
#include "game/ads/AdsManager.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string_view>
#include <algorithm>
#include <climits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/AdManager.h"
#include "game/ads/GuiWatchVideo.h"
#include "game/ads/WatchVideoOffers.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/MetaTables.h"
#include "game/framework/ProfileView.h"
#include "game/events/ControlTimingGift.h"
#include "game/config/registry/ConfigManager.h"
#include "game/pvp/PvPScreens.h"
#include "game/quests/QuestReports.h"
#include "game/shell/HSystem.h"
#include "game/store/PaymentNeighbours.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {

namespace {

hm::Ref<AdsManager>& Live() {
  static hm::Ref<AdsManager> live;
  return live;
}

AdRewardTargets*& InstalledTargets() {
  static AdRewardTargets* targets = nullptr;
  return targets;
}

// Can be null when no profile system exists, so callers test the result before they touch
// userData.
HSystem* System() { return HSystem::IsInstanceValid() ? HSystem::instance() : HSystem::Existing(); }

constexpr const char* kRememberDayKey = "AdsLoginRememberDay";

// The local date and time in an invariant form, so any device reads back what it wrote.
std::string InvariantLocalTime(std::time_t now) {
  // Only numeric fields are written, so the text does not depend on the locale. A four-digit year
  // gives 19 characters, which fit the buffer with their terminator.
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

// Reads back what InvariantLocalTime wrote; anything else gives nullopt, which the caller treats
// as a missing stamp.
std::optional<std::time_t> ParseInvariantLocalTime(const std::string& text) {
  std::tm local{};
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  // The extra %c catches trailing text: a clean stamp fills exactly six fields, one with a
  // character after the seconds fills seven, and a cut-off one fewer than six. Both of the latter
  // are refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
  // tm counts years from 1900 and months from 0. An isdst of -1 lets mktime work out whether
  // daylight saving applied at that local time; a fixed 0 or 1 could shift the result by an hour.
  local.tm_year = y - 1900, local.tm_mon = mo - 1, local.tm_mday = d;
  local.tm_hour = h, local.tm_min = mi, local.tm_sec = s, local.tm_isdst = -1;
  const std::time_t at = std::mktime(&local);
  if (at == static_cast<std::time_t>(-1)) return std::nullopt;
  return at;
}

// The whole text must be one decimal number that fits 32 bits. "12" gives 12, while "12a", " 12",
// "+12", an empty text and an overflowing one all give the fallback.
std::int32_t ToDecimal(const std::string& text, std::int32_t fallback) {
  std::int32_t value = fallback;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

bool NetworkUsable(const HSystem& sys) { return sys.HasInternetStatus() && sys.isNetworkAvailable(); }

}  // namespace

// ---- the game's reward targets ----

bool AdRewardTargets::SetVideoSpin() {
  hm::World* world = hm::World::Current();
  ControlTimingGift* spin = world ? world->FindObjectOfType<ControlTimingGift>(true) : nullptr;
  if (!spin) return false;
  spin->SetVideoSpin();
  return true;
}

bool AdRewardTargets::ReviveForFree() {
  hm::World* world = hm::World::Current();
  ReviveUI* revive = world ? world->FindObjectOfType<ReviveUI>(true) : nullptr;
  if (!revive) return false;
  revive->ReSpawn(true, true);
  return true;
}

bool AdRewardTargets::DoubleResultReward() {
  hm::World* world = hm::World::Current();
  ControlResult* result = world ? world->FindObjectOfType<ControlResult>(true) : nullptr;
  if (!result) return false;
  result->DoubleReward(true);
  return true;
}

// A result screen that exists but is not shown counts as missing, so the reward is not doubled on
// a screen the player cannot see.
bool AdRewardTargets::DoublePvPReward() {
  PVPResultUI* result = PvPScreens::Result();
  if (!result || !result->shown) return false;
  result->DoubleReward();
  return true;
}

// With the popup present the gift goes through it, otherwise it is given straight to the profile
// system. Either way the returned map becomes the caller's gainedResource.
std::map<std::string, std::int32_t> AdRewardTargets::GiveFreeGoldGift(HSystem& sys) {
  hm::World* world = hm::World::Current();
  if (GuiWatchVideo* popup = world ? world->FindObjectOfType<GuiWatchVideo>(true) : nullptr) return popup->GiveGift();
  return WatchVideoGifts::GiveFreeGoldGift(sys);
}

// False only means that no dialog was open, which is normal, so OnVideoFinishedState ignores the
// answer instead of logging a skipped step.
bool AdRewardTargets::CloseShortfallDialog() {
  PaymentNeighbours& screens = PaymentNeighbours::Current();
  if (!screens.IsShortfallDialogOpen()) return false;
  screens.HideShortfallDialog();
  return true;
}

// The placement is not passed on, so the manager must already know whether this video was for a
// free box or for a shorter wait.
bool AdRewardTargets::LootBoxVideoFinished() {
  LootBoxManager* boxes = LootBoxManager::instance;
  if (!boxes) return false;
  boxes->OnRewardedVideoFinished(true);
  return true;
}

void AdRewardTargets::HideGamePausedBox(HSystem& sys) { sys.HideGamePausedBox(false); }

void AdRewardTargets::CountDailyFreeGold() { QuestReports::Daily(AdsManager::kDailyQuestFreeGold); }

AdRewardTargets& AdRewardTargets::Current() {
  static AdRewardTargets game;
  AdRewardTargets* installed = InstalledTargets();
  return installed ? *installed : game;
}

// Current dereferences this pointer on later calls, so installed targets must outlive their use;
// install null before destroying them.
void AdRewardTargets::Install(AdRewardTargets* targets) { InstalledTargets() = targets; }

// ---- life ----

AdsManager* AdsManager::Instance() { return Live().Get(); }

void AdsManager::Awake() {
  // A second instance destroys itself and returns before it can take the slot, so the first one
  // keeps its running counts.
  if (AdsManager* live = Instance(); live && live != this) {
    world()->Destroy(this);
    return;
  }
  Live() = hm::Ref<AdsManager>(this);
}

void AdsManager::OnDestroy() {
  // The check matters for the duplicate that Awake destroys: without it, that object's end would
  // empty the slot of the instance still in use.
  if (Instance() == this) Live() = hm::Ref<AdsManager>();
}

void AdsManager::Update() {
  const float dt = hm::Time::deltaTime();
  // The gap set by Show counts down to exactly 0 and stays there: with 0.01 s left and a frame of
  // 0.016 s the result is 0, not -0.006. The other clock, `timer`, counts up from the last
  // accepted Fetch.
  intersSessionTime = std::max(intersSessionTime - dt, 0.0f);
  timer += dt;
}

void AdsManager::Init() {
  // Later calls must change nothing, or they would wipe the session's counts and the running
  // interstitial gap.
  if (isInit) return;
  hm::LogInfo("ads: the ad rules start");
  mediationState = MEDIATION_STATE::NONE;
  mediationType = MEDIATION_TYPE::NONE;
  isInit = true;
  WinRowForDoubleCash = kInitialWinRowForDoubleCash;
  WinRowForItertisial = 0;
  _network = "unknown";
  timer = 0;
  isFetchAvaiable = false;
  isShowFreeGold = false;
  ResetTimeOfBannerAdsInterstitial();
  intersSessionTime = 0;
  isStartBattle = false;
  amountOfSession = 0;
  const HSystem* sys = System();
  // The day's interstitial count is carried over from the profile, where Show stores it, so a
  // restart does not begin again at 0. Without a profile it starts at 0.
  amountOfDay = sys ? sys->userData.intersAmountOfDay : 0;
  ResetSession();
}

// Zeroes both banner counters and stamps the present time when the stored stamp is missing,
// unreadable or earlier than now. A stamp equal to or later than now leaves the counters and the
// stamp as they are.
void AdsManager::ResetTimeOfBannerAdsInterstitial() {
  hm::PrefsStore& prefs = hm::Prefs::Current();
  const auto now = static_cast<std::time_t>(hm::Clock::UnixSeconds());
  if (prefs.HasKey(kRememberDayKey)) {
    const std::string stored = prefs.GetString(kRememberDayKey);
    if (const auto at = ParseInvariantLocalTime(stored)) {
      if (*at >= now) return;  // the device clock went back
    } else {
      hm::LogWarning("ads: the stored reset day '" + stored + "' is unreadable; it counts as missing");
    }
  }
  prefs.SetInt("showBAdsFreeUserCounter", 0);
  prefs.SetInt("showBAdsPaidUserCounter", 0);
  prefs.SetString(kRememberDayKey, InvariantLocalTime(now));
}

// A counter is cleared only when its per-session limit is above 0. With a limit of 3 it restarts
// at 0; with a limit of 0, or no such row, it keeps its value from earlier sessions.
void AdsManager::ResetSession() {
  HSystem* sys = System();
  if (!sys) return;
  ::VideoAdsInfo& info = sys->userData.dicVideoAdsInfo;
  if (GetLimitAds(LIMITADS::REWARD_ADS_SESSION_WORLDMAP) > 0) info.adsWorldMap = 0;
  if (GetLimitAds(LIMITADS::REWARD_ADS_SESSION_SPIN) > 0) info.adsSpin = 0;
  if (GetLimitAds(LIMITADS::REWARD_ADS_SESSION_DOUBLE) > 0) info.adsDoubReward = 0;
  if (GetLimitAds(LIMITADS::REWARD_ADS_SESSION_RESPAWN) > 0) info.adsReSpawn = 0;
}

std::int32_t AdsManager::GetLimitAds(LIMITADS id) {
  const auto table = ConfigManager::instance().configLimitAds();
  if (!table) {
    // Without the table each cap reads 0, so the capped placements in IsLimitAds are refused (0 <
    // 0 is false) and ResetSession clears nothing.
    hm::LogError("ads: no ad-limit table; limit " + std::to_string(static_cast<int>(id)) + " answers 0");
    return 0;
  }
  return table->GetLimitAdsByID(static_cast<std::int32_t>(id));
}

// ---- fetching and showing ----

void AdsManager::FetchAll() {
  // Spin, respawn, free grenade, free aid and PvP points are not in this list;
  // OnVideoFinishedState fetches those after one of their videos is watched. Each entry passes
  // Fetch's own checks.
  for (MEDIATION_STATE placement :
       {MEDIATION_STATE::WINGAME, MEDIATION_STATE::INCREASE_AP, MEDIATION_STATE::INCREASE_WORLDOPS_AP,
        MEDIATION_STATE::WORLDMAP, MEDIATION_STATE::FREEGOLD, MEDIATION_STATE::LOOTBOX,
        MEDIATION_STATE::REDUCE_LOOTBOX_WAITTIME}) {
    Fetch(MEDIATION_TYPE::REWARDED_VIDEO, placement);
  }
  Fetch(MEDIATION_TYPE::INTERSTITIAL, MEDIATION_STATE::WORLDMAP);
}

// Loads nothing: an accepted request is logged and restarts `timer`. Before Init, during the first
// tutorial story, or without a profile or network, it returns early and `timer` runs on.
void AdsManager::Fetch(MEDIATION_TYPE type, MEDIATION_STATE placement) {
  if (!isInit || TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::NONE)) return;
  const HSystem* sys = System();
  if (!sys || !NetworkUsable(*sys)) return;
  hm::LogInfo("ads: fetch " + std::to_string(static_cast<int>(type)) + " for '" + MediationStateToTag(placement) + "'");
  timer = 0;
}

// Several placements share a tag (SPIN and WORLDMAP, FREE_GRENADE and FREE_AID), so a tag cannot
// be turned back into one placement. Placements without a case give an empty tag.
std::string AdsManager::MediationStateToTag(MEDIATION_STATE placement) {
  switch (placement) {
    case MEDIATION_STATE::SPIN: return "POST-WORLDMAP";
    case MEDIATION_STATE::RESPAWN: return "POST-RESPAWN";
    case MEDIATION_STATE::WINGAME: return "POST-VICTORY";
    case MEDIATION_STATE::WORLDMAP: return "POST-WORLDMAP";
    case MEDIATION_STATE::FREEGOLD: return "POST-FREEGOLD";
    case MEDIATION_STATE::FREE_GRENADE:
    case MEDIATION_STATE::FREE_AID: return "POST-FREEGRENADE-AID";
    default: return "";
  }
}

// Does the bookkeeping for a request and answers false in each case. An interstitial request
// spends one of the day's and one of the session's counts at once and restarts the gap from the
// limit table, so call it once per real attempt.
bool AdsManager::Show(const std::string& /*tag*/, MEDIATION_TYPE type) {
  if (!isInit) return false;
  isFetchAvaiable = false;
  mediationType = type;
  if (type == MEDIATION_TYPE::INTERSTITIAL) {
    ++amountOfDay;
    if (HSystem* sys = System()) sys->userData.intersAmountOfDay = amountOfDay;
    ++amountOfSession;
    intersSessionTime = static_cast<float>(GetLimitAds(LIMITADS::INTERS_ADS_TIME_PER_SESSION));
  }
  return false;
}

// The rules alone never count as shown: a caller told true waits for `done`.
bool AdsManager::ShowRewarded(const std::string& tag, std::function<void(bool)> done) {
  // Called for its bookkeeping only; its answer is always false and says nothing about whether a
  // video can play.
  Show(tag, MEDIATION_TYPE::REWARDED_VIDEO);
  AdManager* wrapper = AdManager::Instance();
  // Returning before `done` is moved means the callback is never run on a refusal, so the caller
  // has to handle false itself.
  if (!isInit || !wrapper || !wrapper->IsRewardedAdAvailable()) return false;
  wrapper->ShowRewardedAd(std::move(done));
  return true;
}

bool AdsManager::ShowStaticInterstitialAd(const std::string& trigger) {
  Show(trigger, MEDIATION_TYPE::INTERSTITIAL);
  return false;
}

bool AdsManager::RequestShowStaticInterstitialBannerAds(float /*waitTime*/) {
  // Called to refresh the facts text; the answer is not used.
  IsAvaiInterstitialAds();
  return false;
}

// The useful result is interstitialFacts_, rebuilt on each call; the answer is always false. With
// a win row of 2 and a cap of 5 the winRow line reads "True (2 - 5)", True meaning that the cap is
// not yet reached.
bool AdsManager::IsAvaiInterstitialAds() {
  const auto word = [](bool b) { return b ? std::string("True") : std::string("False"); };
  const std::int32_t cap = ADS_TRIGGER_WIN_ROW_ITERTISIAL();
  const bool worldOps = ProfileView::Current().CurRegionMissionType() == 4;
  interstitialFacts_ = "  freeUser: " + word(IsFreeUser()) +
                       "\n  playTutorial: " + word(TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::NONE)) +
                       "\n  winRow: " + word(WinRowForItertisial < cap) + " (" + std::to_string(WinRowForItertisial) + " - " +
                       std::to_string(cap) + ")\n  isWorldOps: " + word(worldOps);
  (void)TutorialManager::IsShowInterstitialAds();
  return false;
}

// Pulls a win row that has reached the cap back to one short of it: with a cap of 3, a row of 5
// becomes 2, while a row of 1 stays 1.
void AdsManager::DelayInterstitialAds() {
  const std::int32_t cap = ADS_TRIGGER_WIN_ROW_ITERTISIAL();
  if (WinRowForItertisial >= cap) WinRowForItertisial = cap - 1;
}

// A missing profile counts as a free user. Either money spent or a non-zero userType is enough to
// count as paying.
bool AdsManager::IsFreeUser() {
  const HSystem* sys = System();
  return !sys || (sys->userData.purchasedmoney <= 0 && sys->userData.userType == 0);
}

// True means the placement still has room, not that its limit is reached. No profile, or a
// placement without a case such as RESPAWN or INCREASE_AP, answers false.
bool AdsManager::IsLimitAds(MEDIATION_STATE placement) {
  HSystem* sys = System();
  const auto p = static_cast<std::int32_t>(placement);
  if (!sys || p < 1 || p > 11) return false;
  ::VideoAdsInfo& info = sys->userData.dicVideoAdsInfo;
  const bool free = IsFreeUser();
  // Free and paying players have separate rows. The comparisons below are strict, so a cap of 3
  // allows a video at counts 0, 1 and 2 and refuses it at 3.
  const auto cap = [free](LIMITADS freeLimit, LIMITADS payLimit) { return GetLimitAds(free ? freeLimit : payLimit); };
  switch (placement) {
    case MEDIATION_STATE::SPIN: return info.adsSpin < cap(LIMITADS::REWARD_ADS_FREE_SPIN, LIMITADS::REWARD_ADS_PAY_SPIN);
    case MEDIATION_STATE::WINGAME:
      return info.adsDoubReward < cap(LIMITADS::REWARD_ADS_FREE_DOUBLE, LIMITADS::REWARD_ADS_PAY_DOUBLE);
    // Asking changes the state: each call advances the counter, and one in three answers true.
    // Starting from 0 the answers run true, false, false, true, so ask once per offer and keep the
    // answer.
    case MEDIATION_STATE::DOUBLE_CASH_PVP: return info.adsDoubReward_PvP++ % 3 == 0;
    case MEDIATION_STATE::WORLDMAP:
      return info.adsWorldMap < cap(LIMITADS::REWARD_ADS_FREE_WORLDMAP, LIMITADS::REWARD_ADS_PAY_WORLDMAP);
    case MEDIATION_STATE::FREEGOLD:
    case MEDIATION_STATE::INTERSTITIAL_VIDEOS:
    case MEDIATION_STATE::FREE_GRENADE:
    case MEDIATION_STATE::FREE_AID:
      return info.adsWorldMap < cap(LIMITADS::REWARD_ADS_FREE_FREEGOLD, LIMITADS::REWARD_ADS_PAY_FREEGOLD);
    default: return false;
  }
}

// ---- double reward ----

void AdsManager::GetMaxAdThisSession() {
  if (maxAdThisSession > 0) return;
  // The game's clock, so a run on a moved clock counts its own days.
  const hm::DateParts local = hm::Clock::LocalNow();
  // Month times 100 plus day gives each day of a year its own text, as a day never reaches 100:
  // month 3, day 7 gives "307" and month 12, day 1 gives "1201".
  const std::string today = std::to_string(local.month * 100 + local.day);
  hm::PrefsStore& prefs = hm::Prefs::Current();
  if (prefs.GetString("DateForAdShow") != today) {
    prefs.SetString("DateForAdShow", today);
    prefs.SetInt("SessionUserToday", 1);
  } else {
    prefs.SetInt("SessionUserToday", prefs.GetInt("SessionUserToday", 0) + 1);
  }
}

bool AdsManager::CheckConditionDoubleReward() {
  GetMaxAdThisSession();
  return indexDoubleReward < maxAdThisSession;
}

void AdsManager::DoubleRewardClick() {
  hm::PrefsStore& prefs = hm::Prefs::Current();
  prefs.SetInt("CurrentAdToday", prefs.GetInt("CurrentAdToday", 0) + 1);
  // This count is static, so it goes on through a change of instance but ends with the run,
  // whereas CurrentAdToday is kept in prefs.
  ++indexDoubleReward;
}

// ---- rewards ----

void AdsManager::OnVideoFinished(MEDIATION_STATE placement, MEDIATION_SERVICE /*service*/) {
  ++videosWatched;
  // The grant comes before the paused box is hidden, so whatever runs on closing the box already
  // finds gainedResource filled.
  OnVideoFinishedState(placement);
  if (HSystem* sys = System()) AdRewardTargets::Current().HideGamePausedBox(*sys);
  // The world-map case raises this flag, and it drops again here, so after OnVideoFinished it is
  // false. Code that calls OnVideoFinishedState directly must lower it itself.
  isShowFreeGold = false;
}

void AdsManager::OnVideoFinishedState(MEDIATION_STATE placement) {
  // Cleared before the profile check, so a video that grants nothing leaves an empty map instead
  // of the previous video's gains.
  gainedResource.clear();
  HSystem* sys = System();
  if (!sys) {
    hm::LogError("ads: a watched video without a profile grants nothing");
    return;
  }
  AdRewardTargets& targets = AdRewardTargets::Current();
  ::VideoAdsInfo& info = sys->userData.dicVideoAdsInfo;
  // Logs and nothing more. The counters are already raised by then and the gain is still recorded:
  // a respawn video without a revive screen still leaves RESPAWN = 1.
  const auto skipped = [placement](const char* screen) {
    hm::LogWarning(std::string("ads: no ") + screen + " for the watched '" +
                   std::to_string(static_cast<int>(placement)) + "' video; its step is skipped");
  };
  const auto refetch = [this, placement] { Fetch(MEDIATION_TYPE::REWARDED_VIDEO, placement); };
  switch (placement) {
    case MEDIATION_STATE::SPIN:
      refetch();
      ++info.adsWorldMap, ++info.viewAdsCount;
      if (!targets.SetVideoSpin()) skipped("lucky-spin screen");
      break;
    case MEDIATION_STATE::RESPAWN:
      refetch();
      ++info.adsReSpawn, ++info.viewAdsCount;
      if (!targets.ReviveForFree()) skipped("revive screen");
      gainedResource["RESPAWN"] = 1;
      break;
    case MEDIATION_STATE::WINGAME:
      ++info.adsDoubReward, ++info.viewAdsCount;
      if (!targets.DoubleResultReward()) skipped("result screen");
      gainedResource["DOUBLE_REWARDS"] = 1;
      break;
    case MEDIATION_STATE::DOUBLE_CASH_PVP:
      // Only the overall count rises here; the counter that paces this placement is advanced by
      // IsLimitAds when the offer is asked for.
      ++info.viewAdsCount;
      if (!targets.DoublePvPReward()) skipped("PvP result screen");
      break;
    case MEDIATION_STATE::WORLDMAP:
      refetch();
      Fetch(MEDIATION_TYPE::INTERSTITIAL, MEDIATION_STATE::WORLDMAP);
      ++info.adsWorldMap, ++info.viewAdsCount;
      // Replaces the whole map with what the gift reports, unlike the cases that set a single key.
      gainedResource = targets.GiveFreeGoldGift(*sys);
      isShowFreeGold = true;
      targets.CountDailyFreeGold();
      break;
    case MEDIATION_STATE::FREEGOLD:
      refetch();
      ++info.viewAdsCount;
      gainedResource = targets.GiveFreeGoldGift(*sys);
      break;
    case MEDIATION_STATE::INCREASE_AP:
      refetch();
      ++info.adsIncreateAP, ++info.viewAdsCount;
      sys->IncreaseAP(1, ActionPointType::MAIN);
      gainedResource["AP"] = 1;
      targets.CountDailyFreeGold();
      break;
    case MEDIATION_STATE::INCREASE_WORLDOPS_AP:
    case MEDIATION_STATE::INCREASE_PVP_AP:
      refetch();
      ++info.adsIncreateWOAP, ++info.viewAdsCount;
      // Both placements raise the same counter, so this key is what tells them apart afterwards.
      gainedResource[placement == MEDIATION_STATE::INCREASE_PVP_AP ? "PVPAP" : "WOAP"] = 1;
      targets.CountDailyFreeGold();
      break;
    case MEDIATION_STATE::FREE_GRENADE:
    case MEDIATION_STATE::FREE_AID:
      refetch();
      ++info.adsIncreateWOAP, ++info.viewAdsCount;
      if (placement == MEDIATION_STATE::FREE_GRENADE) sys->UpdateGrenades(1, false);
      else sys->UpdateAidKit(1, false);
      targets.CloseShortfallDialog();
      targets.CountDailyFreeGold();
      break;
    case MEDIATION_STATE::LOOTBOX:
    case MEDIATION_STATE::REDUCE_LOOTBOX_WAITTIME:
      refetch();
      ++info.adsIncreateWOAP, ++info.viewAdsCount;
      if (!targets.LootBoxVideoFinished()) skipped("loot-box manager");
      gainedResource[placement == MEDIATION_STATE::LOOTBOX ? "LOOTBOX" : "REDUCE_LOOTBOX_WAITTIME"] = 1;
      targets.CountDailyFreeGold();
      break;
    // NONE and INTERSTITIAL_VIDEOS end here: no counter moves and gainedResource stays empty.
    default: break;
  }
}

void AdsManager::ReSetNewDay() {
  if (HSystem* sys = System()) {
    ::VideoAdsInfo& info = sys->userData.dicVideoAdsInfo;
    // The overall count of watched videos runs on across days, so it is saved before the struct is
    // reset to its defaults and then put back.
    const std::int32_t kept = info.viewAdsCount;
    info = ::VideoAdsInfo{};
    info.viewAdsCount = kept;
  }
  amountOfDay = 0;
}

// ---- pacing rule ----

AdsRule::AdsRule(const std::string& text) {
  const auto semi = text.find(';');
  if (text.empty() || semi == std::string::npos) return;
  // Everything after the first ";" must be one number: "5;2;3" leaves "2;3", which is unreadable,
  // so the coefficient is 1.
  COEFFICIENT = ToDecimal(text.substr(semi + 1), 1);
  const std::string first = text.substr(0, semi);
  std::size_t start = 0;
  // The test includes start == size so that a trailing comma still yields its empty last piece:
  // "10," gives 10, then an empty time that is logged and dropped.
  while (start <= first.size()) {
    const auto comma = first.find(',', start);
    const std::string piece = first.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // INT32_MIN stands for unreadable, so that one value cannot be used as a time. A bad piece is
    // dropped alone and the other times are kept.
    if (const std::int32_t v = ToDecimal(piece, INT32_MIN); v != INT32_MIN) times.push_back(v);
    else hm::LogWarning("ads: the pacing rule '" + text + "' holds an unreadable time");
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
}

// Each time keeps its comma, the last one too: times 10 and 20 with coefficient 3 and the prefix
// "r " give "r 10,20,|3". This is not the form the constructor reads.
std::string AdsRule::Describe(const std::string& prefix) const {
  std::string text = prefix;
  for (std::int32_t t : times) text += std::to_string(t) + ",";
  return text + "|" + std::to_string(COEFFICIENT);
}

void AdsRule::PrintMe(const std::string& prefix) const { hm::LogInfo(Describe(prefix)); }

}  // namespace VIrizuzu
