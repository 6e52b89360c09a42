#pragma once
// The lobbies' ranking panels: the personal tier ladder with its rows and the tier reward popup,
// and the global ranking list with its rows. Each keeps what it shows in plain fields too, so a
// panel works (and is read by tests) without its template.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/GameTypes.h"
#include "game/pvp/GRankingData.h"
#include "game/pvp/PersonalTierRanking.h"

namespace hm {
class SceneObject;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

struct ConfigGlobalRankingRewardRecord;

// The reward icons of a row or popup, laid out from right to left.
struct RewardIcons {
  hm::Ref<hm::UISprite> rewardicon;
  hm::Ref<hm::UILabel> rewardnum;
  std::vector<hm::Ref<hm::UISprite>> listRewardIcon;
  std::vector<hm::Ref<hm::UILabel>> listRewardNum;
  // Pairs made from the first one until there are `count`.
  void Grow(std::size_t count);
  void Remap(const hm::RefRemap& remap);
};

class TierRankingItem : public hm::Component {
 public:
  static constexpr int32_t kRewardPos = 304;
  hm::Ref<hm::SceneObject> goContent;
  hm::Ref<hm::UILabel> lbTier, lbDNA;
  hm::Ref<hm::UISprite> spDNA;
  RewardIcons icons;
  int32_t rewardpos = kRewardPos;
  std::string tierText, dnaText;  // as shown

  void SetInfo(RegionMissionType mode, const PersonalTier& tier);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;
};

class PersonalTierRankingUI : public hm::Component {
 public:
  hm::Ref<TierRankingItem> rowTemplate, curTier;
  hm::Ref<hm::SceneObject> grid;
  hm::Ref<hm::UIProgressBar> tierProgress;
  hm::Ref<hm::UILabel> curTierScore, lbClaim;
  hm::Ref<hm::UIButton> btnClaim;
  std::vector<hm::Ref<TierRankingItem>> listtier;
  RegionMissionType regionMissionType = RegionMissionType::None;
  int32_t curshowminindex = 0, curshowmaxindex = 10;
  // As shown: the bar, the score text and the claim button.
  float progress = 0;
  std::string scoreText, claimText;
  bool claimEnabled = false;

  void Init(RegionMissionType mode);
  void UpdateInfo();
  void UpdateCurTierInfo();
  void OnClaimClick();
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void InstanceMoreTierTemplate(int32_t count);
  void ShowRows(int32_t first);
};

class TierRankingRewardPopup : public hm::Component {
 public:
  static constexpr int32_t kTextReached = 10267;
  hm::Ref<hm::SceneObject> goReward;
  hm::Ref<hm::UILabel> lbInfo;
  RewardIcons icons;
  PersonalTier tier;
  RegionMissionType regionMissionType = RegionMissionType::None;
  std::string text;
  std::string info;  // as shown
  std::vector<bool> goldAmounts;  // per reward: its amount in gold colour
  bool fromQueue = false;  // opened by the popup queue, which it pops when it closes

  void ShowTierReward(const PersonalTier& reached, RegionMissionType mode);
  // Queues this popup for a reached tier from `owner`'s next frame; the popup queue opens it.
  void QueueTierReward(hm::Component& owner, const PersonalTier& reached, RegionMissionType mode);
  void OnClaimReward();
  void OnDisable() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class GRankingItemUI : public hm::Component {
 public:
  static constexpr const char* MedalImageNames[3] = {"medal_gold", "medal_silver", "medal_bronze"};
  static constexpr float kRewardPairRise = 14.0f;  // two rewards, above and below the row's middle
  hm::Ref<hm::UILabel> PlayerName, ScoreNum, RankText;
  hm::Ref<hm::UISprite> Flag, ScoreIcon, RankIcon;
  hm::Ref<hm::SceneObject> Highlight, Line;
  // Type1 sits beside the band's gun picture (GunIcon), Type2 stands alone.
  hm::Ref<hm::SceneObject> Type1, Type2;
  hm::Ref<hm::UITexture> GunIcon;
  RewardIcons rewards, rewardsType1;
  static constexpr float kGunScale = 0.12f;
  std::optional<GRankingData> curRankingData;
  std::shared_ptr<const ConfigGlobalRankingRewardRecord> curRankingRecord;
  // As shown.
  std::string nameText, scoreText, rankText, medal;
  bool isOwn = false, scoreShown = false, lineShown = false;
  bool type1Shown = false, type2Shown = false;
  std::string gunPicture;  // the band's gun picture, "" without a gun

  void SetData(RegionMissionType mode, const GRankingData* user, const GRankingData* entry,
               std::shared_ptr<const ConfigGlobalRankingRewardRecord> row, bool showLine, bool showDisplayRank,
               bool hideScore);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // A gun picture that arrives in the cache later is shown then.
  void Update() override;

 private:
  void SetReward(RewardIcons& icons, const ConfigGlobalRankingRewardRecord* row);
  void ShowGun();
};

class GlobalRankingUI : public hm::Component {
 public:
  static constexpr int32_t kTextTimer = 10217;
  static constexpr const char* kRowTemplate = "Prefab/UI/PvP/GRankingItem";
  hm::Ref<hm::SceneObject> UserRankItem, RankingItemList, Connecting;
  hm::Ref<hm::UILabel> Timer;
  RegionMissionType regionMissionType = RegionMissionType::None;
  bool InitSuccess = false;
  int32_t enableCounter = 0;
  bool narrow = false;  // the 3:4 layout
  std::vector<hm::Ref<GRankingItemUI>> rows;  // list rows, top to bottom
  std::vector<float> rowY;
  std::string timerText;

  void Refresh();
  void RequestReInit() { InitSuccess = false; }
  void OnEnable() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  bool Init();
  GRankingItemUI* AddRow(hm::SceneObject& parent, float y, float scale);
};

void RegisterRankingPanels();

}  // namespace VIrizuzu
