/*
 * Registers the store components by name, then creates the sandbox store and installs it as the
 * store service.
 */
#include "game/store/StoreSetup.h"

#include <memory>

#include "engine/core/AppPaths.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/device/StoreService.h"
#include "game/framework/build/BuildInfo.h"
#include "game/store/PaymentController.h"
#include "game/store/PromoPackItem.h"

namespace VIrizuzu {
void RegisterStoreComponents() {
  hm::ComponentRegistry::Register<hm::StorePurchaseButton>("StorePurchaseButton");
  hm::ComponentRegistry::Register<PaymentController>("PaymentController");
  RegisterPromoPackItem();
}

void InstallStore(bool linkSandbox) {
  // Either source is enough to link the store; the argument cannot unlink it.
  const bool linked = BuildInfo::Instance().StoreSandboxLinked || linkSandbox;
  auto store = std::make_unique<hm::SandboxStore>(hm::AppPaths::dataDir(), linked);
  // Has to come before Install, which takes ownership and leaves this pointer null.
  store->Initialize(PaymentController::StoreProductIds());
  hm::LogInfo(linked ? "store: the sandbox store sells (storeSandboxLinked)"
                     : "store: the sandbox store is not linked; purchases wait for it");
  hm::StoreService::Install(std::move(store));
}

}  // namespace VIrizuzu
