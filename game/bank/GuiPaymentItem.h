#pragma once
// One bank cell from a row of the bank table: amount, bonus, old amount or price, note, price and
// currency icon. A tap starts a store purchase or asks for an in-game one; limited rows count down
// to sold out, daily rows show in use, and the no-reload row shows its timed sale.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class Transform;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct PackConfig;
class GuiPayment;

enum class PaymentBoughtStatus : std::int32_t { None = 0, SoldOut = 1, InUse = 2 };

class GuiPaymentItem final : public hm::Component {
 public:
  static constexpr std::int32_t kTextNoticeTitle = 3009;
  static constexpr std::int32_t kTextDaily = 5164;        // "+{0} Daily"
  static constexpr std::int32_t kTextOwned = 3014;        // already owned boost
  static constexpr std::int32_t kTextLeft = 5165;        // "{0} LEFT"
  static constexpr std::int32_t kTextDailyNote = 5166;   // "{0} over {1} days"
  static constexpr std::int32_t kTextSoldOut = 5167;     // price label of a sold-out row
  static constexpr std::int32_t kTextSoldOutBox = 5168;  // the box on a sold-out tap
  static constexpr std::int32_t kTextInUse = 5169;
  // Not 5171: that row is the no-network notice everywhere else, so the daily box has its own.
  static constexpr std::int32_t kTextDailyBox = 27006;
  static constexpr std::int32_t kSalePrice = 1400;

  hm::Ref<hm::SceneObject> bankGrGO, itemExtraGrGO;
  hm::Ref<hm::UILabel> lbPrice, lbAmount, lbSpecNote, tooltip1, tooltip2, lbPriceEx;
  hm::Ref<hm::Transform> icontPos, amountPos, specNotePos, fakePricePos1, fakePricePos2;
  hm::Ref<hm::UISprite> icon, linePrice1, linePrice2, iconGoldEx, iconCashEx, spBoostInfi, spYellow, bgBonus;
  hm::Ref<hm::UILabel> lbNameBonus, lbBonus, lbBonusSpec, TimeSaleOff;
  hm::Ref<hm::SceneObject> bonusGO;

  std::shared_ptr<const PackConfig> config;
  GuiPayment* guiPayment = nullptr;
  PaymentBoughtStatus boughtStatus = PaymentBoughtStatus::None;
  bool isSaleOffNoreload = false;
  bool isCheckSaleOffNoreload = false;
  // An amount-0 row is all but invisible: it keeps its place and ignores taps.
  bool inert = false;

  void SetUp(std::shared_ptr<const PackConfig> row, hm::UIScrollView* draggablePanel);
  void OnClick();
  void CheckSoldOut();
  void CheckInUse();
  void RefreshOverYellow(std::int32_t idItem);
  static bool IsSaleOffNoreload(const PackConfig& row);
  void CheckSaleOffNoReload();
  void CheckRemainTimeSaleOff();
  void EndSaleOff();

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void ShowSaleCountdown(std::int64_t secondsLeft);
};

}  // namespace VIrizuzu
