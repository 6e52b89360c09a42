#pragma once
// A second, self-contained store front for three coin packs. No scene or template of the game
// carries it and the game's purchases never pass through it: a purchase it completes grants
// nothing. Its connection test page is a build setting, empty by default (the test answers offline).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/device/StoreService.h"

namespace hm {
class UIButton;
class UILabel;
}  // namespace hm

namespace VIrizuzu::SlotMachine {

struct PurchaseData {
  std::string purchaseId;
  std::int32_t chipsQty = 0;
};

// A store product and what to run when its purchase ends.
using PurchaseEvent = std::function<void(const hm::StoreProduct&, std::function<void()>)>;

class PAProduct final : public hm::Component {
 public:
  hm::Ref<hm::UILabel> quantityText, amountText;
  hm::Ref<hm::UIButton> purchaseBtn;
  PurchaseEvent OnPurchase;
  std::optional<hm::StoreProduct> Model;

  // The connection test's page: the build setting.
  static std::string netCheckAPI();

  void Setup(const hm::StoreProduct& product, std::int32_t chipsQty);
  void Purchase();
  void Purchase(bool isNetworkOn);
  void HandlePurchaseComplete();
  // A GET to the test page (the request kind has no HEAD); false without a page or a network.
  hm::Routine CheckNetwork(bool isContinueCall, std::function<void(bool)> callback);
};

class PAInAppPurchasing final : public hm::Component {
 public:
  static constexpr const char* kCatalogue = "IAPProductCatalog";
  static inline PAInAppPurchasing* instance = nullptr;

  std::function<void()> OnPurchaseCompleted;
  std::vector<PurchaseData> purchaseData;
  std::vector<hm::Ref<PAProduct>> getProducts;
  // The store it listens to (the installed one when not set).
  hm::StoreService* store = nullptr;

  // The catalogue's product ids; none (logged) when it does not read.
  static std::vector<std::string> ReadCatalogue(std::string_view json);

  void HandlePurchase(const hm::StoreProduct& product, std::function<void()> callback);
  void OnInitialized();
  void OnInitializeFailed(const std::string& error);
  void ProcessPurchase(const hm::PurchaseResult& result);
  void OnPurchaseFailed(const std::string& productId, const std::string& reason);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  hm::StoreService& Store() const { return store ? *store : hm::StoreService::Get(); }
  hm::Routine SetUpProducts();
  bool subscribed_ = false;
};

// Shapes without behaviour.
struct NIAPResult {
  NIAPResult(std::string request, std::string resultKind, std::string value, std::string extra)
      : requestType(std::move(request)), resultType(std::move(resultKind)), result(std::move(value)),
        extraValue(std::move(extra)) {}
  const std::string& getRequestType() const { return requestType; }
  const std::string& getResultType() const { return resultType; }
  const std::string& getResult() const { return result; }
  const std::string& getExtraValue() const { return extraValue; }
  std::string requestType, resultType, result, extraValue;
};

class NIAPayment final : public hm::Component {};

}  // namespace VIrizuzu::SlotMachine
