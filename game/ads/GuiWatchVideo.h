#pragma once
// The two video offer dialogs: the region map's free-gold popup (due after some battles once the
// unlock mission is passed, capped per run and per day) and the world map's free-gift offer (watch
// a video, claim and pick a box, or claim only). Both wait for the ad rules to offer a video.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/WatchVideoOffers.h"

namespace hm {
class Random;
class SceneObject;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class GuiWatchVideo final : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/Bank/GuiWatchVideo";
  static inline std::int32_t NUM_BATTLE_SHOW_ADS = 3;
  static inline std::int32_t MAX_TIME_SHOW_ADS_PER_SESSION = 10;
  static inline std::int32_t MAX_TIME_SHOW_ADS_PER_DAY = 5;
  static inline std::int32_t REGION_UNLOCK_ADS = 1;
  static inline std::int32_t MISSION_UNLOCK_ADS = 6;

  hm::Ref<hm::SceneObject> _BaseDialog;
  std::int32_t numBattle = 0;
  std::int32_t sessionShowAds = 0;
  bool isStartBattle = false;
  bool isFirstUnlockBattle = false;

  static GuiWatchVideo* instance();

  void SetBattle();
  bool IsShow();
  bool Show();
  void Hide();
  void OnBtnYes();
  void OnBtnNo() { Hide(); }
  // The finished free-gold video's gift: 10 gold; closes only its own popup.
  std::map<std::string, std::int32_t> GiveGift();
  static bool IsUnlockMissionByRegion(std::int32_t missionId, std::int32_t regionID);
  static bool IsPassMission();
  static bool IsPopupAlready();

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void Open();
  bool ownsPopup_ = false;
};

class GuiWatchVideo2 final : public hm::Component {
 public:
  enum class Type : std::int32_t { Watch = 0, ClaimAndWatch = 1, Claim = 2 };
  enum GROUPICON : std::int32_t { GOLD = 0, CASH = 1, AID = 2, GRENADE = 3, FIRE = 4, DMG = 5, CRITICAL = 6 };
  static constexpr const char* kPath = "Prefab/UI/Bank/GuiWatchVideo2";
  static constexpr std::int32_t kTextYes = 5475, kTextTitle = 5476, kTextDis = 5477, kTextNo = 27014;
  static constexpr std::int32_t kTextClaimTitle = 5478, kTextClaimYes = 5479;

  hm::Ref<hm::SceneObject> _BaseDialog;
  std::vector<hm::Ref<hm::SceneObject>> groupButton;  // YES, NO
  hm::Ref<hm::UILabel> LabelYes, LabelNo, LabelYesOnly, LabelTittle, labelDis;
  hm::Ref<hm::SceneObject> rewards, boxes;
  std::vector<hm::Ref<hm::SceneObject>> groupBox, groupIcon;

  Reward curRewardType = Reward::None;
  std::int32_t curReward = 0;
  Type curType = Type::Watch;
  std::array<std::int32_t, 19> FreeGift{};
  bool isStartGame = false;
  bool isShowWorldMapOffer = false;
  std::int32_t numShowWorldMapOffer = 0;
  std::int32_t curNumAds = 0;

  static GuiWatchVideo2* instance();

  void WorldMapShow(Type type);
  static Reward GetWorldMapGift(std::int32_t viewAdsCount, hm::Random& random);
  void UpdateFreeGift();
  void SetUpFreeGift() { UpdateFreeGift(); }
  std::int32_t AmountOf(Reward reward) const;
  void ShowWatchVideoOffer(Reward type, std::int32_t number);
  void ShowClaimAndWatchAgain(Reward newrewardtype, std::int32_t newreward);
  void ShowClaim();
  void HideAllIcon();
  void ShowBox(bool isShow);
  void EnableBoxCollider(bool enable);
  void SetReward(Reward rewardtype, std::int32_t number, float x, float y, float z);
  void GiveCurrentGift();
  bool IsLimitAdsInTime(std::int32_t state) const;
  void Hide();
  void OnBtnYes();
  void OnBtnNo();
  void OnBtnYesOnly();
  void ClosePopup();
  // The box buttons: the gift goes to the picked box.
  void OnBox1() { PickBox(0); }
  void OnBox2() { PickBox(1); }
  void OnBox3() { PickBox(2); }

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void OpenOffer(Type type);
  void ShowDialog();
  void PickBox(std::size_t box);
  bool MoreVideosAllowed() const;
  void ButtonShown(std::size_t which, bool on);
};

}  // namespace VIrizuzu
