#pragma once
// A developer check of real-money and in-game buys in a whole run (--money-check, with the sandbox
// store linked): once the bot's battles are behind, it taps as a player would (a press and release
// at each button through the input) the lobby's OFFERS and a live starter card's buy; the lobby's +
// to the bank and a gold cell; the + beside the cash and a cash cell for gold; the piggy bank the
// won battle put on the lobby, its icon and Open; and in the shop, a gun dearer than the gold there
// is, whose buy opens the shortfall, and a pack there. Each is checked for its balance; every store
// buy for being recorded once as the product its card or cell sells and for the profile saved
// before the store heard of the grant; the starter pack for being marked bought and gone from its
// offer, the piggy bank for its reset and its view gone, the shortfall for its dialog closed.
// "money check: passed" or what failed goes to the log. The bot stands still while the check runs.
// Mode kill pays for the bank gold cell (kill-starter: for the starter pack) and ends the process
// before the grant; mode restart, on the same data folder, checks that the paid buy was granted once
// at start (and the starter pack marked bought).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace hm {
class SceneObject;
class UITapper;
}

namespace VIrizuzu {

class ControlItemShop;
class GuiPaymentItem;
class GuiRecommendPackEvent;
class HSystem;
class PromoPackObject;

class MoneyRoadCheck : public hm::Component {
 public:
  enum class Mode { Buy, Kill, KillStarter, Restart };
  static constexpr std::int32_t kMaxWaitFrames = 900;
  // The file of the data folder where a killed run leaves what the restart must see.
  static constexpr const char* kKillNote = "money-check-kill.txt";
  // Frames between two taps, so each screen has come in before the next tap.
  static constexpr std::int32_t kTapGap = 20;
  Mode mode = Mode::Buy;

  MoneyRoadCheck();
  ~MoneyRoadCheck() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum Step : std::int32_t { kStarter, kGoldCell, kCashCell, kPiggy, kShortfall, kDone, kFailed = -1 };
  void HoldBot(bool hold);
  void Fail(const std::string& why);
  void Pass(const std::string& what);
  // Each step presses its buttons once, then waits for its purchase to end.
  void Begin(HSystem& sys);
  void Settle(HSystem& sys);
  bool StartStarter(HSystem& sys);
  bool StartGoldCell(HSystem& sys);
  bool StartCashCell(HSystem& sys);
  bool StartPiggy(HSystem& sys);
  bool StartShortfall(HSystem& sys);
  PromoPackObject* LiveStarterCard(const HSystem& sys, const GuiRecommendPackEvent& list) const;
  std::string UnrecordedWhy(const HSystem& sys) const;
  bool BackToLobby();
  ControlItemShop* DearGun(const HSystem& sys) const;
  GuiPaymentItem* OpenBankCell(const char* plus, bool realMoney, std::int32_t typeA);
  void CheckRestart(HSystem& sys);
  // A player's tap on the button (false: not yet, too soon after the last one or not where a tap
  // reaches it, said in `untapped_`).
  bool Tap(hm::SceneObject* button);
  bool TapButton(const hm::SceneObject* root, std::string_view handler);
  void CloseBoxes();

  std::int32_t step_ = kStarter;
  bool pressed_ = false;
  std::int32_t frames_ = 0;
  std::int32_t stage_ = 0;  // how far into its screens a step has tapped
  std::int32_t lastTap_ = -kTapGap;
  std::string untapped_;
  std::unique_ptr<hm::UITapper> tapper_;
  std::int64_t goldBefore_ = 0, cashBefore_ = 0;
  std::int32_t expectGold_ = 0, expectCash_ = 0;
  std::int32_t packIndex_ = -1, promoId_ = -1, pigLevel_ = 0, dearGun_ = -1;
  std::int32_t acknowledged_ = 0;
  std::int32_t purchasesBefore_ = 0, expectProduct_ = -1;
  bool botHeld_ = false;
  std::int32_t shopTab_ = 0;
  std::string unsaved_;
};

}  // namespace VIrizuzu
