#pragma once
// The purchase controller over a headless profile: a fake store (linked unless a test unlinks it
// before MakeController), the screen manager for the message box, the persistent "IapButton" with
// its purchase button and completion guard, and bank rows for the indexes 1 to 16.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/StoreService.h"
#include "engine/ui/Label.h"
#include "game/config/ConfigPacks.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/startup/StartComponents.h"
#include "game/store/PaymentController.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {

inline constexpr const char* kBankHeader =
    "index\t_value\toldValue\tfakePrice\ttypeA\tPrice\tnewPrice\tpriceType\tpaymentType\tpaymentParam\tpaymentIdx\t"
    "bonus\tbonusText\ticon\ttagIndex\tidText\t_iOSValue\tiOSPrice\tiOSNewPrice\tiOSBonus\twp8Value\twp8Price\t"
    "wp8NewPrice\twp8Bonus\tnIAID\tnIAValue\tnIAPrice\tnIANewPrice\tnIABonus\n";

// Bank rows for the indexes 1 to 16: index i credits 100 * i (typeA 1, never region-scaled); the
// daily packs carry the parameter 7.
inline std::string BankRows() {
  std::string text = kBankHeader;
  for (int i = 1; i <= 16; ++i) {
    const std::string v = std::to_string(100 * i);
    const std::string param = i >= 15 ? "7" : "0";
    text += std::to_string(i) + "\t" + v + "\t\t\t1\t0.99\t0.99\t0\t0\t" + param + "\t" + std::to_string(i) +
            "\t0\t\ticon\t0\t\t" + v + "\t0.99\t0.99\t\t" + v + "\t0.99\t0.99\t\tx\t0\t0\t0\t\n";
  }
  return text;
}

class StoreFixture : public ProfileFixture {
 protected:
  StoreFixture() {
    auto owned = std::make_unique<hm::FakeStore>();
    store = owned.get();
    hm::StoreService::Install(std::move(owned));
    PaymentController::ResetCatalogue();
    gui = AddScreenManager(harness);
    UseTableText<ConfigBasicGamePack>("configbasicgamepack", BankRows());
    UseTableText<ConfigFirstPurchaseItem>("configfirstpurchaseitems", "index\titem\ttype\ticon\tamount\tscale\n");
    TutorialManager::isTutorialCanSave = true;
    hm::Time::SetTimeScale(1);
  }
  ~StoreFixture() override {
    PaymentController::ResetCatalogue();
    hm::StoreService::Install(nullptr);
    EventStoreProducts::iapInfos.clear();
    EventStoreProducts::monkeyEvtIapInfos.clear();
    EventStoreProducts::dynamicIapInfos.clear();
    hm::Time::SetTimeScale(1);
  }

  // The store looked up (linked or not), then "IapButton" as the system scene has it.
  PaymentController& MakeController() {
    store->Initialize(PaymentController::StoreProductIds());
    hm::SceneObject* iap = harness.Create("IapButton");
    iap->AddComponent<hm::StorePurchaseButton>();
    iap->AddComponent<dontdestroy>();
    controller = iap->AddComponent<PaymentController>();
    return *controller;
  }

  void LoadedProfile() {
    AllowSaving();
    harness.Step();
  }

  std::string Caption() const {
    HMessageBox* box = HMessageBox::instance();
    return box && box->isMessageBoxShowing && box->txtCaption ? box->txtCaption->text() : std::string();
  }
  bool BoxShowing() const {
    HMessageBox* box = HMessageBox::instance();
    return box && box->isMessageBoxShowing;
  }
  void Seconds(float s) { harness.Step(static_cast<int>(s * 60.0f + 0.5f)); }

  // Buys the product at `index` through the road; the store answers at once.
  void Buy(PurchaseItems index) { controller->purchaseItemClick(static_cast<std::int32_t>(index)); }

  hm::FakeStore* store = nullptr;
  GuiManager* gui = nullptr;
  PaymentController* controller = nullptr;
};

}  // namespace VIrizuzu::test
