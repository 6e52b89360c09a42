/*
 * Lets battle code start purchases and read localized prices through an interface that
 * PaymentController answers.
 */
#include "game/store/StoreBattleServices.h"

#include "game/battle/BattleStoreServices.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {
namespace {

class StoreBattleServices final : public BattleStoreServices {
 public:
  void PurchaseItem(std::int32_t paymentId) override {
    // Without a controller the request is dropped.
    if (PaymentController* payments = PaymentController::instance()) payments->purchaseItemClick(paymentId);
  }
  std::string GetLocalizedPrice(std::int32_t paymentId, const std::string& defaultValue) const override {
    return PaymentController::GetLocalizedPrice(paymentId, defaultValue);
  }
};

}  // namespace

void InstallBattleStoreServices() {
  // Install takes a plain pointer, so the object is static; repeated calls pass the same one.
  static StoreBattleServices services;
  BattleStoreServices::Install(&services);
}

}  // namespace VIrizuzu
