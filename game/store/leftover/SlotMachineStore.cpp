/*
 * Runs a small shop of up to three product buttons on top of the store service. Start reads the
 * catalogue, subscribes to the store's events and initialises it; on success SetUpProducts gives
 * the buttons their products and a purchase handler. A click checks the network, disables the
 * button and reaches HandlePurchase, which keeps the button's callback until the store reports a
 * result. Success and failure both run that callback, which enables the button again.
 */
#include "game/store/leftover/SlotMachineStore.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/framework/build/BuildInfo.h"

namespace VIrizuzu::SlotMachine {

// ---- product button ----

std::string PAProduct::netCheckAPI() { return BuildInfo::Instance().StoreNetCheckPage; }

// Storing the product is what arms the button: Purchase does nothing with the store until Model is
// set.
void PAProduct::Setup(const hm::StoreProduct& product, std::int32_t chipsQty) {
  Model = product;
  if (hm::UILabel* l = quantityText.Get()) l->SetText(std::to_string(chipsQty) + " Coins");
  if (hm::UILabel* l = amountText.Get()) l->SetText("\u20B9 " + product.localizedPriceString);
}

void PAProduct::Purchase() {
  hm::LogInfo("Click On Purchase");
  // The network answer can arrive after the button is gone, so the callback holds a reference that
  // it checks and not a bare pointer.
  hm::Ref<PAProduct> self(this);
  StartRoutine(CheckNetwork(false, [self](bool on) {
    if (PAProduct* p = self.Get()) p->Purchase(on);
  }));
}

void PAProduct::Purchase(bool isNetworkOn) {
  if (!isNetworkOn) return;
  // Disabled until the store reports a result, which keeps a second click from starting another
  // purchase meanwhile.
  if (hm::UIButton* b = purchaseBtn.Get()) b->SetIsEnabled(false);
  if (OnPurchase && Model) {
    hm::Ref<PAProduct> self(this);
    OnPurchase(*Model, [self] {
      if (PAProduct* p = self.Get()) p->HandlePurchaseComplete();
    });
  }
}

void PAProduct::HandlePurchaseComplete() {
  if (hm::UIButton* b = purchaseBtn.Get()) b->SetIsEnabled(true);
}

// Reports through the callback whether the test page could be fetched. With isContinueCall set, a
// successful check is not logged, but a failed one still is.
hm::Routine PAProduct::CheckNetwork(bool isContinueCall, std::function<void(bool)> callback) {
  const std::string page = netCheckAPI();
  hm::NetSystem* net = hm::NetSystem::Current();
  // No configured page or no network system counts as offline, so no purchase starts.
  if (page.empty() || !net) {
    hm::LogInfo("Network is OFF");
    if (callback) callback(false);
    co_return;
  }
  auto request = hm::WebRequest::Get(page);
  request->Send(*net);
  co_await hm::WaitUntil([request] { return request->isDone(); });
  const bool on = request->succeeded();
  if (!isContinueCall || !on) hm::LogInfo(on ? "Network is ON" : "Network is OFF");
  if (callback) callback(on);
}

// ---- store listener ----

std::vector<std::string> PAInAppPurchasing::ReadCatalogue(std::string_view json) {
  // Parsing without exceptions gives a discarded value for bad text; that is not an object, so it
  // ends in the same error branch as a wrong layout.
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  const auto products = doc.is_object() ? doc.find("products") : doc.end();
  if (!doc.is_object() || products == doc.end() || !products->is_array()) {
    hm::LogError("store front: the product catalogue does not read; no product is made");
    return {};
  }
  std::vector<std::string> ids;
  for (const auto& p : *products) {
    const auto id = p.is_object() ? p.find("id") : p.end();
    if (!p.is_object() || id == p.end() || !id->is_string() || id->get<std::string>().empty()) {
      hm::LogError("store front: a catalogue product without an id is skipped");
      // One bad entry costs only itself; the ids after it are still read, in catalogue order.
      continue;
    }
    const std::string type = p.value("type", std::string("Consumable"));
    hm::LogInfo("ID IAP=> " + id->get<std::string>() + " " + type);
    ids.push_back(id->get<std::string>());
  }
  return ids;
}

void PAInAppPurchasing::Awake() {
  // The first object to wake keeps the place; a later one leaves it alone.
  if (!instance) instance = this;
}

void PAInAppPurchasing::OnDestroy() {
  // Only the registered object clears the pointer, so destroying a second one does not remove the
  // first.
  if (instance == this) instance = nullptr;
  // Start can end before it subscribes, and then there is nothing to undo.
  if (subscribed_) {
    Store().initialized.UnsubscribeAll(this);
    Store().purchaseCompleted.UnsubscribeAll(this);
  }
}

void PAInAppPurchasing::Start() {
  const std::optional<std::string> text = hm::Resources::LoadText(kCatalogue);
  if (!text) {
    hm::LogError(std::string("store front: no ") + kCatalogue);
    return;
  }
  const std::vector<std::string> ids = ReadCatalogue(*text);
  if (ids.empty()) return;
  hm::StoreService& s = Store();
  // Both subscriptions come before Initialize, so an answer given during that call is not missed.
  s.initialized.Subscribe(this, [this](bool ok) {
    if (ok) OnInitialized();
    else OnInitializeFailed("the store did not initialise");
  });
  s.purchaseCompleted.Subscribe(this, [this](const hm::PurchaseResult& r) {
    // Only the purchases it started are its own.
    if (!OnPurchaseCompleted) return;
    if (r.outcome == hm::PurchaseOutcome::Purchased) ProcessPurchase(r);
    else OnPurchaseFailed(r.productId, r.error.empty() ? "cancelled" : r.error);
  });
  subscribed_ = true;
  s.Initialize(ids);
}

void PAInAppPurchasing::OnInitialized() {
  hm::LogInfo("store front: " + std::to_string(Store().Products().size()) + " products");
  StartRoutine(SetUpProducts());
}

hm::Routine PAInAppPurchasing::SetUpProducts() {
  // A copy, because the routine runs over several frames and the store's own list may change in
  // between.
  const std::vector<hm::StoreProduct> products = Store().Products();
  // Products, buttons and chip amounts are paired by position, and the shortest list sets the
  // limit: 5 products, 3 buttons and 2 amounts fill 2 buttons.
  for (std::size_t i = 0; i < 3 && i < products.size() && i < getProducts.size() && i < purchaseData.size(); ++i) {
    co_await hm::NextFrame{};
    PAProduct* product = getProducts[i].Get();
    if (!product) continue;
    hm::Ref<PAInAppPurchasing> self(this);
    product->OnPurchase = [self](const hm::StoreProduct& p, std::function<void()> done) {
      if (PAInAppPurchasing* store = self.Get()) store->HandlePurchase(p, std::move(done));
    };
    product->Setup(products[i], purchaseData[i].chipsQty);
  }
}

void PAInAppPurchasing::OnInitializeFailed(const std::string& error) {
  hm::LogError("store front: initialisation failed: " + error);
}

void PAInAppPurchasing::HandlePurchase(const hm::StoreProduct& product, std::function<void()> callback) {
  // Stored before the purchase starts, since the result handler ignores results while no callback
  // is set.
  OnPurchaseCompleted = std::move(callback);
  Store().Purchase(product.id);
}

void PAInAppPurchasing::ProcessPurchase(const hm::PurchaseResult& result) {
  const hm::StoreProduct* product = Store().Product(result.productId);
  hm::LogInfo("Successfully purchased " + result.productId + " " + (product ? product->localizedPriceString : ""));
  // The callback is taken out before it runs, so it is called once and later results are not
  // mistaken for this purchase.
  if (auto done = std::exchange(OnPurchaseCompleted, nullptr)) done();
  for (const PurchaseData& d : purchaseData) {
    if (d.purchaseId == result.productId) hm::LogInfo("Plus buy chips " + std::to_string(d.chipsQty));
  }
  // Nothing is granted: the purchase is only reported complete to the store.
  Store().Acknowledge(result.transaction.transactionId);
}

void PAInAppPurchasing::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
  hm::LogInfo("Failed to purchase " + productId + " because " + reason);
  if (auto done = std::exchange(OnPurchaseCompleted, nullptr)) done();
}

}  // namespace VIrizuzu::SlotMachine
