#include "game/battle/lootbox/LootBoxServices.h"

#include "engine/core/Log.h"
#include "game/config/ConfigWorldOps.h"
#include "game/framework/GameTypes.h"
#include "game/framework/registry/ConfigManager.h"
#include "game/profile/mods/ModManager.h"
#include "game/shell/HSystem.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {
namespace {
LootBoxServices*& Installed() {
  static LootBoxServices* services = nullptr;
  return services;
}
}  // namespace

bool LootBoxServices::ReceiveMod(int32_t modId, int32_t level) { return ModManager::Instance().ReceiveMod(modId, level); }

void LootBoxServices::PurchaseItem(int32_t paymentId) {
  if (PaymentController* payments = PaymentController::instance()) payments->purchaseItemClick(paymentId);
}

std::string LootBoxServices::GetLocalizedPrice(int32_t paymentId, const std::string& defaultValue) const {
  return PaymentController::GetLocalizedPrice(paymentId, defaultValue);
}

bool LootBoxServices::IsWorldOpsBattle() const {
  const HSystem* sys = HSystem::instance();
  return sys && sys->missionServices &&
         sys->missionServices->CurRegionMissionType() == static_cast<int32_t>(RegionMissionType::WorldOps);
}

WorldOpsScores LootBoxServices::CurWorldOpsScores() const {
  const HSystem* sys = HSystem::instance();
  const auto table = ConfigManager::instance().configWorldOpsDifficulty();
  const auto row = sys && table && !table->isEmpty() ? table->GetConfigById(sys->userData.curWorldOpsDiff) : nullptr;
  if (!row) return {};
  return {row->KillZombieScore, row->HeadKillScore, row->MultiKillScore, row->MaxScore};
}

LootBoxServices& LootBoxServices::Current() {
  static LootBoxServices fallback;
  LootBoxServices* services = Installed();
  return services ? *services : fallback;
}

void LootBoxServices::Install(LootBoxServices* services) { Installed() = services; }

bool LootBoxServices::IsDefault() { return Installed() == nullptr; }

}  // namespace VIrizuzu
