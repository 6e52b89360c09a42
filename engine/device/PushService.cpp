/*
 * Raises the dependency status first and, only when available, stores the token before raising it,
 * so handlers already find it in token().
 */
#include "engine/device/PushService.h"

namespace hm {

PushService& PushService::instance() {
  static PushService* const service = new PushService();
  return *service;
}

void PushService::CheckDependencies() {
  dependencyChecked.Invoke(available_ ? PushDependencyStatus::Available : PushDependencyStatus::Unavailable);
  if (!available_) return;
  token_ = "desktop-push-token";
  tokenReceived.Invoke(token_);
}

}  // namespace hm
