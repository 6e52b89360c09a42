#pragma once
// The developers' cheat and information panel. It exists only while the developer switch
// HSystem::isUseCheat is set, which only developer builds set; otherwise it removes itself when it
// first becomes active, and its mission override reads as none.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/SingletonMono.h"

namespace hm {
class SceneObject;
class UILabel;
class UIToggle;
}  // namespace hm

namespace VIrizuzu {

// Whether the developer cheats are on: only in a developer build, and only when the setting reads
// "1" (HM_DEV_CHEATS); off by default.
bool CheatSwitch(bool developerBuild, const char* setting);

class FastPlay : public GFramework::SingletonMono<FastPlay> {
 public:
  std::int32_t misID = 0;
  hm::Ref<hm::SceneObject> goFastPlay, goFunctions;
  hm::Ref<hm::UILabel> lbShowHide, lbInput;
  hm::Ref<hm::UIToggle> cbTrial, cbAchievement;
  hm::Ref<hm::UILabel> lbUserType, lbPaymentHistory, userABType, starterPackType, lbAutoPlayStatus, lbInfoStat;
  bool isShowPay = false;
  bool isAutoShowInterstitialAds = false;
  std::int32_t curLoadingTip = -1;

  // The typed mission id when it parses to a non-zero number, else misID; 0 is no override.
  std::int32_t missionID() const;
  bool isGunTrial() const;
  bool isCheatAchievement() const;
  // The panel's override, or 0 without a live panel.
  static std::int32_t CurrentMissionID();

  void ShowHide();
  void SetUserType();
  void ShowPaymentHistory();
  std::string GetPaymentLog() const;
  void ChangeLanguage();
  void ResetCasinoGoldCost();
  void ClearAllData();
  void RankUp();
  void CheatTimeFreeChest();
  void CheatTimeFreeChest(std::int64_t lootBoxClock);
  void AutoPlayClick();
  // Steps through the loading screen's tips on the map, one a tap, then closes it.
  void ShowLoadingTip();
  void ResetFriendInvite();
  void NextCountryDirectBilling() {}
  void ShowRatingGame() {}
  // Battle 6 (7) as the override, started as a sniper battle at the last mission's map position.
  void SniperMap() { StartSniper("6"); }
  void SniperMap2() { StartSniper("7"); }
  void ResetAchievement();
  void ResetRecommendDays();
  void RequestInterstitialAds();
  void ShowAllAdsNetWork();
  void ShowUserABType();

  // The language after `lang` in the cycle 1..14 (anything above 14 goes back to 1).
  static std::int32_t NextLanguage(std::int32_t lang);

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void FillInfo();
  void StartSniper(const char* battleId);
};

}  // namespace VIrizuzu
