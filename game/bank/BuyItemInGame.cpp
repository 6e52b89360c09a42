/*
 * Sells consumables and boosts in two steps: BuyItemInGame describes the item and asks,
 * BuyItemInGameOK takes the price and grants. The box's yes handler joins them; item, amount,
 * price and currency are fixed when the box opens, while the balance is read only on confirmation.
 * Both steps check the item id, because the second can also be called directly.
 */
#include "game/bank/BuyItemInGame.h"

#include "engine/core/Log.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ItemInfoShow.h"

namespace VIrizuzu::InGamePurchase {

namespace {
constexpr std::int32_t kTextTitle = 3005, kTextQuestion = 3006, kTextCannotBuy = 5104, kTextPermanent = 5107;

std::string White(const std::string& text) { return "[FFFFFF]" + text + "[-]"; }

void HideBox() {
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
}
}  // namespace

bool IsSoldInGame(std::int32_t itemID) {
  return (itemID >= 10 && itemID <= 17) || itemID == kGrenades || itemID == kAidKits || itemID == kCash;
}

// Must agree with the cases in Description that begin with the permanent text. The answer also
// hides the amount and decides whether `boughtPermanent` runs.
bool IsPermanentBoost(std::int32_t itemID) { return itemID == 10 || itemID == 11 || itemID == 14 || itemID == 17; }

// `showAmount` is written for every id. Cash, grenades and aid kits have no text here and get an
// empty description with their amount shown.
std::string Description(std::int32_t itemID, bool& showAmount) {
  showAmount = !IsPermanentBoost(itemID);
  switch (itemID) {
    case 10: return HUtil::GetString(kTextPermanent) + " \n" + White(HUtil::GetString(5108));
    case 11: return HUtil::GetString(kTextPermanent) + " \n" + White(HUtil::GetString(5109));
    case 14: return HUtil::GetString(kTextPermanent) + " \n" + White(HUtil::GetString(5112));
    case 17: return HUtil::GetString(kTextPermanent) + " \n" + White(HUtil::GetString(5114));
    case 12: return White(HUtil::GetString(5110));
    case 13: return White(HUtil::GetString(5111));
    case 16: return White(HUtil::GetString(5113));
    case 15: return White("Double XP");
    default: return "";
  }
}

void BuyItemInGame(std::int32_t itemID, const std::string& iconName, std::int32_t amount, std::int32_t price,
                   PriceType priceType, std::function<void()> yesAction, const std::string& nameItem,
                   std::function<void()> boughtPermanent) {
  if (!IsSoldInGame(itemID)) {
    hm::LogError("in-game purchase: item " + std::to_string(itemID) + " is not sold for gold or cash; refused");
    return;
  }
  HMessageBox* box = HMessageBox::instance();
  if (!box) {
    hm::LogError("in-game purchase: no message box to confirm item " + std::to_string(itemID));
    return;
  }
  bool showAmount = true;
  const std::string d = Description(itemID, showAmount);
  const ItemInfoShow item(true, iconName, nameItem, amount, "+", price, priceType, showAmount);
  // This box has only an OK button and returns before the paying handler is built, so nothing can
  // be charged from it.
  if (priceType == PriceType::PriceCanNotBuy) {
    box->Show(HMessageType::OKBtnOnly, HUtil::GetString(kTextTitle), d + "\n\n" + HUtil::GetString(kTextCannotBuy),
              HideBox, nullptr, nullptr, item);
    return;
  }
  // The callbacks are moved into the handler because it runs after this function has returned.
  // HSystem is looked up at the press, not captured.
  const auto yes = [itemID, amount, price, priceType, yesAction = std::move(yesAction),
                    boughtPermanent = std::move(boughtPermanent)] {
    HSystem* sys = HSystem::Existing();
    const bool paid = sys && BuyItemInGameOK(*sys, itemID, amount, price, priceType);
    // The box is hidden before the callbacks run: one that opens the same message box would
    // otherwise see it closed again.
    HideBox();
    if (!paid) return;
    if (IsPermanentBoost(itemID) && boughtPermanent) boughtPermanent();
    if (yesAction) yesAction();
  };
  box->Show(HMessageType::Question, HUtil::GetString(kTextTitle), d + "\n\n" + HUtil::GetString(kTextQuestion), yes,
            HideBox, nullptr, item);
}

bool BuyItemInGameOK(HSystem& sys, std::int32_t itemID, std::int32_t amount, std::int32_t price, PriceType priceType) {
  if (!IsSoldInGame(itemID)) {
    hm::LogError("in-game purchase: item " + std::to_string(itemID) + " is not sold for gold or cash; refused");
    return false;
  }
  const bool cash = priceType == PriceType::PriceTypeGame;
  const std::int32_t balance = cash ? sys.gameMoney() : sys.payMoney();
  // A balance equal to the price is enough: 500 for a price of 500 leaves 0, while 499 is refused.
  if (balance < price) {
    static WalletServices none;
    WalletServices& wallet = sys.walletServices ? *sys.walletServices : none;
    if (!wallet.IsShortfallDialogShowing()) {
      // The full price is passed because the dialog subtracts the balance itself. With a price of
      // 500 and a balance of 120 it finds 380 missing; passing 380 would make it 260.
      wallet.ShowShortfallDialog(cash ? eTypeMoney::GameMoney : eTypeMoney::PayMoney, price, -1);
    }
    return false;
  }
  if (cash) sys.AddGameMoney(-price, -1);
  else sys.AddPayMoney(-price);
  if (itemID == kCash) {
    sys.AddGameMoney(amount, -1);
    sys.IncreaseTrackingTotalCashesReceive(amount);
  } else if (itemID == kAidKits) {
    sys.UpdateAidKit(amount, false);
    sys.IncreaseTrackingTotalAidKitReceive(amount);
  } else if (itemID == kGrenades) {
    sys.UpdateGrenades(amount, false);
    sys.IncreaseTrackingTotalGrenadesReceive(amount);
  } else {
    // Only ids 10 to 17 get here. An id added to IsSoldInGame without its own branch would be
    // granted as a boost.
    sys.AddBoostItems(itemID, amount, false);
  }
  return true;
}

}  // namespace VIrizuzu::InGamePurchase
