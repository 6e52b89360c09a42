/*
 * Decides what the video offers give and runs the offer shown after repeated losses. The
 * WatchVideoGifts functions draw a reward, work out its amount and book it on the system object,
 * and they keep no state of their own. For the loss offer, MapLoaded checks the loss count,
 * LossOfferCycle::Next picks the item, Fill puts it on the dialog and CheckIt opens the matching
 * shop or bank page. The cycle's memory lies partly in listShowed and partly in countLoseToAd on
 * the system object, so the two have to be reset together.
 */
#include "game/ads/WatchVideoOffers.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/config/ConfigPacks.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {

namespace {

// These range tests rely on the order of the Reward enumerators: a new cash or gold value has to
// be placed between the two ends to be recognised.
bool IsCash(Reward r) { return r >= Reward::Cash5000 && r <= Reward::Cash350; }
bool IsGold(Reward r) { return r >= Reward::Gold && r <= Reward::Goldx20; }

constexpr std::int32_t kItemInfiniteBullets = 10, kItemNoReload = 11;
// Next reaches these with picks 2, 3 and 4, so the list needs at least three entries.
constexpr std::int32_t kPackItemKinds[] = {12, 13, 16};

}  // namespace

namespace WatchVideoGifts {

std::map<std::string, std::int32_t> GiveFreeGoldGift(HSystem& sys) {
  // The booked amount and the returned one are separate literals and have to be changed together.
  sys.AddPayMoney(10);
  return {{"GOLD", 10}};
}

std::int32_t Amount(Reward reward, std::int32_t level) {
  // The smaller cash rewards grow with the square of the level: at level 10, Cash150 gives 150 *
  // 100 = 15000. Cash5000 stays flat, so at that level it is the smallest cash reward.
  const std::int32_t square = level * level;
  switch (reward) {
    case Reward::Gold: return 5;
    case Reward::Goldx1: return 1;
    case Reward::Goldx2: return 2;
    case Reward::Goldx3: return 3;
    case Reward::Goldx4: return 4;
    case Reward::Goldx5: return 5;
    case Reward::Goldx10: return 10;
    case Reward::Goldx20: return 20;
    case Reward::Cash5000: return 5000;
    case Reward::Cash150: return 150 * square;
    case Reward::Cash200: return 200 * square;
    case Reward::Cash250: return 250 * square;
    case Reward::Cash300: return 300 * square;
    case Reward::Cash350: return 350 * square;
    case Reward::Grenade:
    case Reward::Aid:
    case Reward::FireRate:
    case Reward::Damage:
    case Reward::Critical: return 1;
    default: return 0;
  }
}

Reward GetWorldMapGift(std::int32_t viewAdsCount, hm::Random& random) {
  // The first two views draw only between the two larger fixed rewards, before the weighted table
  // applies.
  if (viewAdsCount < 2) return random.Range(0, 2) == 0 ? Reward::Goldx5 : Reward::Cash5000;
  const int r = random.Range(0, 100);
  struct Band {
    int below;
    Reward reward;
  };
  // Each limit is cumulative and exclusive, so the chance of a band is its limit minus the one
  // before. A roll of 40 fails 15, 30, 35 and 40 and lands on 45, which is Goldx5. The limits must
  // keep rising, since the first match wins.
  static constexpr Band kBands[] = {
      {15, Reward::Goldx1}, {30, Reward::Goldx2}, {35, Reward::Goldx3}, {40, Reward::Goldx4},
      {45, Reward::Goldx5}, {55, Reward::Cash150}, {65, Reward::Cash200}, {75, Reward::Cash250},
      {85, Reward::Cash300}, {90, Reward::Cash350}, {92, Reward::Grenade}, {94, Reward::Aid},
      {96, Reward::Critical}, {98, Reward::Damage}, {100, Reward::FireRate},
  };
  for (const Band& band : kBands) {
    if (r < band.below) return band.reward;
  }
  return Reward::FireRate;
}

void GiveCurrentGift(HSystem& sys, Reward reward, std::int32_t amount) {
  if (IsCash(reward)) sys.AddGameMoney(amount, -1);
  else if (reward == Reward::Grenade) sys.UpdateGrenades(amount, false);
  else if (reward == Reward::Aid) sys.UpdateAidKit(amount, false);
  else if (reward == Reward::FireRate) sys.AddBoostItems(BoostItems::IncreaseFireSpeed30, amount, false);
  else if (reward == Reward::Damage) sys.AddBoostItems(BoostItems::IncreaseDamage50, amount, false);
  else if (reward == Reward::Critical) sys.AddBoostItems(BoostItems::DoubleFatalRate, amount, false);
  else if (IsGold(reward)) sys.AddPayMoney(amount);
  // Saves once after whichever branch ran, even if the reward matched none of them.
  sys.SaveGame();
}

std::int32_t GiveWorldMapFreeGold(HSystem& sys, hm::Random& random) {
  const int r = random.Range(0, 100);
  // A roll of 69 gives 1 gold, 70 gives 2 and 90 gives 3.
  const std::int32_t gold = r < 70 ? 1 : r < 90 ? 2 : 3;
  sys.AddPayMoney(gold);
  return gold;
}

}  // namespace WatchVideoGifts

// ---- the loss offer ----

std::optional<LossOffer> LossOfferCycle::Next(HSystem& sys, hm::Random& random) {
  // Calling this uses up the offer for the current count, so it should run once per showing.
  // Counts other than 4, 6 and those from 10 up give nothing.
  const std::int32_t n = sys.countLoseToAd;
  const auto answered = [this](std::int32_t count) {
    for (std::int32_t c : listShowed) {
      if (c == count) return true;
    }
    return false;
  };
  const auto owns = [&sys](BoostItems boost) {
    const auto* held = sys.userData.inventoryBoostItem.find(static_cast<std::int32_t>(boost));
    // A boost with no entry and one with a count of 0 both mean that the player does not own it.
    return held && *held > 0;
  };
  if (n == 4 && !answered(4)) {
    // Marked as answered before the checks, so a count of 4 that yields no offer is not tried
    // again in this cycle.
    listShowed.push_back(4);
    // Without a recommended gun, or if the player has it already, the whole offer is dropped,
    // including the picks that are not about guns.
    if (sys.idGunRecommand == 0 || sys.CheckHaveGun(sys.idGunRecommand)) return std::nullopt;
    const int pick = random.Range(0, 100) % 5;
    LossOffer offer{.textTemplate = "{0} can help you get advantage when facing with zombies."};
    // Pick 0 offers the gun, pick 1 the grenade, and the rest a pack item; pick 3, for example,
    // reads entry 1 and gives item 13.
    if (pick == 0) offer.typeAd = 0, offer.idItemAd = sys.idGunRecommand;
    else if (pick == 1) offer.typeAd = 1, offer.idItemAd = 0;
    else offer.typeAd = 2, offer.idItemAd = kPackItemKinds[pick - 2];
    return offer;
  }
  if (n == 6 && !answered(6)) {
    listShowed.push_back(6);
    if (owns(BoostItems::NoLimitBullet)) return std::nullopt;
    return LossOffer{2, kItemInfiniteBullets,
                     "\"Infinite Bullets\" booster could save you a lot of money from buying ammo."};
  }
  if (n >= 10) {
    // An owner gets nothing and the cycle is not reset, so the count stays where it is and the
    // test repeats on the next call.
    if (owns(BoostItems::NeverReload)) return std::nullopt;
    // Starts a new cycle: with the count at 0 and the list empty, the offers at 4 and 6 can come
    // again.
    sys.countLoseToAd = 0;
    listShowed.clear();
    return LossOffer{2, kItemNoReload,
                     "\"No Reload\" booster will save your reload time. More time to shoot, more time to kill zombies."};
  }
  return std::nullopt;
}

ShowAdAtLose* ShowAdAtLose::instance() { return FindOrDrawScreen<ShowAdAtLose>(hm::World::Current(), kPath); }

void ShowAdAtLose::MapLoaded() {
  HSystem* sys = HSystem::Existing();
  if (!sys || sys->curSceneID != SceneID::Map) return;
  // Nothing to show: the offer is not drawn just to stay hidden.
  if (sys->countLoseToAd < 4) {
    // Searches for an existing dialog instead of calling instance(), which could draw one.
    if (hm::World* world = hm::World::Current()) {
      if (ShowAdAtLose* shown = world->FindObjectOfType<ShowAdAtLose>(true)) shown->CloseAd();
    }
    return;
  }
  if (ShowAdAtLose* offer = instance()) offer->ShowItemByLoseCount();
  else hm::LogError("loss offer: no template (" + std::string(kPath) + ")");
}

void ShowAdAtLose::ShowItemByLoseCount() {
  HSystem* sys = HSystem::Existing();
  const std::optional<LossOffer> offer = sys ? cycle.Next(*sys, hm::Random::Engine()) : std::nullopt;
  if (!offer) {
    CloseAd();
    return;
  }
  // Kept in the fields because CheckIt needs them when the player presses the button later.
  typeAd = offer->typeAd;
  idItemAd = offer->idItemAd;
  sceneObject()->SetActive(true);
  Fill(*offer);
}

void ShowAdAtLose::Fill(const LossOffer& offer) {
  hm::UILabel* label = lbTextIntro.Get();
  // Cleared first, so that a missing config row leaves an empty text rather than the one from an
  // earlier offer.
  if (label) label->SetText("");
  const auto turn = [](const hm::Ref<hm::SceneObject>& o, float degrees) {
    if (hm::SceneObject* s = o.Get()) s->transform()->SetLocalRotation(hm::Quaternion::Euler(0, degrees, 0));
  };
  std::string name;
  ConfigManager& configs = ConfigManager::instance();
  if (typeAd == 1 || typeAd == 2) {
    // The two sides are switched by rotation, not by activation: a flat panel turned 90 degrees
    // about the vertical axis is seen edge-on and disappears.
    turn(go1, 0);
    turn(go2, 90);
    const auto bank = configs.configBasicGamePack();
    const auto row = bank ? bank->GetConfigByTypeA(idItemAd) : nullptr;
    // The grenade offer needs its row as well, although its name and icon are fixed below.
    if (!row) {
      hm::LogWarning("loss offer: no pack row for item " + std::to_string(idItemAd));
      return;
    }
    name = typeAd == 1 ? HUtil::GetString("Grenade", false) : HUtil::GetString(row->idText);
    if (hm::UISprite* icon = spIcon.Get()) icon->SetSpriteName(typeAd == 1 ? "ItemGra" : row->icon);
  } else {
    turn(go1, 90);
    turn(go2, 0);
    const auto guns = configs.configItem();
    const auto gun = guns ? guns->GetConfigByID(idItemAd) : nullptr;
    if (!gun) {
      hm::LogWarning("loss offer: no gun row " + std::to_string(idItemAd));
      return;
    }
    name = HUtil::GetString(gun->idName);
    if (hm::UISprite* icon = spIconGun.Get()) icon->SetSpriteName(gun->picName);
  }
  if (label) label->SetText(HUtil::FormatComposite(HUtil::GetString(offer.textTemplate, false), {name}));
}

// Follows the offer type: 0 opens the shop at the gun, 1 the item tab, and any other value the
// extra tab at the item.
void ShowAdAtLose::CheckIt() {
  EntryRegionServices& doors = EntryRegionServices::Current();
  if (typeAd == 0) doors.OpenShop(idItemAd, false, false);
  else if (typeAd == 1) doors.OpenBank(EntryRegionServices::BankTab::Item, 0, nullptr);
  else doors.OpenBank(EntryRegionServices::BankTab::Extra, idItemAd, nullptr);
  CloseAd();
}

void ShowAdAtLose::CloseAd() { sceneObject()->SetActive(false); }

void ShowAdAtLose::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
// The member's name doubles as the property key, so renaming a field also changes the key that is
// read from the template.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(go1); HM_REF(go2); HM_REF(lbTextIntro); HM_REF(spIcon); HM_REF(spIconGun);
#undef HM_REF
}

void ShowAdAtLose::Register() {
  hm::ComponentRegistry::Register<ShowAdAtLose>("ShowAdAtLose");
  hm::Messages<ShowAdAtLose>::On("CheckIt", &ShowAdAtLose::CheckIt);
  hm::Messages<ShowAdAtLose>::On("CloseAd", &ShowAdAtLose::CloseAd);
}

}  // namespace VIrizuzu
