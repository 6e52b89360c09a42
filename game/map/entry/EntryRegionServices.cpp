/*
 * Keeps the one installed provider of region, shop and bank answers, and holds the default answers
 * that read the system's region manager. Without a system they report region 1 and no
 * requirements.
 */
#include "game/map/entry/EntryRegionServices.h"

#include "game/map/RegionManager.h"
#include "game/online/CdnItemRequests.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {
// Hands out the pointer by reference, so Install writes the same slot that Current and IsDefault
// read.
EntryRegionServices*& Installed() {
  static EntryRegionServices* services = nullptr;
  return services;
}
}  // namespace

EntryRegionServices& EntryRegionServices::Current() {
  // The fallback is never put into the slot, so IsDefault stays true while it answers.
  static EntryRegionServices fallback;
  EntryRegionServices* services = Installed();
  return services ? *services : fallback;
}

void EntryRegionServices::Install(EntryRegionServices* services) { Installed() = services; }

bool EntryRegionServices::IsDefault() { return Installed() == nullptr; }

std::int32_t EntryRegionServices::CurActiveRegion() const {
  HSystem* sys = HSystem::instance();
  return sys ? sys->regionManager().curActiveRegion : 1;
}

std::int32_t EntryRegionServices::MaxRegion() const {
  HSystem* sys = HSystem::instance();
  return sys ? sys->regionManager().MaxRegion() : 1;
}

std::int32_t EntryRegionServices::RegionId() const {
  HSystem* sys = HSystem::instance();
  return sys ? sys->regionManager().curRegion.RegionId() : 1;
}

std::vector<BattleRequirement> EntryRegionServices::GetRequirement(std::int32_t missionId, std::int32_t missionType,
                                                                   std::int32_t gunId) const {
  HSystem* sys = HSystem::instance();
  if (!sys) return {};
  return sys->regionManager().curRegion.GetRequirement(missionId, static_cast<RegionMissionType>(missionType), gunId);
}

void EntryRegionServices::RequestSkinPicture(const std::string& sprite, std::function<void()> arrived) {
  // With no current request service nothing is asked for, and `arrived` is dropped without being
  // run.
  if (CdnItemRequests* cdn = CdnItemRequests::Current()) cdn->RequestDownloadSkinFromCDN(sprite, std::move(arrived), {});
}

}  // namespace VIrizuzu
