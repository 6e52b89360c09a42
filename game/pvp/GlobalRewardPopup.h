#pragma once
// The season reward popup of the region map: the reward of the ended season's place, then, once
// per season code, the rewards the running season offers.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/GameTypes.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace hm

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

  static constexpr const char* kTemplate = "Prefab/UI/PvP/GlobalRewardPopup";
  // The mode's popup (world ops or PvP) drawn from its template on first use (bare without one);
  // null for other modes.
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
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;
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
  std::string gunPicName;

  // The drawn popup, where the template has it.
  hm::Ref<hm::UILabel> lbTitle, lbYourRank, lbGunName;
  hm::Ref<hm::SceneObject> goGun, goMainContent, goWaitingPopup, goBtnClaim, goBtnClose, goBtnGoTo;
  hm::Ref<hm::UITexture> texGunImage;
  std::array<hm::Ref<hm::SceneObject>, 2> goItems;
  std::array<hm::Ref<hm::UISprite>, 2> spItemIcons;
  std::array<hm::Ref<hm::UILabel>, 2> lbItemAmounts;

 private:
  // Puts the state above on the drawn popup.
  void Draw();
  void ShowClaim();
  void ShowIntroduction();
  // The introduction's gun picture from the CDN; the rewards show once it arrived or failed.
  void RequestGunPicture();
  void Hide();
  void ActiveIntroAfterClaimRewards();
  void FillRecord();
};

void RegisterGlobalRewardPopup();

}  // namespace VIrizuzu
