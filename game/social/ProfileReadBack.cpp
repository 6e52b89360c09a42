/*
 * Decodes a binary profile into the live one and then brings the state that depends on it back
 * into line. Values the decoder needs travel in a context filled beforehand, and the play time and
 * mod texts are read from it afterwards. The follow-up steps run even after a partial decode; the
 * result only tells the caller whether it was whole.
 */
#include "game/social/ProfileReadBack.h"

#include <utility>

#include "game/events/EventStatics.h"
#include "game/framework/HDefine.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/OfferRotation.h"
#include "game/profile/mods/ModManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

using DataNetworkTransfer::UserData;

namespace {

// The key older records name the starter rifle by; the local load keeps the same rule.
constexpr const char* kStarterRifle = "AK47";

// Grants skin 1 only when both skin tables know the rifle and the skin is neither enabled nor
// counted. A count of 0 becomes 1, so a second run returns early and adds nothing.
void GrantStarterRifleSkin(HSystem& sys) {
  UserData& u = sys.userData;
  if (!u.gunSkinInfo.contains(kStarterRifle)) return;
  SkinData* rifle = u.gunSkinData.find(kStarterRifle);
  if (!rifle) return;
  const std::int32_t* parts = rifle->PartInfo.find(1);
  if (sys.IsSkinEnabled(kStarterRifle, 1) || (parts && *parts > 0)) return;
  rifle->PartInfo[1] += 1;
  rifle->CurrentIndex = 1;
}

void RecheckMissionPositions(HSystem& sys) {
  // Built apart because a recheck may change a mission's position, and so its key, while the old
  // map is being walked. If two missions land on one position, the later one stays.
  OrderedMap<std::int32_t, MisssionInfo> placed;
  for (const auto& [position, mission] : sys.userData.dicMission) {
    (void)position;
    const MisssionInfo rechecked = sys.NewMisssionInfo(mission.battleInfoID, mission.iconID, mission.idPosition);
    placed.insert_or_assign(rechecked.idPosition, rechecked);
  }
  sys.userData.dicMission = std::move(placed);
}

}  // namespace

bool ReadProfileBinary(HSystem& sys, const std::vector<std::uint8_t>& bytes) {
  DataNetworkTransfer::UserData::BinaryContext context;
  context.lastPlayingLocalTime = sys.lastplayinglocaltime;
  context.eventCodeNumber = EventStatics::currentEventCodeNumer;
  context.eventForm = EventStatics::Form;
  context.eventBossChallenge = EventStatics::EVENT_BOSS_CHALLENGE;
  context.miniEventCodeNumber = EventStatics::currentMonkeyEventCodeNumer;
  UserData& u = sys.userData;
  // The record's skins lie over the default map of every gun of the weapon table.
  u.gunSkinData = HSystem::InitDefaultGunSkin();
  const bool whole = u.ToThisByBinaryData(bytes, context);
  sys.level(u.level);
  GuiManager* gui = GuiManager::Existing();
  ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
  if (map) map->EventEndlessChanger(u.level >= HDefine::MIN_LEVEL_UNLOCK_ENLESS_MISSION);
  RecheckMissionPositions(sys);
  // Taken from the context after decoding, not from the value that was passed in.
  sys.lastplayinglocaltime = context.lastPlayingLocalTime;
  if (u.LootBoxSlots_NextFreeTime.empty()) sys.ResetFreeBoxTime();
  // The promo reload needs the map and its offer rotation; without either it is skipped and the
  // rest goes on.
  if (u.curPromo() >= 0 && map && map->offerRotation()) map->offerRotation()->LoadPromoPackageBinary();
  GrantStarterRifleSkin(sys);
  sys.LoadBoostItemToTracker("Cloud");
  ModManager::Instance().InitSlot(context.modEquipText);
  ModManager::Instance().ModInventoryFromString(context.modInventoryText);
  sys.ApplyMissingTypeFromData();
  return whole;
}

}  // namespace VIrizuzu
