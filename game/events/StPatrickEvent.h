#pragma once
// The rank form of the live event: token thresholds as rows, each claimed once; tokens are not
// spent. The first three ranks are secret until a paying player claims rank 4. The list rolls to the
// next claimable rank.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/config/ConfigEvents.h"

namespace hm {
class SceneObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class StPatrickEvent;

class EventGloveInfo : public hm::Component {
 public:
  std::int32_t handId = 0;
  // A touch on the glove reward opens the rank screen's glove detail.
  void OnClick();
};

class EventSkinInfo : public hm::Component {
 public:
  std::int32_t GunID = 0;
  std::int32_t SkinIndex = 0;
  // Opens the skin's detail, view-only, on the rank screen.
  void OnClick();
};

class EventRankItem : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/StPatrickEvent/EventRankItem";
  static constexpr std::int32_t REWARD_GOLD = 0, REWARD_CASH = 1, REWARD_GRENADE = 2, REWARD_AID = 3,
                                REWARD_DAMAGE = 4, REWARD_FIRERATE = 5, REWARD_CRITICAL = 6, REWARD_UNBREAKABLE = 7,
                                REWARD_P90_PATRICK = 8, REWARD_AS50_PATRICK = 9, REWARD_NORELOAD = 10,
                                REWARD_INFINITYBULLET = 11, REWARD_DOUBLECASH = 12, REWARD_GLOVE = 13,
                                REWARD_GUNPEICE = 14, kSlots = 15;
  struct Slot {
    std::int32_t icon = REWARD_CASH;
    std::int32_t width = 100;
  };
  // Plain kinds and the compound types 100 to 400.
  static Slot SlotOf(std::int32_t kind);

  ConfigLazyEvent2ItemRequired::RecordPtr RankRecord;
  ConfigLazyEvent2Reward::RecordList RankReward;
  hm::Ref<StPatrickEvent> owner;
  std::array<hm::Ref<hm::SceneObject>, kSlots> rewards;
  hm::Ref<hm::SceneObject> btnClaim, claimedMark;
  hm::Ref<hm::UISprite> btnClaimSprite;
  hm::Ref<hm::UILabel> lblName, lblRequire;

  void SetData(ConfigLazyEvent2ItemRequired::RecordPtr rank);
  void UpdateBtnClaim();
  void UpdateReward();
  void OnClaimClick();
  std::int32_t RankId() const { return RankRecord ? RankRecord->RandId : 0; }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void ShowSkin(hm::SceneObject& icon, bool farm);
};

class StPatrickEvent : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/StPatrickEvent";

  bool initRankReward = false;
  bool isUpdateRoll = false;
  std::int32_t RollToY = 0;
  float RollSpeed = 1000.0f;
  std::int32_t RollDir = 1;
  std::vector<hm::Ref<EventRankItem>> rows;

  hm::Ref<hm::SceneObject> content, infoPanel, skinDetail, gloveDetail, tokenGroup, background, scrollPanel;
  hm::Ref<hm::Transform> grid;
  hm::Ref<hm::UILabel> tokenLabel, title, infoTitle, infoText, timeLabel;
  hm::Ref<hm::UISprite> tokenIcon;

  void ShowEvent();
  void Hide();
  void ShowInfo();
  void HideInfo();
  void ShowSkinDetail();
  void HideSkinDetail();
  void GotoStoreForToken();
  void ShowTop3Rank();
  void HideTop3Rank();
  void OnContentEnable();
  void UpdateBtnClaimStatus();
  void UpdateRankReward();
  void CheckRollToReward();
  void RollToIndex(std::int32_t k);
  std::int32_t NextClaimIndex() const;
  std::vector<std::int32_t> CurIndexItemDisplay() const;
  void OnSkinClick(std::int32_t gunId, std::int32_t skinIndex);
  void OnGloveClick(std::int32_t handid);
  float ScrollY() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void RefreshTokens();
  void LayoutGrid();
  void SetScrollY(float y);
  hm::EventToken tokenSubscription_ = 0;
};

// On the screen's content: tells the rank-form screen when it shows.
class StPatrickEventContent : public hm::Component {
 public:
  void OnEnable() override;
};

}  // namespace VIrizuzu
