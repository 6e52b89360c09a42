/*
 * Draws the part-upgrade panel for one gun and carries out its purchases, with the profile as the
 * sole record of levels and orders. Show is the one redraw path: it picks the part, reads the
 * level and delivery entry afresh, and passes them through Describe to the buttons, stats and part
 * list. Button messages go through UpgradePart, which takes an arrived part at once and asks
 * before spending; ConfirmUpgrade then reads everything again, because the answer may come much
 * later. Update runs the countdown and calls Show once the time is reached. Show and Hide form a
 * pair, since the first shifts the gun camera and the second puts it back.
 */
#include "game/shop/ControlItemUpgrade.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/bank/DialogNotEnough.h"
#include "game/map/entry/BattleRequireWarning.h"
#include "game/config/ConfigGunParts.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/ConfigRegion.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ControlWeaponStats.h"
#include "game/shop/ShopEffects.h"

namespace VIrizuzu {
namespace {

using S = ControlWeaponStats::GunStats;
// The click handlers pass the currency as a plain integer, so the comparisons further down need
// the enum values in that form.
constexpr std::int32_t kGold = static_cast<std::int32_t>(PriceType::PriceTypePay);
constexpr std::int32_t kCash = static_cast<std::int32_t>(PriceType::PriceTypeGame);
constexpr std::int32_t kMedal = static_cast<std::int32_t>(PriceType::PriceTypeMedal);

// Null while no system exists, so each caller checks the result before it touches the profile.
HSystem* Sys() { return HSystem::Existing(); }

// Callers get a reference in every case: without a system or its services, a default object that
// lives as long as the program is returned.
InventoryServices& Services() {
  static InventoryServices none;
  HSystem* sys = Sys();
  return sys && sys->inventoryServices ? *sys->inventoryServices : none;
}

// The English wording itself is the key of the look-up, so editing a literal passed here also
// changes which translation is found.
std::string L(std::string_view english) { return HUtil::GetString(english, false); }
std::string Num(std::int32_t v) { return HUtil::GetStringFormatNum(v); }
// The level fills {0} after translation, so a language may place the number where it likes. In
// English, "Upgrade to level {0}" with 3 gives "Upgrade to level 3".
std::string WithLevel(std::string_view english, std::int32_t level) {
  return HUtil::FormatComposite(L(english), {std::int64_t{level}});
}

// An unresolved reference is skipped here and in Text, so a template may leave a widget out.
void SetShown(const hm::Ref<hm::SceneObject>& o, bool on) {
  if (hm::SceneObject* obj = o.Get()) obj->SetActive(on);
}
void Text(const hm::Ref<hm::UILabel>& l, const std::string& text) {
  if (hm::UILabel* label = l.Get()) label->SetText(text);
}

// Null both when the table isn't loaded and when the gun has no row in it; callers treat the two
// alike.
std::shared_ptr<PartInfosPerGun> PartsOf(std::int32_t gunId) {
  const auto table = ConfigManager::instance().configGunParts();
  return table ? table->GetPartInfosByGunId(gunId) : nullptr;
}

// The label is found through a child named "Level", so renaming that child in the template leaves
// the part without its level text.
hm::UILabel* LevelLabel(const hm::Ref<hm::SceneObject>& part) {
  hm::SceneObject* o = part.Get();
  hm::Transform* level = o ? o->transform()->Find("Level") : nullptr;
  return level ? level->sceneObject()->GetComponent<hm::UILabel>() : nullptr;
}

// A part button of the panel: its slot number selects that part.
class ShopPartButton : public hm::Component {
 public:
  std::int32_t type = 0;
  hm::Ref<ControlItemUpgrade> panel;
  void OnClick() {
    // The slot comes from template data, so its range is checked before the cast to the enum; an
    // out-of-range number makes the click do nothing.
    if (ControlItemUpgrade* p = panel.Get(); p && type >= 0 && type < InfoGun::PART_COUNT) {
      p->Part_OnClick(static_cast<GunPartType>(type));
    }
  }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override {
    Component::ReadProperties(props, ctx);
    // Without a "part" property the slot keeps its default of 0, the first part.
    type = props.value("part", type);
    hm::ReadRef(props, "panel", ctx, panel);
  }
};

}  // namespace

// Kept free of the profile and the clock: the result depends on the arguments alone. The row
// decides first, then the entry: no row gives Max, a positive entry InDelivery, 0 Arrived, and no
// entry Open.
ControlItemUpgrade::View ControlItemUpgrade::Describe(const GunPart* next, std::optional<std::int64_t> entry,
                                                      std::int32_t skipPrice) {
  View v;
  if (!next) return v;
  // After this line an entry is either 0 or positive, so the two tests below cover every remaining
  // order.
  if (entry && *entry < 0) entry.reset();
  if (entry && *entry > 0) {
    v.state = State::InDelivery;
    v.timer = true;
    // The gold button doubles as the skip button during a delivery. With a skip price of 12 it
    // reads "Skip 12" in English, and the cash and medal buttons stay off because the order is
    // already placed.
    v.gold = true;
    v.goldText = "UPGRADE NOW";
    v.goldPrice = L("Skip") + " " + Num(skipPrice);
    return v;
  }
  if (entry) {
    v.state = State::Arrived;
    v.done = true;
    return v;
  }
  v.state = State::Open;
  // Each currency gets a button only if its price is above 0, so a row priced 500 cash, 20 gold
  // and 0 medals shows two buttons.
  v.cash = next->cash > 0;
  // The colour tells an immediate upgrade from an ordered one: a delivery time of 0 gives green
  // with no delay text, 1 or more gives orange with "Delivery in ...".
  v.cashSprite = next->delivery_time < 1 ? "button-green" : "button-orange";
  v.cashPrice = Num(next->cash);
  v.cashDelay = next->delivery_time > 0
                    ? HUtil::FormatComposite(L("Delivery in {0}"), {HUtil::SecondToShortString(next->delivery_time)})
                    : "";
  v.gold = next->gold > 0;
  v.goldText = "UPGRADE";
  v.goldPrice = Num(next->gold);
  v.medal = next->medal > 0;
  v.medalPrice = Num(next->medal);
  return v;
}

// Stops at the first positive price: 500 cash and 20 gold show only the cash. Medals have no
// sprite, so the word goes into the text instead.
ControlItemUpgrade::PartPrice ControlItemUpgrade::PriceOf(const GunPart* next) {
  if (!next) return {};
  if (next->cash > 0) return {"icon-cash", Num(next->cash)};
  if (next->gold > 0) return {"icon-gold", Num(next->gold)};
  if (next->medal > 0) return {"", Num(next->medal) + " " + L("Medals")};
  return {};
}

// Folds a missing system, gun, part or a negative value into "no order". What remains is 0 for an
// arrived part, or the UTC tick at which the delivery ends.
std::optional<std::int64_t> ControlItemUpgrade::Entry(GunPartType part) const {
  const HSystem* sys = Sys();
  if (!sys || !itemConfig) return std::nullopt;
  const auto* gun = sys->userData.upgradeDeliveryTime.find(itemConfig->idItem);
  const std::int64_t* value = gun ? gun->find(part) : nullptr;
  if (!value || *value < 0) return std::nullopt;
  return *value;
}

// Worked out afresh from the clock at each call, which is what lets Update show it falling. The
// cost belongs to the level being delivered, one above the owned level: a part at level 2 uses the
// row of level 3.
std::int32_t ControlItemUpgrade::CurrentSkipPrice() {
  const auto entry = Entry(curPartType);
  HSystem* sys = Sys();
  const InfoGun* gun = sys && itemConfig ? sys->userData.GetInfoGunById(itemConfig->idItem) : nullptr;
  const auto table = itemConfig ? PartsOf(itemConfig->idItem) : nullptr;
  if (!entry || *entry <= 0 || !gun || !table) return 0;
  const auto levels = gun->part_levels();
  const auto slot = static_cast<std::size_t>(curPartType);
  if (slot >= levels.size()) return 0;
  const auto next = table->GetGunPartByLevel(curPartType, levels[slot] + 1);
  return next ? next->ClampedSkipCostAt(*entry, hm::Clock::UtcTicks()) : 0;
}

// The stored home position also serves as the flag that the camera is shifted. Show runs many
// times while the panel is open, and without that check the second run would save the shifted
// position as home.
void ControlItemUpgrade::MoveGunAside(bool aside) {
  ControlShop* shop = controlShop.Get();
  hm::SceneObject* camera = shop ? shop->CameraGun3D.Get() : nullptr;
  if (!camera) return;
  hm::Transform* t = camera->transform();
  if (aside && !gunViewHome_) {
    gunViewHome_ = t->localPosition();
    // The part list takes the left where the shop shows its gun: the gun turns at the right, clear
    // of the list, the stats and the buy buttons.
    t->SetLocalPosition({kGunAsideX, gunViewHome_->y, gunViewHome_->z});
  } else if (!aside && gunViewHome_) {
    t->SetLocalPosition(*gunViewHome_);
    gunViewHome_.reset();
  }
}

// A null `requirements` drops the recommendation and the mission icon but leaves curRequirements
// alone, so the stats keep comparing against them until Hide. A `partType` of Total means "keep
// the selected part".
void ControlItemUpgrade::Show(const std::vector<BattleRequirement>* requirements, GunPartType partType) {
  sceneObject()->SetActive(true);
  MoveGunAside(true);
  HSystem* sys = Sys();
  if (!requirements) {
    recPartType = GunPartType::Total;
  } else {
    curRequirements = *requirements;
    RegionMap* regions = RegionMap::Current();
    // With no region map, or with the battle's requirements already met, there is nothing to
    // recommend.
    if (!regions || regions->CheckRequirementForStartBattle()) {
      recPartType = GunPartType::Total;
    } else if (sys) {
      const std::int32_t* slot = sys->userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1);
      // The recommended part also becomes the selected one. -1 is passed when the default slot
      // holds no weapon.
      recPartType = curPartType = regions->requireWarning().GetBestPartToUpgrade(slot ? *slot : -1);
    }
  }
  // Must follow the recommendation: a part the player clicked wins the selection, while
  // recPartType still marks the recommended one.
  if (partType != GunPartType::Total) curPartType = partType;
  ShowMissionIcon(requirements != nullptr);
  const auto slot = static_cast<std::size_t>(curPartType);
  if (hm::SceneObject* light = highLight.Get(); light && slot < parts.size() && parts[slot].Get()) {
    light->transform()->SetPosition(parts[slot]->transform()->position());
  }
  // Cleared before the early return below, so Update can't go on counting down an order of the
  // part selected earlier.
  timer = 0;
  gunPart = nullptr;
  const InfoGun* gun = sys && itemConfig ? sys->userData.GetInfoGunById(itemConfig->idItem) : nullptr;
  const auto table = itemConfig ? PartsOf(itemConfig->idItem) : nullptr;
  // Also guards the index into the part levels. Only the buttons are cleared on this path; the
  // stats and the part list keep what they last showed.
  if (!gun || !table || slot >= parts.size()) {
    DrawButtons(View{});
    ComputeIphoneX_TitlePart();
    return;
  }
  const std::int32_t level = gun->part_levels()[slot];
  // Levels count from 1 in the table and 0 is an unimproved part. With five levels, level 4 looks
  // up row 5, while level 5 finds no next row and the buttons end in state Max.
  const bool below = level < table->NumPartLevels(curPartType);
  const auto next = below ? table->GetGunPartByLevel(curPartType, level + 1) : nullptr;
  const auto entry = Entry(curPartType);
  // timer and gunPart are set together and only for a running delivery; Update relies on both.
  if (next && entry && *entry > 0) {
    timer = *entry;
    gunPart = next;
  }
  DrawButtons(Describe(next.get(), entry, next ? CurrentSkipPrice() : 0));
  // At the highest level there is no next step to show, so Total is passed in place of the part.
  FillStats(next ? curPartType : GunPartType::Total);
  DrawParts();
  // Has to come after DrawParts, which sets the warnings this reads and switches back on the level
  // labels this may hide.
  ComputeIphoneX_TitlePart();
}

// The icon goes off first, so every early return leaves it hidden instead of showing the previous
// mission's picture.
void ControlItemUpgrade::ShowMissionIcon(bool withRequirements) {
  hm::UISprite* icon = missionIcon.Get();
  if (icon) icon->sceneObject()->SetActive(false);
  HSystem* sys = Sys();
  const RegionMap* regions = RegionMap::Current();
  if (!withRequirements || !sys || !regions) return;
  ConfigManager& config = ConfigManager::instance();
  const auto mapRows = config.configRegionMap();
  const auto icons = config.configMapIcon();
  if (!mapRows || !icons) return;
  const auto rows = mapRows->GetRegionMapRecordsByRegionId(sys->regionManager().curRegion.RegionId());
  const auto type = static_cast<std::size_t>(regions->GetCurMissionType());
  // The mission type serves as an index into the region's rows, so a type beyond their number
  // shows no icon.
  if (type >= rows.size()) return;
  if (const auto iconRow = icons->GetIconRecord(rows[type]->iconId); iconRow && icon) {
    icon->SetSpriteName(iconRow->spriteName_Disable);
    HUtil::CheckAtlatHaveSprite(*icon);
    icon->sceneObject()->SetActive(true);
  }
  if (hm::SceneObject* info = statInfo.Get()) info->transform()->SetLocalPosition({0, 0, 0});
}

// Adds to the current position instead of setting a fixed one: each call moves the button another
// 50 units.
void ControlItemUpgrade::ComputeIphoneX() {
  if (hm::Transform* back = cu_BtnBack.Get()) {
    hm::Vector3 p = back->localPosition();
    p.x += 50;
    back->SetLocalPosition(p);
  }
}

// The list and its highlight take the same scale so that the frame still fits the part buttons.
void ControlItemUpgrade::ComputeUI34() {
  ManualScale::SetUpButton(cu_BtnBack.Get(), 0.8f, 29, 281);
  constexpr float kListScale = 0.825f;
  const hm::Vector3 scale{kListScale, kListScale, kListScale};
  if (hm::Transform* list = cu_PartList.Get()) list->SetLocalScale(scale);
  hm::Transform* light = cu_PartHighlight.Get();
  if (!light) return;
  light->SetLocalScale(scale);
  // The highlight's pulse keeps its swing around the smaller size.
  if (auto* pulse = light->sceneObject()->GetComponent<hm::ScaleTween>()) {
    pulse->from = scale;
    // The swing is relative to the reduced size: the pulse runs from 0.825 to about 0.846.
    pulse->to = scale * 1.025f;
  }
}

// Does nothing unless the screen is flagged isIphoneX. The warning's depth is kept; only x and y
// are replaced.
void ControlItemUpgrade::ComputeIphoneX_TitlePart() {
  const GuiManager* gui = GuiManager::instance();
  const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr;
  if (!shape || !shape->isIphoneX) return;
  for (const auto& ref : parts) {
    hm::SceneObject* part = ref.Get();
    hm::Transform* warning = part ? part->transform()->Find("Warning") : nullptr;
    if (!warning) continue;
    hm::UILabel* level = LevelLabel(ref);
    if (level && warning->sceneObject()->activeSelf()) level->sceneObject()->SetActive(false);
    warning->SetLocalPosition({70, 22, warning->localPosition().z});
  }
}

// Switches all five buttons on every call, so nothing of the previous state stays visible. Texts
// are written only for buttons being shown.
void ControlItemUpgrade::DrawButtons(const View& v) {
  shownState = v.state;
  SetShown(upgradeDoneBtn, v.done);
  SetShown(upgradeTimerBtn, v.timer);
  SetShown(upgradeCashBtn, v.cash);
  SetShown(upgradeGoldBtn, v.gold);
  SetShown(upgradeMedalBtn, v.medal);
  if (v.cash) {
    if (hm::SceneObject* b = upgradeCashBtn.Get()) {
      if (hm::UISprite* sprite = b->GetComponent<hm::UISprite>()) sprite->SetSpriteName(v.cashSprite);
    }
    Text(upgradeCashBtn_Price, v.cashPrice);
    Text(upgradeCashBtn_Delay, v.cashDelay);
    if (hm::UILabel* delay = upgradeCashBtn_Delay.Get()) delay->sceneObject()->SetActive(!v.cashDelay.empty());
  }
  if (v.gold) {
    Text(upgradeGoldBtn_Text, v.goldText);
    Text(upgradeGoldBtn_Price, v.goldPrice);
  }
  if (v.medal) {
    Text(upgradeMedalBtn_Text, "UPGRADE");
    Text(upgradeMedalBtn_Price, v.medalPrice);
  }
}

// Covers every part, not just the selected one, since orders on several parts can be under way or
// waiting at once.
void ControlItemUpgrade::DrawParts() {
  HSystem* sys = Sys();
  const InfoGun* gun = sys && itemConfig ? sys->userData.GetInfoGunById(itemConfig->idItem) : nullptr;
  const auto table = itemConfig ? PartsOf(itemConfig->idItem) : nullptr;
  if (!gun || !table) return;
  const auto levels = gun->part_levels();
  for (std::size_t i = 0; i < parts.size() && i < levels.size(); ++i) {
    const auto type = static_cast<GunPartType>(i);
    const std::int32_t li = levels[i];
    const auto entry = Entry(type);
    std::string text;
    // A part at level 2 of 5 reads "Upgrading to level 3" during a delivery, "Upgrade to level 3"
    // when selected and "Level 2" otherwise. An unselected part at level 0 without a delivery gets
    // an empty text.
    if (li < table->NumPartLevels(type)) {
      if (entry && *entry > 0) text = WithLevel("Upgrading to level {0}", li + 1);
      else if (type == curPartType) text = WithLevel("Upgrade to level {0}", li + 1);
      else if (li >= 1) text = WithLevel("Level {0}", li);
    } else {
      text = L("Level max");
    }
    if (hm::UILabel* label = LevelLabel(parts[i])) {
      // Undoes the hiding done by ComputeIphoneX_TitlePart on an earlier draw; without it a label
      // would stay off after its warning is gone.
      label->sceneObject()->SetActive(true);
      label->SetText(text);
    }
    // An order under way or arrived is paid for already: its button shows no price.
    const bool open = li < table->NumPartLevels(type) && !entry;
    DrawPrice(parts[i], PriceOf(open ? table->GetGunPartByLevel(type, li + 1).get() : nullptr));
    hm::SceneObject* part = parts[i].Get();
    hm::Transform* warning = part ? part->transform()->Find("Warning") : nullptr;
    if (!warning) continue;
    const bool arrived = entry && *entry == 0;
    const bool recommended = type == recPartType;
    warning->sceneObject()->SetActive(arrived || recommended);
    if (hm::Transform* t = warning->Find("Text")) {
      if (hm::UILabel* label = t->sceneObject()->GetComponent<hm::UILabel>()) {
        // An arrived part reads "Arrived" even if it is also the recommended one.
        label->SetText(L(arrived ? "Arrived" : "Recommended"));
      }
    }
  }
}

// An empty price clears the amount and hides the currency icon, so a button doesn't keep the price
// of a level already bought or ordered.
void ControlItemUpgrade::DrawPrice(const hm::Ref<hm::SceneObject>& part, const PartPrice& price) {
  hm::SceneObject* o = part.Get();
  if (!o) return;
  if (hm::Transform* amount = o->transform()->Find("Price")) {
    if (hm::UILabel* label = amount->sceneObject()->GetComponent<hm::UILabel>()) label->SetText(price.text);
  }
  if (hm::Transform* currency = o->transform()->Find("Currency")) {
    currency->sceneObject()->SetActive(!price.sprite.empty());
    if (hm::UISprite* s = currency->sceneObject()->GetComponent<hm::UISprite>(); s && !price.sprite.empty()) {
      s->SetSpriteName(price.sprite);
    }
  }
}

// The widgets get a pointer to the panel's own list, or null when it is empty, which stands for
// "no requirements to compare".
void ControlItemUpgrade::FillStats(GunPartType partType) {
  if (!itemConfig) return;
  const std::vector<BattleRequirement>* req = curRequirements.empty() ? nullptr : &curRequirements;
  const std::pair<hm::Ref<ControlWeaponStats>*, S> rows[] = {{&statDamage, S::Damage}, {&statFirerate, S::FireRate},
                                                             {&statAccuracy, S::Accuracy}, {&statStability, S::Stability},
                                                             {&statClipsize, S::ClipSize}};
  for (const auto& [widget, stat] : rows) {
    if (ControlWeaponStats* w = widget->Get()) w->SetData(itemConfig->idItem, stat, req, partType);
  }
}

// Clears the requirements before refilling the stats, so the rows go back to the plain view. The
// stats block returns to x = 55, the counterpart of the 0 set by ShowMissionIcon.
void ControlItemUpgrade::Hide() {
  sceneObject()->SetActive(false);
  MoveGunAside(false);
  curRequirements.clear();
  FillStats(GunPartType::Total);
  if (hm::SceneObject* info = statInfo.Get()) info->transform()->SetLocalPosition({55, 0, 0});
  if (hm::UISprite* icon = missionIcon.Get()) icon->sceneObject()->SetActive(false);
  for (const auto& part : parts) {
    hm::SceneObject* o = part.Get();
    if (hm::Transform* warning = o ? o->transform()->Find("Warning") : nullptr) warning->sceneObject()->SetActive(false);
  }
  if (ControlShop* shop = controlShop.Get()) shop->RefreshAllItem();
  if (HSystem* sys = Sys()) sys->CallGunUpgradesArrived();
}

// Hands Show a copy, because Show assigns its argument to curRequirements, the very list it would
// otherwise be reading from.
void ControlItemUpgrade::Part_OnClick(GunPartType type) {
  const std::vector<BattleRequirement> keep = curRequirements;
  Show(keep.empty() ? nullptr : &keep, type);
}

// The redraw is left to the end of the effect, so the panel shows the new level only then. The
// callback looks the panel up again through its reference, as it runs later.
void ControlItemUpgrade::PlayEffect() {
  ControlShop* shop = controlShop.Get();
  ControlInfoItemShop* panel = shop ? shop->ctrInfoItemShop.Get() : nullptr;
  ControlItemShopUpgradeEffect* effect = panel ? panel->upgradeeffect.Get() : nullptr;
  const hm::Ref<ControlItemUpgrade> self = this;
  auto redraw = [self] {
    if (ControlItemUpgrade* p = self.Get()) p->Show(nullptr, GunPartType::Total);
  };
  const auto slot = static_cast<std::size_t>(curPartType);
  hm::UILabel* level = slot < parts.size() ? LevelLabel(parts[slot]) : nullptr;
  if (effect) {
    if (hm::ParticleSystem* finish = effect->UpgradeFinish.Get()) finish->Stop();
    effect->StartEffectUpgradeGun(itemConfig ? itemConfig->idItem : 0, redraw, level ? level->transform() : nullptr);
  }
  // Without the effect (no row or no paths) nothing else redraws the panel.
  if (!effect || !effect->Running()) redraw();
}

// -1 stands for taking an arrived part: nothing is charged, so no question is asked. For the other
// types the box's callback keeps the currency and the delivery state of the moment of the click.
void ControlItemUpgrade::UpgradePart(std::int32_t priceType) {
  HSystem* sys = Sys();
  InfoGun* gun = sys && itemConfig ? sys->userData.GetInfoGunById(itemConfig->idItem) : nullptr;
  if (!gun) return;
  if (priceType == -1) {
    if (sys->UpgradeGun(*gun, curPartType, nullptr, PriceType::Unknown, false)) PlayEffect();
    return;
  }
  const auto entry = Entry(curPartType);
  const bool inDelivery = entry && *entry > 0;
  const hm::Ref<ControlItemUpgrade> self = this;
  Services().ShowMessageBox(
      HMessageType::Question, HUtil::GetString(3005), HUtil::GetString(3007),
      [self, priceType, inDelivery] {
        if (ControlItemUpgrade* p = self.Get()) p->ConfirmUpgrade(priceType, inDelivery);
      },
      [] { Services().HideMessageBox(); });
}

// Gun, entry and level are read again rather than carried over from the click, since a delivery
// can end while the question is open.
void ControlItemUpgrade::ConfirmUpgrade(std::int32_t priceType, bool wasInDelivery) {
  HSystem* sys = Sys();
  InfoGun* gun = sys && itemConfig ? sys->userData.GetInfoGunById(itemConfig->idItem) : nullptr;
  const auto table = itemConfig ? PartsOf(itemConfig->idItem) : nullptr;
  if (!gun || !table) return Services().HideMessageBox();
  const auto entry = Entry(curPartType);
  if (wasInDelivery && entry && *entry == 0) {
    // It arrived while the question was open: taken for free rather than skipped.
    UpgradePart(-1);
    return Services().HideMessageBox();
  }
  const auto slot = static_cast<std::size_t>(curPartType);
  const auto levels = gun->part_levels();
  // Fetched before UpgradeGun, as is the skip price below: a successful upgrade changes the level
  // and the entry they are derived from.
  const auto next = slot < levels.size() ? table->GetGunPartByLevel(curPartType, levels[slot] + 1) : nullptr;
  const hm::Ref<hm::SceneObject>& button =
      priceType == kGold ? upgradeGoldBtn : priceType == kMedal ? upgradeMedalBtn : upgradeCashBtn;
  const hm::Transform* from = button.Get() ? button->transform() : nullptr;
  const std::int32_t skip = CurrentSkipPrice();
  if (sys->UpgradeGun(*gun, curPartType, from, static_cast<PriceType>(priceType), false)) {
    hm::LogInfo("shop: part " + std::to_string(static_cast<int>(curPartType)) + " of gun " +
                std::to_string(itemConfig->idItem) + " upgraded, paid in kind " + std::to_string(priceType));
    // Cash for a part with a delivery time only places the order, so the panel switches to the
    // countdown. Every other success has raised the level and plays the effect.
    if (priceType == kCash && next && next->delivery_time > 0) Show(nullptr, GunPartType::Total);
    else PlayEffect();
  } else if (next) {
    // Only a short balance opens the shortfall dialog; a refusal for any other reason spends
    // nothing either way.
    const std::int32_t gold = entry && *entry > 0 ? skip : next->gold;
    if (priceType == kMedal && sys->pvpMedal() < next->medal) sys->AddPvPMedal(-next->medal);
    else if (priceType == kCash && sys->gameMoney() < next->cash) {
      // Short of cash for a part: the dialog offers the cash deal sized to the player's best gun.
      sys->AddGameMoney(-next->cash, static_cast<std::int32_t>(ePopupNotEnoughResourceOpenFrom::UpgradeWeapon));
    }
    else if (priceType == kGold && sys->payMoney() < gold) sys->AddPayMoney(-gold);
  }
  Services().HideMessageBox();
}

// Three cases per frame: a running countdown refreshes its two texts, a timer of 0 leaves the
// panel idle, and a timer that has run out calls Show, which reads the entry again and offers the
// arrived part.
void ControlItemUpgrade::Update() {
  const std::int64_t now = hm::Clock::UtcTicks();
  if (gunPart && now < timer) {
    Text(upgradeTimerBtn_Text, HUtil::TimeToString(timer - now));
    Text(upgradeGoldBtn_Price, L("Skip") + " " + Num(CurrentSkipPrice()));
    return;
  }
  if (timer < 1) return;
  Show(nullptr, GunPartType::Total);
}

void ControlItemUpgrade::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
// The field's name is also its key in the template, so renaming a field here means renaming it in
// the template data too.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(highLight); HM_REF(upgradeDoneBtn); HM_REF(upgradeTimerBtn); HM_REF(upgradeTimerBtn_Text);
  HM_REF(upgradeCashBtn); HM_REF(upgradeCashBtn_Text); HM_REF(upgradeCashBtn_Price); HM_REF(upgradeCashBtn_Delay);
  HM_REF(upgradeGoldBtn); HM_REF(upgradeGoldBtn_Text); HM_REF(upgradeGoldBtn_Price); HM_REF(upgradeMedalBtn);
  HM_REF(upgradeMedalBtn_Text); HM_REF(upgradeMedalBtn_Price); HM_REF(statInfo); HM_REF(missionIcon); HM_REF(statDamage);
  HM_REF(statFirerate); HM_REF(statAccuracy); HM_REF(statStability); HM_REF(statClipsize); HM_REF(controlShop);
  HM_REF(cu_BtnBack); HM_REF(cu_PartList); HM_REF(cu_PartHighlight);
#undef HM_REF
  // Resolved straight into the fields: the references are filled in after the tree is built.
  if (const auto it = props.find("parts"); it != props.end() && it->is_array()) {
    // Array order is slot order: entry 0 becomes part 0. Entries beyond the six slots are ignored,
    // and one without a usable path leaves its slot unset.
    for (std::size_t i = 0; i < it->size() && i < parts.size(); ++i) {
      if (auto path = hm::RefPathOf((*it)[i], ctx, "parts")) ctx.ResolveRef(std::move(*path), parts[i]);
    }
  }
}

void ControlItemUpgrade::Register() {
  hm::ComponentRegistry::Register<ControlItemUpgrade>("ControlItemUpgrade");
  using M = hm::Messages<ControlItemUpgrade>;
  // The strings are the message names the handlers answer to, so they must match those the buttons
  // send.
  M::On("UpgradeByCash_OnClick", &ControlItemUpgrade::UpgradeByCash_OnClick);
  M::On("UpgradeByGold_OnClick", &ControlItemUpgrade::UpgradeByGold_OnClick);
  M::On("UpgradeByMedal_OnClick", &ControlItemUpgrade::UpgradeByMedal_OnClick);
  M::On("UpgradeDone_OnClick", &ControlItemUpgrade::UpgradeDone_OnClick);
  hm::ComponentRegistry::Register<ShopPartButton>("ShopPartButton");
  hm::Messages<ShopPartButton>::On("OnClick", &ShopPartButton::OnClick);
}

}  // namespace VIrizuzu
