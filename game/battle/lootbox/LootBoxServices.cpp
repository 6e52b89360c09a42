#include "game/battle/lootbox/LootBoxServices.h"

#include "engine/core/Log.h"
#include "game/framework/GameTypes.h"
#include "game/profile/mods/ModManager.h"
#include "game/pvp/WorldOpsManager.h"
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
  HSystem* sys = HSystem::instance();
  if (!sys) return {};
  const WorldOpsManager& ops = sys->worldOpsManager();
  return {ops.GetCurKillZombieScore(), ops.GetCurHeadKillScore(), ops.GetCurMultiKillScore(), ops.GetCurMaxScore()};
}

LootBoxServices& LootBoxServices::Current() {
  static LootBoxServices fallback;
  LootBoxServices* services = Installed();
  return services ? *services : fallback;
}

void LootBoxServices::Install(LootBoxServices* services) { Installed() = services; }

bool LootBoxServices::IsDefault() { return Installed() == nullptr; }

}  // namespace VIrizuzu
