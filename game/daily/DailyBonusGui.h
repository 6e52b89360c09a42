#pragma once
// The login calendar of the world map: a page of seven days, today's reward on its own detail cell,
// and one action button (CLAIM, or OK when the page is only looked at). The day is counted and paid
// together at the claim, so closing the game before it leaves the reward waiting for the next opening.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/MetaTables.h"
#include "game/daily/DailyCalendar.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

class HSystem;

class ItemDailyBonus : public hm::Component {
 public:
  hm::Ref<hm::SceneObject> errorNetwork, gunObj, goGot, iconGot, iconGotBg;
  hm::Ref<hm::UITexture> gunImage;
  hm::Ref<hm::UISprite> icon;
  hm::Ref<hm::UILabel> day, num;
  hm::Ref<ItemDailyBonus> infoItem;
  DailyBonusConfig config;

  void _Init(const DailyBonusConfig& row, bool taken, bool today);
  void SetInfoItem();
  void SetIconGunData(const DailyBonusConfig& row, bool taken, bool today);
  void SetInfoItemGunData(const std::string& picture, int width, int height);

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void ShowMarks(bool taken, bool today);
};

class DailyBonusGui : public hm::Component {
 public:
  static constexpr std::int32_t MAXGIF = DailyCalendar::kCellsOnPage;
  static constexpr std::int32_t kGold = 1, kCash = 2, kGrenades = 20, kAidKits = 21, kGun = 300;

  std::vector<hm::Ref<ItemDailyBonus>> listItemDaily;
  hm::Ref<hm::UILabel> lbBtnClam;
  DailyBonusConfig dailyBonusConfig;
  bool isFirstDataReward = false;
  bool isShowViewOnly = false;
  bool isInit = false;
  bool isGiveGift = false;
  // Set while the calendar is on screen; the map's other popups wait for it.
  bool isOpenningDailyPack = false;

  // Counts today against the profile's counters (the date in platform ticks, 0 = none yet).
  void ShowMe(std::int64_t dateTicks);
  void ShowViewOnly();
  void InitItemDailyReward(std::int32_t position);
  static void GiveGift(HSystem& sys, const DailyBonusConfig& row);
  // The action button.
  void GiveGiftDailyReward();
  void BtnBackClick();
  void HideMe();
  static std::string GetBoostItemsName(std::int32_t itemID);
  // The counters the claim will store; none while nothing is due.
  const std::optional<DailyCalendar::Counters>& PendingCounters() const { return pending_; }

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void ShowScreen();
  static void NewDayWork(HSystem& sys);
  std::optional<DailyCalendar::Counters> pending_;
};

class DailyBonusGuiController : public GuiController {
 public:
  hm::Ref<DailyBonusGui> dailyBonusGui;
  std::int32_t dayGetRealTime = 0;
  bool isConnectingSV = false;
  std::int64_t realDateTime = 0;  // platform ticks of the server date; 0 until it arrives
  std::int32_t timegetservertime = 0;
  // The calendar was queued automatically in this run.
  bool showedDailyRewards = false;
  // Opened on the way back from a battle: its claim goes on into the region map.
  bool firstTimeDailyRewardRegion = false;
  // The day of the last automatic opening.
  std::int32_t autoShownDay_ = -1;

  DailyBonusGuiController() {
    PrefabName = "DailyBonus/DailyBonusGui";
    autoDeactiveOnLoadMap = false;
  }
  hm::SceneObject* Init() override;
  // params[0]: the view-only flag (a boxed bool).
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;
  void Reset(const ScreenParams& params) override;
  DailyBonusGui* GetDailyBonusGui() { return dailyBonusGui.Get(); }
  // The daily reset of the invite reward, by the server date.
  void ProcessGetGoldFacebook();

  // The run's controller under the screen manager; none without a screen manager.
  static DailyBonusGuiController* Kept();
  // Records the server date (platform ticks, local time) and, when the world map is already up,
  // queues the calendar. A date of 0 or before the milestone is refused (logged).
  static bool InitWithServerTime(std::int64_t dateTicks);
  // The server date's other uses: the endless rewards' first refresh, the run's first server date
  // and the whole days since it.
  static void TakeServerDate(HSystem& sys, std::int64_t dateTicks);
  // Whole days from the milestone to the device's local date.
  static std::int32_t DeviceDay();
  // A server date is known and the network is up, or no server date is known (the device's day).
  static bool CanShowDailyRewards();
  // Queues the calendar on the world map's list while CanShowDailyRewards holds; false when it is
  // not queued.
  static bool Queue(bool viewOnly, float delay = 0.0f);
  // The automatic opening: on the map's first display and after a region map closes, once a day.
  static bool QueueAuto(float delay = 0.0f);
};

void RegisterDailyBonus();

}  // namespace VIrizuzu
