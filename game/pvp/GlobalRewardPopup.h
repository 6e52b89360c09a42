#pragma once
// The season reward popup of the region map: the reward of the ended season's place, then, once
// per season code, the rewards the running season offers.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/framework/GameTypes.h"

namespace VIrizuzu {

struct ConfigGlobalRankingRewardRecord;
class HSystem;

class GlobalRewardPopup : public hm::Component {
 public:
  enum class POPUP_TYPE : int32_t { CLAIM_REWARDS = 0, INTRODUCE_REWARDS = 1 };
  struct RewardItem {
    bool shown = false;
    std::string icon;
    float scale = 1.0f;
    std::string amount;
  };

  // The mode's popup (world ops or PvP) made on first use; null for other modes.
  static GlobalRewardPopup* Of(RegionMissionType mode);
  // The region map's check on opening: the claim of an ended season's place, else the running
  // season's introduction when not yet shown, else nothing.
  static void QueueIfDue(RegionMissionType mode);

  // `pType` says which.
  void Show(RegionMissionType mode);
  void Collect_OnClick();
  void OnClick_Close() { Hide(); }
  void OnClick_GoToWOps();
  void Update() override;
  // A reward row's gun and two items to the profile.
  static void PayReward(HSystem& sys, const ConfigGlobalRankingRewardRecord& row);

  POPUP_TYPE pType = POPUP_TYPE::CLAIM_REWARDS;
  RegionMissionType regionMissionType = RegionMissionType::None;
  std::string Title, YourRank, GunName;
  bool gunShown = false, mainContent = false, waiting = false;
  bool btnClaimRewards = false, btnClose = false, btnGoToWOps = false;
  std::array<RewardItem, 2> items;
  float itemsY = 0;
  std::shared_ptr<ConfigGlobalRankingRewardRecord> rankingRecord;

 private:
  void ShowClaim();
  void ShowIntroduction();
  void Hide();
  void ActiveIntroAfterClaimRewards();
  void FillRecord();
};

}  // namespace VIrizuzu
