#pragma once
// The gun-trial event: up to four weekly mini events around the crossbow. The screen shows the week
// tabs, a week's panel with its rank list (forms 1 and 2), gacha boxes (form 3) or bullseye plays
// (form 4), the tickets and the event gun's piece bars, and starts the plays.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/lootbox/EventReward.h"
#include "game/config/ConfigEvents.h"
#include "game/events/EventScreenRules.h"
#include "game/events/EventStatics.h"

struct MiniEventStoreData;

namespace hm {
class SceneObject;
class Transform;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class EventGunTrial;
class HSystem;

enum class EventGunTrialRewardEnum : std::int32_t {
  CASH = 0, GOLD = 1, BOOST_50DAMAGE = 2, BOOST_30FIRERATE = 3, BOOST_X2CRITICAL = 4, ITEM_GRENADE = 5,
  ITEM_AIDKIT = 6, UNBREAKABLE = 13, PIECE_SKIN = 100,
};

// A plain reward record; nothing of the event builds one.
struct EventGunTrialReward {
  std::int32_t rewardId = 0;
  std::int32_t amount = 0;
  std::string icon;
  std::string DebugStr() const;
};

// One rank row of forms 1 and 2.
class EventGunTrialItem : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/EventGunTrial/EventGunTrialItem";
  static constexpr std::int32_t REWARD_GOLD = 0, REWARD_CASH = 1, REWARD_GRENADE = 2, REWARD_AID = 3,
                                REWARD_DAMAGE = 4, REWARD_FIRERATE = 5, REWARD_CRITICAL = 6, REWARD_UNBREAKABLE = 7,
                                REWARD_PIECE_SKIN = 8, kSlots = 9;
  struct Slot {
    std::int32_t icon = REWARD_CASH;
    std::int32_t size = 80;
  };
  static Slot SlotOf(std::int32_t rewardId);
  // "x" and the amount for kinds below 7 and gun pieces, else "x".
  static std::string AmountText(std::int32_t rewardId, std::int32_t amount);

  ConfigEventGunTrialItemRequired::RecordPtr RankRecord;
  ConfigEventGunTrialReward::RecordList RankReward;
  std::int32_t curRewardIndex = -1;
  std::int32_t curRewardID = -1;
  std::int32_t elemRankRand = -1;
  bool isClaimed = false;
  MiniEventForm form = MiniEventForm::Form1;
  hm::Ref<EventGunTrial> owner;

  hm::Ref<hm::UILabel> lblToken;
  hm::Ref<hm::SceneObject> btnClaim, btnClaimDisabled, claimedMark;
  std::array<hm::Ref<hm::SceneObject>, kSlots> rewards;

  void SetData(std::int32_t n, ConfigEventGunTrialItemRequired::RecordPtr row, MiniEventForm rewardForm);
  void UpdateBtnClaim();
  void UpdateReward(MiniEventForm rewardForm);
  void UpdateRewardData();
  bool IsRewardAvailable() const;
  void OnClaimClick();
  void ClaimReward();
  void OnAutoClaim() { ClaimReward(); }
  std::vector<std::int32_t> Percents() const;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void ShowSlot(std::int32_t slot, const std::string& amount);
};

// One week tab.
class EventGunTrialMiniItem : public hm::Component {
 public:
  enum class MiniEventStatus : std::int32_t { Incoming = 0, Active = 1, Finished = 2 };
  std::int32_t eventWeek = 0;
  MiniEventStatus status = MiniEventStatus::Finished;
  hm::Ref<EventGunTrial> owner;
  hm::Ref<hm::UISprite> icon;
  hm::Ref<hm::UILabel> title, description, timeLabel;
  hm::Ref<hm::SceneObject> highlight, closed, coming;

  void SetUp(std::int32_t week);
  void OnClick();
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// A gacha box of a form-3 week.
class EventGunTrialGachaBox : public hm::Component {
 public:
  using OpenType = GachaRules::OpenType;
  ConfigForm3GachaBox::RecordPtr boxrecord;
  OpenType curopentype = OpenType::None;
  std::int32_t totalfree = 0;
  std::int32_t curopenindaybymission = 0;
  hm::Ref<EventGunTrial> owner;

  hm::Ref<hm::UISprite> banner, priceIcon, killBar, pieceIcon;
  hm::Ref<hm::UILabel> priceLabel, description, killLabel, timerLabel;
  hm::Ref<hm::SceneObject> btnOpen, timerGroup, killGroup, orSeparator, desParent;

  void SetUp(ConfigForm3GachaBox::RecordPtr box);
  void OpenBoxClick();
  bool HaveOpenType(OpenType type) const;
  bool CanOpenBoxByType(OpenType type) const;
  std::int32_t GetRequiredZombies() const;
  std::int32_t GetTotalFreeOpen() const;
  void UpdateStatus();
  void UpdateShowHide();
  void UpdateBtnOpenStatus();
  void UpdateBoxDes();
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void OpenFreeByTime();
  void OpenFreeByKill();
  void OpenByGold();
  void OpenByTicket();
  void Refresh();
};

// Kept on the box's button.
class EventGunTrialGachaBoxButton : public hm::Component {};

class EventGunTrial : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/EventGunTrial";
  static constexpr float SPEED_REWARD_SCROLL = 800.0f;
  static constexpr std::int32_t GUNID_CROSSBOW_HARDCODE = 18;
  static constexpr std::int32_t kForm3Boxes = 3;
  // Other subsystems ask this before they call in, so that none creates the screen as a side effect.
  static inline bool HAS_INSTANCE = false;

  enum class stateEvent : std::int32_t { None = 0, EventPanel = 1, EventInfo = 2, StartGame = 3 };
  enum class rewardEventForm : std::int32_t { Form1 = 0, Form2 = 1, Count = 2 };
  using ticketInfo = GunTrialRules::TicketInfo;

  // ---- state ----
  std::int32_t curEventWeek = 0;
  // Looked up each time: the event list and the profile list may be read again meanwhile.
  const MiniEventInfo* curminieventinfo() const;
  MiniEventStoreData* curuserData() const;
  stateEvent _stateEvent = stateEvent::None;
  std::array<std::vector<hm::Ref<EventGunTrialItem>>, 2> lsEventGunTrialItem;
  std::array<bool, 2> isInitReward{false, false};
  std::uint16_t numberItemRank = 0;
  bool forcemission = false;
  std::int32_t curforcemission = 0;
  bool isUpdateProcessPieceFormShop = false;
  // The opening under way.
  std::int32_t curboxid = 0;
  GachaRules::OpenType curopentype = GachaRules::OpenType::None;
  std::int32_t curopentime = 0;
  std::int32_t curopeninday = 0;
  std::vector<EventReward> curGachaRewards;

  // ---- widgets ----
  hm::Ref<hm::UISprite> background, scoreIcon, weekIcon, ticketIcon;
  hm::Ref<hm::SceneObject> tabPanel, weekPanel, otherObjects, btnStart, btnGetTicket, outOfTicketNote, playGroup,
      form12Info, form3Info, form4Info, devPanel, devUseMark;
  std::array<hm::Ref<hm::SceneObject>, 2> rankPanels;
  std::array<hm::Ref<hm::Transform>, 2> rankGrids;
  std::array<hm::Ref<EventGunTrialMiniItem>, 4> tabs;
  std::array<hm::Ref<EventGunTrialGachaBox>, kForm3Boxes> gachaBoxes;
  hm::Ref<hm::UILabel> lblGetTickets, lblOutOfTicketDes, lblScore, lblTicketForm3, lblTicketValue, lblRemainTicket12,
      lblRemainTicket4, lblWeekTitle, lblWeekDes, lblForm4Title, lblForm4Des, lblDailyCountdown, lblForm4Countdown,
      lblOutOfTicketTime, lblDevBattle;
  struct PieceBar {
    hm::Ref<hm::UILabel> label, level;
    hm::Ref<hm::UISprite> bar;
    hm::Ref<hm::SceneObject> icon;
  };
  std::array<PieceBar, 3> pieceBars;  // forms 1/2, form 3, form 4

  // ---- outside ----
  void Init();
  void InitSprite();
  void ShowEvent();
  void ShowEventWeek(std::int32_t week);
  void UpdateData();
  void UpdateCurrentScore();
  std::int32_t GetTicketData() const;

  // ---- buttons ----
  void MiniGameClick(std::int32_t week);
  // False when nothing was started (no ticket, no battle for the gameplay).
  bool StartGame();
  void StartGameClick() { StartGame(); }
  void ByTicketOnClick();
  void BuyTicket(std::int32_t price, std::int32_t playtime);
  void GoShopUpgrade();
  void GotoStoreForToken();
  void Hide();
  void ForceMissionClick();
  void NextMissionClick();
  void PreMissionClick();

  // ---- the current week's profile entry ----
  std::int32_t GetTokenData() const;
  void SetTokenData(std::int32_t value);
  void SetTicketData(std::int32_t value);
  bool IsClaimRewardRank(std::int32_t rank) const;
  void SetClaimRewardRank(std::int32_t rank);
  ticketInfo GetTicketInfo() const;
  static rewardEventForm GetRewardForm(MiniEventForm form, bool& valid);

  // ---- gacha ----
  std::int64_t GetNextFreeByBoxId(std::int32_t id) const;
  void SetNextFreeByBoxId(std::int32_t id, std::int64_t time);
  std::int32_t GetTimeOpen(std::int32_t boxid, GachaRules::OpenType opentype) const;
  std::int32_t GetTimeOpenInDay(std::int32_t boxid, GachaRules::OpenType opentype) const;
  void SetTimeOpen(std::int32_t boxid, GachaRules::OpenType opentype, std::int32_t opentime, std::int32_t openinday);
  // Draws, grants, counts and saves at once; the opening screen only shows what was granted.
  void OpenGacha(std::int32_t boxid, GachaRules::OpenType opentype);
  void OpenBoxScreenDone();

  // ---- rank rows ----
  void InitRankReward();
  void GiveRewardEvent(const EventGunTrialItem& row);
  void UpdateProcessPiece();
  void UpdateProgressPieceForm3();
  void UpdateProgressPieceForm4();
  void UpdateTicketButton();
  void UpdateCurEventInfo();
  void UpdateMiniEvent();
  void ShowState(stateEvent state);

  // The daily reset of every week (the daily calendar's day change calls it).
  static void MonkeyEventResetDaily(HSystem& sys);
  // The screen of the run when it exists; never creates it.
  static EventGunTrial* Existing();

  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void initMiniEventUserData();
  void SetShowHide();
  void SortGrid();
  void StartAutoScroll();
  void StepScroll();
  void DropRankList(std::size_t list);
  void RefreshPieceBar(PieceBar& bar);
  void UpdateDevPanel();
  std::int32_t BattleCount() const;
  bool StartBattle();
  void AutoScale34();

  float scrollY_ = 0.0f;
  float scrollTarget_ = 0.0f;
  bool scrolling_ = false;
  float scrollWait_ = 0.0f;
  std::size_t scrollList_ = 0;
  bool initialised_ = false;
};

}  // namespace VIrizuzu
