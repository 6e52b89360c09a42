#pragma once
// The first-purchase dialog: the bonus the first store purchase adds, one slot per row of the
// first-purchase table, built once into HSystem::firstPurchasePack when the dialog first shows.
// Shown with its flag set it only informs (OK); otherwise it offers Buy Now (the bank's gold tab)
// and Cancel.
#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct FirstPurchaseItemRecord;
struct PromoPack;

class DialogFirstPurchase final : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/Offers/DialogFirstPurchase";

  hm::Ref<hm::SceneObject> btnOK, btnBuyNow, btnCancel;
  std::vector<hm::Ref<hm::UISprite>> itemsSprite;
  std::vector<hm::Ref<hm::UILabel>> itemsAmount;

  static DialogFirstPurchase* instance();

  // [0] the flag: set shows OK only. A missing or unreadable flag counts as cleared.
  void ShowMe(const std::vector<std::any>& params);
  void HideMe();
  void BtnOKClick() { HideMe(); }
  void BtnCancelClick() { HideMe(); }
  void BtnBuyNowClick();
  static std::int32_t GetGunID(std::string_view sitem);
  // The reward of the table's rows, slot i from row i; rows past the slots are left out.
  void BuildReward();

  void OnEnable() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void FillSlot(std::size_t slot, const FirstPurchaseItemRecord& row, PromoPack& pack);
};

}  // namespace VIrizuzu
