#pragma once
// Types that the HSystemWallet members of HSystem need (included ahead of the class): the change
// events, the wallet's view of the screens and managers it reports to, and the energy pools.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/profile/wallet/ActionPoint.h"
#include "game/profile/ProfileEventServices.h"
#include "game/profile/ProfileQuestReports.h"

namespace VIrizuzu {

// A profile change event: callbacks without arguments, run in subscription order. Subscribe returns
// a token; Unsubscribe(token) removes that one entry (a callback subscribed twice runs twice).
using ProfileEvent = hm::Event<>;

// The currency kinds of the shortfall dialog.
enum class eTypeMoney : std::int32_t {
  None = 0, PayMoney = 1, GameMoney = 2, FreeGold = 3, Pumpkin = 4, Equipment = 5, Ticket = 6, BullseyeTicket = 7,
  BoostOffer_Grenade = 8, BoostOffer_AIDs = 9, PvPMedal = 10,
};

// What the wallet asks of the screens and managers around it. Every hook has a do-nothing default,
// so the wallet works headless; the shell installs its own (HSystem::walletServices).
class WalletServices {
 public:
  static constexpr std::int32_t kQuestGameMoney = 8;
  static constexpr std::int32_t kDailyMakeGold = 1;

  virtual ~WalletServices() = default;

  // The shortfall dialog: kind, the amount asked for (positive) and, for cash, the caller's source.
  virtual bool IsShortfallDialogShowing() const { return false; }
  virtual void ShowShortfallDialog(eTypeMoney kind, std::int32_t amount, std::int32_t openNotEnoughPopupFrom) {
    (void)kind;
    (void)amount;
    (void)openNotEnoughPopupFrom;
  }
  // Quest counters: the main quests' GameMoney (8, object -1) and the daily MakeGold (1); by
  // default the quests' side (ProfileQuestReports).
  virtual void CountQuestGameMoney(std::int32_t amount) {
    ProfileQuestReports::Current().Quest(kQuestGameMoney, -1, amount);
  }
  virtual void CountDailyMakeGold(std::int32_t amount) { ProfileQuestReports::Current().Daily(kDailyMakeGold, amount); }
  // The achievement manager's money monitor, told the new cash balance after a gain.
  virtual void MonitorMoney(std::int32_t balance) { ProfileQuestReports::Current().MoneyMonitor(balance); }
  // The delayed cloud-sync reminder after a large spend on the world map.
  virtual void StartSyncReminder(float delaySeconds) { (void)delaySeconds; }
  // The world map's bar of that pool kind shows the pool again (once the map exists).
  virtual void RefreshEnergyBar(std::int32_t apType) { (void)apType; }
};

// The signed amount of the last change per currency, for the floating change effect; the effect
// shows a non-zero amount when it handles the currency's change event and sets it back to 0.
struct TextChangeAmounts {
  std::int32_t gamemoney = 0;
  std::int32_t paymoney = 0;
  std::int32_t pvpmedal = 0;
  std::int32_t tokenamount = 0;
};

class HSystem;
class HSystemProfileView;

// Owns the ProfileView over HSystem and takes it out of ProfileView::Current when it goes.
class ProfileViewSeat {
 public:
  ProfileViewSeat();
  ~ProfileViewSeat();
  ProfileViewSeat(const ProfileViewSeat&) = delete;
  ProfileViewSeat& operator=(const ProfileViewSeat&) = delete;
  // Makes a view over `system` the current one.
  void Install(HSystem& system);

 private:
  std::unique_ptr<HSystemProfileView> view_;
};

}  // namespace VIrizuzu
