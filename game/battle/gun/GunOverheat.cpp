/*
 * Tracks how hot a gun still is, shows it cooling down and sells an instant repair. Heat is stored
 * per gun as the time at which it will be cold, and the seconds left divided by the full cool-down
 * time give the fraction that drives bars, price and colour. In the menus SetData reads that time,
 * RefreshView counts it down from Update, and a confirmed click runs Repair, which ends the heat
 * and calls SetData again. In battle GetDataIngame takes a snapshot of the fractions, which
 * RefreshInGame and GetPercentDamageIngame then read without counting down.
 */
#include "game/battle/gun/GunOverheat.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilGame.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ShellServices.h"
#include "game/shell/screens/WidgetRefs.h"

namespace VIrizuzu {

namespace {

constexpr std::int32_t kTextRepairTitle = 5178;
constexpr std::int32_t kPriceTypeCash = 2;

HSystem* Sys() { return HSystem::instance(); }

// The stored time is text and must be a number from end to end: "120" reads as 120, "120s" as 0. A
// missing entry or an overflowing number also gives 0, which the callers treat as already cooled.
std::int64_t StoredEnd(const HSystem& sys, std::int32_t gun) {
  const std::string* text = sys.userData.inventoryOverHeat.find(gun);
  if (!text) return 0;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  return ec == std::errc{} && end == text->data() + text->size() ? value : 0;
}

// The row is picked by the gun's current level as well as its id, so it has to be fetched again
// after an upgrade. Callers check it for null.
std::shared_ptr<const UpgradeWeaponRecord> RowOf(std::int32_t gun) {
  return ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(gun, HUtil::GetLevelItem(gun));
}

// A row without a cool-down time has nothing left to cool.
float Fraction(std::int64_t left, const UpgradeWeaponRecord& row) {
  // With 300 s left of 600 s this gives 0.5. It is not capped, so a stored time too far ahead
  // gives more than 1.
  return row.ThoiGianNguoiOH100 > 0 ? static_cast<float>(left) / static_cast<float>(row.ThoiGianNguoiOH100) : 0.0f;
}

}  // namespace

std::int32_t OverHeatUIControl::RepairPrice(float f, std::uint32_t fullPrice) {
  std::int32_t price = 0;
  for (std::int32_t c = 10; c <= 100; c += 10) {
    price = static_cast<std::int32_t>(static_cast<float>(c) / 100.0f * static_cast<float>(fullPrice));
    if (100.0f * f < static_cast<float>(c)) break;
  }
  return price;
}

hm::Color OverHeatUIControl::LevelColor(std::int32_t level) const {
  switch (level) {
    case 0: return colorGreen;
    case 1: return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    case 2: return colorOrange;
    // Callers also use level 3 when there is no HSystem, so that case shows red.
    default: return {1.0f, 0.0f, 0.0f, 1.0f};
  }
}

void OverHeatUIControl::Awake() { SetText(lbPercentDecr, ""); }

void OverHeatUIControl::OnEnable() {
  // Zero stands for no gun. An id set through the properties is enough to fill the view as soon as
  // it is enabled.
  if (idGunOH != 0) SetData(idGunOH);
}

void OverHeatUIControl::OnApplicationPause(bool paused) {
  // The stored end is re-read so the countdown is right after time away.
  if (!paused && idGunOH != 0) SetData(idGunOH);
}

void OverHeatUIControl::SetData(std::int32_t idGun) {
  idGunOH = idGun;
  upgradeWeaponRecord = RowOf(idGun);
  HSystem* sys = Sys();
  if (!sys) return;
  const std::int64_t now = HUtil::GetNumberOfSecondsFromMilestone();
  std::int64_t end = StoredEnd(*sys, idGun);
  if (upgradeWeaponRecord && end > now + upgradeWeaponRecord->ThoiGianNguoiOH100) {
    // Heat never exceeds the full cool-down time.
    end = now + upgradeWeaponRecord->ThoiGianNguoiOH100;
    // The capped time is written back so that later reads agree with it: with a full time of 600
    // s, an end 900 s ahead becomes 600 s ahead. This changes only the data in memory; SetData
    // does not save the game.
    sys->userData.inventoryOverHeat.insert_or_assign(idGun, std::to_string(end));
  }
  timeRemainCoolDown = end - now;
  isUpdateUI = true;
  // RefreshView never leaves the remaining time below 0, so -1 cannot match it and the first
  // refresh is sure to redraw.
  lastTimeRemain = -1;
  RefreshView();
  if (hm::UISprite* pic = picSprite.Get()) {
    // Set first so that a gun without an item row does not keep the previous gun's picture.
    pic->SetSpriteName("Empty");
    if (const auto weapon = ConfigManager::instance().configItem()->GetConfigByID(idGun)) {
      pic->SetSpriteName(weapon->picName);
      if (HUtil::CheckAtlatHaveSprite(*pic)) pic->MakePixelPerfect();
      SetText(nameItem, HUtil::GetString(weapon->idName));
    }
  }
}

void OverHeatUIControl::Update() {
  if (isUpdateUI) RefreshView();
}

void OverHeatUIControl::RefreshView() {
  if (!upgradeWeaponRecord) {
    // Without a row there is no full time to measure against, so the bar is simply shown as fully
    // cooled.
    if (hm::UISprite* bar = progressOH.Get()) bar->transform()->SetLocalScale(hm::Vector3::One());
    return;
  }
  timePast += hm::Time::deltaTime();
  // At most one second is taken off per call and the surplus is carried over: after a 2.5 s frame,
  // 1.5 s stays in timePast and the next call takes another second.
  if (timePast > 1.0f) {
    --timeRemainCoolDown;
    timePast -= 1.0f;
  }
  // This comes before the comparison below so that the final 0 is still drawn once, after which
  // Update stops refreshing. It also catches a stored end that has already passed.
  if (timeRemainCoolDown < 1) {
    timeRemainCoolDown = 0;
    isUpdateUI = false;
  }
  if (timeRemainCoolDown == lastTimeRemain) return;
  lastTimeRemain = timeRemainCoolDown;
  // Cleared up front because the progress bar branch returns before ShowDamageLoss could set it.
  SetText(lbPercentDecr, "");
  SetText(timeLB, timeRemainCoolDown == 0 ? std::string()
                                          : HUtil::TimeToString(static_cast<std::int32_t>(timeRemainCoolDown)));
  const float f = Fraction(timeRemainCoolDown, *upgradeWeaponRecord);
  coolDownPrice = RepairPrice(f, upgradeWeaponRecord->GiaSuaSungOH100);
  SetText(priceCD, HUtil::GetStringFormatNum(coolDownPrice));
  if (hm::UIProgressBar* bar = myProgress.Get()) {
    // This bar shows the heat that is left, while the sprite below grows with the part already
    // cooled: at f = 0.25 the bar stands at 0.25 and the sprite at 0.75.
    bar->SetValue(f);
    return;
  }
  hm::UISprite* bar = progressOH.Get();
  if (!bar) return;
  const hm::Vector3 scale{f > 1.0f ? 0.0f : 1.0f - f, 1.0f, 1.0f};
  bar->transform()->SetLocalScale(scale);
  if (hm::UISprite* glow = progressOHEff.Get()) glow->transform()->SetLocalScale(scale);
  std::int32_t percentDam = 100;
  const HSystem* sys = Sys();
  const std::int32_t level = sys ? sys->GetOverHeatLevel(idGunOH, percentDam) : 3;
  const hm::Color colour = LevelColor(level);
  bar->SetColor(colour);
  if (hm::UISprite* back = backBtnCoolDown.Get()) back->SetColor({colour.r, colour.g, colour.b, back->alpha()});
  if (!lbPercentDecr) return;
  ShowDamageLoss(percentDam);
  if (hm::SceneObject* repair = goCD.Get()) {
    // A quarter turn about Y sets the flat widget edge-on, which hides it while the gun does full
    // damage without deactivating the object.
    repair->transform()->SetLocalEulerAngles({0, percentDam == 100 ? 90.0f : 0.0f, 0});
  }
}

// Takes the damage the gun still does, in percent, and shows the loss: 85 gives "-15% " and the
// damage label, 100 gives no text.
void OverHeatUIControl::ShowDamageLoss(std::int32_t percentDam) {
  SetText(lbPercentDecr,
          percentDam == 100 ? std::string() : "-" + std::to_string(100 - percentDam) + "% " + HUtil::GetString("DMG", false));
}

void OverHeatUIControl::OnCoolDownGunClick() {
  // RepairPrice asks 10 percent even for a cold gun, so the click has to be stopped here.
  if (timeRemainCoolDown < 1) return;
  HMessageBox* box = HMessageBox::instance();
  if (!box) return;
  // The box can outlive this control, so the callback holds a ref that it can test instead of a
  // bare this.
  hm::Ref<OverHeatUIControl> self(this);
  box->Show(HMessageType::QuestionBuyWithPrice, HUtil::GetString(kTextRepairTitle), "Do you want to repair",
            [owner = self] {
              const hm::Ref<OverHeatUIControl> view = owner;  // the box may drop this callback
              if (HMessageBox* b = HMessageBox::instance()) b->Hide();
              if (view) view->Repair();
            },
            [] { if (HMessageBox* b = HMessageBox::instance()) b->Hide(); }, [] {}, ItemInfoShow{}, 1.0f, 1.0f,
            coolDownPrice, kPriceTypeCash, idGunOH, false, "", "", "", "", "", "", "");
}

void OverHeatUIControl::Repair() {
  HSystem* sys = Sys();
  if (!sys) return;
  // Checked again at this point because the box was open in between and the money may have
  // changed. An entry for the gun is enough, even one whose time has passed.
  const bool hot = sys->userData.inventoryOverHeat.find(idGunOH) != nullptr;
  if (hot && sys->gameMoney() >= coolDownPrice) {
    // The money has to be taken before SetData, which recomputes coolDownPrice for a cold gun and
    // would leave only the 10 percent step to charge.
    sys->AddGameMoney(-coolDownPrice);
    // An end time of now leaves nothing to cool, so the SetData call below shows the gun as cold.
    sys->userData.inventoryOverHeat.insert_or_assign(idGunOH,
                                                     std::to_string(HUtil::GetNumberOfSecondsFromMilestone()));
    SetData(idGunOH);
    ShellServices::Current().RefreshShopLastItem();
    ShellServices::Current().CountDailyQuest(kQuestRepairGun, 1);
    // Saved last so that the payment, the new end time and the quest count go into the same save.
    sys->SaveGame();
  } else if (sys->gameMoney() < coolDownPrice) {
    // AddGameMoney opens the shortfall dialog for cash unless it is already up.
    WalletServices* wallet = sys->walletServices;
    if (wallet && !wallet->IsShortfallDialogShowing()) {
      wallet->ShowShortfallDialog(eTypeMoney::GameMoney, coolDownPrice, -1);
    }
  }
}

// ---- battle ----

void OverHeatUIControl::GetDataIngame() {
  // Has to run before GetPercentDamageIngame is first asked about a gun, since that method keeps
  // its first answer.
  const HSystem* sys = Sys();
  if (!sys) return;
  const std::int64_t now = HUtil::GetNumberOfSecondsFromMilestone();
  for (const auto& [slot, gun] : sys->userData.equipedItems) {
    (void)slot;
    if (gun <= 0) continue;
    const auto row = RowOf(gun);
    if (!row) continue;
    // An end time in the past would give a negative fraction, so the time left is held at 0 or
    // more.
    dicPercentProgress[gun] = Fraction(std::max<std::int64_t>(0, StoredEnd(*sys, gun) - now), *row);
  }
}

void OverHeatUIControl::RefreshInGame(std::int32_t id) {
  const auto it = dicPercentProgress.find(id);
  // A gun missing from the snapshot counts as cold. The cap at 1 keeps both the bar and the whole
  // percentage passed on below within 100.
  const float progress = it == dicPercentProgress.end() ? 0.0f : std::min(it->second, 1.0f);
  std::int32_t percentDam = 100;
  const HSystem* sys = Sys();
  const std::int32_t level =
      sys ? sys->GetOverHeatLevel(id, percentDam, static_cast<std::int32_t>(progress * 100.0f)) : 3;
  if (hm::UIProgressBar* bar = myProgress.Get()) {
    bar->SetValue(progress);
    if (hm::Widget* front = bar->foregroundWidget.Get()) front->SetColor(LevelColor(level));
  }
  if (lbPercentDecr) ShowDamageLoss(percentDam);
}

float OverHeatUIControl::GetPercentDamageIngame(std::int32_t id) {
  // The factor is worked out once per gun and then reused, so a later change to the snapshot does
  // not alter it.
  if (const auto cached = dicPercentDamage.find(id); cached != dicPercentDamage.end()) return cached->second;
  const auto it = dicPercentProgress.find(id);
  const float p = it == dicPercentProgress.end() ? 0.0f : it->second * 100.0f;
  std::int32_t percentDam = 100;
  if (const HSystem* sys = Sys()) sys->GetOverHeatLevel(id, percentDam, static_cast<std::int32_t>(p));
  // Turns the percentage into a multiplier, so 85 becomes 0.85; without an HSystem it stays at 1.
  const float factor = static_cast<float>(percentDam) / 100.0f;
  dicPercentDamage[id] = factor;
  return factor;
}

void OverHeatUIControl::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "progressOH", ctx, progressOH);
  hm::ReadRef(props, "progressOHEff", ctx, progressOHEff);
  hm::ReadRef(props, "timeLB", ctx, timeLB);
  hm::ReadRef(props, "goCD", ctx, goCD);
  hm::ReadRef(props, "priceCD", ctx, priceCD);
  hm::ReadRef(props, "myProgress", ctx, myProgress);
  hm::ReadRef(props, "backBtnCoolDown", ctx, backBtnCoolDown);
  hm::ReadRef(props, "picSprite", ctx, picSprite);
  hm::ReadRef(props, "nameItem", ctx, nameItem);
  hm::ReadRef(props, "lbPercentDecr", ctx, lbPercentDecr);
  // A missing key leaves the current id as it is.
  idGunOH = props.value("idGunOH", idGunOH);
}

void OverHeatUIControl::Register() {
  hm::ComponentRegistry::Register<OverHeatUIControl>("OverHeatUIControl");
  // The handler is found by this text, so the string must keep matching the message that is sent
  // even if the method is renamed.
  hm::Messages<OverHeatUIControl>::On("OnCoolDownGunClick", &OverHeatUIControl::OnCoolDownGunClick);
}

}  // namespace VIrizuzu
