#pragma once
// The two special-offer dialogs: the titles of the offer the purchase controller points at, and one
// card per pack of that offer, built 1.5 s after showing or as soon as the store is ready. They stay
// open until Later (or the back key); each close moves on to the next offer and destroys the
// dialog, so the next showing draws it again from its template.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class PropertyTween;
class SceneObject;
class Transform;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class BackHWMine;
class GuiManager;
class PromoPackObject;
struct RecommendRecord;

class SpecialOfferDialog : public hm::Component {
 public:
  static constexpr float kCardDelay = 1.5f;

  hm::Ref<hm::Transform> goScale, packsPos;
  hm::Ref<hm::UILabel> lblTile1, lblTile2, lblTile3, lblTile4, countDownTimeLbl;
  hm::Ref<hm::PropertyTween> promostitletween, timeendtween, btnlatertween;
  hm::Ref<hm::SceneObject> prefabPack, btnLater;
  hm::Ref<BackHWMine> backHWMine;

  std::vector<std::int32_t> purchaseIdOfBtn;
  std::shared_ptr<RecommendRecord> promosCof;
  bool isOpen = false;
  bool isStarted = false;
  bool firsttime = true;
  float delayInitPackCounter = -1;

  // The offer family of the dialog's tables.
  virtual std::int32_t Family() const = 0;

  void ShowMe();
  void HideMe();
  void BtnLater() { HideMe(); }
  // One card per pack of offer `promosID`, in table order.
  void InitAllPacks(std::int32_t promosID);
  void DialogPromoEffect();
  // On a 4:3 screen the cards, titles and countdown shrink and Later moves in.
  void AutoScale34();
  std::vector<PromoPackObject*> Cards() const;

  void Awake() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // The offer the family's dialog shows next, kept by the purchase controller (-1: none).
  static std::int32_t& CurrentId(std::int32_t family);

 private:
  void SetTitles(std::int32_t promosID);
  void HideDone();
};

class DialogSpecialOffer final : public SpecialOfferDialog {
 public:
  static constexpr const char* kName = "DialogSpecialOffer";
  bool continueToNextOffer = true;
  std::int32_t Family() const override;
  static void Register();
};

class DialogSpecialOfferForm2 final : public SpecialOfferDialog {
 public:
  static constexpr const char* kName = "DialogSpecialOfferForm2";
  std::int32_t Family() const override;
  static void Register();
};

// Draws its dialog from the template on each first showing after a close.
template <class Dialog>
class SpecialOfferController : public GuiController {
 public:
  SpecialOfferController() {
    PrefabName = std::string("Offers/") + Dialog::kName;
    autoDeactiveOnLoadMap = false;
  }
  hm::Ref<Dialog> dialog;

  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;
};

class DialogSpecialOfferController final : public SpecialOfferController<DialogSpecialOffer> {
 public:
  static constexpr const char* kName = "DialogSpecialOfferController";
  // The controller kept under the screen manager (made on first use).
  static DialogSpecialOfferController* Of(GuiManager& gui);
};

class DialogSpecialOfferForm2Controller final : public SpecialOfferController<DialogSpecialOfferForm2> {
 public:
  static constexpr const char* kName = "DialogSpecialOfferForm2Controller";
  static DialogSpecialOfferForm2Controller* Of(GuiManager& gui);
};

// Shows the special-offer dialog of that family on offer `offerId` (-1: the one the purchase
// controller points at); false, logged, when the family has no dialog or there is no screen manager.
bool OpenSpecialOfferDialog(std::int32_t family, std::int32_t offerId);
// Hides both special-offer dialogs where they show.
void HideSpecialOfferDialogs();
// The family opens in a special-offer dialog.
bool HasSpecialOfferDialog(std::int32_t family);

}  // namespace VIrizuzu
