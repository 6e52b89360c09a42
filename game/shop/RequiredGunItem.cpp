/*
 * Fills a gun card from a weapon row found by picture name and runs a stored callback when the
 * card is clicked. SetUp hides both layouts, shows the one asked for and fills only that one, with
 * SetGeneralInfo doing the part the layouts share. Widget references may be empty, in which case
 * that piece is skipped.
 */
#include "game/shop/RequiredGunItem.h"

#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/online/BundleUtil.h"
#include "game/profile/inventory/HSystemInventoryTypes.h"

namespace VIrizuzu {
namespace {

void Show(const hm::Ref<hm::SceneObject>& o, bool on) {
  if (hm::SceneObject* obj = o.Get()) obj->SetActive(on);
}

void Text(const hm::Ref<hm::UILabel>& l, const std::string& text) {
  if (hm::UILabel* label = l.Get()) label->SetText(text);
}

// Damage with the given part levels; none means every part at its highest level.
int32_t Damage(int32_t gunId, std::optional<std::vector<int32_t>> parts) {
  // The calculator holds its result in a field, so damage is read only after Calculate has run.
  GunPowerCalculator power(gunId, std::move(parts));
  power.Calculate();
  return power.damage;
}

std::string DamageLine(const char* caption, int32_t damage) {
  return HUtil::GetString(std::string_view(caption), false) + " " + std::to_string(damage);
}

}  // namespace

void RequiredGunItem::SetUp(int32_t type, const std::string& picName, std::function<void()> action) {
  // Both layouts are hidden before the lookup, so a reused card does not go on showing its
  // previous gun when the name has no row.
  Show(Type1, false);
  Show(Type2, false);
  const auto weapons = ConfigManager::instance().configItem();
  const auto row = weapons ? weapons->GetConfigByName(picName) : nullptr;
  if (!row) return;
  // A type other than 1 or 2 leaves both layouts hidden, yet the click action is still stored.
  Show(Type1, type == 1);
  Show(Type2, type == 2);
  if (type == 1) SetGeneralInfo(*row, gunImage1.Get(), gunName1.Get());
  if (type == 2) {
    SetGeneralInfo(*row, gunImage2.Get(), gunName2.Get());
    Text(gunRegion2, HUtil::ParseString(10282, {std::int64_t{row->levelUnlock}}));
    // Six zeros stand for the bare gun, one level per part; nullopt on the next line asks for the
    // fully upgraded one.
    Text(minDamage2, DamageLine("Min Damage", Damage(row->idItem, std::vector<int32_t>(6, 0))));
    Text(maxDamage2, DamageLine("Max Damage", Damage(row->idItem, std::nullopt)));
  }
  actionOnClick = std::move(action);
}

void RequiredGunItem::SetGeneralInfo(const ItemConfig& row, hm::UITexture* picture, hm::UILabel* name) {
  if (picture) {
    // Cleared first, so a gun without an image shows no picture rather than the one set before.
    picture->SetTexture("");
    if (const auto image = BundleUtil::GunImage(row.picName)) {
      picture->SetTexture("Guns/" + row.picName + "/Images/" + row.picName, image->width(), image->height());
      picture->MakePixelPerfect();
    }
  }
  if (name) name->SetText(HUtil::GetString(row.idName));
}

void RequiredGunItem::OnClick() {
  // Calling an empty std::function throws, so a card without an action ignores the click.
  if (actionOnClick) actionOnClick();
}

void RequiredGunItem::Register() {
  hm::ComponentRegistry::Register<RequiredGunItem>("RequiredGunItem");
  hm::Messages<RequiredGunItem>::On("OnClick", &RequiredGunItem::OnClick);
}

void RequiredGunItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
// The macro uses the member's name as the property key, so renaming a member also changes the key
// that is read from the data.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(Type1); HM_REF(Type2); HM_REF(gunImage1); HM_REF(gunImage2); HM_REF(gunName1); HM_REF(gunName2);
  HM_REF(gunRegion2); HM_REF(minDamage2); HM_REF(maxDamage2);
#undef HM_REF
}

// Passes each reference that is set through the remap and leaves empty ones alone. A new reference
// field has to be added here as well as in ReadProperties.
void RequiredGunItem::RemapRefs(const hm::RefRemap& remap) {
  const auto map = [&remap](auto& field) {
    if (field.Get()) field = remap.Map(field.Get());
  };
  map(Type1); map(Type2); map(gunImage1); map(gunImage2); map(gunName1); map(gunName2); map(gunRegion2);
  map(minDamage2); map(maxDamage2);
}

}  // namespace VIrizuzu
