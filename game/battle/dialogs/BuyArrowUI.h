/*
 * Declares the arrow offer, with its price and text ids, next to a small record of the
 * highest-ranked battle moment. The offer keeps the ticket count last read and whether it is open;
 * its Show, Hide and button methods work on those two.
 */
#pragma once
// The crossbow trial's offer of one more arrow: an event ticket, or tickets bought with gold.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/gun/ArrowShop.h"

namespace hm {
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class BuyArrowUI : public hm::Component, public ArrowShopState {
 public:
  // Gold for the whole bundle of AMOUNT tickets, not for a single one.
  static constexpr int32_t PRICE = 300;
  static constexpr int32_t AMOUNT = 3;
  static constexpr int32_t kCrossbowEventForm = 4;
  static constexpr int32_t kTextUseTicket = 5613;
  static constexpr int32_t kTextBuyTickets = 5614;

  hm::Ref<hm::SceneObject> go_convertTicket;
  hm::Ref<hm::SceneObject> go_buyTicket;
  hm::Ref<hm::UILabel> lbl_title;
  hm::Ref<hm::UILabel> lbl_content;
  hm::Ref<hm::UILabel> lbl_ticketInfo;
  hm::Ref<hm::UILabel> lbl_price;
  hm::Ref<hm::UILabel> lbl_amount;
  // The count from the last read, refreshed by Show and BtnClick_OK; it is not the stock itself.
  int32_t ticket = 0;
  bool showing = false;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Show();
  void Hide();
  void BtnClick_OK();
  void BtnClick_Cancel();
};

// The best battle moment worth a screenshot so far.
class CaptureTrigger {
 public:
  static constexpr int32_t lastZombie = 1, mulKill = 10, oneShot34HeadShot = 10, barel34Zombie = 10,
                           freeze34Zombie = 10, oneShot57HeadShot = 20, barel57Zombie = 20, freeze57Zombie = 20,
                           useGrenade = 20, useAid = 20, megaKill = 20, barel8Zombie = 30, freeze8Zombie = 30,
                           oneShot8HeadShot = 30, killBoss = 40;
  enum class BoostType : int32_t { Grenade = 0, Barel = 1, Freeze = 2, Aid = 3 };

  int32_t captureScore = 0;
  std::string captureName;

  // With the score at 0, the next positive id wins and brings its own name with it.
  void Init() { captureScore = 0; }
  bool CheckCapture(int32_t id, const std::string& name);
};

}  // namespace VIrizuzu
