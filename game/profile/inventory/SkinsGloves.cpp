// Gloves and gun skins: given by events, gift codes, packs and rewards, and looked up by a gun's
// picture name.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/Utils.h"
#include "game/profile/SaturatedAdd.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kHalloweenGlove = 1;
constexpr std::int32_t kNoelGlove = 2;

// Null both for an unknown name and for a missing table, so callers need only one test.
std::shared_ptr<HandSkinRecord> GloveRow(std::string_view glovename) {
  const auto table = ConfigManager::instance().configHandSkin();
  return table ? table->GetConfigByName(glovename) : nullptr;
}

}  // namespace

// ---- gloves ----

void HSystem::AppendGlove(std::int32_t handID) {
  // Keeps each id once and adds new ones at the end. As GetHandGlove reads the front, a new glove
  // becomes the current one only if the list was empty.
  auto& gloves = userData.listHandSkin;
  if (std::ranges::find(gloves, handID) == gloves.end()) gloves.push_back(handID);
  isGameResourceChanged = true;
}

// An unknown or already owned glove returns early and does not mark the profile as changed.
void HSystem::UnlockGlove(std::string_view glovename) {
  const auto row = GloveRow(glovename);
  if (!row || IsOwnGlove(glovename)) return;
  AppendGlove(row->handID);
}

// Goes by id without asking the config table, so the glove is given even if no row names it.
void HSystem::ForceUnlockHalloween2017Gloves() { AppendGlove(kHalloweenGlove); }
void HSystem::ForceUnlockNoel2017Gloves() { AppendGlove(kNoelGlove); }

// The first glove in the list counts as the one on the hand; -1 means there is none.
std::int32_t HSystem::GetHandGlove() const {
  return userData.listHandSkin.empty() ? -1 : userData.listHandSkin.front();
}

// Ownership is stored by id, so a name the table does not know is never owned.
bool HSystem::IsOwnGlove(std::string_view glovename) const {
  const auto row = GloveRow(glovename);
  return row && std::ranges::find(userData.listHandSkin, row->handID) != userData.listHandSkin.end();
}

// ---- gun skins ----

SkinData& HSystem::GunSkinRecord(std::string_view picName, std::int32_t gunid) {
  const std::string key(picName);
  if (SkinData* skin = userData.gunSkinData.find(key)) return *skin;
  SkinData& made = userData.gunSkinData[key];
  made.GunID = gunid;
  return made;
}

// Adds parts to a skin's count. With `invi` set the counter effect's values stay as they were, but
// SkinPartChange is still raised.
void HSystem::AddSkinPart(std::int32_t gunid, std::int32_t skinid, std::int32_t number, bool invi) {
  const auto gun = ConfigManager::instance().configItem()->GetConfigByID(gunid);
  // Records are keyed by the picture name, which only the gun's row can supply, so parts for an
  // unknown gun cannot be stored.
  if (!gun) {
    hm::LogWarning("Skins: parts of skin " + std::to_string(skinid) + " for unknown gun " + std::to_string(gunid) +
                   " dropped");
    return;
  }
  std::int32_t& parts = GunSkinRecord(gun->picName, gunid).PartInfo[skinid];
  parts = SaturatedAdd(parts, number);
  if (!invi) {
    // This is the amount just given, not the total: with 3 parts held and 2 added, it is 2.
    textChangeItems.skinpartamount = number;
    textChangeItems.gunid = gunid;
    textChangeItems.skinid = skinid;
  }
  SkinPartChange.Invoke();
}

// Gives all the parts a skin needs and selects it at once, without raising SkinPartChange.
void HSystem::UnlockGunSkinOnly(std::string_view picName, std::int32_t skin) {
  const auto gun = ConfigManager::instance().configItem()->GetConfigByName(picName);
  if (!gun) return;
  const auto row = ConfigManager::instance().configItemSkin()->GetSkinRecord(picName, skin);
  if (!row) return;
  // Made only after both lookups succeed, so an unknown gun or skin leaves no empty record behind.
  SkinData& record = GunSkinRecord(picName, gun->idItem);
  std::int32_t& parts = record.PartInfo[skin];
  // Added on top of what is held: 4 parts of a skin that needs 10 become 14.
  parts = SaturatedAdd(parts, row->numOfPart);
  record.CurrentIndex = skin;
}

// Uses find throughout, so asking about a gun or skin without parts gives 0 and creates no entry.
std::int32_t HSystem::GetCurrentSkinPiece(std::string_view gunName, std::int32_t skinIdx) const {
  const SkinData* skin = userData.gunSkinData.find(std::string(gunName));
  if (!skin) return 0;
  const std::int32_t* parts = skin->PartInfo.find(skinIdx);
  return parts ? *parts : 0;
}

// The shop's ownership rule, so the profile and the skin screens agree.
bool HSystem::IsSkinEnabled(std::string_view picName, std::int32_t skinIndex) const {
  const SkinData* skin = userData.gunSkinData.find(std::string(picName));
  // Without a record for the gun, only skin 0 counts as enabled.
  return skin ? skin->IsEnable(skinIndex) : skinIndex == 0;
}

// The gun name serves only as a check; the index itself comes from the icon name.
std::int32_t HSystem::GetSkinIndex(std::string_view sitem, std::string_view icon) const {
  return GetGunID(sitem) == -1 ? -1 : SkinNumberOfIcon(icon);
}

// Reads the number after the last underscore: "gun_3_12" gives 12, and a plain "7" gives 7. Text
// that is no number, as in "gun_gold", gives -1.
std::int32_t HSystem::SkinNumberOfIcon(std::string_view icon) {
  const std::size_t cut = icon.rfind('_');
  const std::string_view number = cut == std::string_view::npos ? icon : icon.substr(cut + 1);
  return GFramework::Utils::ParseInt32(number).value_or(-1);
}

std::int32_t HSystem::GetGunID(std::string_view sitem) const {
  const auto gun = ConfigManager::instance().configItem()->GetConfigByName(sitem);
  return gun ? gun->idItem : -1;
}

// Looks only at the offer's first pack. A missing table, an unknown offer or an offer without
// packs gives false.
bool HSystem::IsOfferSkinExistFromUserStock(std::int32_t checkId, const ConfigRecommend* cfRecommend,
                                            const ConfigRecommendPack* cfRecommendPack,
                                            const ConfigRecommendPackItem* cfRecommendPackItem) const {
  if (!cfRecommend || !cfRecommendPack) return false;
  const auto offer = cfRecommend->GetConfigById(checkId);
  if (!offer) return false;
  const auto packs = cfRecommendPack->GetListConfigByType(offer->id);
  // The empty test must come first, as front() on an empty list is undefined.
  return !packs.empty() && canSkipPromoPack(packs.front().get(), cfRecommendPackItem);
}

}  // namespace VIrizuzu
